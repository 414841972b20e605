// skin-artwork: draws every image of the skin.
//
//   skin-artwork --out DIR [--family NAME]... [--contact-sheet FILE.png]
//   skin-artwork --list [--family NAME]...
//
// --out writes the files below DIR in the layout of resources/ (so
// `--out resources` regenerates the committed tree); --family limits the run
// to some families (repeatable, or comma-separated); --contact-sheet renders
// the selected pictures into one PNG for viewing.
#include "core/artwork.h"
#include "core/contactsheet.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QTextStream>

#include <cstdio>

// The selection is worked out once and then served to the listing, the files and the contact sheet
// in that order, so one run may combine them. Returns 2 for a usage error, 1 for a path registered
// twice or output that could not be made, 0 otherwise.
int main(int argc, char *argv[])
{
    // The platform plugin is picked while QGuiApplication is constructed, so the variable has to
    // be set before that line. With offscreen no display is needed; a non-empty value from the
    // caller's environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("skin-artwork"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the images of the neutral skin."));
    parser.addHelpOption();
    QCommandLineOption outOption(QStringLiteral("out"),
                                 QStringLiteral("Write the files below <dir>, laid out as resources/."),
                                 QStringLiteral("dir"));
    QCommandLineOption familyOption(QStringLiteral("family"),
                                    QStringLiteral("Only the family <name> (repeatable, or comma-separated)."),
                                    QStringLiteral("name"));
    QCommandLineOption sheetOption(QStringLiteral("contact-sheet"),
                                   QStringLiteral("Render a contact sheet of the pictures into <file> (PNG)."),
                                   QStringLiteral("file"));
    QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("List the pictures' paths."));
    parser.addOption(outOption);
    parser.addOption(familyOption);
    parser.addOption(sheetOption);
    parser.addOption(listOption);
    // Prints the help or a parse error and ends the process itself, so the code below sees only
    // options that parsed.
    parser.process(app);

    QTextStream err(stderr);
    if (!parser.isSet(outOption) && !parser.isSet(sheetOption) && !parser.isSet(listOption)) {
        err << "skin-artwork: give --out, --contact-sheet or --list (see --help)\n";
        return 2;
    }

    // `--family tab,menu --family "tab, "` gives the set {tab, menu}: blanks are trimmed, empty
    // pieces dropped, duplicates merged. An empty set selects all families.
    QSet<QString> families;
    for (const QString &value : parser.values(familyOption))
        for (const QString &name : value.split(QLatin1Char(',')))
            if (!name.trimmed().isEmpty())
                families.insert(name.trimmed());

    std::vector<artwork::Entry> selected;
    QSet<QString> known;
    for (const artwork::Entry &e : artwork::registeredPictures()) {
        // Recorded before the filter, so that a name missing from this set is one that no
        // registered picture has.
        known.insert(e.family);
        if (families.isEmpty() || families.contains(e.family))
            selected.push_back(e);
    }
    for (const QString &f : families) {
        if (!known.contains(f)) {
            err << "skin-artwork: no family " << f << "\n";
            return 2;
        }
    }

    // Two registrations of one path would make the output depend on order.
    QSet<QString> paths;
    for (const artwork::Entry &e : selected) {
        if (paths.contains(e.path())) {
            err << "skin-artwork: " << e.path() << " is registered twice\n";
            return 1;
        }
        paths.insert(e.path());
    }

    if (parser.isSet(listOption)) {
        QTextStream out(stdout);
        for (const artwork::Entry &e : selected)
            out << e.path() << "\n";
    }

    int failures = 0;
    if (parser.isSet(outOption)) {
        const QDir root(parser.value(outOption));
        for (const artwork::Entry &e : selected) {
            QString error;
            const QByteArray bytes = artwork::encode(e, &error);
            // An empty result is the sign of failure. The loop goes on, so one bad picture does
            // not keep the others from being written.
            if (bytes.isEmpty()) {
                err << "skin-artwork: " << e.path() << ": " << error << "\n";
                ++failures;
                continue;
            }
            const QString target = root.filePath(e.path());
            // Entry paths may hold folders that do not exist yet. The result of mkpath is not
            // looked at, because a missing folder makes the open below fail and be counted.
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile file(target);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
                err << "skin-artwork: cannot write " << target << "\n";
                ++failures;
            }
        }
    }

    if (parser.isSet(sheetOption)) {
        // The sheet is for looking at; Qt's own PNG writer is quick enough.
        const QImage sheet = artwork::contactSheet(selected);
        if (!sheet.save(parser.value(sheetOption), "PNG")) {
            err << "skin-artwork: cannot write the contact sheet " << parser.value(sheetOption) << "\n";
            ++failures;
        }
    }
    // The count is folded to 1 because many systems keep only the low eight bits of an exit
    // status: 256 failures would read as success.
    return failures ? 1 : 0;
}
