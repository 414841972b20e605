#ifndef BASELINE_RENDERKIT_H
#define BASELINE_RENDERKIT_H

// The rendering test kit: load the neutral skin through the skin host, put
// toolkit widgets into a state on a stage window, grab them and read what is
// drawn. See tests/baseline/README.md for how the pieces fit together.

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <memory>

namespace clientframework {
class SkinHost;
}

namespace baseline {

// --- The process ----------------------------------------------------------

// Before QApplication: offscreen platform unless one is set, device pixel
// ratio 1, no platform theme.
void prepareEnvironment();

// After QApplication: Fusion style, the shipped fonts standing in for every
// family the sheets name, no animations, no cursor blink. False and a reason
// when a font cannot be loaded.
bool prepareApplication(QString *error);

// The family that stands in for "Microsoft YaHei" and the application font.
QString testFontFamily();

// --- The skin -------------------------------------------------------------

// The neutral skin as the host loads it: from the build's plug-in tree, by
// its key. One per test executable, loaded in initTestCase().
class Skin
{
public:
    Skin();
    ~Skin();

    bool load(QString *error);
    // Joins the sheets in `order` (bare file names; empty: the host's
    // default order) and applies them to the application, replacing what an
    // earlier apply() put there.
    bool apply(const QStringList &order = QStringList(), QString *error = nullptr);
    // Takes the sheet off again; the application's sheet is then empty.
    void unapply();
    bool unload(QString *error);

    static QStringList defaultOrder();
    clientframework::SkinHost &host();

private:
    std::unique_ptr<clientframework::SkinHost> m_host;
    bool m_applied = false;
};

// An image of the loaded skin (":/OxelGUIToolkit/..."), decoded as the style
// sheet engine draws it: through QIcon, scaled to fit `size` keeping its
// aspect ratio (SVG) or at most its own size (raster). An invalid size
// means the image's own size.
QImage skinImage(const QString &resourcePath, const QSize &size = QSize());

// --- The stage ------------------------------------------------------------

// A white top-level window that holds the widgets of one test and puts them
// into states with real input. Deleting the stage deletes every widget on it;
// cleanupTest() checks that nothing else is left.
class Stage
{
public:
    explicit Stage(const QSize &size = QSize(360, 160));
    ~Stage();

    QWidget *window() const { return m_window; }

    // Puts a widget on the stage at `geometry` (an invalid size keeps the
    // widget's size hint) and returns it.
    template <class W> W *add(W *widget, const QRect &geometry = QRect(10, 10, -1, -1))
    {
        place(widget, geometry);
        return widget;
    }
    void place(QWidget *widget, const QRect &geometry);

    // Shows the stage, waits until it is exposed and active. Widgets added
    // later are shown by add().
    bool show();

    // Moves the real cursor over `pos` of `widget` (its centre by default)
    // and waits until Qt reports the widget under the mouse.
    bool hover(QWidget *widget, QPoint pos = QPoint(-1, -1));
    // Moves the cursor off every window.
    void leave();
    // Gives `widget` the focus in the active stage window, as a click or the
    // program does: the widget is :focus, and base styles draw no focus
    // outline (Fusion tints the whole widget for one).
    bool focus(QWidget *widget);
    // Moves the focus to `widget` with the Tab key, as a user does: the
    // window then carries Qt::WA_KeyboardFocusChange and the base style
    // draws its focus outline where no rule removes it.
    bool focusByKeyboard(QWidget *widget);
    // Presses (and holds) the left mouse button at `pos` of `widget`.
    void press(QWidget *widget, QPoint pos = QPoint(-1, -1));
    void release(QWidget *widget, QPoint pos = QPoint(-1, -1));

    // The widget as it is drawn inside the stage window: translucent grounds
    // composed over the stage's white. `margin` pixels of the window around
    // the widget are included. With BASELINE_DUMP_DIR set, every grab is
    // also saved there (test function, data tag, class, serial number).
    QImage grab(QWidget *widget, int margin = 0) const;

private:
    Stage(const Stage &) = delete;
    Stage &operator=(const Stage &) = delete;

