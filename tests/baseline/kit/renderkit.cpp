/*
 * Drives widgets through a rendering test and reads the pixels back. The environment is fixed
 * before QApplication exists; the style, fonts and cursor follow once it does. A Skin then puts
 * its sheet on the application, and a Stage holds the widgets, gives them real mouse and keyboard
 * input and grabs them as images. Stage input ends in settle(), so that a grab sees the finished
 * state. The pixel helpers work on such grabs: they clip their region to the image first, and
 * whichGlyph() builds on skinImage() and findGlyph(). Between tests, cleanupTest() removes
 * leftover windows and restores the sheet and the cursor.
 */
#include "skinnames.h"
#include "renderkit.h"

#include "skinhost.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QVector>
#include <QtCore/QRegularExpression>
#include <QtGui/QCursor>
#include <QtGui/QFontDatabase>
#include <QtGui/QIcon>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtTest/QtTest>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QToolTip>

#include <OxelGUIToolkit/properties.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>

namespace baseline {

namespace {

const char *const skinKey = SkinNames::neutral.key;

// The families that the sheets and the stand-in toolkit name, all drawn
// with the shipped font so that no machine's fonts take part.
const char *const substitutedFamilies[] = {
    "Microsoft YaHei", "PingFangSC-Regular", "PingFang SC", "SimSun", "Arial", "Sans Serif", "sans-serif",
};

// Empty until prepareApplication() has loaded the fonts; testFontFamily() and the substitutions
// depend on it.
QString shippedFamily;

// Polls while events keep running, because the awaited states change only when Qt delivers events.
// The condition is tested before the clock, so a state that already holds returns at once, and one
// reached during the last wait still counts.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 2000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
    return true;
}

// (-1, -1) stands for the centre, which leaves (0, 0) usable as a real position. In a 30 by 20
// widget the centre comes out as (14, 9), as QRect rounds down.
QPoint resolved(QWidget *widget, QPoint pos)
{
    return pos == QPoint(-1, -1) ? widget->rect().center() : pos;
}

// A point off every window, where the cursor rests between states.
const QPoint restingCursor(2, 2);

} // namespace

// --- The process ------------------------------------------------------------

void prepareEnvironment()
{
    // A platform chosen by the caller is kept; the scaling variables below are overwritten in any
    // case, since the pixel checks rely on a ratio of 1.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // One device pixel per pixel, whatever the machine says.
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_STYLE_OVERRIDE");
    // Qt honours this attribute only when it is set before the application object is created,
    // which is why it is here and not in prepareApplication().
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
}

bool prepareApplication(QString *error)
{
    // The style goes first, because the palette on the next line is taken from whatever style the
    // application has by then.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());

    // No animation may catch a widget half-way.
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateToolBox, false);
    QApplication::setEffectEnabled(Qt::UI_General, false);
    // A flash time of 0 keeps the text cursor steadily drawn.
    QApplication::setCursorFlashTime(0);

    const QString fontDir = QString::fromLocal8Bit(BASELINE_FONT_DIR);
    for (const char *file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const QString path = fontDir + QLatin1Char('/') + QLatin1String(file);
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            *error = QStringLiteral("cannot load the test font %1").arg(path);
            return false;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            *error = QStringLiteral("the test font %1 names no family").arg(path);
            return false;
        }
        // Each file overwrites the family, so the last one loaded decides the name that the
        // substitutions and the application font use.
        shippedFamily = families.first();
    }
    for (const char *family : substitutedFamilies)
        QFont::insertSubstitution(QLatin1String(family), shippedFamily);

    // A size in pixels, not points, keeps the text independent of the screen's logical DPI.
    QFont font(shippedFamily);
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferFullHinting);
    QApplication::setFont(font);

    QCursor::setPos(restingCursor);
    return true;
}

QString testFontFamily()
{
    return shippedFamily;
}

// --- The skin ---------------------------------------------------------------

Skin::Skin() : m_host(new clientframework::SkinHost(QString::fromLocal8Bit(SKIN_PLUGIN_TREE))) { }

