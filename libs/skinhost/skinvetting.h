#ifndef CLIENTFRAMEWORK_SKINVETTING_H
#define CLIENTFRAMEWORK_SKINVETTING_H

#include "skinerror.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QString>

namespace clientframework {

// What a vetting child wrote on its standard output and error, kept
// bounded: the first and the last `keptBytes` bytes; `totalBytes` counts
// all of it.
class VetOutput
{
public:
    static const int keptBytes = 64 * 1024;

    void append(const QByteArray &bytes);
    qint64 totalBytes() const { return m_total; }
    // Head and tail, with a line saying how much lies between them.
    QByteArray text() const;

private:
    QByteArray m_head;
    QByteArray m_tail;
    qint64 m_total = 0;
};

// Tries a skin library in a short-lived child process before the host loads
// it itself: a library whose static initialisers crash, never return or end
// the process would otherwise take the host down or freeze it. The child is
// the skin-vet program built with the skin host; it loads the file with the
// host's own loader, calls loadSkin(), unloads and writes its verdict.
//
// The verdict does not travel on the child's output, which the library's
// code shares: the parent creates a file of its own in a private folder and
// sends its name and a random per-run token on the child's standard input.
// skin-vet reads both before it loads anything, and writes the token, code
// and message to that file only after unloading. A pass needs that verdict
// with the token and a normal exit with status 0, so a library that prints
// a verdict, or ends the process early, fails. (A library that sets out to
// find the token in the child's memory could forge it; so could one that
// simply behaves while vetted. Vetting guards against skins that fail, not
// against hostile code.)
//
// The child runs in a process group (on Windows a job) of its own, killed
// as a whole on time-out and after the child has ended, so processes the
// library starts do not outlive vetting.
//
// Results: no error; CrashedWhileLoading ("crashed while loading (signal
// N)"); LoadTimedOut ("did not finish loading within N s"); the error the
// child's loader gave (a declining skin, a wrong key, ...); VettingFailed
// when the child cannot run at all or ends without a verdict.
//
// Vetting costs a process start and a load (about 10 ms), so a vetter
// remembers what passed: a file is vetted again when its content (SHA-256)
// or identity (device, inode, size, modification and change times) changed.
class SkinVetter
{
public:
    // skin-vet next to the application; programs run from this build tree
    // fall back to the build's own.
    static QString defaultProgram();

    explicit SkinVetter(const QString &program = defaultProgram());

    QString program() const { return m_program; }
    int timeout() const { return m_timeoutMs; }
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // Vets the file unless it passed before, unchanged.
    SkinError vet(const QString &libraryPath);
    // Whether the file passed before and is unchanged since.
    bool hasPassed(const QString &libraryPath) const;
    // The output of the last child run.
    const VetOutput &lastOutput() const { return m_output; }

private:
    struct Stamp
    {
        qint64 size = -1;
        QDateTime modified;
        QDateTime changed;
        quint64 device = 0;
        quint64 inode = 0;
        QByteArray sha256;
        bool operator==(const Stamp &other) const
        {
            return size == other.size && modified == other.modified && changed == other.changed
                && device == other.device && inode == other.inode && sha256 == other.sha256;
        }
    };
    static Stamp stampOf(const QString &libraryPath);
    SkinError runChild(const QString &libraryPath);

    QString m_program;
    int m_timeoutMs = 10000;
    QHash<QString, Stamp> m_passed;
    VetOutput m_output;
};

// The child's side, for skin-vet's main(): reads the verdict file's name and
// the token from standard input, loads, talks to and unloads the library,
// writes the verdict and returns the exit status.
int runSkinVetChild(const QString &libraryPath);

} // namespace clientframework

#endif
