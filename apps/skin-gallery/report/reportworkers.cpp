/*
 * Launches the worker processes that draw skins and waits for them. makeWorker() prepares a
 * process with its command line and environment but leaves it unstarted; runWorkers() connects the
 * signals, starts the whole list and then blocks in a nested event loop. A worker reports progress
 * as lines on stdout and its own error text on stderr, so the two channels are kept apart. Exit
 * states are judged after the loop has ended, and the first failing worker in list order supplies
 * the error.
 */
#include "reportworkers.h"

#include "samplelanguage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcessEnvironment>
#include <QTimer>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <cstring>
#include <unistd.h>
#endif

namespace {

// One limit for the whole run, not per worker: 600000 ms, which the timeout message prints as 600
// s.
const int kWorkerTimeoutMs = 10 * 60 * 1000;

// Chooses the progress style: one line rewritten in place on a terminal, a new line per update in
// a log or pipe.
bool progressOnTerminal()
{
#ifdef Q_OS_UNIX
    return isatty(STDERR_FILENO);
#else
    return false;
#endif
}

// How a worker that left no message of its own ended.
QString silentEnd(const QProcess &process)
{
    // Tested first because a process that did not start has no exit of its own: its exit status
    // would still read as a normal exit with code 0.
    if (process.error() == QProcess::FailedToStart)
        return process.errorString();
    if (process.exitStatus() == QProcess::CrashExit) {
        // Qt gives a killed process's signal as its exit code.
#ifdef Q_OS_UNIX
        return QStringLiteral("the worker died of signal %1 (%2) without a message.")
            .arg(QString::number(process.exitCode()), QString::fromLocal8Bit(::strsignal(process.exitCode())));
#else
        return QStringLiteral("the worker died (exception 0x%1) without a message.")
            .arg(uint(process.exitCode()), 8, 16, QLatin1Char('0'));
#endif
    }
    return QStringLiteral("the worker ended with exit status %1 without a message.").arg(process.exitCode());
}

} // namespace

