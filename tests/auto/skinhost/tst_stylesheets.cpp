// Reading and joining the skin's style sheets, the default order and the
// side it gives each pair of equal-weight rules, and applying and taking off
// the joined sheet.

#include "appliedstylesheet.h"
#include "stylesheetset.h"

#include <skinsourcetree.h>

#include <QtCore/QLoggingCategory>
#include <QStringListModel> // its module differs between Qt 5 releases
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTimeEdit>

#include <atomic>
#include <thread>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace clientframework;

// Covers the two halves of styling: StyleSheetSet reads sheets in a checked order and joins them
// into one string, and AppliedStyleSheet puts such a string on the application or a widget and
// later restores what was there. Where rules compete, the outcome is measured: probe() builds a
// widget, has it polished under the current application sheet and returns a colour name to
// compare. The application's sheet is shared by all tests in the process, so the tests that set it
// also restore or clear it. Refused calls are checked for side effects too, on the order, the
// output string or the sheet in place.
Q_DECLARE_METATYPE(clientframework::SkinError::Code)

// Stand-ins for the toolkit classes that the competing rules name; the style
// sheet engine matches them by their meta-object class names.
namespace OxelGUIToolkit {
// Q_OBJECT gives the class its own meta-object name, OxelGUIToolkit::CBlankPage, which a selector
// writes with two hyphens in place of the colons. Without the macro the object would report itself
// as a plain QWidget and such rules would pass it by.
class CBlankPage : public QWidget
{
    Q_OBJECT
};
class CListView : public QListView
{
    Q_OBJECT
};
class CProgressBar : public QProgressBar
{
    Q_OBJECT
};
class CTimeEdit : public QTimeEdit
{
    Q_OBJECT
};
// Derived from QTimeEdit and not from CTimeEdit: a type selector also matches subclasses, so rules
// for CTimeEdit would otherwise reach this class and blur its probe.
class C3TimeEdit : public QTimeEdit
{
    Q_OBJECT
};
class CSpinBox : public QSpinBox
{
    Q_OBJECT
};
} // namespace OxelGUIToolkit

namespace {

// Points at the sheets on disk, below a directory fixed at build time, so they can be tested
// without loading a skin library.
QString sourceSheets()
{
    return SkinSourceTree::styleSheetDirectory(QString::fromLocal8Bit(SKIN_RESOURCES_DIR));
}

// A file that cannot be opened gives an empty array, which then shows up as a mismatch in the
// caller's comparison.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// From Qt 5.13 on, the question is put through compressionAlgorithm(); older releases only have
// isCompressed().
bool isCompressed(const QString &path)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 13, 0)
    return QResource(path).compressionAlgorithm() != QResource::NoCompression;
#else
    return QResource(path).isCompressed();
#endif
}

// Renders the widget without showing it and returns the colour at one point as #rrggbb. The point
// counts in image pixels, which equal widget coordinates at a device pixel ratio of 1. It has to
// lie inside the image: an invalid colour is also named #000000 and could pass for black.
QString pixel(QWidget &widget, const QPoint &at)
{
    widget.ensurePolished();
    return widget.grab().toImage().pixelColor(at).name();
}

// What decides each contest, read back from the widgets the rules style.
enum class Probe { NoDataLabelText, ListRowGround, ProgressChunk, TimeEditGround, SpinBoxBorder, TimeEdit3Border };

