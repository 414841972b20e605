// skin-vet LIBRARY: loads a skin library the way the skin host does, calls
// loadSkin(), unloads it and writes the verdict where SkinVetter's message
// on standard input says. Run by SkinVetter in a child process, so that a
// library that crashes, hangs or ends the process while loading takes only
// this process with it. Run by hand, it prints the outcome on standard error.

#include "skinvetting.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: skin-vet LIBRARY\n");
        return 2;
    }
    return clientframework::runSkinVetChild(arguments.at(1));
}
