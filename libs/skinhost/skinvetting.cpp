#include "skinvetting.h"

#include "skindiscovery.h"
#include "skinloader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QObject>
#include <QtCore/QProcess>

#include <cstdio>

namespace clientframework {
namespace {

// The child's report: one line "skin-vet: <code> <message>".
const char reportPrefix[] = "skin-vet: ";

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

} // namespace

QString SkinVetter::defaultProgram()
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("skin-vet.exe");
#else
    const QString name = QStringLiteral("skin-vet");
#endif
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        if (QFileInfo(beside).isExecutable())
            return beside;
    }
#ifdef SKIN_VET_BUILD_PROGRAM
    return QStringLiteral(SKIN_VET_BUILD_PROGRAM);
#else
    return name;
#endif
}

SkinVetter::SkinVetter(const QString &program) : m_program(program) { }

SkinVetter::Stamp SkinVetter::stampOf(const QString &libraryPath)
{
    const QFileInfo info(libraryPath);
    Stamp stamp;
    if (info.exists()) {
        stamp.size = info.size();
        stamp.modified = info.lastModified();
    }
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
    if (hasPassed(key))
        return SkinError();
    const Stamp before = stampOf(key);
    const SkinError result = runChild(key);
    if (result.isError())
        m_passed.remove(key);
    else if (stampOf(key) == before)
        m_passed.insert(key, before);
    return result;
}

SkinError SkinVetter::runChild(const QString &libraryPath) const
{
    if (!QFileInfo(m_program).isExecutable())
        return SkinError(
            SkinError::VettingFailed,
            QStringLiteral("Cannot vet '%1': the vetting program '%2' is missing.").arg(libraryPath, m_program));
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(m_program, QStringList() << libraryPath);
    if (!child.waitForStarted(m_timeoutMs))
        return SkinError(SkinError::VettingFailed,
                         QStringLiteral("Cannot vet '%1': '%2' did not start: %3.")
                             .arg(libraryPath, m_program, child.errorString()));
    if (!child.waitForFinished(m_timeoutMs)) {
        child.kill();
        child.waitForFinished(-1);
        return SkinError(SkinError::LoadTimedOut,
                         QStringLiteral("'%1' did not finish loading within %2 s; the skin is not loaded.")
                             .arg(libraryPath, seconds(m_timeoutMs)));
    }
    if (child.exitStatus() == QProcess::CrashExit)
        return SkinError(SkinError::CrashedWhileLoading,
                         QStringLiteral("'%1' crashed while loading (%2); the skin is not loaded.")
                             .arg(libraryPath, crashDetail(child.exitCode())));

    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        if (!line.startsWith(reportPrefix))
            continue;
        const QString report = QString::fromUtf8(line.mid(int(sizeof(reportPrefix) - 1))).trimmed();
        const int code = report.section(QLatin1Char(' '), 0, 0).toInt();
        const QString message = report.section(QLatin1Char(' '), 1);
        if (code == SkinError::NoError && child.exitCode() == 0)
            return SkinError();
        if (code > SkinError::NoError)
            return SkinError(SkinError::Code(code), message);
    }
    const QByteArray errors = child.readAllStandardError().trimmed();
    return SkinError(SkinError::VettingFailed,
                     QStringLiteral("Vetting '%1' ended with status %2 and no report%3")
                         .arg(libraryPath)
                         .arg(child.exitCode())
                         .arg(errors.isEmpty() ? QStringLiteral(".")
                                               : QStringLiteral(": ") + QString::fromLocal8Bit(errors.right(400))));
}

int runSkinVetChild(const QString &libraryPath)
{
    const auto report = [](const SkinError &error) -> int {
        std::printf("%s%d %s\n", reportPrefix, int(error.code()), error.errorString().toUtf8().constData());
        std::fflush(stdout);
        return error.isError() ? 1 : 0;
    };
    const SkinCandidate candidate = readSkinCandidate(libraryPath);
    if (!candidate.isUsable())
        return report(candidate.error);
    SkinLoader loader;
    QObject host;
    const SkinError loaded = loader.load(candidate, &host);
    if (loaded.isError())
        return report(loaded);
    return report(loader.unload());
}

} // namespace clientframework
