// Vetting a skin library in a child process before the host loads it: what
// crashes or hangs there is reported, and the host itself never maps it.

#include "plugintree.h"

#include "skinhost.h"
#include "skinvetting.h"

#include <QtTest/QtTest>

#include <csignal>

using namespace clientframework;

// Runs SkinVetter, alone and inside SkinHost, on fixture libraries that load, crash, hang, decline
// or are cut short. The vetter tries a library in a child process and turns the way the child
// ended into a SkinError; a pass is remembered until the file changes. Checks with isMapped() look
// at the test's own process, where a library that was only vetted must never appear. With vetting
// switched on, the host's loadSkin() has to go through the vetter before it loads anything itself.
Q_DECLARE_METATYPE(clientframework::SkinError::Code)

namespace {

QString fixture(const char *path)
{
    return QString::fromLocal8Bit(path);
}

// Long enough for a healthy child on a loaded machine, short enough for a hanging one.
const int shortTimeout = 3000;

} // namespace

class tst_SkinVetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vettingReportsHowTheChildEnded_data();
    void vettingReportsHowTheChildEnded();
    void passedFileIsVettedAgainOnlyWhenChanged();
    void hostWithVettingNeverLoadsAFailingSkin();
    void missingProgramIsAnError();
};

// A keepBytes of -1 copies the whole library; other values keep only that many bytes from its
// start.
void tst_SkinVetting::vettingReportsHowTheChildEnded_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<qint64>("keepBytes");
    QTest::addColumn<SkinError::Code>("code");
    QTest::addColumn<QString>("message");

    QTest::newRow("loads") << fixture(FIXTURE_SKIN) << qint64(-1) << SkinError::NoError << QString();
    // The message quotes the signal by number, so the expected text is built from the platform's
    // own SIGSEGV.
    QTest::newRow("crashes in a static initialiser")
        << fixture(FIXTURE_CRASHING_SKIN) << qint64(-1) << SkinError::CrashedWhileLoading
        << QStringLiteral("crashed while loading (signal %1)").arg(SIGSEGV);
    // The 3 s is shortTimeout written in seconds (3000 ms), so the two have to change together.
    QTest::newRow("never returns from a static initialiser")
        << fixture(FIXTURE_HANGING_SKIN) << qint64(-1) << SkinError::LoadTimedOut
        << QStringLiteral("did not finish loading within 3 s");
    // The child's own reasons come back as they are.
    QTest::newRow("declines") << fixture(FIXTURE_DECLINING_SKIN) << qint64(-1) << SkinError::SkinDeclined
                              << QStringLiteral("declined to load");
    QTest::newRow("truncated") << fixture(FIXTURE_SKIN) << qint64(4096) << SkinError::TruncatedLibrary
                               << QStringLiteral("is truncated");
}

void tst_SkinVetting::vettingReportsHowTheChildEnded()
{
    QFETCH(QString, library);
    QFETCH(qint64, keepBytes);
    QFETCH(SkinError::Code, code);
    QFETCH(QString, message);

    PluginTree tree;
    const QString file = tree.addCopy(QStringLiteral("skin"), library, keepBytes);
    SkinVetter vetter;
    vetter.setTimeout(shortTimeout);
    QElapsedTimer timer;
    timer.start();
    const SkinError error = vetter.vet(file);
    QCOMPARE(error.code(), code);
    QVERIFY2(error.errorString().contains(message), qPrintable(error.errorString()));
    if (code != SkinError::NoError)
        QVERIFY2(error.errorString().contains(file), qPrintable(error.errorString()));
    // Only a result of NoError is remembered as a pass; a file that failed gets no such record.
    QCOMPARE(vetter.hasPassed(file), code == SkinError::NoError);
    QVERIFY(!SkinLoader::isMapped(file));
    // A hanging child is stopped at the limit, not waited for.
    QVERIFY(timer.elapsed() < shortTimeout + 5000);
}

void tst_SkinVetting::passedFileIsVettedAgainOnlyWhenChanged()
{
    PluginTree tree;
    const QString file = tree.addCopy(QStringLiteral("skin"), fixture(FIXTURE_SKIN));
    SkinVetter vetter;
    QVERIFY(!vetter.hasPassed(file));
    QVERIFY(!vetter.vet(file).isError());
    QVERIFY(vetter.hasPassed(file));

    // Replaced by a crashing library of another size: vetted again, and failed.
    QFile crashing(fixture(FIXTURE_CRASHING_SKIN));
    QVERIFY(crashing.open(QIODevice::ReadOnly));
    QByteArray bytes = crashing.readAll();
    // The 64 bytes at the end serve to change the size. The result must still be
    // CrashedWhileLoading, so they do not make the file count as damaged.
    bytes.append(QByteArray(64, '\0'));
    QFile target(file);
    QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(target.write(bytes), qint64(bytes.size()));
    // Writes out buffered data, so that hasPassed() and the child see the complete file.
    target.close();
    // The change alone has to void the earlier pass, before vet() runs again.
    QVERIFY(!vetter.hasPassed(file));
    QCOMPARE(vetter.vet(file).code(), SkinError::CrashedWhileLoading);
    QVERIFY(!vetter.hasPassed(file));
}

void tst_SkinVetting::hostWithVettingNeverLoadsAFailingSkin()
{
    PluginTree tree;
    const QString hanging = tree.addCopy(QStringLiteral("hanging"), fixture(FIXTURE_HANGING_SKIN));
    const QString crashing = tree.addCopy(QStringLiteral("crashing"), fixture(FIXTURE_CRASHING_SKIN));
    tree.addCopy(QStringLiteral("good"), fixture(FIXTURE_SKIN));
    SkinHost host(tree.path());
    // This has to come before the first loadSkin(): without vetting, the hanging library would be
    // loaded in this process and the test would not return.
    host.setVetting(true, shortTimeout);

    QCOMPARE(host.loadSkin(QStringLiteral("HangingSkin")).code(), SkinError::LoadTimedOut);
    QCOMPARE(host.loadSkin(QStringLiteral("CrashingSkin")).code(), SkinError::CrashedWhileLoading);
    QVERIFY(!host.loader().isLoaded());
    QVERIFY(!SkinLoader::isMapped(hanging));
    QVERIFY(!SkinLoader::isMapped(crashing));

    const SkinError loaded = host.loadSkin(QStringLiteral("FixtureSkin"));
    QVERIFY2(!loaded.isError(), qPrintable(loaded.errorString()));
    // The host picked the file by its key, so the path to ask about is taken from what the loader
    // recorded.
    QVERIFY(host.vetter().hasPassed(host.loader().info().candidate.filePath));
    QVERIFY(!host.unloadSkin().isError());
}

void tst_SkinVetting::missingProgramIsAnError()
{
    PluginTree tree;
    const QString file = tree.addCopy(QStringLiteral("skin"), fixture(FIXTURE_SKIN));
    SkinVetter vetter(tree.path() + QStringLiteral("/no-such-program"));
    const SkinError error = vetter.vet(file);
    // A child that cannot be started has its own code, so a broken setup is not mistaken for a bad
    // skin.
    QCOMPARE(error.code(), SkinError::VettingFailed);
    QVERIFY2(error.errorString().contains(QStringLiteral("no-such-program")), qPrintable(error.errorString()));
}

QTEST_GUILESS_MAIN(tst_SkinVetting)
#include "tst_skinvetting.moc"