// Builds a new widget for each call, so that it is polished under the sheet the application has at
// that moment. The call therefore belongs between applyToApplication() and unapply().
QString probe(Probe which)
{
    switch (which) {
    case Probe::NoDataLabelText: {
        OxelGUIToolkit::CBlankPage page;
        QLabel *label = new QLabel(QStringLiteral("No data"), &page);
        // Set before polishing, because selectors that use the object name are matched at that
        // point. The label belongs to the page and is deleted with it.
        label->setObjectName(QStringLiteral("m_pNoDataLabel"));
        page.ensurePolished();
        label->ensurePolished();
        // The colour is read from the palette and not from a pixel, since smoothed glyph edges
        // would give mixed colours.
        return label->palette().color(label->foregroundRole()).name();
    }
    case Probe::ListRowGround: {
        OxelGUIToolkit::CListView view;
        QStringListModel model(QStringList(QStringLiteral("x")));
        view.setModel(&model);
        view.resize(200, 100);
        view.selectionModel()->select(model.index(0), QItemSelectionModel::Select);
        view.ensurePolished();
        const QRect row = view.visualRect(model.index(0));
        // Four pixels in from the right end of the row the point is clear of the short text on the
        // left, so it hits the ground. visualRect() counts in viewport coordinates, while the
        // picture is taken of the whole view, hence the mapping.
        return pixel(view, view.viewport()->mapTo(&view, QPoint(row.right() - 4, row.center().y())));
    }
    case Probe::ProgressChunk: {
        OxelGUIToolkit::CProgressBar bar;
        bar.setRange(0, 100);
        // At 100 of 100 the chunk fills the bar, so the middle of the 120 by 24 widget, (60, 12),
        // lies on it. The text is hidden because it could be drawn over that very point.
        bar.setValue(100);
        bar.setTextVisible(false);
        bar.resize(120, 24);
        return pixel(bar, QPoint(60, 12));
    }
    case Probe::TimeEditGround: {
        OxelGUIToolkit::CTimeEdit edit;
        edit.resize(120, 40);
        // Close to the left edge at half the height, to sample the ground and not the digits or
        // the buttons.
        return pixel(edit, QPoint(3, 20));
    }
    case Probe::SpinBoxBorder: {
        OxelGUIToolkit::CSpinBox box;
        // Attribute selectors read this dynamic property when the widget is polished, so it is set
        // before pixel() does that. The box is disabled as well, so that the status rule and the
        // disabled rule both match and the order has to pick one.
        box.setProperty("LineEditStatus", QStringLiteral("2"));
        box.setEnabled(false);
        box.resize(120, 40);
        // Column 0 is the outermost one, where the border is drawn.
        return pixel(box, QPoint(0, 20));
    }
    case Probe::TimeEdit3Border: {
        OxelGUIToolkit::C3TimeEdit edit;
        // The same contest as for the spin box, but here the disabled look comes from Calendar.qss
        // and not from ComboBox.qss.
        edit.setProperty("LineEditStatus", QStringLiteral("2"));
        edit.setEnabled(false);
        edit.resize(120, 40);
        return pixel(edit, QPoint(0, 20));
    }
    }
    // Each enumerator returns inside the switch; this line only serves a value outside the
    // enumeration.
    return QString();
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// happen at global scope, and before addColumn<Probe>() uses the type.
Q_DECLARE_METATYPE(Probe)

class tst_StyleSheets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void defaultOrderHoldsEveryFileOnce();
    void badOrderIsRefused_data();
    void badOrderIsRefused();
    void joinFollowsTheOrder();
    void joinReadsPlainAndCompressedResources();
    void missingSheetFailsTheJoin_data();
    void missingSheetFailsTheJoin();
    void sheetThatIsNoRegularFileIsNotRead();
    void defaultOrderDecidesCompetingRules_data();
    void defaultOrderDecidesCompetingRules();
    void applyAndUnapplyOnTheApplication();
    void applyAndUnapplyOnAWidget();
    void unapplyKeepsANewerSheet();
    void replaceKeepsTheSheetToRestore();
    void misuseIsRefused();
};

