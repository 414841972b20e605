// The skin-check command: its exit status tells a clean skin from a broken
// one and both from a bad command line, and its JSON report carries what
// the text shows.

#include "fixturetree.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

namespace {

// What one run of the tool leaves behind. A status of -1 means there is no exit code to compare,
// because the process did not finish or crashed. The tests expect only 0, 1 or 2, so -1 always
// fails the comparison.
struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the tool to its end in a fresh process and keeps its two output channels apart, so that
// callers can check that one of them stayed empty.
Run runTool(const QStringList &arguments)
{
    Run run;
    QProcess process;
    // As on a build machine: no session, no runtime directory.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Must come before start(), which hands the environment to the child. The edit was made on a
    // copy, so the test's own environment keeps the variable.
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SKIN_CHECK_EXECUTABLE), arguments);
    // Waits up to 60 seconds. The wait also returns false when the program could not be started,
    // so both cases give back the default Run with status -1 and no output.
    if (!process.waitForFinished(60000)) {
        process.kill();
        return run;
    }
    // exitCode() means something only after a normal exit; a crash is mapped to -1.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

const char cleanSheet[] = "QLabel {\n  image: url(:/OxelGUIToolkit/Fixture/Images/Fixture/dot.png);\n}";

} // namespace

// The four fixture trees are written once in initTestCase() and shared by the tests, which only
// read them. Reports and lists go beside the trees under m_dir, not into them.
class tst_SkinCheckCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void exitStatus_data();
    void exitStatus();
    void jsonReport();
    void reportGoesToAFile();
    void hostImageListIsWrittenAndRead();

private:
    // Owns everything the tests write; the directory is removed with its contents when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    QString m_clean;
    QString m_broken;
    QString m_warned;
    QString m_mixed;
};

// Builds the four trees from one map. Inserting under the same sheet path replaces the earlier
// sheet, so each tree holds dot.png and exactly one Fixture.qss.
void tst_SkinCheckCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_clean = m_dir.filePath(QStringLiteral("clean"));
    m_broken = m_dir.filePath(QStringLiteral("broken"));
    m_warned = m_dir.filePath(QStringLiteral("warned"));
    QMap<QString, QByteArray> files;
    files.insert(FixtureTree::imagePath(QStringLiteral("dot.png")), FixtureTree::png(Qt::red));
    files.insert(FixtureTree::sheetPath(QStringLiteral("Fixture.qss")), cleanSheet);
    QVERIFY(FixtureTree::write(m_clean, files));
    files.insert(FixtureTree::sheetPath(QStringLiteral("Fixture.qss")),
                 QByteArray(cleanSheet).replace("QLabel {", "QLable {").replace("dot.png", "gone.png"));
    QVERIFY(FixtureTree::write(m_broken, files));
    files.insert(FixtureTree::sheetPath(QStringLiteral("Fixture.qss")),
                 "OxelGUIToolkit--CTabView:disabled {\n  qproperty-m_colorTabText: #ffffff;\n}");
    QVERIFY(FixtureTree::write(m_warned, files));
    // The warning's rule first, the errors after it.
    m_mixed = m_dir.filePath(QStringLiteral("mixed"));
    files.insert(FixtureTree::sheetPath(QStringLiteral("Fixture.qss")),
                 "OxelGUIToolkit--CTabView:disabled {\n  qproperty-m_colorTabText: #ffffff;\n}\n"
                     + QByteArray(cleanSheet).replace("QLabel {", "QLable {").replace("dot.png", "gone.png"));
    QVERIFY(FixtureTree::write(m_mixed, files));
}

