/*
 * Draws the widget states of the loaded skin and gathers its sheets, images and findings into one
 * SkinRendering, which can be saved to a file and loaded again. renderSkin() collects the files
 * first, then goes through families, entries and states and adds one cell per state. write() and
 * read() form a pair: both must handle the same fields in the same order and with the same stream
 * version, or loading fails. Both replace their target only once the whole rendering has gone
 * through.
 */
#include "skinrendering.h"

#include "gallery.h"
#include "statestage.h"
#include "widgetstates.h"

#include <OxelGUIToolkit/catalogue.h>
#include <skindirectorywatcher.h>
#include <skinfiles.h>
#include <stylesheetset.h>

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QWidget>

#include <memory>

namespace {

const quint32 kMagic = 0x534b5243; // "SKRC"
// read() refuses a file with any other number, so this has to change along with the fields or
// their order.
const quint32 kVersion = 1;

void writeImage(QDataStream &out, const QImage &image)
{
    // One fixed format of four bytes per pixel, so that readImage() can rebuild the image from
    // width and height alone. A null image is stored as size 0 x 0 with no pixels after it.
    const QImage argb = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    out << qint32(argb.width()) << qint32(argb.height());
    if (argb.isNull())
        return;
    // Rows go out as they lie in memory, in the byte order of the machine; the stream does not
    // convert raw data.
    for (int y = 0; y < argb.height(); ++y)
        out.writeRawData(reinterpret_cast<const char *>(argb.constScanLine(y)), argb.width() * 4);
}

bool readImage(QDataStream &in, QImage *image)
{
    qint32 width = 0, height = 0;
    in >> width >> height;
    // Checked before the image is allocated, so a damaged size cannot ask for a huge block.
    // Returning false here can leave the stream status at Ok, which is why read() tracks `ok` as
    // well.
    if (in.status() != QDataStream::Ok || width < 0 || height < 0 || width > 20000 || height > 20000)
        return false;
    if (width == 0 || height == 0) {
        *image = QImage();
        return true;
    }
    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        // A short read means the file ends early. *image is assigned after the last row, so a
        // failure leaves it untouched.
        if (in.readRawData(reinterpret_cast<char *>(result.scanLine(y)), width * 4) != width * 4)
            return false;
    }
    *image = result;
    return true;
}

QString qualifiedClass(const QWidget *widget, const WidgetEntry &entry)
{
    // The meta object gives the class name with its namespace. Without a sample widget the name
    // from the entry has to do.
    return widget ? QString::fromLatin1(widget->metaObject()->className()) : QString::fromLatin1(entry.className);
}

QString environmentText()
{
    const QFont font = QApplication::font();
    // The family Qt really draws with, which differs from the requested one when that font is not
    // installed. Both are then named in the text.
    const QString drawnWith = QFontInfo(font).family();
    QString fontText = font.family();
    if (drawnWith != font.family())
        fontText += QStringLiteral(" (drawn with %1)").arg(drawnWith);
    // pixelSize() is -1 for a font set in points.
    fontText += font.pixelSize() > 0 ? QStringLiteral(" %1px").arg(font.pixelSize())
                                     : QStringLiteral(" %1pt").arg(font.pointSizeF());
    return QStringLiteral("platform %1, font %2, language %3, %4")
        .arg(QGuiApplication::platformName(), fontText, QLocale().name(),
             QApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("right to left")
                                                                : QStringLiteral("left to right"));
}

void collectFiles(Gallery &gallery, SkinRendering *rendering)
{
    SkinCheck::SkinDirectoryWatcher *watcher = gallery.watcher();
    // An active watcher means the skin comes from a source directory, and the files are read from
    // there. Otherwise they come from the loaded library. Findings are added in the first case
    // only.
    if (watcher && watcher->isActive()) {
        const SkinCheck::SkinFiles files = SkinCheck::SkinFiles::fromDirectory(watcher->skinDirectory());
        rendering->label = QStringLiteral("source tree %1").arg(QDir::toNativeSeparators(watcher->skinDirectory()));
        // The watcher gives the order as bare names and SkinFiles gives full paths; this map joins
        // the two.
        QHash<QString, QString> byName;
        for (const QString &path : files.sheets())
            byName.insert(QFileInfo(path).fileName(), path);
        for (const QString &name : watcher->order()) {
            // A name without a file yields an empty path, which cannot be opened, so that sheet is
            // left out.
            QFile file(byName.value(name));
            if (file.open(QIODevice::ReadOnly))
                rendering->sheets.append(SkinSheet{name, file.readAll()});
        }
        for (const QString &path : files.images()) {
            QFile file(path);
            // Stored under the resource path, not the path on disk, so that compareImages() can
            // match images of a source tree with those of a library.
            if (file.open(QIODevice::ReadOnly))
                rendering->images.append(SkinImage{files.resourcePath(path), file.readAll()});
        }
        for (const SkinCheck::Finding &finding : watcher->issues())
            rendering->findings.append(finding.toString());
        return;
    }
    SkinSession &session = gallery.session();
    rendering->label =
        QStringLiteral("library %1").arg(QDir::toNativeSeparators(session.host().loader().info().candidate.filePath));
    const clientframework::StyleSheetSet &set = session.host().styleSheets();
    for (const QString &name : set.order()) {
        QByteArray text;
        // Building the array from pointer and size makes a deep copy, so the rendering does not
        // depend on memory that `text` may merely refer to.
        if (!set.read(name, &text).isError())
            rendering->sheets.append(SkinSheet{name, QByteArray(text.constData(), text.size())});
    }
    const SkinCheck::SkinFiles files = SkinCheck::SkinFiles::fromResourceRoots(
        session.host().loader().info().resourceRoots);
    for (const QString &path : files.images()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            rendering->images.append(SkinImage{path, file.readAll()});
    }
}

} // namespace

