/*
 * Builds the page that shows the images found in the resource collections. The page walks the
 * collection roots once, sorts their files into images and others, and compares the paths with the
 * url(...) references taken from the joined style sheet. Each readable image becomes a cell with a
 * picture and a caption, and is also recorded in a list shared with the zoom buttons. A click on a
 * button runs through that list and redraws the recorded pictures in place, so the files are read
 * only while the page is built.
 */
#include "imagepage.h"

#include "flowlayout.h"
#include "galleryfonts.h"
#include "pagelabel.h"

#include <algorithm>

#include <QButtonGroup>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMap>
#include <QHBoxLayout>
#include <QMovie>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

QLabel *mutedLabel(const QString &text, QWidget *parent, const QColor &colour = QColor(0x80, 0x80, 0x80))
{
    auto *label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setWordWrap(true);
    return leadingLabel(label);
}

// The largest side a zoomed picture gets; larger images are shown at the
// largest zoom that fits.
const int kLargestSide = 1024;

// White and dark glyphs both show on a checkerboard, and so does what is
// transparent. Enlarged pixel for pixel (no smoothing), so each pixel of the
// image shows as a square of `zoom` by `zoom`; the squares of the board are
// 8 screen pixels, one image pixel at 8x.
QPixmap onCheckerboard(const QImage &image, int zoom)
{
    // A new pixmap has undefined content, so the board has to cover all of it before the image
    // goes on top. Squares that reach past the edge are clipped: a canvas 20 pixels wide takes
    // three per row, the last one cut to 4 pixels.
    QPixmap canvas(image.size() * zoom);
    QPainter painter(&canvas);
    const int square = 8;
    for (int y = 0; y < canvas.height(); y += square) {
        for (int x = 0; x < canvas.width(); x += square) {
            const bool dark = ((x / square) + (y / square)) % 2;
            painter.fillRect(QRect(x, y, square, square), dark ? QColor(0xb8, 0xb8, 0xb8) : QColor(0xe8, 0xe8, 0xe8));
        }
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(canvas.rect(), image);
    return canvas;
}

// The zoom an image is shown at when `wanted` is asked for.
int fittingZoom(const QSize &size, int wanted)
{
    // Halving keeps the result among the offered zooms, as these are powers of two. An image 300
    // pixels wide asked for at 8 would be 2400, then 1200 at 4, and is shown at 2 with 600. The
    // loop ends at 1, so an image larger than the limit still appears at its natural size.
    int zoom = wanted;
    while (zoom > 1 && qMax(size.width(), size.height()) * zoom > kLargestSide)
        zoom /= 2;
    return zoom;
}

// A picture of the page, drawn again at every zoom.
struct ShownImage
{
    // These pointers turn null when their widget or movie is destroyed, which lets showAt() test
    // them. The movie is also null for still images.
    QPointer<QLabel> picture;
    QPointer<QLabel> caption;
    QPointer<QMovie> movie;
    // Kept at natural size, so each zoom is computed from the original pixels and not from an
    // enlarged picture. For a GIF this is the first frame, used for its size.
    QImage image;
    QString name;
};

void showAt(const ShownImage &shown, int wanted)
{
    if (!shown.picture)
        return;
    const int zoom = fittingZoom(shown.image.size(), wanted);
    // A movie paints its own frames into the label, so only its frame size changes. Setting a
    // pixmap here would replace the movie, which is why animations have no checkerboard.
    if (shown.movie)
        shown.movie->setScaledSize(shown.image.size() * zoom);
    else
        shown.picture->setPixmap(onCheckerboard(shown.image, zoom));
    // The caption gives the natural size, then the zoom in use, then the one refused: a 300 by 200
    // image asked for at 8 reads "300 × 200, at 2× (too large for 8×)".
    QString caption =
        QStringLiteral("%1\n%2 \u00d7 %3").arg(shown.name).arg(shown.image.width()).arg(shown.image.height());
    if (zoom > 1)
        caption += QStringLiteral(", at %1\u00d7").arg(zoom);
    if (zoom != wanted)
        caption += QStringLiteral(" (too large for %1\u00d7)").arg(wanted);
    if (shown.caption)
        shown.caption->setText(caption);
}

QWidget *thumbnail(const QString &path, bool namedBySheets, QWidget *parent, QVector<ShownImage> *shownImages)
{
    auto *cell = new QWidget(parent);
    auto *layout = new QVBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    QImageReader reader(path);
    const QImage image = reader.read();
    const QString name = QFileInfo(path).fileName() + (namedBySheets ? QStringLiteral(" \u25c6") : QString());
    // An unreadable file gets a cell with the reader's error in red. It is not added to
    // shownImages, so the zoom buttons pass it over.
    if (image.isNull()) {
        layout->addWidget(mutedLabel(QStringLiteral("%1\ncannot be read: %2").arg(name, reader.errorString()), cell,
                                     QColor(0xc0, 0x00, 0x00)));
        return cell;
    }
    ShownImage shown;
    shown.image = image;
    shown.name = name;
    shown.picture = new QLabel(cell);
    if (path.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        // The label is the movie's parent, so both go together when the page is discarded.
        shown.movie = new QMovie(path, QByteArray(), shown.picture);
        shown.picture->setMovie(shown.movie);
        shown.movie->start();
    }
    shown.picture->setToolTip(path);
    layout->addWidget(shown.picture, 0, Qt::AlignLeading);
    shown.caption = mutedLabel(QString(), cell);
    shown.caption->setWordWrap(false);
    shown.caption->setFont(scaledFont(shown.caption->font(), 0.85));
    shown.caption->setToolTip(path);
    layout->addWidget(shown.caption);
    // Draws the first picture and fills the caption, which is empty until now. The list then takes
    // a copy that points to the same widgets.
    showAt(shown, 1);
    shownImages->append(shown);
    return cell;
}

// Every url(...) that the style sheets name.
QSet<QString> sheetReferences(const QString &sheet)
{
    // The capture leaves out blanks just inside the brackets, and the set merges repeated
    // references. Paths are later compared as exact strings, letter case included.
    QSet<QString> references;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("url\\(\\s*([^)\\s]+)\\s*\\)")).globalMatch(sheet);
    while (it.hasNext())
        references.insert(it.next().captured(1));
    return references;
}

