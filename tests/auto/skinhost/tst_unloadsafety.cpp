// Unloading a skin while the host, its widgets or other threads still use the
// skin's resources. Compiled-in resources live in the library's mapping, so
// any of these ends in a crash when the library goes too early: each case
// runs in a child process of this test, and a crash there is a failure here
// rather than the end of the test run.

#include "plugintree.h"

#include "skinhost.h"
#include "skinreaders.h"

#include <QtGui/QMovie>
#include <QtGui/QPixmap>
#include <QtGui/QPixmapCache>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using namespace clientframework;

namespace {

// Each scenario runs in its own process. tst_UnloadSafety::scenario() starts this same executable
// with "--scenario" and a name, main() hands the name to runScenario(), and the scenario's return
// value becomes the exit status: 0 for a pass, 1 for a failed check, 2 for an unknown name. Inside
// the child a scenario builds a LoadedFixture, takes something from the host, calls unloadSkin()
// or destroys the host, and then looks at what is left. Expected bytes come from the source files
// on disk, so the comparison does not depend on the library under test.
const char skinKey[] = "FixtureSkin";
const char sheetPath[] = ":/FixtureSkin/probe.qss";
const char moviePath[] = ":/FixtureSkin/spinner.gif";
const char imagePath[] = ":/FixtureSkin/square.png";

// Reads from the source directory, not from the resources, so the result stays valid after the
// unload. A file that cannot be opened gives an empty array, which then differs from the non-empty
// bytes it is compared with.
QByteArray sourceBytes(const char *name)
{
    QFile file(QStringLiteral(FIXTURE_SOURCE_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check in a child: says what, and ends the child with status 1.
#define CHILD_CHECK(condition, message)                                                                                \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "line %d: %s\n", __LINE__, qPrintable(message));                                      \
            return 1;                                                                                                  \
        }                                                                                                              \
    } while (0)

// A host with the fixture skin loaded from a fresh plug-in tree.
struct LoadedFixture
{
    // Members are destroyed in reverse order, so the tree, declared first, outlives the host that
    // loaded a library from it.
    PluginTree tree;
    QString library;
    QScopedPointer<SkinHost> host;
    // The outcome of loadSkin(), kept because a constructor cannot return it; scenarios check it
    // before anything else.
    SkinError error;

    LoadedFixture()
    {
        library = tree.addCopy(QStringLiteral("fixture"), QString::fromLocal8Bit(FIXTURE_SKIN));
        host.reset(new SkinHost(tree.path()));
        // Prefix and order are set before the load. With one sheet in the order, the joined text
        // can be compared with probe.qss alone.
        host->styleSheets() = StyleSheetSet(QStringLiteral(":/FixtureSkin"));
        host->styleSheets().setOrder(QStringList(QStringLiteral("probe.qss")));
        error = host->loadSkin(QLatin1String(skinKey));
    }
};

// Keeps the event loop turning for at least the given time; a QMovie advances on timer events and
// would stand still in a plain sleep. processEvents() returns as soon as nothing is pending, so
// this polls instead of blocking.
void spin(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Frames a playing movie shows in the next `milliseconds`.
int framesShown(QMovie *movie, int milliseconds)
{
    int frames = 0;
    // The lambda holds a reference to the local counter and the movie outlives this call, so the
    // connection has to be cut before returning. Otherwise the next frame would write to a dead
    // stack variable.
    const QMetaObject::Connection counting = QObject::connect(movie, &QMovie::frameChanged, [&frames] { ++frames; });
    spin(milliseconds);
    QObject::disconnect(counting);
    return frames;
}

// The sheet text the host hands out is its own: it stays readable after the
// library is gone.
int sheetTextOutlivesTheLibrary()
{
    LoadedFixture fixture;
    CHILD_CHECK(!fixture.error.isError(), fixture.error.errorString());
    QByteArray text;
    QString joined;
    CHILD_CHECK(!fixture.host->readStyleSheet(QStringLiteral("probe.qss"), &text).isError(), QString());
    CHILD_CHECK(!fixture.host->joinedStyleSheet(&joined).isError(), QString());
    QByteArray direct;
    // The same sheet once more, read through the StyleSheetSet itself instead of the host's own
    // reading method.
    CHILD_CHECK(!fixture.host->styleSheets().read(QStringLiteral("probe.qss"), &direct).isError(), QString());
    const SkinError unloaded = fixture.host->unloadSkin();
    CHILD_CHECK(!unloaded.isError(), unloaded.errorString());
    // Without this the comparisons below could pass merely because the library was still in
    // memory.
    CHILD_CHECK(!SkinLoader::isMapped(fixture.library), QStringLiteral("still mapped"));
    const QByteArray expected = sourceBytes("probe.qss");
    // Compared only after the mapping is gone: an array that still pointed into it would crash the
    // child here.
    CHILD_CHECK(text == expected && direct == expected, QStringLiteral("sheet bytes differ"));
    CHILD_CHECK(joined == QString::fromUtf8(expected), QStringLiteral("joined sheet differs"));
    return 0;
}

// Each lease keeps the skin loaded; the refusal names it; once released
// the unload goes ahead.
int leaseRefusesUnload(const QString &kind)
{
    LoadedFixture fixture;
    CHILD_CHECK(!fixture.error.isError(), fixture.error.errorString());
    SkinHost &host = *fixture.host;

    // Declared after the fixture, so when a failed check returns early these are destroyed, and
    // their leases closed, before the host.
    QScopedPointer<SkinMovie> movie;
    QScopedPointer<SkinImageReader> reader;
    SkinResourceLease lease;
    QString named;
    if (kind == QLatin1String("movie")) {
        movie.reset(new SkinMovie(host, QLatin1String(moviePath)));
        CHILD_CHECK(movie->isValid(), movie->error().errorString());
        movie->movie()->start();
        // Lets the movie get going, so that the unload is refused to one in the middle of playing.
        spin(100);
        named = QStringLiteral("movie ") + QLatin1String(moviePath);
    } else if (kind == QLatin1String("image reader")) {
        reader.reset(new SkinImageReader(host, QLatin1String(imagePath)));
        CHILD_CHECK(reader->isValid(), reader->error().errorString());
        named = QStringLiteral("image reader ") + QLatin1String(imagePath);
    } else {
        lease = host.leaseResource(QLatin1String(sheetPath));
        CHILD_CHECK(lease.isValid(), lease.error().errorString());
        const QByteArray expected = sourceBytes("probe.qss");
        // Size first: the comparison stops there if the sizes differ, so memcmp() cannot read past
        // the shorter block.
        CHILD_CHECK(lease.size() == expected.size()
                        && std::memcmp(lease.data(), expected.constData(), size_t(expected.size())) == 0,
                    QStringLiteral("leased bytes differ"));
        named = QStringLiteral("mapped resource ") + QLatin1String(sheetPath);
    }

    const SkinError refused = host.unloadSkin();
    CHILD_CHECK(refused.code() == SkinError::ResourcesInUse, refused.errorString());
    // The message has to carry both the kind of user and the resource path, for example "movie
    // :/FixtureSkin/spinner.gif".
    CHILD_CHECK(refused.errorString().contains(named), refused.errorString());
    // A refusal has to leave everything as it was: the loader still reports the skin and the
    // library is still mapped.
    CHILD_CHECK(host.loader().isLoaded() && SkinLoader::isMapped(fixture.library),
                QStringLiteral("the refusal unloaded anyway"));

    // Still usable after the refusal.
    if (movie) {
        CHILD_CHECK(framesShown(movie->movie(), 200) > 0, QStringLiteral("the movie stopped"));
        movie.reset();
    } else if (reader) {
        // The image is decoded only now, after the refusal, so the reader really needs the
        // resource at this point.
        const QImage image = reader->read();
        CHILD_CHECK(image.size() == QSize(4, 4) && image.pixelColor(0, 0) == QColor(Qt::red),
                    reader->error().errorString());
        reader.reset();
    } else {
        lease.release();
    }
    // Whichever user was opened, closing it must leave no entry behind; leftovers are printed as
    // the failure message.
    CHILD_CHECK(host.openLeases().isEmpty(), host.openLeases().join(QStringLiteral(", ")));
    const SkinError unloaded = host.unloadSkin();
    CHILD_CHECK(!unloaded.isError(), unloaded.errorString());
    CHILD_CHECK(!SkinLoader::isMapped(fixture.library), QStringLiteral("still mapped"));

    // Nothing to lease or read now; the error says so.
    const SkinMovie late(host, QLatin1String(moviePath));
    // Construction itself does not fail when no skin is loaded; the object comes out invalid and
    // carries the NotLoaded error.
    CHILD_CHECK(!late.isValid() && late.error().code() == SkinError::NotLoaded, late.error().errorString());
    QByteArray bytes;
    CHILD_CHECK(host.readResource(QLatin1String(sheetPath), &bytes).code() == SkinError::NotLoaded, QString());
    return 0;
}

// A host that goes away while a lease is open leaves the library loaded
// instead of pulling it away under the lease; new readers find no skin.
int hostDestroyedWithALeaseOpen()
{
    LoadedFixture fixture;
    CHILD_CHECK(!fixture.error.isError(), fixture.error.errorString());
    QScopedPointer<SkinMovie> movie(new SkinMovie(*fixture.host, QLatin1String(moviePath)));
    CHILD_CHECK(movie->isValid(), movie->error().errorString());
    movie->movie()->start();
    // A shared pointer of the test's own, so the gate can still be questioned after the host is
    // destroyed.
    const QSharedPointer<SkinResourceGate> gate = fixture.host->gate();
    // The host goes while the movie's lease is open; from here on only the movie and the gate are
    // used.
    fixture.host.reset();
    CHILD_CHECK(SkinLoader::isMapped(fixture.library), QStringLiteral("unloaded under the movie"));
    // The movie's existing lease stays good, but the gate must turn away a new one although the
    // library is still mapped.
    CHILD_CHECK(gate->lease(QStringLiteral("late reader")).error().code() == SkinError::NotLoaded,
                QStringLiteral("a new reader was let in"));
    CHILD_CHECK(framesShown(movie->movie(), 200) > 0, QStringLiteral("the movie stopped"));
    movie.reset();
    CHILD_CHECK(gate->openLeases().isEmpty(), gate->openLeases().join(QStringLiteral(", ")));
    return 0;
}

// The pictures Qt cached from the skin's files go with it.
int unloadDropsCachedPixmaps()
{
    LoadedFixture fixture;
    CHILD_CHECK(!fixture.error.isError(), fixture.error.errorString());
    QImage image;
    CHILD_CHECK(!fixture.host->readImage(QLatin1String(imagePath), &image).isError(), QString());
    // The test puts the entry in itself under its own key, so the later lookup tells whether
    // unloading removed it.
    QPixmapCache::insert(QStringLiteral("skin square"), QPixmap::fromImage(image));
    QPixmap found;
    // Shows that the entry was really there; otherwise its absence after the unload would prove
    // nothing.
    CHILD_CHECK(QPixmapCache::find(QStringLiteral("skin square"), &found), QStringLiteral("not cached"));
    const SkinError unloaded = fixture.host->unloadSkin();
    CHILD_CHECK(!unloaded.isError(), unloaded.errorString());
    CHILD_CHECK(!QPixmapCache::find(QStringLiteral("skin square"), &found), QStringLiteral("still cached"));
    return 0;
}

// Eight threads read through the host while the main thread loads and
// unloads: every read gives the skin's bytes whole or says no skin is loaded.
int readersOnThreadsDuringCycles()
{
    const int cycles = 150;
    const int threadCount = 8;
    LoadedFixture fixture;
    CHILD_CHECK(!fixture.error.isError(), fixture.error.errorString());
    SkinHost &host = *fixture.host;
    const QByteArray sheet = sourceBytes("probe.qss");
    const QByteArray gif = sourceBytes("spinner.gif");

    std::atomic<bool> stop(false);
    // wrong counts reads with a bad result, whole the correct ones, notLoaded those that met no
    // skin. The reader threads share them, hence atomics.
    std::atomic<int> wrong(0), whole(0), notLoaded(0);
    QStringList firstWrong;
    QMutex firstWrongMutex;
    auto report = [&](const QString &what) {
        // The increment returns the new value, so exactly one thread sees 1 and records its text;
        // later faults are only counted.
        if (++wrong == 1) {
            QMutexLocker locker(&firstWrongMutex);
            firstWrong << what;
        }
    };
    std::vector<std::thread> readers;
    for (int t = 0; t < threadCount; ++t) {
        // Everything is shared by reference except t, which is copied because the loop changes it
        // while the thread runs.
        readers.emplace_back([&, t] {
            for (int i = 0; !stop; ++i) {
                SkinError error;
                bool same = true;
                // The offset t spreads the threads over the four kinds of read: in round 0 thread
                // 1 reads the image and thread 6 lists entries, then each moves on to the next
                // kind.
                switch ((i + t) % 4) {
                case 0: {
                    QByteArray bytes;
                    error = host.readResource(QLatin1String(moviePath), &bytes);
                    same = bytes == gif;
                    break;
                }
                case 1: {
                    QImage image;
                    error = host.readImage(QLatin1String(imagePath), &image);
                    same = image.size() == QSize(4, 4);
                    break;
                }
                case 2: {
                    QStringList entries;
                    error = host.entryList(QStringLiteral(":/FixtureSkin"), &entries);
                    // Three entries: the sheet, the movie and the picture.
                    same = entries.size() == 3;
                    break;
                }
                default: {
                    // The lease lives only inside this case and is closed before the next round,
                    // so an unload it blocks can succeed shortly after.
                    SkinResourceLease lease = host.leaseResource(QLatin1String(sheetPath));
                    error = lease.error();
                    // An invalid lease has no bytes to compare; its error is judged below instead.
                    same = !lease.isValid()
                        || (lease.size() == sheet.size()
                            && std::memcmp(lease.data(), sheet.constData(), size_t(sheet.size())) == 0);
                    break;
                }
                }
                // NotLoaded is tested first because the comparisons above also fail in that state:
                // the array stays empty and does not equal the file.
                if (error.code() == SkinError::NotLoaded)
                    ++notLoaded;
                else if (error.isError() || !same)
                    report(QStringLiteral("read %1: %2").arg((i + t) % 4).arg(error.errorString()));
                else
                    ++whole;
            }
        });
    }

    int refusals = 0;
    QString failure;
    // One cycle loads the skin if needed, leaves the readers 2 ms with it and unloads it. Faults
    // go into a string instead of returning, since the reader threads are still running.
    for (int cycle = 0; cycle < cycles && failure.isEmpty(); ++cycle) {
        // In cycle 0 the fixture has already loaded the skin; later cycles start after a
        // successful unload and load it again.
        if (!host.loader().isLoaded()) {
            const SkinError loaded = host.loadSkin(QLatin1String(skinKey));
            if (loaded.isError())
                failure = loaded.errorString();
        }
        QThread::usleep(2000);
        // A lease open at this moment refuses the unload; give the readers a
        // moment to close theirs and try again, as a host would.
        SkinError unloaded = host.unloadSkin();
        QElapsedTimer retrying;
        retrying.start();
        // Only ResourcesInUse is worth another try. After 10 s the last refusal stands and is
        // reported as the failure of this cycle.
        while (unloaded.code() == SkinError::ResourcesInUse && retrying.elapsed() < 10000) {
            ++refusals;
            QThread::usleep(200);
            unloaded = host.unloadSkin();
        }
        if (unloaded.isError())
            failure = QStringLiteral("cycle %1: %2").arg(cycle).arg(unloaded.errorString());
    }
    // Stop and join come before any check that may return: destroying a std::thread that is still
    // joinable ends the process through std::terminate().
    stop = true;
    for (std::thread &reader : readers)
        reader.join();
    CHILD_CHECK(failure.isEmpty(), failure);
    CHILD_CHECK(wrong == 0,
                QStringLiteral("%1 wrong reads, first: %2").arg(int(wrong)).arg(firstWrong.join(QString())));
    // If the readers met only one of the two states, the run did not exercise the change between
    // them and counts as failed.
    CHILD_CHECK(whole > 0 && notLoaded > 0, QStringLiteral("reads did not meet both states"));
    std::printf("%d cycles, %d whole reads, %d 'no skin loaded', %d refused unloads\n", cycles, int(whole),
                int(notLoaded), refusals);
    return 0;
}

// The names have to match the rows of scenario_data(). The three lease scenarios pass their name
// on as the kind; "mapped resource" takes the last branch there.
int runScenario(const QString &name)
{
    if (name == QLatin1String("sheet text"))
        return sheetTextOutlivesTheLibrary();
    if (name == QLatin1String("movie") || name == QLatin1String("image reader")
        || name == QLatin1String("mapped resource"))
        return leaseRefusesUnload(name);
    if (name == QLatin1String("pixmap cache"))
        return unloadDropsCachedPixmaps();
    if (name == QLatin1String("host destroyed"))
        return hostDestroyedWithALeaseOpen();
    if (name == QLatin1String("threads"))
        return readersOnThreadsDuringCycles();
    std::fprintf(stderr, "unknown scenario %s\n", qPrintable(name));
    return 2;
}

} // namespace

class tst_UnloadSafety : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scenario_data();
    void scenario();
};

void tst_UnloadSafety::scenario_data()
{
    // The row is named like the scenario, so a single one can be chosen on the test's command
    // line.
    QTest::addColumn<QString>("name");
    for (const char *name :
         {"sheet text", "movie", "image reader", "mapped resource", "host destroyed", "pixmap cache", "threads"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_UnloadSafety::scenario()
{
    QFETCH(QString, name);
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList() << QStringLiteral("--scenario") << name);
    // Also false when the child could not be started. The limit leaves room for the threads
    // scenario, whose retries may take up to 10 s in a cycle.
    QVERIFY2(child.waitForFinished(120000), "the scenario did not finish within 120 s");
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
    // The child's output is shown for passing scenarios too, so the counts from the threads
    // scenario reach the log.
    if (!output.trimmed().isEmpty())
        qInfo("%s", qPrintable(output.trimmed()));
    // Tested before the exit code, which is a scenario's return value only if the child ended
    // normally.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("crashed (signal %1)").arg(child.exitCode())));
    QVERIFY2(child.exitCode() == 0, qPrintable(output));
}

int main(int argc, char **argv)
{
    // The child needs a QApplication because scenarios use pixmaps and the pixmap cache. The
    // parent only starts processes and makes do with a QCoreApplication.
    if (argc == 3 && qstrcmp(argv[1], "--scenario") == 0) {
        QApplication app(argc, argv);
        return runScenario(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    tst_UnloadSafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unloadsafety.moc"
