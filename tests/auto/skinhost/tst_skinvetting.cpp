// Vetting a skin library in a child process before the host loads it: what
// crashes or hangs there is reported, and the host itself never maps it.

#include "plugintree.h"

#include "skinhost.h"
#include "skinvetting.h"

#include <QtTest/QtTest>

#include <csignal>

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

using namespace clientframework;

// Lets QVariant hold the code, which addColumn() and QFETCH need for the SkinError::Code columns
// below. The macro specialises a Qt template, so it has to stay at global scope, outside the
// anonymous namespace.
Q_DECLARE_METATYPE(clientframework::SkinError::Code)

namespace {

QString fixture(const char *path)
{
    return QString::fromLocal8Bit(path);
}

// Long enough for a healthy child on a loaded machine, short enough for a hanging one.
const int shortTimeout = 3000;

// A file that cannot be opened and an empty one both give an empty array, so callers test what
// they got before they rely on it.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rewrites an existing file in place instead of putting a new one at the path, which the "rewrite"
// row depends on. The file is closed on return, so a modification time set afterwards is not moved
// again by a late flush.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

#ifdef Q_OS_LINUX
// Whether the process is gone: no longer there, or a zombie nobody reaped.
bool hasEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The process name stands in parentheses and may itself hold blanks or a ')', so the search
    // runs from the end. In "123 (a b) S 1" the last ')' is at index 8 and the state letter at 10.
    const int afterName = line.lastIndexOf(')');
    // A text without ')' counts as ended too: the read can come back empty when the process goes
    // away after the open.
    return afterName < 0 || line.mid(afterName + 2, 1) == "Z";
}
#endif

} // namespace

// Each test builds its own plugin tree and its own vetter or host, so a pass remembered in one
// test cannot answer for a library in another.
class tst_SkinVetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vettingReportsHowTheChildEnded_data();
    void vettingReportsHowTheChildEnded();
    void passedFileIsVettedAgainOnlyWhenChanged_data();
    void passedFileIsVettedAgainOnlyWhenChanged();
    void outputIsKeptBounded();
    void processesTheSkinStartsEndWithVetting_data();
    void processesTheSkinStartsEndWithVetting();
    void hostWithVettingNeverLoadsAFailingSkin();
    void missingProgramIsAnError();
};

void tst_SkinVetting::vettingReportsHowTheChildEnded_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<qint64>("keepBytes");
    QTest::addColumn<SkinError::Code>("code");
    QTest::addColumn<QString>("message");

    QTest::newRow("loads") << fixture(FIXTURE_SKIN) << qint64(-1) << SkinError::NoError << QString();
    // The signal number comes from the platform's SIGSEGV, so the expected text follows it instead
    // of fixing one value.
    QTest::newRow("crashes in a static initialiser")
        << fixture(FIXTURE_CRASHING_SKIN) << qint64(-1) << SkinError::CrashedWhileLoading
        << QStringLiteral("crashed while loading (signal %1)").arg(SIGSEGV);
    // The "3 s" is shortTimeout, 3000 ms, written out by hand: change the constant and this text
    // has to change with it.
    QTest::newRow("never returns from a static initialiser")
        << fixture(FIXTURE_HANGING_SKIN) << qint64(-1) << SkinError::LoadTimedOut
        << QStringLiteral("did not finish loading within 3 s");
    // The child's own reasons come back as they are.
    QTest::newRow("declines") << fixture(FIXTURE_DECLINING_SKIN) << qint64(-1) << SkinError::SkinDeclined
                              << QStringLiteral("declined to load");
    QTest::newRow("truncated") << fixture(FIXTURE_SKIN) << qint64(4096) << SkinError::TruncatedLibrary
                               << QStringLiteral("is truncated");
    // What the library prints is never taken for the verdict.
    QTest::newRow("prints a pass and exits in a static initialiser")
        << fixture(FIXTURE_FORGING_SKIN) << qint64(-1) << SkinError::VettingFailed
        << QStringLiteral("ended with status 0 and no verdict: skin-vet: 0 loaded");
    // Text printed next to the same stream would continue the banner's line; the skin has to pass
    // all the same.
    QTest::newRow("prints a banner without a newline")
        << fixture(FIXTURE_BANNERED_SKIN) << qint64(-1) << SkinError::NoError << QString();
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
    // Runs until the end of the test function, so the last check allows 8000 ms in all: the 3000
    // ms limit plus 5000 ms for starting and stopping the child.
    QElapsedTimer timer;
    timer.start();
    const SkinError error = vetter.vet(file);
    QCOMPARE(error.code(), code);
    QVERIFY2(error.errorString().contains(message), qPrintable(error.errorString()));
    if (code != SkinError::NoError)
        QVERIFY2(error.errorString().contains(file), qPrintable(error.errorString()));
    // The vetter's memory has to agree with the verdict: a failed vetting must not be remembered
    // as a pass.
    QCOMPARE(vetter.hasPassed(file), code == SkinError::NoError);
    QVERIFY(!SkinLoader::isMapped(file));
    // A hanging child is stopped at the limit, not waited for.
    QVERIFY(timer.elapsed() < shortTimeout + 5000);
}

