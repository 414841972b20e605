#ifndef CLIENTFRAMEWORK_SKINVETTING_H
#define CLIENTFRAMEWORK_SKINVETTING_H

#include "skinerror.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QString>

namespace clientframework {

// Tries a skin library in a short-lived child process before the host loads
// it itself: a library whose static initialisers crash, or never return,
// would otherwise take the host down or freeze it. The child is the skin-vet
// program built with the skin host; it loads the file with the host's own
// loader, calls loadSkin(), unloads and reports.
//
// Results: no error; CrashedWhileLoading ("crashed while loading (signal
// N)"); LoadTimedOut ("did not finish loading within N s"); the error the
// child's loader gave (a declining skin, a wrong key, ...); VettingFailed
// when the child cannot run at all.
//
// Vetting costs a process start and a load (about 10 ms), so a
// vetter remembers what passed: a file is vetted again only when its size or
// modification time changed.
class SkinVetter
{
public:
    // skin-vet next to the application, else the one of this build.
    static QString defaultProgram();

    explicit SkinVetter(const QString &program = defaultProgram());

    QString program() const { return m_program; }
    int timeout() const { return m_timeoutMs; }
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // Vets the file unless it passed before, unchanged.
    SkinError vet(const QString &libraryPath);
    // Whether the file passed before and is unchanged since.
    bool hasPassed(const QString &libraryPath) const;

private:
    struct Stamp
    {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp &other) const { return size == other.size && modified == other.modified; }
    };
    static Stamp stampOf(const QString &libraryPath);
    SkinError runChild(const QString &libraryPath) const;

    QString m_program;
    int m_timeoutMs = 10000;
    QHash<QString, Stamp> m_passed;
};

// The child's side, for skin-vet's main(): loads, talks to and unloads the
// library, prints the outcome on standard output and returns the exit status.
int runSkinVetChild(const QString &libraryPath);

} // namespace clientframework

#endif