void tst_StyleSheets::initTestCase()
{
    // The sheets are read from the source tree here, so the images they name
    // are not registered; that is not what these tests look at.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

void tst_StyleSheets::defaultOrderHoldsEveryFileOnce()
{
    const QStringList known = StyleSheetSet::skinFileNames();
    QCOMPARE(known.size(), 21);
    const QStringList other = StyleSheetSet::defaultOrder(StyleSheetSet::Platform::Other);
    const QStringList mac = StyleSheetSet::defaultOrder(StyleSheetSet::Platform::MacOS);

    QCOMPARE(mac.size(), 21);
    QCOMPARE(mac.last(), QStringLiteral("MacSpecial.qss"));
    // The first 20 names equal the whole list for other platforms, so the two orders differ only
    // in the macOS sheet at the end: 20 + 1 = 21.
    QCOMPARE(mac.mid(0, 20), other);
    QVERIFY(!other.contains(QStringLiteral("MacSpecial.qss")));
    // Both lists hold 21 names, so finding each known name exactly once rules out repeats, gaps
    // and unknown names together.
    for (const QString &name : known)
        QCOMPARE(mac.count(name), 1);
    // Every name is a file the skin ships.
    for (const QString &name : known)
        QVERIFY2(QFileInfo::exists(sourceSheets() + QLatin1Char('/') + name), qPrintable(name));
}

void tst_StyleSheets::badOrderIsRefused_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::newRow("empty") << QStringList();
    // The two equal names are not neighbours, so comparing each name with the one before it would
    // not find them.
    QTest::newRow("twice") << (QStringList()
                               << QStringLiteral("Tab.qss") << QStringLiteral("Tree.qss") << QStringLiteral("Tab.qss"));
    // An entry has to be a bare file name. Both kinds of separator are refused on any platform, so
    // an order cannot lead out of the sheet directory.
    QTest::newRow("path") << QStringList(QStringLiteral("../Tab.qss"));
    QTest::newRow("windows path") << QStringList(QStringLiteral("sub\\Tab.qss"));
    QTest::newRow("not a style sheet") << QStringList(QStringLiteral("Tab.css"));
    // The good name comes first, so a check that stopped after one entry would miss the empty one.
    QTest::newRow("empty name") << (QStringList() << QStringLiteral("Tab.qss") << QString());
}

void tst_StyleSheets::badOrderIsRefused()
{
    QFETCH(QStringList, order);
    StyleSheetSet sheets(sourceSheets());
    const QStringList before = sheets.order();
    const SkinError error = sheets.setOrder(order);
    QCOMPARE(error.code(), SkinError::InvalidOrder);
    QVERIFY(!error.errorString().isEmpty());
    // A refused order must leave the earlier one fully in force, not half replaced.
    QCOMPARE(sheets.order(), before);
}