void tst_SkinVetting::passedFileIsVettedAgainOnlyWhenChanged_data()
{
    QTest::addColumn<QString>("how");
    // A crashing library where the vetted one was: of the same size and
    // modification time unless "another size".
    QTest::newRow("rewritten, another size") << QStringLiteral("resize");
    QTest::newRow("renamed over it, same size and time") << QStringLiteral("rename");
    // Path, size, modification time and the file itself all stay the same here, so a record made
    // of these alone would still call the library passed. The rename row at least brings in a
    // different file.
    QTest::newRow("rewritten in place, same size and time") << QStringLiteral("rewrite");
}

void tst_SkinVetting::passedFileIsVettedAgainOnlyWhenChanged()
{
    QFETCH(QString, how);
    // Both padded to one size, which leaves either loadable.
    const QByteArray good = contentOf(fixture(FIXTURE_SKIN));
    const QByteArray crashing = contentOf(fixture(FIXTURE_CRASHING_SKIN));
    QVERIFY(!good.isEmpty() && !crashing.isEmpty());
    // With 1000 and 1500 bytes, size is 1564: the good library gets 564 zero bytes and the
    // crashing one 64. In the "resize" row the crashing one gets 128 and ends at 1628, so its size
    // differs whichever library was larger.
    const int size = qMax(good.size(), crashing.size()) + 64;
    PluginTree tree;
    const QString file = tree.addFile(QStringLiteral("skin"), PluginTree::libraryName(QStringLiteral("skin")),
                                      good + QByteArray(size - good.size(), '\0'));
    SkinVetter vetter;
    QVERIFY(!vetter.hasPassed(file));
    QVERIFY(!vetter.vet(file).isError());
    QVERIFY(vetter.hasPassed(file));
    // Taken before the file is touched, because both ways of replacing it give it a new time that
    // has to be set back to this one.
    const QDateTime modified = QFileInfo(file).lastModified();

    const QByteArray replacement = crashing
        + QByteArray(size - crashing.size() + (how == QLatin1String("resize") ? 64 : 0), '\0');
    if (how == QLatin1String("rename")) {
        const QString other = tree.addFile(QStringLiteral("other"), QStringLiteral("crashing"), replacement);
        QFile otherFile(other);
        QVERIFY(otherFile.open(QIODevice::ReadWrite));
        QVERIFY(otherFile.setFileTime(modified, QFileDevice::FileModificationTime));
        otherFile.close();
        // QFile::rename() does not replace an existing file, so the vetted one has to go first.
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::rename(other, file));
    } else {
        QVERIFY(writeFile(file, replacement));
        if (how == QLatin1String("rewrite")) {
            // Opening with ReadWrite does not truncate, so the new bytes stay. The time is set
            // only after they are written, since writing would move it again.
            QFile rewritten(file);
            QVERIFY(rewritten.open(QIODevice::ReadWrite));
            QVERIFY(rewritten.setFileTime(modified, QFileDevice::FileModificationTime));
        }
    }
    // Proves the premise of the two same-size rows. If the file system did not keep the time
    // exactly, the test stops here instead of passing for the wrong reason.
    if (how != QLatin1String("resize")) {
        QCOMPARE(QFileInfo(file).size(), qint64(size));
        QCOMPARE(QFileInfo(file).lastModified(), modified);
    }
    // Asked before vetting again, this shows that the old pass no longer holds for the new
    // content; asked once more afterwards, that the crash did not leave a pass behind.
    QVERIFY(!vetter.hasPassed(file));
    QCOMPARE(vetter.vet(file).code(), SkinError::CrashedWhileLoading);
    QVERIFY(!vetter.hasPassed(file));
}

