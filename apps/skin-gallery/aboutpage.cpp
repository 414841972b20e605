/*
 * Builds a page of text that reports the state of a skin session at the moment of the call;
 * nothing is connected, so a later load or reload needs a new page. The session's host supplies
 * the data in three blocks: a form with the skin's details, the style sheets in joining order, and
 * the result of the last scan. Details of the loaded skin are read only once the session says it
 * is loaded. The other two blocks are always written, so a failed load can still be examined.
 */
#include "aboutpage.h"

#include "galleryfonts.h"
#include "pagelabel.h"
#include "skinsession.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QLocale>
#include <QFormLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QResource>
#include <QVBoxLayout>

namespace {

// The text can be selected with the mouse, so that paths and identifiers can be copied, and it
// wraps so that a long one does not force the page wide.
QLabel *valueLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return leadingLabel(label);
}

// Wrapping, which valueLabel() turned on, is turned off again: indented JSON and padded columns
// lose their alignment when a line breaks. The style hint steers Qt to another typewriter face
// where the named family is not installed.
QLabel *monospaced(const QString &text, QWidget *parent)
{
    QLabel *label = valueLabel(text, parent);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    label->setFont(font);
    label->setWordWrap(false);
    return label;
}

// The weight is set before scaling, so scaledFont() receives the bold font; a scale of 1.0 is
// meant for section headings and a larger one for the page title.
QLabel *heading(const QString &text, QWidget *parent, qreal scale = 1.0)
{
    auto *label = leadingLabel(new QLabel(text, parent));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(scaledFont(font, scale));
    return label;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

} // namespace