    QPointer<QWidget> m_window;
};

// A status property set as the host sets it, followed by a re-polish.
void setStatus(QWidget *widget, const char *property, const QVariant &value);

// Lets pending events run (paints, polish, timers due now).
void settle(int ms = 0);

// For cleanup(): closes and deletes every top-level widget that is left,
// resets the application's style sheet to `sheet` and moves the cursor away.
// Returns the class names of the widgets that had been left behind.
QStringList cleanupTest(const QString &sheet = QString());

// --- Reading pixels -------------------------------------------------------

// How far apart two colours are: the largest difference of the R, G, B
// channels (alpha ignored: grabs are opaque).
int distance(const QColor &a, const QColor &b);

// Empty when the middle pixel of each of `sides` of a grabbed widget has
// `frame`'s colour (within 2); otherwise which pixel differs, and how.
// Sides are checked left, top, bottom, right.
QString frameMismatch(const QImage &image, const QColor &frame, Qt::Edges sides);

// A translucent colour as it shows over an opaque ground.
QColor over(const QColor &colour, const QColor &ground = Qt::white);

// Pixels of `region` within `tolerance` of `colour`.
int countNear(const QImage &image, const QRect &region, const QColor &colour, int tolerance = 4);
double fractionNear(const QImage &image, const QRect &region, const QColor &colour, int tolerance = 4);

// The pixel of `region` farthest from `ground`: the text colour of a label
// drawn on that ground (its fully covered stem pixels).
QColor inkColour(const QImage &image, const QRect &region, const QColor &ground);

// The most frequent colours of a region, for failure messages.
QString describeRegion(const QImage &image, const QRect &region, int top = 5);

// The rectangle `inset` pixels inside `rect` on every side.
inline QRect inside(const QRect &rect, int inset)
{
    return rect.adjusted(inset, inset, -inset, -inset);
}

// Where a glyph sits in `region` of a grab and how well it matches: the
// image is composed over `ground` and slid over the region.
struct GlyphMatch
{
    QPoint position;        // top left of the best match, in grab coordinates
    int worstChannel = 255; // the largest channel difference at that position
    int badPixels = -1;     // pixels beyond the tolerance there; -1: not searched
    bool found(int allowedBadPixels = 0) const { return badPixels >= 0 && badPixels <= allowedBadPixels; }
};
GlyphMatch findGlyph(const QImage &grab, const QRect &region, const QImage &glyph, const QColor &ground,
                     int tolerance = 8);

// Of several candidate images (resource paths), the one that the region shows
// best; empty when none matches within `tolerance`.
QString whichGlyph(const QImage &grab, const QRect &region, const QStringList &candidates, const QSize &size,
                   const QColor &ground, int tolerance = 8);

} // namespace baseline

// The main() of a rendering test: environment first, then the application,
// then the kit's set-up, then Qt Test.
#define BASELINE_TEST_MAIN(TestObject)                                                                                 \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        baseline::prepareEnvironment();                                                                                \
        QApplication app(argc, argv);                                                                                  \
        QString setUpError;                                                                                            \
        if (!baseline::prepareApplication(&setUpError)) {                                                              \
            qCritical("rendering set-up failed: %s", qPrintable(setUpError));                                          \
            return 1;                                                                                                  \
        }                                                                                                              \
        TestObject tc;                                                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

// Colour presence: at least `minFraction` of `region` is within `tol` of
// `colour`; the message lists what the region shows instead.
#define BASELINE_EXPECT_PRESENT(image, region, colour, minFraction, tol)                                               \
    do {                                                                                                               \
        const double f_ = baseline::fractionNear((image), (region), QColor(colour), (tol));                            \
        QVERIFY2(f_ >= (minFraction),                                                                                  \
                 qPrintable(QStringLiteral("expected %1 on %2% of (%3,%4 %5x%6), found %7%; region shows %8")          \
                                .arg(QColor(colour).name(QColor::HexArgb))                                             \
                                .arg((minFraction)*100)                                                                \
                                .arg((region).x())                                                                     \
                                .arg((region).y())                                                                     \
                                .arg((region).width())                                                                 \
                                .arg((region).height())                                                                \
                                .arg(f_ * 100, 0, 'f', 1)                                                              \
                                .arg(baseline::describeRegion((image), (region)))));                                   \
    } while (false)

// Colour absence: no pixel of `region` is within `tol` of `colour`.
#define BASELINE_EXPECT_ABSENT(image, region, colour, tol)                                                             \
    do {                                                                                                               \
        const int n_ = baseline::countNear((image), (region), QColor(colour), (tol));                                  \
        QVERIFY2(n_ == 0,                                                                                              \
                 qPrintable(QStringLiteral("expected no %1 in (%2,%3 %4x%5), found %6 pixels; region shows %7")        \
                                .arg(QColor(colour).name(QColor::HexArgb))                                             \
                                .arg((region).x())                                                                     \
                                .arg((region).y())                                                                     \
                                .arg((region).width())                                                                 \
                                .arg((region).height())                                                                \
                                .arg(n_)                                                                               \
                                .arg(baseline::describeRegion((image), (region)))));                                   \
    } while (false)

// The text colour of a region (see inkColour) is within `tol` of `colour`.
#define BASELINE_EXPECT_INK(image, region, ground, colour, tol)                                                        \
    do {                                                                                                               \
        const QColor ink_ = baseline::inkColour((image), (region), QColor(ground));                                    \
        QVERIFY2(baseline::distance(ink_, QColor(colour)) <= (tol),                                                    \
                 qPrintable(QStringLiteral("text colour %1, expected %2; region shows %3")                             \
                                .arg(ink_.name())                                                                      \
                                .arg(QColor(colour).name())                                                            \
                                .arg(baseline::describeRegion((image), (region)))));                                   \
    } while (false)

#endif