QLabel *heading(const QString &text, QWidget *parent, qreal scale = 1.0)
{
    auto *label = leadingLabel(new QLabel(text, parent));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(scaledFont(font, scale));
    return label;
}

} // namespace

QStringList collectionRoots()
{
    // The two paths differ only in the case of one letter. Resource paths are case-sensitive, so
    // these are separate roots and both must be searched.
    return {QStringLiteral(":/OxelGUIToolkit"), QStringLiteral(":/OxelGUIToolKit")};
}

QWidget *createImagePage(const QString &joinedStyleSheet)
{
    // Created without a parent, so the caller takes ownership.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("galleryImagePage"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(heading(QStringLiteral("Images"), page, 1.5));

    // Zoom: every picture enlarged pixel for pixel, to read small glyphs
    // and their edges.
    auto shownImages = std::make_shared<QVector<ShownImage>>();
    auto *zoomBar = new QWidget(page);
    auto *zoomLayout = new QHBoxLayout(zoomBar);
    zoomLayout->setContentsMargins(0, 0, 0, 0);
    zoomLayout->addWidget(mutedLabel(QStringLiteral("Zoom:"), zoomBar));
    auto *zoomGroup = new QButtonGroup(zoomBar);
    for (int zoom : kImageZooms) {
        auto *button = new QToolButton(zoomBar);
        button->setObjectName(QStringLiteral("galleryZoom%1").arg(zoom));
        button->setText(QStringLiteral("%1\u00d7").arg(zoom));
        button->setCheckable(true);
        button->setChecked(zoom == 1);
        button->setAutoRaise(true);
        zoomGroup->addButton(button, zoom);
        zoomLayout->addWidget(button);
        // The list is still empty here and is filled further down; the shared pointer lets the
        // buttons see the later entries and keeps the list alive after this function returns.
        QObject::connect(button, &QToolButton::clicked, page, [shownImages, zoom] {
            for (const ShownImage &shown : *shownImages)
                showAt(shown, zoom);
        });
    }
    zoomLayout->addStretch();
    layout->addWidget(zoomBar);

    const QSet<QString> references = sheetReferences(joinedStyleSheet);
    // Images grouped by directory, each directory's files by name.
    QMap<QString, QStringList> byDirectory;
    QSet<QString> found;
    for (const QString &root : collectionRoots()) {
        int images = 0;
        int named = 0;
        int others = 0;
        QMap<QString, int> bySuffix;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Recorded before the image test, so a reference to a file that is no image does not
            // count as missing.
            found.insert(path);
            // A file counts as an image only if Qt recognizes its format; the suffix merely labels
            // the counts in the summary.
            if (QImageReader::imageFormat(path).isEmpty()) {
                ++others;
                continue;
            }
            ++images;
            ++bySuffix[QFileInfo(path).suffix().toUpper()];
            if (references.contains(path))
                ++named;
            byDirectory[QFileInfo(path).path()].append(path);
        }
        // A root with only other files does not end up here: it gets a summary with 0 images.
        if (images + others == 0) {
            layout->addWidget(
                mutedLabel(QStringLiteral("Nothing is registered under %1/ (is the skin loaded?).").arg(root), page,
                           QColor(0xc0, 0x00, 0x00)));
            continue;
        }
        QStringList counts;
        for (auto suffix = bySuffix.begin(); suffix != bySuffix.end(); ++suffix)
            counts << QStringLiteral("%1 %2").arg(suffix.value()).arg(suffix.key());
        QString summary = QStringLiteral("%1/: %2 images").arg(root).arg(images);
        if (images > 0)
            summary += QStringLiteral(" (%1), %2 of them named by the style sheets (marked \u25c6)")
                           .arg(counts.join(QStringLiteral(", ")))
                           .arg(named);
        summary += QStringLiteral("; %1 other files.").arg(others);
        layout->addWidget(mutedLabel(summary, page));
    }
    layout->addWidget(
        mutedLabel(QStringLiteral("Each image on a checkerboard (transparent pixels show it), at its natural "
                                  "size or enlarged pixel for pixel; host code draws the images that no "
                                  "style sheet names by their path."),
                   page));

    // References to files that no collection holds: the host may supply them.
    QStringList missing;
    for (const QString &reference : references) {
        if (!found.contains(reference))
            missing << reference;
    }
    // A QSet has no dependable order, so sorting keeps the list the same from one build to the
    // next.
    std::sort(missing.begin(), missing.end());
    if (!missing.isEmpty()) {
        layout->addWidget(heading(QStringLiteral("Named by the style sheets, not in the collections"), page));
        layout->addWidget(mutedLabel(missing.join(QLatin1Char('\n')), page));
    }

    for (auto dir = byDirectory.begin(); dir != byDirectory.end(); ++dir) {
        std::sort(dir.value().begin(), dir.value().end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        layout->addWidget(heading(QStringLiteral("%1/  (%2)").arg(dir.key()).arg(dir.value().size()), page));
        auto *grid = new QWidget(page);
        auto *flow = new FlowLayout(grid, 14);
        for (const QString &path : dir.value())
            flow->addWidget(thumbnail(path, references.contains(path), grid, shownImages.get()));
        layout->addWidget(grid);
    }
    layout->addStretch();
    return page;
}
