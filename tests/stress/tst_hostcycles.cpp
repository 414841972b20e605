// Load and unload cycles of the neutral skin through the skin host, the way a
// host that switches skins uses it: each cycle applies the joined sheets to
// the application, draws widgets that the sheets dress in the skin's images,
// draws images read through the host and plays the loading animation; then
// it unloads. Meanwhile eight threads read the skin's files through the
// host's readers (copies, decoded images, directory listings, leased bytes in
// place): each read gives the source file's bytes whole or says that no skin
// is loaded, and nothing crashes (under AddressSanitizer: nothing touches
// memory of an unloaded library). Figures go to standard output.

#include "skinnames.h"
#include "collectionfiles.h"

#include "skinhost.h"
#include "skinreaders.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QMovie>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using namespace clientframework;
using CollectionFiles::File;

namespace {

const char *const skinKey = SkinNames::neutral.key;
const char moviePath[] = ":/OxelGUIToolkit/Dialog/Images/Dialog/Loading.gif";
const int threadCount = 8;

int cycleCount()
{
    // Unset, zero, negative or non-numeric values all end in 60, because
    // qEnvironmentVariableIntValue gives 0 for what it cannot parse.
    const int fromEnvironment = qEnvironmentVariableIntValue("SKIN_HOST_CYCLES");
    return fromEnvironment > 0 ? fromEnvironment : 60;
}

// Kilobytes of the process's resident memory now and at its peak.
void residentMemory(qint64 *now, qint64 *peak)
{
    *now = *peak = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    // Both labels are six characters long, so mid(6) leaves the padded number and its unit:
    // "VmRSS:   5120 kB" becomes "5120 kB", then 5120. Where the file cannot be opened, both
    // figures stay 0.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            *now = line.mid(6).trimmed().split(' ').value(0).toLongLong();
        else if (line.startsWith("VmHWM:"))
            *peak = line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
}

// Shared by all reader threads. The counters are atomic, the list needs the mutex, and the test
// reads the results after joining the threads.
struct Tally
{
    std::atomic<long> whole{0};
    std::atomic<long> notLoaded{0};
    std::atomic<long> wrong{0};
    QMutex mutex;
    QStringList firstWrong;