bool runWorkers(std::vector<std::unique_ptr<Worker>> &workers, QString *error)
{
    const bool terminal = progressOnTerminal();
    QEventLoop loop;
    // Workers still to end. Each one is subtracted once: through finished(), or through
    // errorOccurred() when it could not start, since Qt sends no finished() in that case.
    int running = int(workers.size());
    auto show = [&workers, terminal] {
        QStringList parts;
        for (const auto &worker : workers) {
            // total stays 0 until the first progress line arrives. done counts finished families,
            // so the one being drawn is done + 1: with 0 of 12 finished the line reads 1/12.
            if (worker->total == 0)
                parts << QStringLiteral("%1 starting").arg(worker->name);
            else if (worker->done == worker->total)
                parts << QStringLiteral("%1 done").arg(worker->name);
            else
                parts << QStringLiteral("%1 %2/%3 %4")
                             .arg(worker->name)
                             .arg(worker->done + 1)
                             .arg(worker->total)
                             .arg(worker->family);
        }
        const QString line = QStringLiteral("skin-gallery: drawing %1").arg(parts.join(QStringLiteral(", ")));
        // The carriage return goes back to the start of the line, and padding to 100 columns wipes
        // what a longer previous line left behind.
        if (terminal)
            std::fprintf(stderr, "\r%-100s", qPrintable(line));
        else
            std::fprintf(stderr, "%s\n", qPrintable(line));
        std::fflush(stderr);
    };
    for (const auto &worker : workers) {
        // The handlers keep this plain pointer. It stays valid because the vector holds the
        // workers by unique_ptr and is not changed here.
        Worker *w = worker.get();
        QObject::connect(w->process.get(), &QProcess::readyReadStandardOutput, [w, show] {
            // A read can stop in the middle of a line, so the bytes are collected and whatever
            // follows the last newline waits for the next read.
            w->pending += w->process->readAllStandardOutput();
            int end;
            bool moved = false;
            while ((end = w->pending.indexOf('\n')) >= 0) {
                const QString line = QString::fromUtf8(w->pending.left(end));
                w->pending.remove(0, end + 1);
                const QStringList fields = line.split(QLatin1Char(' '));
                // "progress 3 12 Tab bars" gives done 3, total 12 and family "Tab bars"; the name
                // is joined again because it may hold spaces. Lines of another form are dropped.
                if (fields.size() >= 3 && fields.first() == QLatin1String("progress")) {
                    w->done = fields.at(1).toInt();
                    w->total = fields.at(2).toInt();
                    w->family = fields.mid(3).join(QLatin1Char(' '));
                    moved = true;
                }
            }
            // One chunk may carry several progress lines; they lead to a single redraw with the
            // latest values.
            if (moved)
                show();
        });
        // The cast picks one overload, as Qt 5 also has a finished(int).
        QObject::connect(w->process.get(),
                         static_cast<void (QProcess::*)(int, QProcess::ExitStatus)>(&QProcess::finished),
                         [&loop, &running] {
                             if (--running == 0)
                                 loop.quit();
                         });
        // Only a failed start counts here. A crash raises errorOccurred() as well as finished(),
        // and counting both would end the loop while another worker still runs.
        QObject::connect(w->process.get(), &QProcess::errorOccurred, [&loop, &running](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart && --running == 0)
                loop.quit();
        });
    }
    // Started after all the connections are made, so no early signal is missed.
    for (const auto &worker : workers)
        worker->process->start();
    // A state that never comes about must not hold the report up for ever.
    bool timedOut = false;
    // The loop is the timer's context object: once this function returns and the loop is
    // destroyed, the callback can no longer run on dead locals.
    QTimer::singleShot(kWorkerTimeoutMs, &loop, [&loop, &timedOut] {
        timedOut = true;
        loop.quit();
    });
    // quit() has no effect on a loop that is not yet running. If the list is empty or the starts
    // have already failed, exec() would sit there until the timeout.
    if (running > 0)
        loop.exec();
    // The handlers above refer to this frame.
    for (const auto &worker : workers)
        QObject::disconnect(worker->process.get(), nullptr, nullptr, nullptr);
    // Waiting after kill() lets the processes end before their QProcess objects are destroyed. One
    // that has already ended is not affected.
    if (timedOut) {
        for (const auto &worker : workers) {
            worker->process->kill();
            worker->process->waitForFinished();
        }
        if (terminal)
            std::fprintf(stderr, "\n");
        *error = QStringLiteral("Drawing the skins took longer than %1 s; stopped.").arg(kWorkerTimeoutMs / 1000);
        return false;
    }
    if (terminal)
        std::fprintf(stderr, "\n");

    // A process that did not start still shows a normal exit with code 0, hence the extra test of
    // error().
    for (const auto &worker : workers) {
        QProcess &process = *worker->process;
        if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
            && process.error() != QProcess::FailedToStart)
            continue;
        // The worker's own message, without the platform's chatter.
        QStringList lines;
        // The prefix "skin-gallery: " is 14 characters long and is cut off. Several such lines are
        // joined into one message; with none, silentEnd() describes the exit instead.
        for (const QString &line : QString::fromLocal8Bit(process.readAllStandardError()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("skin-gallery: ")))
                lines << line.mid(14);
        }
        *error = QStringLiteral("Cannot draw the %1 skin: %2")
                     .arg(worker->name, lines.isEmpty() ? silentEnd(process) : lines.join(QLatin1Char(' ')));
        return false;
    }
    return true;
}

// Builds the worker without starting it; runWorkers() must connect its handlers first. The
// `output` path goes to the process as the argument of --render-cells.
std::unique_ptr<Worker> makeWorker(const QString &name, const QString &output, const QStringList &skinArguments,
                                   const GalleryOptions &options, qint64 pinnedTime)
{
    std::unique_ptr<Worker> worker(new Worker);
    worker->name = name;
    worker->output = output;
    worker->process.reset(new QProcess);
    QStringList arguments{QStringLiteral("--render-cells"), output};
    arguments += skinArguments;
    arguments << QStringLiteral("--key") << options.skinKey;
    arguments << QStringLiteral("--lang") << sampleLanguageCode(options.language);
    if (options.rightToLeft)
        arguments << QStringLiteral("--rtl");
    if (!options.skinApplied)
        arguments << QStringLiteral("--skin") << QStringLiteral("off");
    // Both skins are drawn alike: offscreen, at the same scale and font resolution.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_FONT_DPI",
                             "QT_ENABLE_HIGHDPI_SCALING"})
        environment.remove(QLatin1String(name));
    // Widgets that show the time show the same instant in both drawings.
    environment.insert(QStringLiteral("SKIN_GALLERY_PINNED_TIME"), QString::number(pinnedTime));
    worker->process->setProcessEnvironment(environment);
    // The worker is this same executable, run in its cell drawing mode.
    worker->process->setProgram(QCoreApplication::applicationFilePath());
    worker->process->setArguments(arguments);
    // runWorkers() parses stdout for progress and searches stderr for the error text. Merged
    // channels would leave it no stderr to search.
    worker->process->setProcessChannelMode(QProcess::SeparateChannels);
    return worker;
}