// Status 0 is a pass, 1 a skin that fails the check, and 2 a run that could not check at all. The
// usage text is expected only where the arguments themselves are wrong, not where a well-formed
// path leads to nothing.
void tst_SkinCheckCli::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("fragment"); // in the output, standard or error
    QTest::addColumn<bool>("usage");       // the usage text is printed

    QTest::newRow("clean") << (QStringList() << QStringLiteral("--source") << m_clean) << 0 << "0 errors, 0 warnings"
                           << false;
    QTest::newRow("broken") << (QStringList() << QStringLiteral("--source") << m_broken) << 1
                            << "Fixture.qss:1: error: no class QLable" << false;
    QTest::newRow("errors counted") << (QStringList() << QStringLiteral("--source") << m_broken) << 1
                                    << "; 2 errors, 0 warnings\n"
                                    << false;
    QTest::newRow("warnings pass") << (QStringList() << QStringLiteral("--source") << m_warned) << 0 << "has no effect"
                                   << false;
    // The same tree as in the row above: --strict turns status 0 into 1, while the finding is
    // still counted as a warning.
    QTest::newRow("warnings fail when strict")
        << (QStringList() << QStringLiteral("--strict") << QStringLiteral("--source") << m_warned) << 1
        << "0 errors, 1 warning\n"
        << false;
    QTest::newRow("errors first, under their count")
        << (QStringList() << QStringLiteral("--source") << m_mixed) << 1
        << "\n2 errors\n  Fixture.qss:4: error: no class QLable in the toolkit or in Qt (did you mean 'QLabel'?) "
           "[selector]\n  Fixture.qss:5: error: url(:/OxelGUIToolkit/Fixture/Images/Fixture/gone.png) names no "
           "file of the skin [reference]\n\n1 warning\n  Fixture.qss:2: warning: "
        << false;
    // The fragment runs from the last error straight into the summary, so a warning printed
    // between them would break the match. The hidden warning is still counted.
    QTest::newRow("errors only") << (QStringList()
                                     << QStringLiteral("--errors-only") << QStringLiteral("--source") << m_mixed)
                                 << 1
                                 << "names no file of the skin [reference]\n\nSummary: 2 errors, 1 warning "
                                    "(--errors-only: warnings and notes not shown)\n"
                                 << false;
    QTest::newRow("version") << (QStringList() << QStringLiteral("--version")) << 0 << "skin-check 1." << false;
    QTest::newRow("unknown option") << (QStringList() << QStringLiteral("--colour")) << 2 << "Unknown option" << true;
    QTest::newRow("nothing to check") << QStringList() << 2 << "name a skin library or --source" << true;
    QTest::newRow("library and source") << (QStringList()
                                            << QStringLiteral("lib.so") << QStringLiteral("--source") << m_clean)
                                        << 2 << "not both" << true;
    QTest::newRow("missing library") << (QStringList() << m_dir.filePath(QStringLiteral("none.so"))) << 2
                                     << "no such file" << false;
    QTest::newRow("missing source tree") << (QStringList()
                                             << QStringLiteral("--source") << m_dir.filePath(QStringLiteral("none")))
                                         << 2 << "not a directory" << false;
    QTest::newRow("missing allow-list") << (QStringList()
                                            << QStringLiteral("--source") << m_clean << QStringLiteral("--allow")
                                            << m_dir.filePath(QStringLiteral("none")))
                                        << 2 << "no such allow-list" << false;
    QTest::newRow("key for a source tree")
        << (QStringList() << QStringLiteral("--source") << m_clean << QStringLiteral("--key") << QStringLiteral("Skin"))
        << 2 << "--key applies to a library only" << true;
}

void tst_SkinCheckCli::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, fragment);
    QFETCH(bool, usage);
    const Run run = runTool(arguments);
    QCOMPARE(run.status, status);
    const QString output = QString::fromUtf8(run.out + run.err);
    QVERIFY2(output.contains(fragment), qPrintable(output));
    // Compared in both directions, so usage text printed after an ordinary failure is an error
    // too.
    QCOMPARE(output.contains(QLatin1String("Usage: ")), usage);
    // Nothing but what the tool says: no complaint of Qt's about the session.
    if (status != 2)
        QVERIFY2(run.err.isEmpty(), run.err.constData());
}