    void count(const SkinError &error, bool same, const QString &what)
    {
        // Tested before `same`, because a read refused for want of a skin has no bytes to compare
        // and must not count as wrong.
        if (error.code() == SkinError::NotLoaded) {
            ++notLoaded;
        } else if (error.isError() || !same) {
            // The atomic increment hands each value to one thread, so at most three messages are
            // stored however many threads fail at once.
            if (++wrong <= 3) {
                QMutexLocker locker(&mutex);
                firstWrong << what + QStringLiteral(": ")
                        + (error.isError() ? error.errorString() : QStringLiteral("bytes differ"));
            }
        } else {
            ++whole;
        }
    }
};

// One read of one file through the host, in the way `way` picks.
void readOnce(const SkinHost &host, const File &file, int way, Tally *tally)
{
    switch (way % 4) {
    case 0: {
        QByteArray bytes;
        const SkinError error = host.readResource(file.path, &bytes);
        tally->count(error, bytes == file.bytes, file.path);
        break;
    }
    case 1: {
        // Other files cannot be decoded as PNG, so they take the plain copy of way 0; the
        // recursion goes one level deep.
        if (!file.path.endsWith(QLatin1String(".png"))) {
            readOnce(host, file, 0, tally);
            break;
        }
        QImage image;
        const SkinError error = host.readImage(file.path, &image);
        // The source bytes are decoded afresh for comparison; the check covers the dimensions, not
        // the pixels.
        QImage expected;
        expected.loadFromData(file.bytes);
        tally->count(error, image.size() == expected.size(), file.path);
        break;
    }
    case 2: {
        // Splits the path at its last slash: ":/OxelGUIToolkit/Dialog/Images/Dialog/Loading.gif"
        // gives the directory ":/OxelGUIToolkit/Dialog/Images/Dialog" and, below, the entry
        // "Loading.gif".
        const QString dir = file.path.section(QLatin1Char('/'), 0, -2);
        QStringList entries;
        const SkinError error = host.entryList(dir, &entries);
        tally->count(error, entries.contains(file.path.section(QLatin1Char('/'), -1)), dir);
        break;
    }
    default: {
        SkinResourceLease lease = host.leaseResource(file.path);
        // An invalid lease passes here so that its error alone decides the tally. The comparison
        // reads the library's bytes in place, so the lease must live until it is done. Empty files
        // skip memcmp, whose pointers must not be null even for length 0.
        const bool same = !lease.isValid()
            || (lease.size() == file.bytes.size()
                && (file.bytes.isEmpty()
                    || std::memcmp(lease.data(), file.bytes.constData(), size_t(file.bytes.size())) == 0));
        tally->count(lease.error(), same, file.path);
        break;
    }
    }
}

QWidget *dressedWidgets()
{
    // The layout makes the widgets children of the window, so the caller has only the window to
    // delete.
    QWidget *window = new QWidget;
    QVBoxLayout *layout = new QVBoxLayout(window);
    layout->addWidget(new QPushButton(QStringLiteral("Push")));
    QCheckBox *check = new QCheckBox(QStringLiteral("Check"));
    check->setChecked(true);
    layout->addWidget(check);
    layout->addWidget(new QRadioButton(QStringLiteral("Radio")));
    QComboBox *combo = new QComboBox;
    combo->addItems(QStringList() << QStringLiteral("One") << QStringLiteral("Two"));
    layout->addWidget(combo);
    QProgressBar *progress = new QProgressBar;
    progress->setValue(40);
    layout->addWidget(progress);
    layout->addWidget(new QSlider(Qt::Horizontal));
    window->resize(320, 240);
    return window;
}

} // namespace

class tst_HostCycles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cyclesWithReadersOnThreads();
};