// The sheet comes off while the host still exists; m_host is destroyed only after this body has
// run.
Skin::~Skin()
{
    unapply();
}

bool Skin::load(QString *error)
{
    const clientframework::SkinError loaded = m_host->loadSkin(QLatin1String(skinKey));
    if (loaded.isError()) {
        *error = loaded.errorString();
        return false;
    }
    return true;
}

// Removes the old sheet before trying the new one, so a failure at either step leaves the
// application without a sheet rather than with the earlier one. The host applies only an order
// that it has accepted.
bool Skin::apply(const QStringList &order, QString *error)
{
    unapply();
    const clientframework::SkinError ordered = m_host->styleSheets().setOrder(order.isEmpty() ? defaultOrder() : order);
    clientframework::SkinError result = ordered;
    if (!ordered.isError())
        result = m_host->applyToApplication();
    if (result.isError()) {
        // The default argument is null, so a caller may do without the reason.
        if (error)
            *error = result.errorString();
        return false;
    }
    m_applied = true;
    return true;
}

// May be called repeatedly: the host is asked to take its sheet off only after a successful
// apply().
void Skin::unapply()
{
    if (m_applied)
        m_host->unapply();
    m_applied = false;
    // Clears a sheet that came from elsewhere too, such as one set by cleanupTest(). The test for
    // qApp covers a Skin that outlives the application, and the test for an empty sheet avoids
    // needless restyling.
    if (qApp && !qApp->styleSheet().isEmpty())
        qApp->setStyleSheet(QString());
}

// The sheet is taken off before the skin goes, and it stays off even when unloading fails.
bool Skin::unload(QString *error)
{
    unapply();
    const clientframework::SkinError unloaded = m_host->unloadSkin();
    if (unloaded.isError()) {
        *error = unloaded.errorString();
        return false;
    }
    return true;
}

QStringList Skin::defaultOrder()
{
    return clientframework::StyleSheetSet::defaultOrder();
}

clientframework::SkinHost &Skin::host()
{
    return *m_host;
}

// A missing resource gives a null image. findGlyph() then reports -1 bad pixels and whichGlyph()
// passes over that candidate, so a wrong path never counts as a match.
QImage skinImage(const QString &resourcePath, const QSize &size)
{
    if (!QFileInfo::exists(resourcePath))
        return QImage();
    QSize target = size;
    if (!target.isValid())
        target = QImageReader(resourcePath).size();
    const QIcon icon(resourcePath);
    return icon.pixmap(target).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// --- The stage --------------------------------------------------------------

Stage::Stage(const QSize &size) : m_window(new QWidget)
{
    m_window->setObjectName(QStringLiteral("baselineStage"));
    m_window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_window->setPalette(palette);
    m_window->setAutoFillBackground(true);
    // The window itself takes the focus when it is activated, so that no
    // widget on it shows the focus state unless a test gives it focus.
    m_window->setFocusPolicy(Qt::StrongFocus);
    // An origin of (40, 40) keeps the resting cursor at (2, 2) outside the window, so no widget
    // starts out hovered.
    m_window->setGeometry(QRect(QPoint(40, 40), size));
}

Stage::~Stage()
{
    // The QPointer is null if the window was already destroyed, for example by cleanupTest(), and
    // deleting null does nothing.
    delete m_window.data();
    QCursor::setPos(restingCursor);
    QCoreApplication::processEvents();
}

void Stage::place(QWidget *widget, const QRect &geometry)
{
    widget->setParent(m_window);
    // Polishing comes after the new parent and before the size hint, so that fonts and padding
    // from the style sheet count in the measured size.
    widget->ensurePolished();
    QRect g = geometry;
    // A negative width or height replaces both dimensions by the hint; the position is kept.
    if (!g.size().isValid())
        g.setSize(widget->sizeHint().expandedTo(widget->minimumSizeHint()));
    widget->setGeometry(g);
    // setParent() hides a widget, so one added to a visible stage has to be shown explicitly.
    // Before that, show() on the window brings its children up.
    if (m_window->isVisible())
        widget->show();
}

bool Stage::show()
{
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window))
        return false;
    QApplication::setActiveWindow(m_window);
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window))
        return false;
    m_window->setFocus(Qt::OtherFocusReason);
    settle();
    return true;
}

