// skin-artwork: draws every image of the skin.
//
//   skin-artwork --skin SKINDIR [--out DIR] [--family NAME]... [--contact-sheet FILE.png]
//   skin-artwork --palette FILE --out DIR ...
//   skin-artwork --list [--family NAME]...
//   skin-artwork --roles
//
// Every colour comes from a palette: --skin takes the skin folder's
// palette.json (and writes to its images/ folder unless --out is given),
// --palette names a palette file. --roles prints the generator's role table.
//
// --out DIR is an images folder: each picture lands at DIR/<its resource
// path>, DIR/OxelGUIToolkit/..., so `--out skins/neutral/images` regenerates the
// committed images (a folder that would nest a second tree in a source tree
// is refused); images the skin folder's hand-made.list names are left as
// they are; --family limits the run
// to some families (repeatable, or comma-separated); --contact-sheet renders
// the selected pictures into one PNG for viewing.
#include "core/artwork.h"
#include "core/contactsheet.h"
#include "core/roles.h"
#include "handmade.h"

#include <skinsourcetree.h>

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QTextStream>

#include <safeoutput.h>
#include <toolsupport.h>

#include <cstdio>

namespace {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool holdsFolder(const QDir &dir, const QString &name)
{
    for (const QString &entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (sameName(entry, name))
            return true;
    return false;
}

// Why the pictures cannot go below `out`, or an empty string when they can.
// Links are resolved first, so a link to a folder of a source tree counts
// as that folder. Names are compared without case, as Windows and macOS
// do: a folder that is one there must be refused here as well.
QString outProblem(const QString &out)
{
    using namespace SkinSourceTree;
    const QString hint = QStringLiteral(" (give the images folder, e.g. --out skins/neutral/images)");
    if (out.trimmed().isEmpty())
        return QStringLiteral("--out needs a folder") + hint;
    const QString absolute = SafeOutput::resolvedPath(out);
    const QString imagesRoot = rootName(Images);
    const QString images = folderName(Images), styleSheets = folderName(StyleSheets);

    for (const QString &part : absolute.split(QLatin1Char('/'))) {
        if (sameName(part, imagesRoot) || sameName(part, rootName(StyleSheets)))
            return QStringLiteral("--out %1 lies in a collection's tree (%2/): the pictures would land in a second "
                                  "%3/ inside it")
                       .arg(out, part, imagesRoot)
                + hint;
    }
    const QDir dir(absolute);
    if (holdsFolder(dir, images) || holdsFolder(dir, styleSheets))
        return QStringLiteral("--out %1 is a source tree, not its %2/ folder").arg(out, images) + hint;
    // Anywhere in a source tree but its images folder itself.
    const QString tree = SafeOutput::enclosingSourceTree(absolute);
    if (!tree.isEmpty() && !sameName(absolute, tree + QLatin1Char('/') + images))
        return QStringLiteral("--out %1 lies in the source tree %2, not in its %3/ folder")
                   .arg(out, QDir::toNativeSeparators(tree), images)
            + hint;
    return QString();
}

} // namespace

// The roles of `palette` that belong to the generator (their name starts
// with one of its role prefixes) but are not in its table: a misspelt or
// stale role would otherwise be ignored without a word. Roles of other
// consumers (the sheets) are theirs to check.
QList<skinpalette::PaletteError> unknownArtworkRoles(const skinpalette::SkinPalette &palette)
{
    QSet<QString> names, prefixes;
    for (const skinpalette::DeclaredRole &entry : artwork::artworkRoles()) {
        names.insert(entry.name);
        if (entry.name.contains(QLatin1Char('.')))
            prefixes.insert(entry.name.section(QLatin1Char('.'), 0, 0));
    }
    QList<skinpalette::PaletteError> errors;
    for (const QString &name : palette.roleNames())
        if (!names.contains(name) && prefixes.contains(name.section(QLatin1Char('.'), 0, 0)))
            errors.append({palette.file(), palette.lineOf(name),
                           QStringLiteral("unknown role \"%1\" (not drawn by the generator)").arg(name)});
    return errors;
}

void printRoles(QTextStream &out)
{
    out << "role\tderivation\tuse\tplace\n";
    for (const skinpalette::DeclaredRole &entry : artwork::artworkRoles())
        out << entry.name << '\t' << entry.derivation << '\t' << entry.use << '\t' << entry.place << '\n';
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ToolSupport::usePrivateRuntimeDirectory();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("skin-artwork"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SKIN_TOOLS_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the images of a skin from its palette."));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption outOption(QStringLiteral("out"),
                                 QStringLiteral("Write the files below the images folder <dir> at their resource "
                                                "paths (<dir>/OxelGUIToolkit/...), as in skins/neutral/images."),
                                 QStringLiteral("dir"));
    QCommandLineOption familyOption(QStringLiteral("family"),
                                    QStringLiteral("Only the family <name> (repeatable, or comma-separated)."),
                                    QStringLiteral("name"));
    QCommandLineOption sheetOption(QStringLiteral("contact-sheet"),
                                   QStringLiteral("Render a contact sheet of the pictures into <file> (PNG)."),
                                   QStringLiteral("file"));
    QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("List the pictures' paths."));
    QCommandLineOption skinOption(QStringLiteral("skin"),
                                  QStringLiteral("Draw with the skin folder <dir>'s palette.json; the files go to "
                                                 "<dir>/images unless --out is given."),
                                  QStringLiteral("dir"));
    QCommandLineOption paletteOption(QStringLiteral("palette"), QStringLiteral("Draw with the palette <file>."),
                                     QStringLiteral("file"));
    QCommandLineOption rolesOption(QStringLiteral("roles"),
                                   QStringLiteral("Print the generator's roles: name, derivation, use, place."));
    parser.addOption(skinOption);
    parser.addOption(paletteOption);
    parser.addOption(rolesOption);
    parser.addOption(outOption);
    parser.addOption(familyOption);
    parser.addOption(sheetOption);
    parser.addOption(listOption);
    if (!parser.parse(QCoreApplication::arguments())) {
        QTextStream(stderr) << "skin-artwork: " << parser.errorText() << "\n\n" << parser.helpText();
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.optionNames().contains(QStringLiteral("help-all"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << ToolSupport::versionLine(QStringLiteral("skin-artwork")) << '\n';
        return 0;
    }

    QTextStream err(stderr);
    if (parser.isSet(rolesOption)) {
        QTextStream out(stdout);
        printRoles(out);
        return 0;
    }
    const bool draws = parser.isSet(outOption) || parser.isSet(sheetOption) || parser.isSet(skinOption);
    if (!draws && !parser.isSet(listOption)) {
        err << "skin-artwork: give --skin, --out, --contact-sheet, --list or --roles (see --help)\n";
        return 2;
    }
    if (parser.isSet(skinOption) && parser.isSet(paletteOption)) {
        err << "skin-artwork: give --skin or --palette, not both\n";
        return 2;
    }
    if (draws && !parser.isSet(skinOption) && !parser.isSet(paletteOption)) {
        err << "skin-artwork: every colour comes from a palette: give --skin SKINDIR or --palette FILE\n";
        return 2;
    }
    QString outDir = parser.value(outOption);
    if (outDir.isEmpty() && parser.isSet(skinOption) && !parser.isSet(sheetOption))
        outDir = QDir(parser.value(skinOption)).filePath(QStringLiteral("images"));
    const bool writes = parser.isSet(outOption) || !outDir.isEmpty();
    if (writes) {
        const QString problem = outProblem(outDir);
        if (!problem.isEmpty()) {
            err << "skin-artwork: " << problem << "\n";
            return 2;
        }
    }

    if (draws) {
        const QString palettePath = parser.isSet(skinOption)
            ? QDir(parser.value(skinOption)).filePath(QStringLiteral("palette.json"))
            : parser.value(paletteOption);
        skinpalette::SkinPalette palette;
        skinpalette::PaletteError error;
        if (!skinpalette::SkinPalette::load(palettePath, &palette, &error)) {
            err << "skin-artwork: " << error.toString() << "\n";
            return 1;
        }
        QList<skinpalette::PaletteError> errors = unknownArtworkRoles(palette);
        if (errors.isEmpty())
            artwork::usePalette(palette, &errors);
        for (const skinpalette::PaletteError &e : errors)
            err << "skin-artwork: " << e.toString() << "\n";
        if (!errors.isEmpty())
            return 1;
    }

    QSet<QString> families;
    for (const QString &value : parser.values(familyOption))
        for (const QString &name : value.split(QLatin1Char(',')))
            if (!name.trimmed().isEmpty())
                families.insert(name.trimmed());

    std::vector<artwork::Entry> selected;
    QSet<QString> known;
    for (const artwork::Entry &e : artwork::registeredPictures()) {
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

    // A designer's own images, listed in the skin folder, are never drawn over.
    QSet<QString> handMade;
    if (writes) {
        const QString tree = SafeOutput::enclosingSourceTree(SafeOutput::resolvedPath(outDir));
        const HandMade::List list = tree.isEmpty() ? HandMade::List() : HandMade::read(tree);
        for (const SkinCheck::Finding &problem : list.problems)
            err << "skin-artwork: " << problem.toString() << "\n";
        if (list.hasErrors())
            return 2;
        for (const artwork::Entry &e : selected)
            if (list.paths.contains(e.path()))
                handMade.insert(e.path());
    }

    int failures = 0;
    if (writes) {
        const QDir root(outDir);
        if (!QDir().mkpath(root.path())) {
            err << "skin-artwork: cannot create " << QDir::toNativeSeparators(root.path()) << "\n";
            return 1;
        }
        int written = 0;
        for (const artwork::Entry &e : selected) {
            if (handMade.contains(e.path()))
                continue;
            QString error;
            const QByteArray bytes = artwork::encode(e, &error);
            if (bytes.isEmpty()) {
                err << "skin-artwork: " << e.path() << ": " << error << "\n";
                ++failures;
                continue;
            }
            // Never through a link planted at the picture or at a folder on its way.
            if (!SafeOutput::writeFile(root.path(), e.path(), bytes, &error)) {
                err << "skin-artwork: " << error << "\n";
                ++failures;
                continue;
            }
            ++written;
        }
        QTextStream(stdout) << "skin-artwork: " << written << (written == 1 ? " image" : " images") << " written to "
                            << QDir::toNativeSeparators(root.path())
                            << (failures ? QStringLiteral(", %1 failed").arg(failures) : QString()) << '\n';
        if (!handMade.isEmpty())
            QTextStream(stdout) << "skin-artwork: " << handMade.size()
                                << (handMade.size() == 1 ? " hand-made image" : " hand-made images")
                                << " left untouched (" << HandMade::listName() << ")\n";
    }

    if (parser.isSet(sheetOption)) {
        // The sheet is for looking at; Qt's own PNG writer is quick enough.
        const QImage sheet = artwork::contactSheet(selected);
        QByteArray png;
        QBuffer buffer(&png);
        QString error;
        if (!buffer.open(QIODevice::WriteOnly) || !sheet.save(&buffer, "PNG")
            || !SafeOutput::writeFile(parser.value(sheetOption), png, &error)) {
            err << "skin-artwork: cannot write the contact sheet " << parser.value(sheetOption)
                << (error.isEmpty() ? QString() : QStringLiteral(": ") + error) << "\n";
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