QWidget *createAboutPage(SkinSession *session, const QString &watchedSkinDir)
{
    // Created without a parent, so the caller takes ownership. The labels are children of the page
    // and go with it.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("galleryAboutPage"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(heading(QStringLiteral("About the skin"), page, 1.5));

    const clientframework::SkinHost &host = session->host();
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeading | Qt::AlignTop);
    form->addRow(QStringLiteral("Plug-in tree:"), valueLabel(QDir::toNativeSeparators(session->pluginTree()), page));
    form->addRow(QStringLiteral("Skin key asked for:"), valueLabel(SkinSession::skinKey(), page));
    // What the samples are shown in: the locale and fonts the gallery set.
    const QFont sheetFont(skinFontFamilies().first());
    // QFontInfo tells which family the system really uses, so a substitution shows as two
    // different names. The pixel size is -1 when the application font was set in points. The
    // family list must not be empty, because its first element is taken above.
    form->addRow(QStringLiteral("Sample texts:"),
                 valueLabel(QStringLiteral("%1, %2 locale; \"%3\" drawn in %4, %5 px")
                                .arg(QLocale::languageToString(QLocale().language()), QLocale().name(),
                                     sheetFont.family(), QFontInfo(sheetFont).family())
                                .arg(QApplication::font().pixelSize()),
                            page));
    if (!watchedSkinDir.isEmpty()) {
        form->addRow(QStringLiteral("Style sheets shown:"),
                     valueLabel(QStringLiteral("from the source tree %1, applied again on every change; images "
                                               "that host code draws by path come from the library")
                                    .arg(QDir::toNativeSeparators(watchedSkinDir)),
                                page));
    }

    // The loader's info is read in the other branch only; without a loaded skin the form ends with
    // the reason, or with a general sentence when the session recorded none.
    if (!session->isLoaded()) {
        auto *error = valueLabel(
            session->lastError().isEmpty() ? QStringLiteral("The skin is not loaded.") : session->lastError(), page);
        // A copy of the palette is changed and set back, so only the text colour differs from the
        // other values.
        QPalette palette = error->palette();
        palette.setColor(QPalette::WindowText, QColor(0xc0, 0x00, 0x00));
        error->setPalette(palette);
        form->addRow(QStringLiteral("Status:"), error);
    } else {
        const clientframework::LoadedSkinInfo &info = host.loader().info();
        const clientframework::SkinCandidate &skin = info.candidate;
        // Loaded and applied are separate states: the library can be in memory while its style
        // sheets are not in use.
        form->addRow(QStringLiteral("Status:"),
                     valueLabel(session->isApplied() ? QStringLiteral("loaded, style sheets applied")
                                                     : QStringLiteral("loaded, style sheets not applied"),
                                page));
        form->addRow(QStringLiteral("Library file:"), valueLabel(QDir::toNativeSeparators(skin.filePath), page));
        // Taken from the disk at this moment, not from the loaded image; a file that has since
        // gone gives 0.
        form->addRow(QStringLiteral("File size:"),
                     valueLabel(QStringLiteral("%1 bytes").arg(QFileInfo(skin.filePath).size()), page));
        form->addRow(QStringLiteral("Skin directory:"),
                     valueLabel(QStringLiteral("skins/%1").arg(skin.directoryName), page));
        form->addRow(QStringLiteral("Interface identifier (IID):"), valueLabel(skin.skinKey, page));
        form->addRow(QStringLiteral("Plugin class:"), valueLabel(skin.className, page));
        form->addRow(QStringLiteral("Built with Qt:"), valueLabel(skin.qtVersionString(), page));
        form->addRow(QStringLiteral("Running on Qt:"), valueLabel(QLatin1String(qVersion()), page));
        form->addRow(QStringLiteral("Debug build:"), valueLabel(yesNo(skin.debugBuild), page));
        form->addRow(QStringLiteral("keys():"), valueLabel(info.keys.join(QStringLiteral(", ")), page));

        QStringList roots;
        // The count covers what lies directly in the root, not the contents of its subdirectories.
        for (const QString &root : info.resourceRoots)
            roots << QStringLiteral("%1  (%2 entries)").arg(root).arg(QDir(root).entryList().size());
        form->addRow(QStringLiteral("Resource roots it added:"), valueLabel(roots.join(QLatin1Char('\n')), page));

        const QJsonDocument metaData(skin.metaData);
        // The empty case is written by hand, since indented output would spread the two braces
        // over two lines. trimmed() drops the line break that toJson() puts at the end, which
        // would show as a blank line.
        form->addRow(QStringLiteral("MetaData:"),
                     monospaced(skin.metaData.isEmpty()
                                    ? QStringLiteral("{}")
                                    : QString::fromUtf8(metaData.toJson(QJsonDocument::Indented)).trimmed(),
                                page));
    }
    layout->addLayout(form);

    // The style sheets in the order they are joined.
    layout->addWidget(heading(watchedSkinDir.isEmpty() ? QStringLiteral("Style sheets, in the order they are applied")
                                                       : QStringLiteral("Style sheets of the library, in the order "
                                                                        "the host applies them"),
                              page));
    // These are the host's own sheets even when a source tree is being watched, which is why the
    // heading above then says that they are the library's.
    clientframework::StyleSheetSet &sheets = session->host().styleSheets();
    QStringList lines;
    int index = 0;
    int pathWidth = 0;
    // A first pass finds the longest path, the 1 being for the slash, so that the second can pad
    // each path to the same width.
    for (const QString &name : sheets.order())
        pathWidth = qMax(pathWidth, sheets.directory().size() + 1 + name.size());
    for (const QString &name : sheets.order()) {
        const QString path = sheets.directory() + QLatin1Char('/') + name;
        // Stays in place both when no skin is loaded, where no read is tried, and when reading a
        // sheet fails. The name is listed either way, so the order remains complete.
        QString size = QStringLiteral("not readable");
        if (session->isLoaded()) {
            QByteArray text;
            if (!sheets.read(name, &text).isError())
                size = QStringLiteral("%1 bytes").arg(text.size());
        }
        // The number is right-aligned in two places, so " 9" and "10" line up; the negative width
        // pads the path on the right. With a pathWidth of 20, a path of 17 characters gets three
        // extra spaces and the sizes form a column, given a fixed-pitch font.
        lines << QStringLiteral("%1. %2  %3").arg(++index, 2).arg(path, -pathWidth).arg(size);
    }
    layout->addWidget(monospaced(lines.join(QLatin1Char('\n')), page));

    // Everything the scan found, usable or not.
    layout->addWidget(heading(QStringLiteral("Libraries in the plug-in tree"), page));
    const clientframework::SkinScan &scan = host.lastScan();
    QStringList found;
    // An error of the scan as a whole comes first and does not hide the candidates that were
    // found.
    if (scan.error.isError())
        found << scan.error.errorString();
    for (const clientframework::SkinCandidate &candidate : scan.candidates) {
        // All three texts go into one arg() call, so a percent sign in a file name or error
        // message is not taken for a place marker.
        found << QStringLiteral("skins/%1/%2: %3")
                     .arg(candidate.directoryName, QFileInfo(candidate.filePath).fileName(),
                          candidate.isUsable() ? QStringLiteral("skin key %1").arg(candidate.skinKey)
                                               : candidate.error.errorString());
    }
    // Reached only when the scan gave neither an error nor a candidate, so that the section is not
    // left blank.
    if (found.isEmpty())
        found << QStringLiteral("No library found.");
    layout->addWidget(valueLabel(found.join(QLatin1Char('\n')), page));
    layout->addStretch();
    return page;
}
