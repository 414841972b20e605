#include "skinvetting.h"

#include "regularfile.h"
#include "skindiscovery.h"
#include "skinloader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace clientframework {
namespace {

// The parent's message on the child's standard input: the token, then the
// verdict file's name (UTF-8), one line each. The verdict file then holds
// "<token> <code> <message>".
const int tokenBytes = 16;
const qint64 maxVerdictBytes = 64 * 1024;

QString seconds(int milliseconds)
{
    if (milliseconds % 1000 == 0)
        return QString::number(milliseconds / 1000);
    return QString::number(milliseconds / 1000.0, 'f', 1);
}

// How a child that did not exit normally ended, in words. Qt gives the
// signal number on Unix and the exception code on Windows.
QString crashDetail(int exitCode)
{
#ifdef Q_OS_WIN
    return QStringLiteral("exception 0x%1").arg(uint(exitCode), 8, 16, QLatin1Char('0'));
#else
    return QStringLiteral("signal %1").arg(exitCode);
#endif
}

QByteArray randomToken()
{
    QByteArray token(tokenBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(token.data()), tokenBytes / 4);
    return token.toHex();
}

// The vetting child in a process group of its own (on Windows a job), so
// that it and whatever it starts can be killed together.
class VetProcess : public QProcess
{
public:
    VetProcess()
    {
#ifdef Q_OS_WIN
        m_job = CreateJobObjectW(nullptr, nullptr);
        if (m_job) {
            JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits;
            std::memset(&limits, 0, sizeof limits);
            limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
            SetInformationJobObject(m_job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        }
        // Started suspended, it runs only once it is in the job.
        setCreateProcessArgumentsModifier([this](QProcess::CreateProcessArguments *arguments) {
            arguments->flags |= CREATE_SUSPENDED;
            m_started = arguments->processInformation;
        });
#endif
    }

    ~VetProcess() override
    {
        killGroup();
        waitForFinished(-1);
#ifdef Q_OS_WIN
        if (m_job)
            CloseHandle(m_job);
#endif
    }

    // After start(): takes the started child into its group.
    void adopt()
    {
#ifdef Q_OS_UNIX
        m_group = processId();
#endif
#ifdef Q_OS_WIN
        // Filled by CreateProcess, valid while the child runs.
        if (m_started) {
            if (m_job)
                AssignProcessToJobObject(m_job, m_started->hProcess);
            ResumeThread(m_started->hThread);
            m_started = nullptr;
        }
#endif
    }

    // Kills the child and every process still in its group.
    void killGroup()
    {
#ifdef Q_OS_UNIX
        if (m_group > 0)
            ::kill(pid_t(-m_group), SIGKILL);
        m_group = 0;
#endif
#ifdef Q_OS_WIN
        if (m_job)
            TerminateJobObject(m_job, 1);
#endif
        if (state() != QProcess::NotRunning)
            kill();
    }

protected:
#ifdef Q_OS_UNIX
    // Runs in the child between fork and exec.
    void setupChildProcess() override
    {
        ::setpgid(0, 0);
#ifdef Q_OS_LINUX
        // Not left running if the host dies while vetting.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    }
#endif

private:
#ifdef Q_OS_UNIX
    qint64 m_group = 0;
#endif
#ifdef Q_OS_WIN
    HANDLE m_job = nullptr;
    _PROCESS_INFORMATION *m_started = nullptr;
#endif
};

// The verdict the child wrote, if it carries the token.
bool readVerdict(const QString &path, const QByteArray &token, int *code, QString *message)
{
    QFile file;
    if (openRegularFile(&file, path).isError())
        return false;
    const QByteArray verdict = file.read(maxVerdictBytes);
    if (!verdict.startsWith(token + ' '))
        return false;
    const QString rest = QString::fromUtf8(verdict.mid(token.size() + 1)).trimmed();
    bool isNumber = false;
    *code = rest.section(QLatin1Char(' '), 0, 0).toInt(&isNumber);
    *message = rest.section(QLatin1Char(' '), 1);
    return isNumber && *code >= SkinError::NoError;
}

#if defined(SKIN_VET_BUILD_PROGRAM) && defined(SKIN_BUILD_TREE)
// Whether this program runs from a folder CMake made in this build tree; an
// installed copy never does, wherever it was installed to.
bool runsFromBuildTree()
{
    const QString folder = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    const QString buildTree = QFileInfo(QStringLiteral(SKIN_BUILD_TREE)).canonicalFilePath();
    return !folder.isEmpty() && !buildTree.isEmpty()
        && (folder == buildTree || folder.startsWith(buildTree + QLatin1Char('/')))
        && QFileInfo(folder + QStringLiteral("/CMakeFiles")).isDir();
}
#endif

} // namespace

void VetOutput::append(const QByteArray &bytes)
{
    m_total += bytes.size();
    const int toHead = qMin(bytes.size(), keptBytes - m_head.size());
    m_head.append(bytes.constData(), toHead);
    if (toHead == bytes.size())
        return;
    m_tail.append(bytes.constData() + toHead, bytes.size() - toHead);
    if (m_tail.size() > keptBytes)
        m_tail.remove(0, m_tail.size() - keptBytes);
}

QByteArray VetOutput::text() const
{
    const qint64 leftOut = m_total - m_head.size() - m_tail.size();
    if (leftOut == 0)
        return m_head + m_tail;
    return m_head + "\n[" + QByteArray::number(leftOut) + " bytes of output left out]\n" + m_tail;
}

QString SkinVetter::defaultProgram()
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("skin-vet.exe");
#else
    const QString name = QStringLiteral("skin-vet");
#endif
    if (!QCoreApplication::instance())
        return name;
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
#if defined(SKIN_VET_BUILD_PROGRAM) && defined(SKIN_BUILD_TREE)
    // Only programs that run from the build tree use the build's skin-vet;
    // an installed one never reaches back into it.
    if (!QFileInfo(beside).isExecutable() && runsFromBuildTree())
        return QStringLiteral(SKIN_VET_BUILD_PROGRAM);
#endif
    return beside;
}

SkinVetter::SkinVetter(const QString &program) : m_program(program) { }

// Read from the opened file, so that the identity and the bytes hashed
// belong to the same file even if the name is replaced meanwhile.
SkinVetter::Stamp SkinVetter::stampOf(const QString &libraryPath)
{
    Stamp stamp;
    QFile file;
    if (openRegularFile(&file, libraryPath).isError())
        return stamp;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return stamp;
    stamp.sha256 = hash.result();
    stamp.size = file.size();
    stamp.modified = file.fileTime(QFileDevice::FileModificationTime);
    stamp.changed = file.fileTime(QFileDevice::FileMetadataChangeTime);
#ifdef Q_OS_UNIX
    struct stat status;
    if (fstat(file.handle(), &status) == 0) {
        stamp.device = quint64(status.st_dev);
        stamp.inode = quint64(status.st_ino);
    }
#endif
    return stamp;
}

bool SkinVetter::hasPassed(const QString &libraryPath) const
{
    const QString key = QFileInfo(libraryPath).absoluteFilePath();
    const auto it = m_passed.constFind(key);
    return it != m_passed.constEnd() && it.value().size >= 0 && it.value() == stampOf(key);
}

SkinError SkinVetter::vet(const QString &libraryPath)
{
    const QString key = QFileInfo(libraryPath).absoluteFilePath();
    const Stamp before = stampOf(key);
    const auto known = m_passed.constFind(key);
    if (before.size >= 0 && known != m_passed.constEnd() && known.value() == before)
        return SkinError();
    m_passed.remove(key);
    const SkinError result = runChild(key);
    // Remembered only if the file vetted is the file still there.
    if (!result.isError() && before.size >= 0 && stampOf(key) == before)
        m_passed.insert(key, before);
    return result;
}

SkinError SkinVetter::runChild(const QString &libraryPath)
{
    m_output = VetOutput();
    if (!QFileInfo(m_program).isExecutable())
        return SkinError(
            SkinError::VettingFailed,
            QStringLiteral("Cannot vet '%1': the vetting program '%2' is missing.").arg(libraryPath, m_program));
    const QTemporaryDir folder;
    const QString verdictPath = folder.path() + QStringLiteral("/verdict");
    QFile verdictFile(verdictPath);
    if (!folder.isValid() || !verdictFile.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return SkinError(SkinError::VettingFailed,
                         QStringLiteral("Cannot vet '%1': no file for the verdict: %2.")
                             .arg(libraryPath, folder.isValid() ? verdictFile.errorString() : folder.errorString()));
    verdictFile.close();
    const QByteArray token = randomToken();

    VetProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(m_program, QStringList() << libraryPath);
    if (!child.waitForStarted(m_timeoutMs))
        return SkinError(SkinError::VettingFailed,
                         QStringLiteral("Cannot vet '%1': '%2' did not start: %3.")
                             .arg(libraryPath, m_program, child.errorString()));
    child.adopt();
    child.write(token + '\n' + verdictPath.toUtf8() + '\n');
    child.closeWriteChannel();

    // Read as it comes, a pipe's worth at a time, so that only what
    // VetOutput keeps stays in memory.
    QElapsedTimer clock;
    clock.start();
    while (child.state() != QProcess::NotRunning) {
        const qint64 left = m_timeoutMs - clock.elapsed();
        if (left <= 0) {
            child.killGroup();
            child.waitForFinished(-1);
            return SkinError(SkinError::LoadTimedOut,
                             QStringLiteral("'%1' did not finish loading within %2 s; the skin is not loaded.")
                                 .arg(libraryPath, seconds(m_timeoutMs)));
        }
        if (!child.waitForReadyRead(int(qMin<qint64>(left, 100))) && child.state() != QProcess::NotRunning)
            child.waitForFinished(int(qMin<qint64>(left, 10)));
        m_output.append(child.readAll());
    }
    m_output.append(child.readAll());
    // What the library started goes with it.
    child.killGroup();

    if (child.exitStatus() == QProcess::CrashExit)
        return SkinError(SkinError::CrashedWhileLoading,
                         QStringLiteral("'%1' crashed while loading (%2); the skin is not loaded.")
                             .arg(libraryPath, crashDetail(child.exitCode())));
    int code = 0;
    QString message;
    const bool hasVerdict = readVerdict(verdictPath, token, &code, &message);
    if (hasVerdict && code > SkinError::NoError)
        return SkinError(SkinError::Code(code), message);
    if (hasVerdict && child.exitCode() == 0)
        return SkinError();
    const QByteArray output = m_output.text().trimmed();
    return SkinError(
        SkinError::VettingFailed,
        QStringLiteral("Vetting '%1' ended with status %2 %3%4")
            .arg(libraryPath)
            .arg(child.exitCode())
            .arg(hasVerdict ? QStringLiteral("after unloading the library") : QStringLiteral("and no verdict"))
            .arg(output.isEmpty() ? QStringLiteral(".")
                                  : QStringLiteral(": ") + QString::fromLocal8Bit(output.right(400))));
}

int runSkinVetChild(const QString &libraryPath)
{
    // The parent's token and verdict file, read before anything of the
    // library runs. Without them (run by hand) the outcome is only printed.
    char tokenLine[2 * tokenBytes + 8] = {};
    char pathLine[4096] = {};
#ifdef Q_OS_WIN
    const bool interactive = _isatty(_fileno(stdin));
#else
    const bool interactive = isatty(STDIN_FILENO);
#endif
    if (!interactive && std::fgets(tokenLine, sizeof tokenLine, stdin))
        std::fgets(pathLine, sizeof pathLine, stdin);
    const QByteArray token = QByteArray(tokenLine).trimmed();
    const QString verdictPath = QString::fromUtf8(QByteArray(pathLine).trimmed());

    SkinError outcome;
    const SkinCandidate candidate = readSkinCandidate(libraryPath);
    if (!candidate.isUsable()) {
        outcome = candidate.error;
    } else {
        SkinLoader loader;
        QObject host;
        outcome = loader.load(candidate, &host);
        if (!outcome.isError())
            outcome = loader.unload();
    }

    const QByteArray message = outcome.errorString().toUtf8();
    std::fprintf(stderr, "skin-vet: %s\n", outcome.isError() ? message.constData() : "loaded and unloaded");
    std::fflush(stderr);
    if (!token.isEmpty() && !verdictPath.isEmpty()) {
        QFile verdict(verdictPath);
        if (!verdict.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::ExistingOnly)
            || verdict.write(token + ' ' + QByteArray::number(int(outcome.code())) + ' ' + message + '\n') < 0
            || !verdict.flush())
            return 2;
    }
    return outcome.isError() ? 1 : 0;
}

} // namespace clientframework