bool Stage::hover(QWidget *widget, QPoint pos)
{
    const QPoint local = resolved(widget, pos);
    QWidget *window = widget->window();
    // Through the window, so that a point (0, 0) of the widget is not taken
    // for "the centre" by QTest. For widgets, QTest moves the cursor
    // (QCursor::setPos), which on the offscreen platform yields enter and
    // leave events only; the move through the QWindow is a system mouse move
    // on top, for widgets that track the mouse by its moves (menus, menu
    // bars). Two moves, a pixel apart: a menu takes the first move after it
    // opened as its starting point and highlights only on the next.
    const QPoint inWindow = widget->mapTo(window, local);
    QTest::mouseMove(window, inWindow);
    if (QWindow *handle = window->windowHandle()) {
        QTest::mouseMove(handle, inWindow + QPoint(1, 0));
        QTest::mouseMove(handle, inWindow);
    }
    // Events are settled even when the widget was not reached in time; only the return value tells
    // the caller.
    const bool reached = waitFor([widget] { return widget->underMouse(); });
    settle();
    return reached;
}

void Stage::leave()
{
    QCursor::setPos(restingCursor);
    settle();
}

bool Stage::focus(QWidget *widget)
{
    // A widget has the focus only while its window is the active one, so activation has to come
    // first.
    QApplication::setActiveWindow(widget->window());
    widget->setFocus(Qt::OtherFocusReason);
    const bool focused = waitFor([widget] { return widget->hasFocus(); });
    settle();
    return focused;
}

// Sends Tab to whichever widget has the focus, or to the window if none has, for at most 64 steps,
// so a widget outside the tab chain cannot loop forever. A widget that already has the focus gets
// no Tab, and the result then depends on whether the window already carries the keyboard
// attribute.
bool Stage::focusByKeyboard(QWidget *widget)
{
    QApplication::setActiveWindow(widget->window());
    for (int i = 0; i < 64 && !widget->hasFocus(); ++i) {
        QWidget *current = QApplication::focusWidget();
        QTest::keyClick(current ? current : widget->window(), Qt::Key_Tab);
    }
    const bool focused = waitFor([widget] { return widget->hasFocus(); }, 200);
    settle();
    return focused && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void Stage::press(QWidget *widget, QPoint pos)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, resolved(widget, pos));
    settle();
}

void Stage::release(QWidget *widget, QPoint pos)
{
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, resolved(widget, pos));
    settle();
}

QImage Stage::grab(QWidget *widget, int margin) const
{
    QWidget *window = widget->window();
    // Mapped to window coordinates and widened on each side: an 80 by 24 widget at (10, 10) with a
    // margin of 4 gives the area (6, 6) of 88 by 32.
    const QRect area =
        QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()).adjusted(-margin, -margin, margin, margin);
    const QImage image = window->grab(area).toImage().convertToFormat(QImage::Format_ARGB32);
    const QByteArray dumpDir = qgetenv("BASELINE_DUMP_DIR");
    if (!dumpDir.isEmpty()) {
        // Counts across the whole process, so several grabs in one test function and data row get
        // different file names.
        static int serial = 0;
        QString name = QStringLiteral("%1-%2-%3-%4.png")
                           .arg(QLatin1String(QTest::currentTestFunction()), QLatin1String(QTest::currentDataTag()),
                                QLatin1String(widget->metaObject()->className()))
                           .arg(++serial);
        // Data tags are free text; a slash in one would otherwise be read as a directory.
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.+-]")), QStringLiteral("_"));
        QDir().mkpath(QString::fromLocal8Bit(dumpDir));
        image.save(QString::fromLocal8Bit(dumpDir) + QLatin1Char('/') + name);
    }
    return image;
}