void tst_SkinVetting::outputIsKeptBounded()
{
    PluginTree tree;
    const QString file = tree.addCopy(QStringLiteral("skin"), fixture(FIXTURE_FLOODING_SKIN));
    SkinVetter vetter;
    const SkinError error = vetter.vet(file);
    QVERIFY2(!error.isError(), qPrintable(error.errorString()));
    // 16 MiB from the library, then skin-vet's own line.
    const VetOutput &output = vetter.lastOutput();
    const QByteArray ownLine = "skin-vet: loaded and unloaded\n";
    // Bytes that were dropped count as well: 16777216 from the library and 30 from skin-vet's line
    // make 16777246.
    QCOMPARE(output.totalBytes(), qint64(16 * 1024 * 1024 + ownLine.size()));
    const QByteArray text = output.text();
    // One keptBytes from the start, one from the end, and 64 for the notice between them. With a
    // number of at most 8 digits the notice takes 37 bytes.
    QVERIFY2(text.size() <= 2 * VetOutput::keptBytes + 64, QByteArray::number(text.size()).constData());
    QVERIFY(text.startsWith("first\n...."));
    QVERIFY(text.endsWith("....last\n" + ownLine));
    const qint64 leftOut = output.totalBytes() - 2 * VetOutput::keptBytes;
    QVERIFY2(text.contains("\n[" + QByteArray::number(leftOut) + " bytes of output left out]\n"), text.mid(65530, 80));
}

void tst_SkinVetting::processesTheSkinStartsEndWithVetting_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<SkinError::Code>("code");
#ifdef Q_OS_LINUX
    QTest::newRow("starts a process, then loads") << fixture(FIXTURE_FORKING_SKIN) << SkinError::NoError;
    QTest::newRow("starts a process, then never returns")
        << fixture(FIXTURE_FORKING_HANGING_SKIN) << SkinError::LoadTimedOut;
#endif
}

void tst_SkinVetting::processesTheSkinStartsEndWithVetting()
{
#ifndef Q_OS_LINUX
    QSKIP("Looks for the processes in /proc");
#else
    QFETCH(QString, library);
    QFETCH(SkinError::Code, code);
    PluginTree tree;
    const QString file = tree.addCopy(QStringLiteral("skin"), library);
    const QString pidFile = tree.path() + QStringLiteral("/sleeper.pid");
    // The child inherits this variable, and the fixture leaves the number of the process it
    // started in the file.
    qputenv("FIXTURE_PID_FILE", QFile::encodeName(pidFile));
    SkinVetter vetter;
    vetter.setTimeout(shortTimeout);
    const SkinError error = vetter.vet(file);
    // Comes before the first check, because a failing QCOMPARE returns at once and would leave the
    // variable set for later tests.
    qunsetenv("FIXTURE_PID_FILE");
    QCOMPARE(error.code(), code);

    bool isNumber = false;
    // A file that was never written reads as empty, which is no number, so a process that did not
    // start is told apart from one that has ended.
    const qint64 sleeper = contentOf(pidFile).toLongLong(&isNumber);
    QVERIFY2(isNumber && sleeper > 0, "the skin's process did not start");
    // It sleeps for a minute unless vetting killed it.
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(sleeper), 5000);
#endif
}

void tst_SkinVetting::hostWithVettingNeverLoadsAFailingSkin()
{
    PluginTree tree;
    const QString hanging = tree.addCopy(QStringLiteral("hanging"), fixture(FIXTURE_HANGING_SKIN));
    const QString crashing = tree.addCopy(QStringLiteral("crashing"), fixture(FIXTURE_CRASHING_SKIN));
    tree.addCopy(QStringLiteral("good"), fixture(FIXTURE_SKIN));
    SkinHost host(tree.path());
    host.setVetting(true, shortTimeout);

    // Skins are asked for by their own names, not by the folder names given to addCopy(). Both
    // failures come first, so the good skin also shows that the host still works after them.
    QCOMPARE(host.loadSkin(QStringLiteral("HangingSkin")).code(), SkinError::LoadTimedOut);
    QCOMPARE(host.loadSkin(QStringLiteral("CrashingSkin")).code(), SkinError::CrashedWhileLoading);
    QVERIFY(!host.loader().isLoaded());
    QVERIFY(!SkinLoader::isMapped(hanging));
    QVERIFY(!SkinLoader::isMapped(crashing));

    const SkinError loaded = host.loadSkin(QStringLiteral("FixtureSkin"));
    QVERIFY2(!loaded.isError(), qPrintable(loaded.errorString()));
    QVERIFY(host.vetter().hasPassed(host.loader().info().candidate.filePath));
    QVERIFY(!host.unloadSkin().isError());
}

void tst_SkinVetting::missingProgramIsAnError()
{
    PluginTree tree;
    const QString file = tree.addCopy(QStringLiteral("skin"), fixture(FIXTURE_SKIN));
    // A path inside the fresh tree is sure not to exist. The failure must come back as an error of
    // the vetting that names the program, not as a verdict on the skin, which is a good one here.
    SkinVetter vetter(tree.path() + QStringLiteral("/no-such-program"));
    const SkinError error = vetter.vet(file);
    QCOMPARE(error.code(), SkinError::VettingFailed);
    QVERIFY2(error.errorString().contains(QStringLiteral("no-such-program")), qPrintable(error.errorString()));
}

QTEST_GUILESS_MAIN(tst_SkinVetting)
#include "tst_skinvetting.moc"
