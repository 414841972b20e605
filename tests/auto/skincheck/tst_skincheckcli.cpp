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

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run runTool(const QStringList &arguments)
{
    Run run;
    QProcess process;
    process.start(QStringLiteral(SKIN_CHECK_EXECUTABLE), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

const char cleanSheet[] = "QLabel {\n  image: url(:/OxelGUIToolkit/Fixture/Images/Fixture/dot.png);\n}";

} // namespace

class tst_SkinCheckCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void exitStatus_data();
    void exitStatus();
    void jsonReport();
    void reportGoesToAFile();

private:
    QTemporaryDir m_dir;
    QString m_clean;
    QString m_broken;
    QString m_warned;
};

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
}

void tst_SkinCheckCli::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("fragment"); // in the output, standard or error

    QTest::newRow("clean") << (QStringList() << QStringLiteral("--source") << m_clean) << 0 << "0 errors, 0 warnings";
    QTest::newRow("broken") << (QStringList() << QStringLiteral("--source") << m_broken) << 1
                            << "Fixture.qss:1: error: no class QLable";
    QTest::newRow("warnings pass") << (QStringList() << QStringLiteral("--source") << m_warned) << 0 << "has no effect";
    QTest::newRow("warnings fail when strict")
        << (QStringList() << QStringLiteral("--strict") << QStringLiteral("--source") << m_warned) << 1 << "0 errors, 1 warning\n";
    QTest::newRow("unknown option") << (QStringList() << QStringLiteral("--colour")) << 2 << "Unknown option";
    QTest::newRow("nothing to check") << QStringList() << 2 << "name a skin library or --source";
    QTest::newRow("library and source")
        << (QStringList() << QStringLiteral("lib.so") << QStringLiteral("--source") << m_clean) << 2 << "not both";
    QTest::newRow("missing library") << (QStringList() << m_dir.filePath(QStringLiteral("none.so"))) << 2 << "no such file";
    QTest::newRow("missing source tree") << (QStringList() << QStringLiteral("--source") << m_dir.filePath(QStringLiteral("none")))
                                         << 2 << "not a directory";
    QTest::newRow("missing allow-list")
        << (QStringList() << QStringLiteral("--source") << m_clean << QStringLiteral("--allow") << m_dir.filePath(QStringLiteral("none")))
        << 2 << "no such allow-list";
    QTest::newRow("key for a source tree")
        << (QStringList() << QStringLiteral("--source") << m_clean << QStringLiteral("--key") << QStringLiteral("Skin"))
        << 2 << "--key applies to a library only";
}

void tst_SkinCheckCli::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, fragment);
    const Run run = runTool(arguments);
    QCOMPARE(run.status, status);
    const QString output = QString::fromUtf8(run.out + run.err);
    QVERIFY2(output.contains(fragment), qPrintable(output));
}

void tst_SkinCheckCli::jsonReport()
{
    const Run run = runTool(QStringList() << QStringLiteral("--json") << QStringLiteral("--source") << m_broken);
    QCOMPARE(run.status, 1);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonObject root = document.object();
    QCOMPARE(root.value(QStringLiteral("kind")).toString(), QStringLiteral("source"));

    const QJsonObject summary = root.value(QStringLiteral("summary")).toObject();
    QCOMPARE(summary.value(QStringLiteral("errors")).toInt(), 2);
    QCOMPARE(summary.value(QStringLiteral("sheets")).toInt(), 1);
    QCOMPARE(summary.value(QStringLiteral("images")).toInt(), 1);
    QCOMPARE(summary.value(QStringLiteral("hostImages")).toInt(), 1); // gone.png is named instead

    QStringList places;
    for (const QJsonValue &value : root.value(QStringLiteral("findings")).toArray()) {
        const QJsonObject finding = value.toObject();
        places.append(QStringLiteral("%1:%2 %3 %4").arg(finding.value(QStringLiteral("file")).toString())
                          .arg(finding.value(QStringLiteral("line")).toInt())
                          .arg(finding.value(QStringLiteral("severity")).toString(),
                               finding.value(QStringLiteral("check")).toString()));
    }
    QCOMPARE(places, QStringList() << QStringLiteral("Fixture.qss:1 error selector")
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
    QCOMPARE(root.value(QStringLiteral("namedImages")).toArray().size(), 1);
}

QTEST_MAIN(tst_SkinCheckCli)
#include "tst_skincheckcli.moc"