void setStatus(QWidget *widget, const char *property, const QVariant &value)
{
    OxelGUIToolkit::setStyleProperty(widget, property, value);
    settle();
}

// Deferred deletions are sent explicitly, because processEvents() does not reliably deliver them
// outside a running event loop. The last pass handles whatever those deletions posted in turn.
void settle(int ms)
{
    QCoreApplication::processEvents();
    if (ms > 0)
        QTest::qWait(ms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QStringList cleanupTest(const QString &sheet)
{
    QToolTip::hideText();
    QStringList left;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->windowType() == Qt::Desktop || w->parentWidget())
            continue;
        // Qt's own tool tip label lives on between tests; it is hidden above.
        if (QLatin1String(w->metaObject()->className()) == QLatin1String("QTipLabel"))
            continue;
        left << QString::fromLatin1(w->metaObject()->className());
        w->close();
        delete w;
    }
    // Setting a sheet restyles the application, so it is skipped when the right one is already
    // there.
    if (qApp->styleSheet() != sheet)
        qApp->setStyleSheet(sheet);
    QCursor::setPos(restingCursor);
    settle();
    return left;
}

// --- Reading pixels ---------------------------------------------------------

int distance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Samples one pixel per side, away from the corners, so rounded corners do not matter. For a 10 by
// 6 image the points are (0,3), (5,0), (5,5) and (9,3). Only the first mismatch is reported, and
// no sides at all gives an empty result.
QString frameMismatch(const QImage &image, const QColor &frame, Qt::Edges sides)
{
    QVector<QPoint> points;
    if (sides & Qt::LeftEdge)
        points << QPoint(0, image.height() / 2);
    if (sides & Qt::TopEdge)
        points << QPoint(image.width() / 2, 0);
    if (sides & Qt::BottomEdge)
        points << QPoint(image.width() / 2, image.height() - 1);
    if (sides & Qt::RightEdge)
        points << QPoint(image.width() - 1, image.height() / 2);
    for (const QPoint &p : points) {
        if (distance(QColor(image.pixel(p)), frame) > 2)
            return QStringLiteral("frame pixel (%1,%2) is %3, expected %4")
                .arg(p.x())
                .arg(p.y())
                .arg(QColor(image.pixel(p)).name(), frame.name());
    }
    return QString();
}

// Ordinary alpha blending per channel: black with alpha 128 over white gives 255 * (1 - 128/255) =
// 127. The result is opaque.
QColor over(const QColor &colour, const QColor &ground)
{
    const double a = colour.alphaF();
    return QColor(qRound(colour.red() * a + ground.red() * (1 - a)),
                  qRound(colour.green() * a + ground.green() * (1 - a)),
                  qRound(colour.blue() * a + ground.blue() * (1 - a)));
}

int countNear(const QImage &image, const QRect &region, const QColor &colour, int tolerance)
{
    const QRect r = region & image.rect();
    // Grabs hold colours already blended with the stage, so a translucent colour is blended over
    // white before it is compared.
    const QColor target = colour.alpha() == 255 ? colour : over(colour);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (distance(QColor(image.pixel(x, y)), target) <= tolerance)
                ++n;
    return n;
}

double fractionNear(const QImage &image, const QRect &region, const QColor &colour, int tolerance)
{
    // Clipped here as well, so that the fraction refers to the visible part: if 10 by 10 pixels of
    // a 20 by 10 region lie inside the image and 50 match, the result is 0.5. An empty region
    // gives 0 instead of a division by zero.
    const QRect r = region & image.rect();
    if (r.isEmpty())
        return 0;
    return double(countNear(image, r, colour, tolerance)) / (r.width() * r.height());
}

QColor inkColour(const QImage &image, const QRect &region, const QColor &ground)
{
    const QRect r = region & image.rect();
    QColor best = ground;
    int bestDistance = -1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c(image.pixel(x, y));
            // Adds the channels up instead of using distance(), which would rank red and black
            // alike on white (255 each); the sum gives 510 and 765. Among equals the first pixel
            // in row order stays, and an empty region returns the ground itself.
            const int d = std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green())
                + std::abs(c.blue() - ground.blue());
            if (d > bestDistance) {
                bestDistance = d;
                best = c;
            }
        }
    }
    return best;
}