QString RenderedCell::key() const
{
    // An empty variant leaves two slashes in a row, so the four parts keep their places.
    return family + QLatin1Char('/') + entryClass + QLatin1Char('/') + variant + QLatin1Char('/') + state;
}

QString RenderedCell::title() const
{
    QString text = entryClass;
    if (!variant.isEmpty())
        text += QStringLiteral(" (%1)").arg(variant);
    return text + QStringLiteral(" \u00b7 ") + state;
}

// A state that cannot be drawn does not stop the run: its cell is kept with an error text in place
// of a picture. Changes the cursor flash time for the whole application and does not set it back.
SkinRendering renderSkin(Gallery &gallery, const RenderProgress &progress)
{
    SkinRendering rendering;
    collectFiles(gallery, &rendering);
    // A blinking text cursor would make two drawings of one skin differ.
    QApplication::setCursorFlashTime(0);
    rendering.environment = environmentText();

    StateStage stage;
    const QStringList families = widgetFamilies();
    for (int f = 0; f < families.size(); ++f) {
        const QString &family = families.at(f);
        // Called before a family is drawn, with the number already finished: 0 for the first. The
        // call after the loop passes done equal to total, which runWorkers() shows as "done".
        if (progress)
            progress(f, families.size(), family);
        QVector<WidgetEntry> entries = widgetEntries(family);
        // The extra entries are appended behind the toolkit's own, so an index below this count
        // marks a toolkit entry. Those get the class name of the real widget, the extra ones keep
        // the name in their entry.
        const int toolkitEntries = entries.size();
        entries += extraEntries(family);
        for (int e = 0; e < entries.size(); ++e) {
            const WidgetEntry &entry = entries.at(e);
            // Made to ask for its class and object name and deleted after this entry; the stage is
            // handed the entry, not this widget.
            const std::unique_ptr<QWidget> sample(entry.create(nullptr));
            RenderedCell cell;
            cell.family = family;
            cell.entryClass = QString::fromLatin1(entry.className);
            cell.variant = entry.variant ? QString::fromLatin1(entry.variant) : QString();
            cell.className = e < toolkitEntries ? qualifiedClass(sample.get(), entry) : cell.entryClass;
            cell.objectName = sample ? sample->objectName() : QString();
            for (const WidgetState &state : widgetStates(entry)) {
                RenderedCell stateCell = cell;
                stateCell.state = state.name;
                stateCell.description = state.description;
                stateCell.snapshot = !StateStage::isLive(state);
                // Declared per state so that a message from one state cannot end up in the next
                // cell.
                QString error;
                stateCell.image = stage.snapshot(entry, state, &error).toImage();
                if (stateCell.image.isNull())
                    stateCell.error = error.isEmpty() ? QStringLiteral("The state rendered to nothing.") : error;
                rendering.cells.append(stateCell);
            }
        }
        stage.finish();
    }
    if (progress)
        progress(families.size(), families.size(), QString());
    return rendering;
}

bool SkinRendering::write(const QString &path, QString *error) const
{
    // QSaveFile writes to a temporary file and puts it in place on commit(). Any return before
    // that leaves an existing file at `path` as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    QDataStream out(&file);
    // Fixes the encoding of Qt types whatever Qt the program runs with; read() sets the same
    // version.
    out.setVersion(QDataStream::Qt_5_9);
    out << kMagic << kVersion << label << environment << findings;
    // Each list is preceded by its length as a qint32, which read() uses to know how many items
    // follow.
    out << qint32(sheets.size());
    for (const SkinSheet &sheet : sheets)
        out << sheet.name << sheet.text;
    out << qint32(images.size());
    for (const SkinImage &image : images)
        out << image.resourcePath << image.bytes;
    out << qint32(cells.size());
    for (const RenderedCell &cell : cells) {
        out << cell.family << cell.entryClass << cell.variant << cell.className << cell.objectName << cell.state
            << cell.description << cell.snapshot << cell.error;
        writeImage(out, cell.image);
    }
    // After a stream error commit() is not reached, and the unfinished file is discarded.
    if (out.status() != QDataStream::Ok || !file.commit()) {
        *error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

bool SkinRendering::read(const QString &path, SkinRendering *rendering, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    quint32 magic = 0, version = 0;
    in >> magic >> version;
    // Nothing beyond the two header numbers is read unless both match.
    bool ok = magic == kMagic && version == kVersion;
    SkinRendering result;
    qint32 count = 0;
    if (ok) {
        in >> result.label >> result.environment >> result.findings >> count;
        // Testing the status each time stops the loop soon after the data runs out, even if a
        // damaged count claims millions of items. A negative count reads none.
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            SkinSheet sheet;
            in >> sheet.name >> sheet.text;
            result.sheets.append(sheet);
        }
        in >> count;
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            SkinImage image;
            in >> image.resourcePath >> image.bytes;
            result.images.append(image);
        }
        in >> count;
        // Also stops on `ok`, because an image of impossible size leaves the stream at an unknown
        // place within the data.
        for (qint32 i = 0; i < count && ok && in.status() == QDataStream::Ok; ++i) {
            RenderedCell cell;
            in >> cell.family >> cell.entryClass >> cell.variant >> cell.className >> cell.objectName >> cell.state
                >> cell.description >> cell.snapshot >> cell.error;
            ok = readImage(in, &cell.image);
            result.cells.append(cell);
        }
        ok = ok && in.status() == QDataStream::Ok;
    }
    // Everything was read into `result`, so on failure the caller's rendering is unchanged.
    if (!ok) {
        *error = QStringLiteral("%1 holds no complete rendering of a skin.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    *rendering = result;
    return true;
}
