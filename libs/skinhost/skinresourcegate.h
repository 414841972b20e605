#ifndef CLIENTFRAMEWORK_SKINRESOURCEGATE_H
#define CLIENTFRAMEWORK_SKINRESOURCEGATE_H

#include "skinerror.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QReadWriteLock>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace clientframework {

class SkinResourceGate;

// Keeps the loaded skin's library, and so its compiled-in resources, in
// memory for as long as it lives: the host refuses to unload while any lease
// is open and names what each one holds. Taken from SkinHost (directly or
// inside SkinMovie and SkinImageReader); movable, not copyable; may live on
// any thread.
class SkinResourceLease
{
public:
    SkinResourceLease() = default;
    SkinResourceLease(SkinResourceLease &&other) noexcept;
    SkinResourceLease &operator=(SkinResourceLease &&other) noexcept;
    ~SkinResourceLease();

    bool isValid() const { return m_id != 0; }
    // Why the lease could not be taken (NotLoaded when no skin is loaded).
    SkinError error() const { return m_error; }
    // What it holds, as the refusal to unload names it.
    QString description() const { return m_description; }

    // For a lease on one resource file stored plain: its bytes in the
    // library, not copied, valid until the lease is released.
    const uchar *data() const { return m_data; }
    qint64 size() const { return m_size; }

    // Ends the lease early; the data pointer goes with it.
    void release();

private:
    friend class SkinResourceGate;
    SkinResourceLease(const SkinResourceLease &) = delete;
    SkinResourceLease &operator=(const SkinResourceLease &) = delete;

    QSharedPointer<SkinResourceGate> m_gate;
    quint64 m_id = 0;
    SkinError m_error;
    QString m_description;
    const uchar *m_data = nullptr;
    qint64 m_size = 0;
};

// What a skin host shares with the readers it hands out: whether a skin is
// loaded, a lock that loading and unloading take for writing and every read
// for reading, and the open leases. Readers therefore see the whole skin or
// none of it, and an unload waits for reads in progress.
class SkinResourceGate
{
public:
    static QSharedPointer<SkinResourceGate> create();

    // A short read: runs `read` under the lock if a skin is loaded,
    // otherwise returns NotLoaded.
    template <typename Read> SkinError whileLoaded(Read read) const
    {
        QReadLocker locker(&m_lock);
        if (!m_loaded)
            return notLoaded();
        return read();
    }

    // Opens a lease naming `description`. Fails with NotLoaded when no skin
    // is loaded.
    SkinResourceLease lease(const QString &description);
    // As lease(), with the data found by `open` under the same lock (so it
    // belongs to the skin the lease keeps); `open` may fail.
    template <typename Open> SkinResourceLease leaseWith(const QString &description, Open open)
    {
        QReadLocker locker(&m_lock);
        if (!m_loaded)
            return refused(notLoaded());
        const uchar *data = nullptr;
        qint64 size = 0;
        const SkinError opened = open(&data, &size);
        if (opened.isError())
            return refused(opened);
        return registerLease(description, data, size);
    }

    // For the host: what is open now, one description each.
    QStringList openLeases() const;
    QReadWriteLock *lock() const { return &m_lock; }
    // Set only with lock() held for writing.
    void setLoaded(bool loaded) { m_loaded = loaded; }
    bool isLoaded() const; // takes the lock for reading

private:
    friend class SkinResourceLease;
    SkinResourceGate() = default;
    static SkinError notLoaded();
    SkinResourceLease refused(const SkinError &error) const;
    SkinResourceLease registerLease(const QString &description, const uchar *data, qint64 size);
    void releaseLease(quint64 id);

    QWeakPointer<SkinResourceGate> m_self;
    mutable QReadWriteLock m_lock;
    bool m_loaded = false;
    mutable QMutex m_leaseMutex;
    QMap<quint64, QString> m_leases;
    quint64 m_nextId = 1;
};

} // namespace clientframework

#endif