QString describeRegion(const QImage &image, const QRect &region, int top)
{
    const QRect r = region & image.rect();
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QVector<QPair<int, QRgb>> sorted;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        sorted.append(qMakePair(it.value(), it.key()));
    // Equal counts are ordered by colour value, because QHash has no fixed order and the message
    // should be the same on every run.
    std::sort(sorted.begin(), sorted.end(), [](const QPair<int, QRgb> &a, const QPair<int, QRgb> &b) {
        return a.first > b.first || (a.first == b.first && a.second < b.second);
    });
    QStringList parts;
    const int total = std::max(1, r.width() * r.height());
    for (int i = 0; i < std::min(top, int(sorted.size())); ++i)
        parts << QStringLiteral("%1 %2%")
                     .arg(QColor(sorted[i].second).name())
                     .arg(100.0 * sorted[i].first / total, 0, 'f', 1);
    return parts.join(QStringLiteral(", "));
}

// Tries each position where the whole glyph fits: a 16 pixel wide glyph in a 20 pixel wide region
// has 5 horizontal offsets. A null glyph, or one larger than the clipped region, leaves badPixels
// at -1.
GlyphMatch findGlyph(const QImage &grab, const QRect &region, const QImage &glyph, const QColor &ground, int tolerance)
{
    GlyphMatch best;
    if (glyph.isNull())
        return best;
    QImage composed(glyph.size(), QImage::Format_ARGB32_Premultiplied);
    composed.fill(ground);
    {
        QPainter p(&composed);
        p.drawImage(0, 0, glyph);
    }
    const QImage expected = composed.convertToFormat(QImage::Format_ARGB32);
    const QRect r = region & grab.rect();
    for (int oy = r.top(); oy + expected.height() - 1 <= r.bottom(); ++oy) {
        for (int ox = r.left(); ox + expected.width() - 1 <= r.right(); ++ox) {
            int bad = 0;
            int worst = 0;
            // Once a position has more bad pixels than the best so far it cannot win, so its
            // remaining rows are skipped. A tie is still scanned to the end, because worstChannel
            // decides it and must cover all the pixels.
            const int limit = best.badPixels < 0 ? INT_MAX : best.badPixels;
            for (int y = 0; y < expected.height() && bad <= limit; ++y) {
                for (int x = 0; x < expected.width(); ++x) {
                    const int d = distance(QColor(grab.pixel(ox + x, oy + y)), QColor(expected.pixel(x, y)));
                    worst = std::max(worst, d);
                    if (d > tolerance)
                        ++bad;
                }
            }
            // Fewer bad pixels win, then the smaller worst difference; a full tie keeps the
            // earlier position.
            if (best.badPixels < 0 || bad < best.badPixels || (bad == best.badPixels && worst < best.worstChannel)) {
                best.badPixels = bad;
                best.worstChannel = worst;
                best.position = QPoint(ox, oy);
            }
        }
    }
    return best;
}

QString whichGlyph(const QImage &grab, const QRect &region, const QStringList &candidates, const QSize &size,
                   const QColor &ground, int tolerance)
{
    QString bestPath;
    GlyphMatch best;
    for (const QString &path : candidates) {
        const GlyphMatch m = findGlyph(grab, region, skinImage(path, size), ground, tolerance);
        if (m.badPixels < 0)
            continue;
        // The same ranking as in findGlyph(), applied across candidates; on a full tie the one
        // listed first stays.
        if (best.badPixels < 0 || m.badPixels < best.badPixels
            || (m.badPixels == best.badPixels && m.worstChannel < best.worstChannel)) {
            best = m;
            bestPath = path;
        }
    }
    // found() allows no bad pixels by default, so even the best candidate is rejected if a single
    // pixel is beyond the tolerance.
    return best.found() ? bestPath : QString();
}

} // namespace baseline