void tst_StyleSheets::joinFollowsTheOrder()
{
    QTemporaryDir dir;
    const QStringList names = QStringList()
        << QStringLiteral("a.qss") << QStringLiteral("empty.qss") << QStringLiteral("b.qss");
    const QList<QByteArray> texts = QList<QByteArray>() << "A {\n  color: red;\n}"
                                                        << ""
                                                        << "B {\n  color: blue;\n}";
    for (int i = 0; i < names.size(); ++i) {
        // Goes out of scope at the end of each turn, which writes and closes the file before
        // join() reads it.
        QFile file(dir.filePath(names.at(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(texts.at(i));
    }

    StyleSheetSet sheets(dir.path());
    // The order is b, empty, a, which is neither the order of creation nor alphabetical, so
    // joining in either of those would fail the comparison.
    QVERIFY(!sheets.setOrder(QStringList() << names.at(2) << names.at(1) << names.at(0)).isError());
    QString joined;
    QVERIFY(!sheets.join(&joined).isError());
    // An empty file adds nothing; the others are kept apart by a line end.
    QCOMPARE(joined, QStringLiteral("B {\n  color: blue;\n}\nA {\n  color: red;\n}"));
}

void tst_StyleSheets::joinReadsPlainAndCompressedResources()
{
    const QString plain = QStringLiteral(":/sheets/plain.qss");
    const QString packed = QStringLiteral(":/sheets/packed.qss");
    // The resource compiler may store a file uncompressed when packing gains too little. These two
    // checks make sure that both ways of reading are really exercised.
    QVERIFY(!isCompressed(plain));
    QVERIFY(isCompressed(packed));

    StyleSheetSet sheets(QStringLiteral(":/sheets"));
    QVERIFY(!sheets.setOrder(QStringList() << QStringLiteral("plain.qss") << QStringLiteral("packed.qss")).isError());
    QString joined;
    const SkinError error = sheets.join(&joined);
    QVERIFY2(!error.isError(), qPrintable(error.errorString()));
    const QString source = QFINDTESTDATA("sheets");
    // The originals on disk are the measure, not the resources, so a mistake in unpacking would
    // show.
    QCOMPARE(joined,
             QString::fromUtf8(fileBytes(source + QStringLiteral("/plain.qss")) + '\n'
                               + fileBytes(source + QStringLiteral("/packed.qss"))));
}

void tst_StyleSheets::missingSheetFailsTheJoin_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("present"); // read before the missing one
    QTest::addColumn<QString>("hint");
    // Paths under :/ exist only while something has registered them, which is why this row expects
    // the message to ask about the skin.
    QTest::newRow("resource") << QStringLiteral(":/sheets") << QStringLiteral("plain.qss")
                              << QStringLiteral("is the skin loaded?");
    QTest::newRow("disk") << sourceSheets() << QStringLiteral("Tab.qss") << QString();
}

void tst_StyleSheets::missingSheetFailsTheJoin()
{
    QFETCH(QString, directory);
    QFETCH(QString, present);
    QFETCH(QString, hint);
    StyleSheetSet sheets(directory);
    QVERIFY(!sheets.setOrder(QStringList() << present << QStringLiteral("Missing.qss")).isError());
    // A marker to detect partial output: the first sheet is read successfully before the second
    // fails, and none of its text may reach the caller.
    QString joined = QStringLiteral("untouched");
    const SkinError error = sheets.join(&joined);
    QCOMPARE(error.code(), SkinError::StyleSheetNotFound);
    QVERIFY2(error.errorString().contains(directory + QStringLiteral("/Missing.qss")), qPrintable(error.errorString()));
    QVERIFY(error.errorString().contains(hint));
    QCOMPARE(joined, QStringLiteral("untouched"));
}

void tst_StyleSheets::sheetThatIsNoRegularFileIsNotRead()
{
#ifdef Q_OS_UNIX
    // A sheet linked to a FIFO: opening it for reading would wait for a
    // writer for good.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The sheet's name is a link, so it is the link's target that has to be recognised as
    // something other than a regular file.
    QVERIFY(QFile::link(fifo, dir.filePath(QStringLiteral("Pipe.qss"))));
    QFile good(dir.filePath(QStringLiteral("Good.qss")));
    QVERIFY(good.open(QIODevice::WriteOnly) && good.write("QLabel { color: red; }") > 0);
    good.close();

    StyleSheetSet sheets(dir.path());
    QVERIFY(!sheets.setOrder(QStringList() << QStringLiteral("Good.qss") << QStringLiteral("Pipe.qss")).isError());
    QString joined = QStringLiteral("untouched");
    SkinError error;
    std::atomic<bool> done(false);
    // join() gets a thread of its own so that a blocked read can be noticed and ended without
    // hanging the test run. error and joined are plain variables, so this thread looks at them
    // only after reader.join().
    std::thread reader([&] {
        error = sheets.join(&joined);
        done = true;
    });
    QElapsedTimer waited;
    waited.start();
    while (!done && waited.elapsed() < 5000)
        QThread::msleep(10);
    // Noted before the pipe is released below, because a released reader would set done as well
    // and hide that it had been stuck.
    const bool finished = done;
    if (!finished) {
        // Opening the write end wakes a reader that is waiting in open(), and closing it again
        // gives that reader an end of file. O_NONBLOCK keeps this call from waiting in turn: with
        // no reader present it fails at once, hence the check of the descriptor.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    // Comes before the checks, because a failing QVERIFY returns from the function and destroying
    // a thread that was not joined ends the process.
    reader.join();
    QVERIFY2(finished, "reading the sheets blocked on a FIFO");
    QCOMPARE(error.code(), SkinError::NotARegularFile);
    QVERIFY2(error.errorString().contains(QStringLiteral("Pipe.qss")), qPrintable(error.errorString()));
    QCOMPARE(joined, QStringLiteral("untouched"));
#else
    QSKIP("FIFOs and symbolic links as Unix has them");
#endif
}

void tst_StyleSheets::defaultOrderDecidesCompetingRules_data()
{
    // The default order puts `later` after `earlier`, so `later` wins.
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("later");
    QTest::addColumn<Probe>("what");
    QTest::addColumn<QString>("laterValue");
    QTest::addColumn<QString>("earlierValue");

    // name() leaves out the alpha value, so black at 30 % opacity reads as #000000, still distinct
    // from #333333.
    QTest::newRow("no-data label: muted text of Tree")
        << QStringLiteral("Tab.qss") << QStringLiteral("Tree.qss") << Probe::NoDataLabelText
        << QStringLiteral("#000000") /* rgba(0, 0, 0, 0.3) */ << QStringLiteral("#333333");
    // The earlier value worked out: 8 % black over white leaves 255 × 0.92 = 234.6, rounded to
    // 235, which is eb in hexadecimal.
    QTest::newRow("list rows: ground of Tree")
        << QStringLiteral("ComboBox.qss") << QStringLiteral("Tree.qss") << Probe::ListRowGround
        << QStringLiteral("#e3e4e6") << QStringLiteral("#ebebeb") /* 8 % black on white */;
    QTest::newRow("progress chunk: colour of ProgressBar")
        << QStringLiteral("Bar.qss") << QStringLiteral("ProgressBar.qss") << Probe::ProgressChunk
        << QStringLiteral("#a8caf1") << QStringLiteral("#022688");
    QTest::newRow("time edit: input look of ComboBox")
        << QStringLiteral("Calendar.qss") << QStringLiteral("ComboBox.qss") << Probe::TimeEditGround
        << QStringLiteral("#ffffff") << QStringLiteral("#fafafa");
    QTest::newRow("spin box: status border of Edit over disabled")
        << QStringLiteral("ComboBox.qss") << QStringLiteral("Edit.qss") << Probe::SpinBoxBorder
        << QStringLiteral("#f5252c") << QStringLiteral("#d4d4d4");
    QTest::newRow("3-field time edit: status border of Edit over disabled")
        << QStringLiteral("Calendar.qss") << QStringLiteral("Edit.qss") << Probe::TimeEdit3Border
        << QStringLiteral("#f5252c") << QStringLiteral("#d4d4d4");
}

void tst_StyleSheets::defaultOrderDecidesCompetingRules()
{
    QFETCH(QString, earlier);
    QFETCH(QString, later);
    QFETCH(Probe, what);
    QFETCH(QString, laterValue);
    QFETCH(QString, earlierValue);

    StyleSheetSet sheets(sourceSheets());
    const QStringList order = sheets.order();
    // Covers both names: if the later one were missing, its index of -1 could not be above the
    // earlier one's, which is at least 0.
    QVERIFY(order.indexOf(earlier) >= 0 && order.indexOf(earlier) < order.indexOf(later));

    // Probed under the default order, then with just the pair swapped: the
    // order, not the rules' weight, decides.
    QStringList swapped = order;
    // The positions are looked up in the unchanged list, so they stay valid while the copy is
    // altered. All other sheets keep their places.
    std::swap(swapped[order.indexOf(earlier)], swapped[order.indexOf(later)]);
    const QList<QStringList> orders = QList<QStringList>() << order << swapped;
    QStringList seen;
    for (const QStringList &tried : orders) {
        QVERIFY(!sheets.setOrder(tried).isError());
        QString joined;
        QVERIFY(!sheets.join(&joined).isError());
        AppliedStyleSheet applied;
        QVERIFY(!applied.applyToApplication(joined).isError());
        seen << probe(what);
        // Takes the sheet off before the next turn, so that the second probe sees only the swapped
        // order.
        QVERIFY(!applied.unapply().isError());
    }
    // The first colour comes from the default order and the second from the swapped one. For the
    // progress chunk that means #a8caf1, then #022688. Equal colours would mean that the order had
    // no say.
    QCOMPARE(seen, QStringList() << laterValue << earlierValue);
}

void tst_StyleSheets::applyAndUnapplyOnTheApplication()
{
    const QString previous = QStringLiteral("QLabel { color: #010101; }");
    // A sheet that is not empty, so that restoring it can be told apart from merely clearing the
    // application's sheet.
    qApp->setStyleSheet(previous);
    QLabel label;

    AppliedStyleSheet applied;
    QVERIFY(!applied.applyToApplication(QStringLiteral("QLabel { color: #0a0b0c; }")).isError());
    QVERIFY(applied.isApplied());
    label.ensurePolished();
    QCOMPARE(label.palette().color(label.foregroundRole()).name(), QStringLiteral("#0a0b0c"));

    QVERIFY(!applied.unapply().isError());
    QVERIFY(!applied.isApplied());
    QCOMPARE(qApp->styleSheet(), previous);
    // No second ensurePolished() is needed: the label is polished already, and a new application
    // sheet restyles existing widgets at once.
    QCOMPARE(label.palette().color(label.foregroundRole()).name(), QStringLiteral("#010101"));
    // Leaves the application without a sheet, as replaceKeepsTheSheetToRestore() expects to find
    // it again at its end.
    qApp->setStyleSheet(QString());
}

void tst_StyleSheets::applyAndUnapplyOnAWidget()
{
    QWidget styled, other;
    const QString previous = QStringLiteral("QLabel { color: #020202; }");
    styled.setStyleSheet(previous);
    QLabel *inside = new QLabel(&styled);
    QLabel *outside = new QLabel(&other);
    // Live, polished widgets: the skin restyles what is already there.
    styled.ensurePolished();
    inside->ensurePolished();
    outside->ensurePolished();
    // Recorded and not written as a constant, because the colour of an unstyled label depends on
    // the platform's palette.
    const QColor untouched = outside->palette().color(outside->foregroundRole());

    AppliedStyleSheet applied;
    QVERIFY(!applied.applyToWidget(&styled, QStringLiteral("QLabel { color: #0a0b0c; }")).isError());
    QCOMPARE(inside->palette().color(inside->foregroundRole()).name(), QStringLiteral("#0a0b0c"));
    QCOMPARE(outside->palette().color(outside->foregroundRole()), untouched);

    QVERIFY(!applied.unapply().isError());
    QCOMPARE(styled.styleSheet(), previous);
    QCOMPARE(inside->palette().color(inside->foregroundRole()).name(), QStringLiteral("#020202"));

    // A widget gone in the meantime has nothing left to restore.
    QWidget *shortLived = new QWidget;
    // Using the same object again also shows that the unapply() before it left no record behind.
    QVERIFY(!applied.applyToWidget(shortLived, QStringLiteral("QWidget { color: red; }")).isError());
    // From here on the recorded widget no longer exists, so unapply() has to know that it is gone
    // and must not reach through a stale pointer.
    delete shortLived;
    QVERIFY(!applied.unapply().isError());
    QVERIFY(!applied.isApplied());
}

void tst_StyleSheets::unapplyKeepsANewerSheet()
{
    QWidget widget;
    AppliedStyleSheet applied;
    QVERIFY(!applied.applyToWidget(&widget, QStringLiteral("QWidget { color: red; }")).isError());
    const QString newer = QStringLiteral("QWidget { color: green; }");
    widget.setStyleSheet(newer);

    const SkinError error = applied.unapply();
    QCOMPARE(error.code(), SkinError::StyleSheetReplaced);
    QCOMPARE(widget.styleSheet(), newer);
    // The error does not keep the record alive: the newer sheet stays in place and the object is
    // free for another apply.
    QVERIFY(!applied.isApplied());
}

void tst_StyleSheets::replaceKeepsTheSheetToRestore()
{
    QWidget widget;
    const QString own = QStringLiteral("QWidget { color: #040404; }");
    widget.setStyleSheet(own);
    AppliedStyleSheet applied;
    // replace() only exchanges a sheet that this object has applied. With no record it must refuse
    // and leave the widget's own sheet alone.
    QCOMPARE(applied.replace(QStringLiteral("QWidget { color: red; }")).code(), SkinError::NotApplied);
    QCOMPARE(widget.styleSheet(), own);

    QVERIFY(!applied.applyToWidget(&widget, QStringLiteral("QWidget { color: red; }")).isError());
    QVERIFY(!applied.replace(QStringLiteral("QWidget { color: blue; }")).isError());
    QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: blue; }"));
    // Two replacements in a row, red to blue to teal, must not move the restore point: unapply()
    // goes back to the sheet from before applyToWidget(), not to blue.
    QVERIFY(!applied.replace(QStringLiteral("QWidget { color: teal; }")).isError());
    QVERIFY(!applied.unapply().isError());
    QCOMPARE(widget.styleSheet(), own);

    // A sheet set by someone else in the meantime stays, and so does the
    // record: unapply() still reports it.
    QVERIFY(!applied.applyToWidget(&widget, QStringLiteral("QWidget { color: red; }")).isError());
    const QString newer = QStringLiteral("QWidget { color: green; }");
    widget.setStyleSheet(newer);
    QCOMPARE(applied.replace(QStringLiteral("QWidget { color: blue; }")).code(), SkinError::StyleSheetReplaced);
    QCOMPARE(widget.styleSheet(), newer);
    // The refused replace() kept the record, so this reports StyleSheetReplaced; had the record
    // been dropped, it would be NotApplied.
    QCOMPARE(applied.unapply().code(), SkinError::StyleSheetReplaced);
    QCOMPARE(widget.styleSheet(), newer);

    // On the application the same.
    AppliedStyleSheet onApplication;
    QVERIFY(!onApplication.applyToApplication(QStringLiteral("QWidget { color: red; }")).isError());
    QVERIFY(!onApplication.replace(QStringLiteral("QWidget { color: blue; }")).isError());
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: blue; }"));
    QVERIFY(!onApplication.unapply().isError());
    QCOMPARE(qApp->styleSheet(), QString());
}

void tst_StyleSheets::misuseIsRefused()
{
    AppliedStyleSheet applied;
    QCOMPARE(applied.unapply().code(), SkinError::NotApplied);
    QCOMPARE(applied.applyToWidget(nullptr, QStringLiteral("QWidget {}")).code(), SkinError::NoWidget);
    // A refused apply on a null widget must not count as applied, or the applyToWidget() below
    // would be turned away.
    QVERIFY(!applied.isApplied());

    // A second apply would lose the sheet the first one replaced.
    QWidget widget;
    widget.setStyleSheet(QStringLiteral("QWidget { color: #030303; }"));
    QVERIFY(!applied.applyToWidget(&widget, QStringLiteral("QWidget { color: red; }")).isError());
    QCOMPARE(applied.applyToWidget(&widget, QStringLiteral("QWidget { color: blue; }")).code(),
             SkinError::AlreadyApplied);
    // One object keeps one record, so an apply on a widget also blocks one on the application.
    QCOMPARE(applied.applyToApplication(QStringLiteral("QWidget { color: blue; }")).code(), SkinError::AlreadyApplied);
    QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: red; }"));
    QVERIFY(!applied.unapply().isError());
    // The sheet from before the first apply comes back, so the two refused calls did not overwrite
    // the record.
    QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: #030303; }"));
}

// With QtWidgets included this creates a full QApplication, which the widgets and qApp in these
// tests need.
QTEST_MAIN(tst_StyleSheets)
#include "tst_stylesheets.moc"
