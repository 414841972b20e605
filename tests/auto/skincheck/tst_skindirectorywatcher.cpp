// Hot reload of a skin's source tree: a change to a sheet or to an image it
// names shows on screen shortly after, also when an editor replaces the
// file instead of writing into it; what goes wrong is listed.

#include "fixturetree.h"

#include <skindirectorywatcher.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using SkinCheck::Finding;
using SkinCheck::SkinDirectoryWatcher;

namespace {

// The waits below allow 5000 ms and the measured time is compared with this afterwards, so a slow
// reload fails with its time in the message instead of as a bare timeout.
const int reloadBudget = 1000; // ms from the change on disk to the new look

QByteArray probeSheet(const char *colour)
{
    return QByteArray("QLabel#probe {\n  background-color: ") + colour + ";\n}";
}

// Fills the probe from fill.png, the picture writeTree() puts into the tree, so the probe's centre
// takes the colour of that picture.
QByteArray imageSheet()
{
    return "QLabel#probe {\n  border-image: url(:/OxelGUIToolkit/Fixture/Images/Fixture/fill.png);\n}";
}

// Writes in place, as most editors do.
bool overwrite(const QString &path, const QByteArray &bytes)
{
    // Truncating leaves the sheet empty on disk until the QFile closes on return and flushes its
    // buffer, so a watcher can be notified in between.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Writes a new file and renames it over the old one, as safe-saving editors do.
bool replace(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile collects the bytes in a temporary file that commit() renames over the path. The &&
    // chain skips commit() after a short write, and the old file then stays as it was. After a
    // success the path names a new file, which a watch bound to the old one does not follow.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Renders the widget off screen with grab(), so no window has to be shown. The size is taken from
// the image, not the widget, because on a scaled display the image has more pixels than the
// widget's logical size.
QColor centreColour(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Puts each finding on its own line, for failure messages and for searching the whole list as one
// text. An empty list gives an empty string.
QString describe(const QList<Finding> &findings)
{
    QStringList lines;
    for (const Finding &finding : findings)
        lines.append(finding.toString());
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The tests that edit a tree share one path: write it below m_dir, start a watcher on it, change a
// file, wait for the reload while the event loop runs, then compare the centre pixel of m_probe or
// the list of findings. QtTest calls init() and cleanup() around every data row, so each row gets
// its own directory and widgets. The watchers are locals of the tests and are gone before
// cleanup() deletes the widget they style.
class tst_SkinDirectoryWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void sheetChangeIsRendered_data();
    void sheetChangeIsRendered();
    void imageChangeIsRendered();
    void problemsAreListed();
    void findingsOnEveryReload_data();
    void findingsOnEveryReload();
    void pathTheTreeLacksIsNotTakenFromTheLibrary();
    void appliesToTheApplication();
    void recoversWhenTheTreeComesBack_data();
    void recoversWhenTheTreeComesBack();
    void refusesADirectoryWithoutSheets();

private:
    bool writeTree(const QByteArray &sheet, const QColor &fill = Qt::green);
    // This and imageFile() must name the files writeTree() writes, because the tests edit the tree
    // through these paths.
    QString sheetFile() const { return m_dir->filePath(FixtureTree::sheetPath(QStringLiteral("Fixture.qss"))); }
    QString imageFile() const { return m_dir->filePath(FixtureTree::imagePath(QStringLiteral("fill.png"))); }

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<QWidget> m_top;
    // Owned by m_top, which the layout makes its parent; valid from init() until cleanup() deletes
    // m_top.
    QLabel *m_probe = nullptr;
};

void tst_SkinDirectoryWatcher::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_top.reset(new QWidget);
    QVBoxLayout *layout = new QVBoxLayout(m_top.data());
    m_probe = new QLabel;
    m_probe->setObjectName(QStringLiteral("probe"));
    // The label has no text to give it a size; the minimum keeps the sampled centre pixel well
    // inside it.
    m_probe->setMinimumSize(40, 40);
    layout->addWidget(m_probe);
    m_top->resize(80, 80);
    // The window is never shown, so the layout is run by hand to give the probe its geometry
    // before the first grab.
    layout->activate();
}

void tst_SkinDirectoryWatcher::cleanup()
{
    m_top.reset();
    m_dir.reset();
    // A failing check leaves a test at once, so a sheet still set on the application is cleared
    // here, before it can colour the next row.
    qApp->setStyleSheet(QString());
}

// Writes the sheet and a 16 by 16 picture filled with one colour. The picture is there even when
// the sheet does not name it.
bool tst_SkinDirectoryWatcher::writeTree(const QByteArray &sheet, const QColor &fill)
{
    QMap<QString, QByteArray> files;
    files.insert(FixtureTree::sheetPath(QStringLiteral("Fixture.qss")), sheet);
    files.insert(FixtureTree::imagePath(QStringLiteral("fill.png")), FixtureTree::png(fill, 16, 16));
    return FixtureTree::write(m_dir->path(), files);
}

void tst_SkinDirectoryWatcher::sheetChangeIsRendered_data()
{
    QTest::addColumn<bool>("replaceFile");
    QTest::newRow("written in place") << false;
    QTest::newRow("replaced by rename") << true;
}

void tst_SkinDirectoryWatcher::sheetChangeIsRendered()
{
    QFETCH(bool, replaceFile);
    QVERIFY(writeTree(probeSheet("#ff0000")));

    SkinDirectoryWatcher watcher;
    QString error;
    QVERIFY2(watcher.setSkinDirectory(m_dir->path(), &error), qPrintable(error));
    // With a target set, the sheet goes to this widget and what is below it;
    // appliesToTheApplication() covers a watcher without one.
    watcher.setTarget(m_top.data());
    QVERIFY(watcher.start());
    QVERIFY2(watcher.issues().isEmpty(), qPrintable(describe(watcher.issues())));
    // There is no wait before this check: start() itself has to apply the sheet.
    QCOMPARE(centreColour(m_probe), QColor(Qt::red));

    // Twice, so that a watch lost to the first replacement would show.
    const char *const colours[] = {"#0000ff", "#00ff00"};
    for (const char *colour : colours) {
        // Read before the edit, so that a quick reload is not missed. The wait asks for more than
        // this number, not for exactly one more, since one edit may cause several notifications.
        const int before = watcher.reloadCount();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(replaceFile ? replace(sheetFile(), probeSheet(colour)) : overwrite(sheetFile(), probeSheet(colour)));
        QTRY_VERIFY_WITH_TIMEOUT(watcher.reloadCount() > before, 5000);
        // Taken before the grab, so that rendering the probe for the comparison does not count
        // against the budget.
        const qint64 elapsed = timer.elapsed();
        QCOMPARE(centreColour(m_probe), QColor(QLatin1String(colour)));
        QVERIFY2(elapsed < reloadBudget, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
    }

    // Taken off again, the widget is as it was.
    watcher.stop();
    // The target had no sheet of its own before the watcher came, so an empty one is the state to
    // return to. The colour checked next is the last one the loop applied.
    QVERIFY(m_top->styleSheet().isEmpty());
    QVERIFY(centreColour(m_probe) != QColor(0x00, 0xff, 0x00));
}

void tst_SkinDirectoryWatcher::imageChangeIsRendered()
{
    // The sheet names the image by its resource path; the watcher points it
    // at the source tree, and a new picture shows without touching the sheet.
    QVERIFY(writeTree(imageSheet(), Qt::green));
    SkinDirectoryWatcher watcher;
    QVERIFY(watcher.setSkinDirectory(m_dir->path()));
    watcher.setTarget(m_top.data());
    QVERIFY(watcher.start());
    QVERIFY2(watcher.issues().isEmpty(), qPrintable(describe(watcher.issues())));
    QCOMPARE(centreColour(m_probe), QColor(Qt::green));

    const int before = watcher.reloadCount();
    // Magenta differs from the green of the first picture, so a picture kept in a cache under the
    // same path would fail the comparison below.
    QVERIFY(replace(imageFile(), FixtureTree::png(Qt::magenta, 16, 16)));
    QTRY_VERIFY_WITH_TIMEOUT(watcher.reloadCount() > before, 5000);
    QCOMPARE(centreColour(m_probe), QColor(Qt::magenta));
}

void tst_SkinDirectoryWatcher::problemsAreListed()
{
    QVERIFY(writeTree(probeSheet("#ff0000")));
    SkinDirectoryWatcher watcher;
    QVERIFY(watcher.setSkinDirectory(m_dir->path()));
    watcher.setTarget(m_top.data());
    // The spy is attached before start(), because the first application of the sheet already
    // counts as a reload and emits the signal. From there the expected count is 1 after the start,
    // 2 after the broken sheet and 3 after the repair.
    QSignalSpy reloaded(&watcher, &SkinDirectoryWatcher::reloaded);
    QVERIFY(watcher.start());
    QCOMPARE(reloaded.count(), 1);
    QVERIFY(reloaded.first().first().value<QList<Finding>>().isEmpty());

    // A rule the engine cannot parse (line 4) and a picture that is not there
    // (line 8).
    const QByteArray broken = probeSheet("#ff0000")
        + "\nQLabel {\n  color: rgba(1, 2, 3;\n}\nQFrame {\n"
          "  image: url(:/OxelGUIToolkit/Fixture/Images/Fixture/gone.png);\n}";
    QVERIFY(overwrite(sheetFile(), broken));
    QTRY_VERIFY_WITH_TIMEOUT(reloaded.count() == 2, 5000);
    // The signal's first argument carries the findings of that reload, and issues() must
    // afterwards hold the same number.
    const QList<Finding> issues = reloaded.last().first().value<QList<Finding>>();
    QStringList places;
    for (const Finding &finding : issues)
        places.append(QStringLiteral("%1:%2 %3").arg(finding.file).arg(finding.line).arg(finding.check));
    QCOMPARE(places,
             QStringList() << QStringLiteral("Fixture.qss:4 engine") << QStringLiteral("Fixture.qss:8 reference"));
    QCOMPARE(watcher.issues().size(), 2);

    // Fixed again, the list empties.
    QVERIFY(overwrite(sheetFile(), probeSheet("#ff0000")));
    QTRY_VERIFY_WITH_TIMEOUT(reloaded.count() == 3, 5000);
    QVERIFY(watcher.issues().isEmpty());
}

void tst_SkinDirectoryWatcher::findingsOnEveryReload_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("fragment");

    // The state rule matches no widget while nothing hovers: Qt's engine
    // never reads it.
    QTest::newRow("property typo in a state rule")
        << QByteArray(probeSheet("#ff0000") + "\nQLabel#probe:hover {\n  colr: #00ff00;\n}") << 5 << "property"
        << "knows no property colr and ignores the declaration (did you mean 'color'?)";
    QTest::newRow("engine message about a value")
        << QByteArray("QLabel#probe {\n  color: #333333;\n  background-color: rgb(300, 0, 0);\n}") << 3 << "value"
        << "paints black (Qt says: QColor::fromRgb: RGB parameters out of range)";
    QTest::newRow("value in a state rule")
        << QByteArray(probeSheet("#ff0000") + "\nQLabel#probe:pressed {\n  border: 1px sollid #CCCCCC;\n}") << 5
        << "value"
        << "sollid is no border style";
    QTest::newRow("declaration without its semicolon")
        << QByteArray("QLabel#probe {\n  background-color: #ff0000\n  color: #333333;\n}") << 2 << "form"
        << "does not end with ';'";
    QTest::newRow("rule never closed") << QByteArray(
        "QLabel#probe {\n  color: #333333;\nQLabel {\n  color: #ff0000;\n}")
                                       << 1 << "brace"
                                       << "stops reading the sheet here and drops this rule and every rule after it";
}

// Each reload lists what is wrong, at its line, whether or not Qt's engine
// prints it again.
void tst_SkinDirectoryWatcher::findingsOnEveryReload()
{
    QFETCH(QByteArray, sheet);
    QFETCH(int, line);
    QFETCH(QString, check);
    QFETCH(QString, fragment);
    QVERIFY(writeTree(sheet));
    SkinDirectoryWatcher watcher;
    QVERIFY(watcher.setSkinDirectory(m_dir->path()));
    watcher.setTarget(m_top.data());
    QVERIFY(watcher.start());
    // Round 0 looks at the findings of start(). Round 1 replaces the sheet with the same bytes,
    // which must still cause a reload and give the finding again.
    for (int reload = 0; reload < 2; ++reload) {
        if (reload > 0) {
            const int before = watcher.reloadCount();
            QVERIFY(replace(sheetFile(), sheet));
            QTRY_VERIFY_WITH_TIMEOUT(watcher.reloadCount() > before, 5000);
        }
        bool found = false;
        for (const Finding &finding : watcher.issues()) {
            found = found
                || (finding.file == QLatin1String("Fixture.qss") && finding.line == line && finding.check == check
                    && finding.message.contains(fragment));
        }
        QVERIFY2(found, qPrintable(QStringLiteral("reload %1:\n%2").arg(reload).arg(describe(watcher.issues()))));
        // Exactly one error: a mistake noticed by the checks and by Qt's engine alike must not be
        // listed twice.
        QCOMPARE(SkinCheck::countOf(watcher.issues(), SkinCheck::Severity::Error), 1);
    }
}

void tst_SkinDirectoryWatcher::pathTheTreeLacksIsNotTakenFromTheLibrary()
{
    // The test's own resources play the loaded library, which has an image
    // at this path; the tree has none.
    const QString builtImage = QStringLiteral(":/OxelGUIToolkit/Fixture/Images/Fixture/built.png");
    // Secures the premise: without this resource the reference would fail anyway and the test
    // would prove nothing.
    QVERIFY(QFileInfo::exists(builtImage));
    QVERIFY(writeTree("QLabel#probe {\n  border-image: url(" + builtImage.toUtf8() + ");\n}"));
    SkinDirectoryWatcher watcher;
    QVERIFY(watcher.setSkinDirectory(m_dir->path()));
    watcher.setTarget(m_top.data());
    QVERIFY(watcher.start());
    QCOMPARE(watcher.issues().size(), 1);
    const Finding finding = watcher.issues().first();
    QCOMPARE(finding.line, 2);
    QCOMPARE(finding.check, QStringLiteral("reference"));
    QVERIFY2(finding.message.contains(QLatin1String("names no file")), qPrintable(finding.message));
    // The preview shows what the tree gives: no picture.
    QVERIFY(centreColour(m_probe) != QColor(Qt::blue));
}

void tst_SkinDirectoryWatcher::appliesToTheApplication()
{
    QVERIFY(writeTree(probeSheet("#ff0000")));
    // Stands for a sheet the application already had, to be found again once the watcher is
    // destroyed at the end of the block.
    qApp->setStyleSheet(QStringLiteral("QLabel { color: #010203; }"));
    {
        SkinDirectoryWatcher watcher;
        QVERIFY(watcher.setSkinDirectory(m_dir->path()));
        // No setTarget() call comes before this, so the sheet goes to the application and reaches
        // the probe from there.
        QVERIFY(watcher.start());
        QVERIFY(qApp->styleSheet().contains(QLatin1String("#ff0000")));
        QCOMPARE(centreColour(m_probe), QColor(Qt::red));
    }
    // The watcher puts back what it replaced when it goes.
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: #010203; }"));
}

void tst_SkinDirectoryWatcher::recoversWhenTheTreeComesBack_data()
{
    QTest::addColumn<QString>("tree");    // below the temporary folder
    QTest::addColumn<QString>("removed"); // what is deleted and made again
    QTest::newRow("the tree") << "skin"
                              << "skin";
    // Here the parent of the tree disappears as well, so a watch on that parent alone would be
    // lost together with the tree.
    QTest::newRow("the folder above it too") << "work/skin"
                                             << "work";
}

void tst_SkinDirectoryWatcher::recoversWhenTheTreeComesBack()
{
    QFETCH(QString, tree);
    QFETCH(QString, removed);
    const QString treePath = m_dir->filePath(tree);
    // Writes a tree of one sheet and no image, making the removed folders again on the way.
    const auto writeAt = [&](const char *colour) {
        QMap<QString, QByteArray> files;
        files.insert(FixtureTree::sheetPath(QStringLiteral("Fixture.qss")), probeSheet(colour));
        return FixtureTree::write(treePath, files);
    };
    QVERIFY(writeAt("#ff0000"));
    SkinDirectoryWatcher watcher;
    QVERIFY(watcher.setSkinDirectory(treePath));
    watcher.setTarget(m_top.data());
    QVERIFY(watcher.start());
    QCOMPARE(centreColour(m_probe), QColor(Qt::red));

    // Twice: the watch must be taken up again each time.
    const char *const colours[] = {"#0000ff", "#00ff00"};
    for (const char *colour : colours) {
        // The loss must be reported before the tree is written again. Without that wait, removal
        // and return could pass as one change, and recovery from a missing tree would go untested.
        QVERIFY(QDir(m_dir->filePath(removed)).removeRecursively());
        QTRY_VERIFY_WITH_TIMEOUT(describe(watcher.issues()).contains(QLatin1String("holds no style sheet any more")),
                                 5000);
        QVERIFY(writeAt(colour));
        // Waits for the colour itself, since the number of reloads on the way back is left open.
        QTRY_COMPARE_WITH_TIMEOUT(centreColour(m_probe), QColor(QLatin1String(colour)), 5000);
        QVERIFY2(watcher.issues().isEmpty(), qPrintable(describe(watcher.issues())));
    }
    // Watching again, it follows an edit as before.
    const int before = watcher.reloadCount();
    QVERIFY(overwrite(m_dir->filePath(tree + QLatin1Char('/') + FixtureTree::sheetPath(QStringLiteral("Fixture.qss"))),
                      probeSheet("#ff00ff")));
    // The count alone could rise from a late notification about the tree's return, so the new
    // colour is awaited too.
    QTRY_VERIFY_WITH_TIMEOUT(watcher.reloadCount() > before && centreColour(m_probe) == QColor(Qt::magenta), 5000);
}

// Goes through the refusals in turn: an existing directory without "stylesheets", one where that
// folder is empty, and a path that does not exist. Each gives its own reason, and start() must
// fail after them because no directory was accepted.
void tst_SkinDirectoryWatcher::refusesADirectoryWithoutSheets()
{
    SkinDirectoryWatcher watcher;
    QString error;
    QVERIFY(!watcher.setSkinDirectory(m_dir->path(), &error));
    QVERIFY(error.contains(QLatin1String("is not a source tree")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("stylesheets")));
    QVERIFY(!watcher.setSkinDirectory(m_dir->path(), &error));
    QVERIFY(error.contains(QLatin1String("holds no style sheet")));
    QVERIFY(!watcher.setSkinDirectory(m_dir->filePath(QStringLiteral("none")), &error));
    QVERIFY(error.contains(QLatin1String("is not a directory")));
    QVERIFY(!watcher.start());
}

// QTEST_MAIN creates a QApplication here, which the widgets and the application-wide sheet need.
QTEST_MAIN(tst_SkinDirectoryWatcher)
#include "tst_skindirectorywatcher.moc"
