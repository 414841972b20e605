// The host's steps with a skin library, as the checker walks them: a library
// that keeps the contract passes every step and leaves nothing behind; each
// that breaks it fails at its step, and the checker stops there.

#include <plugincontract.h>
#include <skinchecker.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using SkinCheck::ContractStep;
using SkinCheck::PluginContract;

namespace {

// Looks the name up with any suffix, so CheckFixtureSkin finds the library whatever the platform
// calls it. A name with no match comes back as a plain path in the fixture folder;
// brokenContractFailsAtItsStep() relies on that path not existing.
QString fixture(const QString &name)
{
    const QDir dir(QStringLiteral(CHECK_FIXTURE_DIR));
    const QStringList found = dir.entryList(QStringList(name + QStringLiteral(".*")), QDir::Files);
    return found.isEmpty() ? dir.filePath(name) : dir.filePath(found.first());
}

// One line per step, such as "FAILED keys: ...", for the failure messages. The three values go
// into a single arg() call, so a percent sign in a step's detail is not taken for a placeholder.
QString describe(const QList<ContractStep> &steps)
{
    QStringList lines;
    for (const ContractStep &step : steps)
        lines.append(QStringLiteral("%1 %2: %3")
                         .arg(step.passed ? QStringLiteral("ok") : QStringLiteral("FAILED"), step.name, step.detail));
    return lines.join(QLatin1Char('\n'));
}

// Keeps the order of the steps, so comparing the result checks sequence and number as well as
// names.
QStringList names(const QList<ContractStep> &steps)
{
    QStringList result;
    for (const ContractStep &step : steps)
        result.append(step.name);
    return result;
}

} // namespace

class tst_PluginContract : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keptContractPassesEveryStep();
    void brokenContractFailsAtItsStep_data();
    void brokenContractFailsAtItsStep();
    void sheetsAndImagesComeFromTheLibrary();
    void keyComesFromTheFileName_data();
    void keyComesFromTheFileName();
};

void tst_PluginContract::keptContractPassesEveryStep()
{
    const QString path = fixture(QStringLiteral("CheckFixtureSkin"));
    // No key is given here, yet the key step must still pass and the library must answer with
    // CheckFixtureSkin.
    PluginContract contract(path, QString());
    QVERIFY2(contract.load(), qPrintable(describe(contract.steps())));
    // Has to be asked between load() and unload(): the library's resources are there only while it
    // is loaded, and the same root must be gone at the end.
    QVERIFY(QFileInfo(QStringLiteral(":/CheckFixture/Qss/Fixture.qss")).isFile());
    QCOMPARE(contract.facts().keys, QStringList(QStringLiteral("CheckFixtureSkin")));
    QCOMPARE(contract.facts().resourceRoots, QStringList(QStringLiteral(":/CheckFixture")));
    QVERIFY(contract.unload());

    // Read after unload(), because that call adds the seventh and last entry.
    QCOMPARE(names(contract.steps()),
             QStringList() << QStringLiteral("metadata") << QStringLiteral("key") << QStringLiteral("vet")
                           << QStringLiteral("cast") << QStringLiteral("keys") << QStringLiteral("loadSkin")
                           << QStringLiteral("unload"));
    for (const ContractStep &step : contract.steps())
        QVERIFY2(step.passed, qPrintable(describe(contract.steps())));
    QVERIFY(contract.findings().isEmpty());
    QVERIFY(!QFileInfo::exists(QStringLiteral(":/CheckFixture")));
    // Resources can be unregistered while the library itself stays in the process, so the path is
    // checked separately.
    QVERIFY(!clientframework::SkinLoader::isMapped(path));
}

void tst_PluginContract::brokenContractFailsAtItsStep_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("fragment");

    QTest::newRow("not a library") << "notALibrary.so" << QString() << "metadata"
                                   << "";
    // An intact library asked for under a different key: it gets past metadata and must stop at
    // key, before the steps that vet and cast it.
    QTest::newRow("another key") << "CheckFixtureSkin"
                                 << "NeutralSkin"
                                 << "key"
                                 << "the metadata's IID is CheckFixtureSkin, expected the skin key NeutralSkin";
    QTest::newRow("no skin interface") << "CheckFixtureNoInterface" << QString() << "cast"
                                       << "does not implement the skin interface com.ISkinPlugin/1.1";
    QTest::newRow("keys() names another skin") << "CheckFixtureWrongKeys" << QString() << "keys"
                                               << "[SomeOtherSkin]";
    QTest::newRow("loadSkin declines") << "CheckFixtureDeclining" << QString() << "loadSkin"
                                       << "declined";
    // Never loaded into the checker itself.
    QTest::newRow("crashes while loading") << CRASHING_SKIN << "CrashingSkin"
                                           << "vet"
                                           << "crashed while loading (signal 11)";
    // The 1.5 s in the message is the 1500 ms that the test sets as vet timeout; change both
    // together.
    QTest::newRow("hangs while loading") << HANGING_SKIN << "HangingSkin"
                                         << "vet"
                                         << "did not finish loading within 1.5 s";
}