void tst_HostCycles::cyclesWithReadersOnThreads()
{
    const QVector<File> files = CollectionFiles::below(QLatin1String(CollectionFiles::imageRoot))
        + CollectionFiles::below(QLatin1String(CollectionFiles::styleSheetRoot));
    QVERIFY(!files.isEmpty());
    QVector<File> pngs;
    for (const File &file : files) {
        if (file.path.endsWith(QLatin1String(".png")))
            pngs.append(file);
    }

    SkinHost host(QString::fromLocal8Bit(SKIN_PLUGIN_TREE));
    QScopedPointer<QWidget> window(dressedWidgets());
    Tally tally;
    std::atomic<bool> stop(false);
    std::vector<std::thread> readers;
    for (int t = 0; t < threadCount; ++t) {
        readers.emplace_back([&, t] {
            // A thread starts at its own number and steps by nine; the remainder picks the file,
            // and each pass over the list shifts the way. With 100 files, thread 2 begins at file
            // 2 by way 2 (listing) and at i = 101 reads file 1 by way 1 + 2 = 3 (lease). `t` is
            // captured by value because the loop goes on changing it.
            for (int i = t; !stop; i += threadCount + 1)
                readOnce(host, files.at(i % files.size()), i / files.size() + t, &tally);
        });
    }

    const int cycles = cycleCount();
    int refusals = 0;
    long framesPlayed = 0;
    qint64 residentAfterFirst = 0, peak = 0, resident = 0;
    // Failures are collected here instead of using QVERIFY in the loop: it would return from the
    // function with the threads still joinable, and destroying such a std::thread terminates the
    // process.
    QString failure;
    QElapsedTimer timer;
    timer.start();
    for (int cycle = 0; cycle < cycles && failure.isEmpty(); ++cycle) {
        const QString where = QStringLiteral("cycle %1: ").arg(cycle);
        SkinError error = host.loadSkin(QLatin1String(skinKey));
        if (!error.isError())
            error = host.applyToApplication();
        if (error.isError()) {
            failure = where + error.errorString();
            break;
        }
        // The sheets' images, drawn by the style engine.
        const QImage widgets = window->grab().toImage();
        if (widgets.isNull())
            failure = where + QStringLiteral("nothing drawn");
        // Images read through the host and drawn here.
        QImage canvas(256, 256, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            // Twelve images a cycle, continuing where the last cycle stopped and wrapping round:
            // with 50 PNGs, cycle 4 draws 48, 49, 0, 1 and so on. They fill four columns of 64
            // pixels, so i = 5 lands at (64, 64). The emptiness test also keeps the modulo from
            // dividing by zero.
            for (int i = 0; i < 12 && !pngs.isEmpty(); ++i) {
                QImage image;
                error = host.readImage(pngs.at((cycle * 12 + i) % pngs.size()).path, &image);
                if (error.isError())
                    failure = where + error.errorString();
                painter.drawImage(QPoint((i % 4) * 64, (i / 4) * 64), image);
            }
        }
        // The loading animation, played from the library.
        {
            // The block ends the movie's life before the unload below.
            SkinMovie movie(host, QLatin1String(moviePath));
            if (!movie.isValid()) {
                failure = where + movie.error().errorString();
            } else {
                // Frames are stepped by hand, without waiting for the animation's timer; the loop
                // ends early when no next frame can be had.
                for (int frame = 0; frame < 3 && movie.movie()->jumpToNextFrame(); ++frame)
                    ++framesPlayed;
            }
        }
        // Pending events are delivered while the skin is still loaded.
        QCoreApplication::processEvents();

        // A reader's lease open at this moment refuses the unload: again.
        for (int attempt = 0; attempt < 100000; ++attempt) {
            error = host.unloadSkin();
            if (error.code() != SkinError::ResourcesInUse)
                break;
            ++refusals;
            QThread::yieldCurrentThread();
        }
        if (error.isError())
            failure = where + error.errorString();
        else if (SkinLoader::isMapped(host.loader().info().candidate.filePath))
            failure = where + QStringLiteral("the library is still mapped");
        // Taken after one full cycle, so that first-use allocations are in the baseline and the
        // final figure shows growth over the later cycles.
        if (cycle == 0)
            residentMemory(&residentAfterFirst, &peak);
    }
    const qint64 elapsed = timer.elapsed();
    // The readers use the host, the files and the tally by reference, so they must be joined
    // before any check below can return and destroy these.
    stop = true;
    for (std::thread &reader : readers)
        reader.join();
    residentMemory(&resident, &peak);

    // Printed ahead of the checks, so the figures appear for a failed run too.
    std::printf("host cycles: %d cycles with the sheets applied, widgets and images drawn, the animation "
                "played, %d threads reading: %lld ms (%.1f ms a cycle); reads: %ld whole, %ld 'no skin "
                "loaded', %ld wrong; %d unloads refused while a reader held a lease; %ld frames; "
                "resident memory %lld KiB after the first cycle, %lld KiB at the end, peak %lld KiB\n",
                cycles, threadCount, qint64(elapsed), double(elapsed) / cycles, long(tally.whole),
                long(tally.notLoaded), long(tally.wrong), refusals, framesPlayed, residentAfterFirst, resident, peak);
    std::fflush(stdout);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(tally.wrong == 0, qPrintable(tally.firstWrong.join(QStringLiteral("; "))));
    // Without this, a run in which every read met an unloaded skin would pass with nothing
    // compared.
    QVERIFY(tally.whole > 0);
    QVERIFY(framesPlayed > 0);
}

// Widgets need a QApplication, which this macro creates before it runs the test.
QTEST_MAIN(tst_HostCycles)
#include "tst_hostcycles.moc"
