/*
 * Runs measurements in child processes of the same executable and carries their numbers back as
 * text. The parent starts a child with runChild(), which turns its standard output into figures,
 * and runInterleaved() gathers these into samples by case and key. In the child, elapsedSeconds()
 * and printFigure() produce the numbers, while a list of event filters tells when the watched
 * windows have painted. The path must be set before the first child is started, and windows must
 * be watched before waiting for them.
 */
#include "freshprocess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdio>

namespace skinbench {
namespace {

QString &selfPath()
{
    static QString path;
    return path;
}

} // namespace

void setSelfPath(const QString &path)
{
    selfPath() = path;
}

bool runChild(const QStringList &arguments, ChildFigures *figures, QString *error)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(selfPath(), arguments);
    const QString what = arguments.join(QLatin1Char(' '));
    // A child that cannot start, runs longer than ten minutes, crashes or returns nonzero is
    // treated alike. Its own messages have already reached standard error through the forwarded
    // channel.
    if (!child.waitForFinished(10 * 60 * 1000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        *error = QStringLiteral("the child process \"%1\" failed").arg(what);
        return false;
    }
    figures->clear();
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        // Splitting at the last space lets a key contain spaces: "decode:build:my icon.png 2"
        // gives the key "decode:build:my icon.png" and the value 2.
        const int space = line.lastIndexOf(' ');
        if (space <= 0)
            continue;
        bool ok = false;
        const double value = line.mid(space + 1).toDouble(&ok);
        if (ok)
            figures->insert(QString::fromUtf8(line.left(space)), value);
    }
    if (figures->isEmpty()) {
        *error = QStringLiteral("the child process \"%1\" printed no figures").arg(what);
        return false;
    }
    return true;
}

double Samples::min() const
{
    return values.isEmpty() ? -1 : *std::min_element(values.begin(), values.end());
}

double Samples::median() const
{
    if (values.isEmpty())
        return -1;
    QVector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const int n = sorted.size();
    // The values 1, 2, 3, 4 give (2 + 3) / 2 = 2.5.
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

bool runInterleaved(int cases, int rounds, const std::function<QStringList(int)> &argumentsOf,
                    QVector<QMap<QString, Samples>> *results, QString *error)
{
    results->clear();
    results->resize(cases);
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < cases; ++k) {
            // With 7 cases, round 2 runs them as 2, 3, 4, 5, 6, 0, 1.
            const int i = (k + round) % cases;
            ChildFigures figures;
            if (!runChild(argumentsOf(i), &figures, error))
                return false;
            for (auto it = figures.constBegin(); it != figures.constEnd(); ++it)
                (*results)[i][it.key()].values.append(it.value());
        }
    }
    return true;
}

double elapsedSeconds()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return double(timer.nsecsElapsed()) / 1e9;
}

void printFigure(const char *key, double value)
{
    std::printf("%s %.9g\n", key, value);
}

namespace {

// Notes the first paint event of a window.
class FrameWatch : public QObject
{
public:
    explicit FrameWatch(QWidget *window) : m_window(window) { window->installEventFilter(this); }
    ~FrameWatch() override
    {
        // The QPointer is null if the window was destroyed first, and then there is no filter left
        // to remove.
        if (m_window)
            m_window->removeEventFilter(this);
    }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint)
            m_painted = true;
        // The event must go on to the window, or it would never be painted.
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_painted = false;
};

QVector<FrameWatch *> &watches()
{
    static QVector<FrameWatch *> list;
    return list;
}

} // namespace

void watchFirstFrame(QWidget *window)
{
    watches().append(new FrameWatch(window));
}

bool waitForFirstFrames()
{
    QVector<FrameWatch *> &watched = watches();
    QElapsedTimer timeout;
    timeout.start();
    bool all = false;
    while (!all && timeout.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Checked after processEvents() returns, since the filter sets its flag before the window
        // handles the paint event.
        all = std::all_of(watched.begin(), watched.end(), [](const FrameWatch *w) { return w->painted(); });
    }
    qDeleteAll(watched);
    watched.clear();
    return all;
}

} // namespace skinbench