void tst_PluginContract::brokenContractFailsAtItsStep()
{
    QFETCH(QString, library);
    QFETCH(QString, key);
    QFETCH(QString, step);
    QFETCH(QString, fragment);

    // Declared before the contract so that it is destroyed after it: a file made here outlives the
    // object that reads it.
    QTemporaryDir dir;
    QString path = fixture(library);
    if (!QFileInfo::exists(path)) {
        // A file that only looks like a library.
        path = QDir(dir.path()).filePath(library);
        // The end of this block closes the file, which puts its bytes on disk before load() opens
        // the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a shared library\n");
    }

    PluginContract contract(path, key);
    contract.setVetTimeout(1500);
    QVERIFY(!contract.load());
    QVERIFY(!contract.isLoaded());
    const QList<ContractStep> steps = contract.steps();
    QVERIFY(!steps.isEmpty());
    // The checker stops at the first failure, so the failed step is the last one recorded.
    QCOMPARE(steps.last().name, step);
    QVERIFY2(!steps.last().passed && steps.last().detail.contains(fragment), qPrintable(describe(steps)));
    // Leaves out the last step, which is the failed one. For the keys row that means metadata,
    // key, vet and cast must have passed; with a single step the loop does nothing.
    for (int i = 0; i + 1 < steps.size(); ++i)
        QVERIFY2(steps.at(i).passed, qPrintable(describe(steps)));
    QCOMPARE(contract.findings().size(), 1);
    // The test never calls unload(), so a library that failed at a late step such as loadSkin must
    // have been released by load() itself.
    QVERIFY(!clientframework::SkinLoader::isMapped(path));
}

void tst_PluginContract::sheetsAndImagesComeFromTheLibrary()
{
    SkinCheck::CheckOptions options;
    options.plugin = fixture(QStringLiteral("CheckFixtureSkin"));
    const SkinCheck::CheckReport report = SkinCheck::runChecks(options);
    QCOMPARE(report.errorCount(), 0);
    // The same seven steps that keptContractPassesEveryStep() lists, unload included.
    QCOMPARE(report.contract.size(), 7);
    QCOMPARE(report.sheets.size(), 1);
    QCOMPARE(report.sheets.first().file, QStringLiteral("Fixture.qss"));
    // An image that a sheet names is listed here; one that no sheet names goes to hostImages
    // below. Both lists leave out the leading ":/" of the resource path.
    QCOMPARE(report.namedImages, QStringList(QStringLiteral("CheckFixture/Images/dot.svg")));
    QCOMPARE(report.hostImages, QStringList(QStringLiteral("CheckFixture/Images/drawnByHost.svg")));

    // A library that fails the contract leaves its sheets unchecked, and
    // says so.
    options.plugin = fixture(QStringLiteral("CheckFixtureDeclining"));
    // The one error is the failed step, and the one note below is the remark that the sheets went
    // unchecked.
    const SkinCheck::CheckReport declined = SkinCheck::runChecks(options);
    QCOMPARE(declined.errorCount(), 1);
    QVERIFY(declined.sheets.isEmpty());
    QCOMPARE(SkinCheck::countOf(declined.findings, SkinCheck::Severity::Note), 1);
}

void tst_PluginContract::keyComesFromTheFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");
    QTest::newRow("linux") << "/opt/host/plugins/skins/neutral/libOxelGUIToolKitNeutralSkin.so"
                           << "OxelGUIToolKitNeutralSkin";
    QTest::newRow("windows") << "plugins/skins/neutral/OxelGUIToolKitNeutralSkin.dll"
                             << "OxelGUIToolKitNeutralSkin";
    // The folder, the "lib" prefix and everything from ".so" on are dropped, so the version
    // numbers leave no trace in the key. The paths are only text; no such file has to exist.
    QTest::newRow("versioned") << "libOxelGUIToolKitNeutralSkin.so.1.0.0"
                               << "OxelGUIToolKitNeutralSkin";
    QTest::newRow("mac") << "libOxelGUIToolKitNeutralSkin.dylib"
                         << "OxelGUIToolKitNeutralSkin";
}

void tst_PluginContract::keyComesFromTheFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, key);
    QCOMPARE(PluginContract::keyFromFileName(path), key);
}

QTEST_MAIN(tst_PluginContract)
#include "tst_plugincontract.moc"