void tst_SkinCheckCli::jsonReport()
{
    const Run run = runTool(QStringList() << QStringLiteral("--json") << QStringLiteral("--source") << m_broken);
    QCOMPARE(run.status, 1);
    QJsonParseError error;
    // Only standard output is parsed, and text before or after the JSON document would be a parse
    // error.
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonObject root = document.object();
    QCOMPARE(root.value(QStringLiteral("kind")).toString(), QStringLiteral("source"));

    const QJsonObject summary = root.value(QStringLiteral("summary")).toObject();
    QCOMPARE(summary.value(QStringLiteral("errors")).toInt(), 2);
    QCOMPARE(summary.value(QStringLiteral("sheets")).toInt(), 1);
    // The one image is dot.png; gone.png is only named in the sheet and has no file to count.
    QCOMPARE(summary.value(QStringLiteral("images")).toInt(), 1);
    QCOMPARE(summary.value(QStringLiteral("hostImages")).toInt(), 1); // gone.png is named instead

    // Each finding becomes one string, such as "Fixture.qss:1 error selector". Comparing the whole
    // list checks the number and order of the findings as well as their fields.
    QStringList places;
    for (const QJsonValue &value : root.value(QStringLiteral("findings")).toArray()) {
        const QJsonObject finding = value.toObject();
        places.append(QStringLiteral("%1:%2 %3 %4")
                          .arg(finding.value(QStringLiteral("file")).toString())
                          .arg(finding.value(QStringLiteral("line")).toInt())
                          .arg(finding.value(QStringLiteral("severity")).toString(),
                               finding.value(QStringLiteral("check")).toString()));
    }
    QCOMPARE(places,
             QStringList() << QStringLiteral("Fixture.qss:1 error selector")
                           << QStringLiteral("Fixture.qss:2 error reference"));
}

void tst_SkinCheckCli::reportGoesToAFile()
{
    const QString path = m_dir.filePath(QStringLiteral("report.json"));
    const Run run = runTool(QStringList() << QStringLiteral("--json") << QStringLiteral("-o") << path
                                          << QStringLiteral("--source") << m_clean);
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(root.value(QStringLiteral("summary")).toObject().value(QStringLiteral("errors")).toInt(), 0);
    // The single entry is for dot.png. A file that did not parse would give an empty array here.
    QCOMPARE(root.value(QStringLiteral("namedImages")).toArray().size(), 1);
}

void tst_SkinCheckCli::hostImageListIsWrittenAndRead()
{
    // In the broken tree no sheet names dot.png: host code must draw it.
    const QString list = m_dir.filePath(QStringLiteral("broken.host-images"));
    Run run = runTool(QStringList() << QStringLiteral("--source") << m_broken << QStringLiteral("--write-host-images")
                                    << list);
    // Status 0 although this tree has two errors: writing the list does not report them through
    // the exit status.
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains("1 host images written to"), run.out.constData());
    QFile file(list);
    // Text mode turns platform line ends into "\n", which the search below needs to find the path
    // alone on its line.
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QVERIFY(file.readAll().contains("\n:/OxelGUIToolkit/Fixture/Images/Fixture/dot.png\n"));

    // Reads back the list just written. With dot.png listed there, the unnamed image must no
    // longer be a finding, while the sheet's own errors remain, so only the output is checked.
    run = runTool(QStringList() << QStringLiteral("--source") << m_broken << QStringLiteral("--host-images") << list);
    QVERIFY2(run.out.contains("host-image list: " + list.toUtf8()), run.out.constData());
    QVERIFY2(!run.out.contains("[host-image]"), run.out.constData());
    // A listed image that a sheet names as well is no finding.
    run = runTool(QStringList() << QStringLiteral("--source") << m_clean << QStringLiteral("--host-images") << list);
    QVERIFY2(!run.out.contains("[host-image]"), run.out.constData());
    QCOMPARE(run.status, 0);
}

// Supplies main(), which runs the private slots. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_SkinCheckCli)
#include "tst_skincheckcli.moc"
