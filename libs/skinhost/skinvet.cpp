// skin-vet LIBRARY: loads a skin library the way the skin host does, calls
// loadSkin(), unloads it and reports on standard output. Run by SkinVetter
// in a child process, so that a library that crashes or hangs while loading
// takes only this process with it.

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
