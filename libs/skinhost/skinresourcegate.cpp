#include "skinresourcegate.h"

#include <utility>

namespace clientframework {

SkinResourceLease::SkinResourceLease(SkinResourceLease &&other) noexcept
{
    *this = std::move(other);
}

SkinResourceLease &SkinResourceLease::operator=(SkinResourceLease &&other) noexcept
{
    if (this != &other) {
        release();
        m_gate = std::move(other.m_gate);
        m_id = other.m_id;
        m_error = other.m_error;
        m_description = other.m_description;
        m_data = other.m_data;
        m_size = other.m_size;
        other.m_gate.reset();
        other.m_id = 0;
        other.m_data = nullptr;
        other.m_size = 0;
    }
    return *this;
}

SkinResourceLease::~SkinResourceLease()
{
    release();
}

void SkinResourceLease::release()
{
    if (m_gate && m_id)
        m_gate->releaseLease(m_id);
    m_gate.reset();
    m_id = 0;
    m_data = nullptr;
    m_size = 0;
}

QSharedPointer<SkinResourceGate> SkinResourceGate::create()
{
    QSharedPointer<SkinResourceGate> gate(new SkinResourceGate);
    gate->m_self = gate;
    return gate;
}

SkinError SkinResourceGate::notLoaded()
{
    return SkinError(SkinError::NotLoaded, QStringLiteral("No skin is loaded."));
}

SkinResourceLease SkinResourceGate::lease(const QString &description)
{
    QReadLocker locker(&m_lock);
    if (!m_loaded)
        return refused(notLoaded());
    return registerLease(description, nullptr, 0);
}

SkinResourceLease SkinResourceGate::refused(const SkinError &error) const
{
    SkinResourceLease lease;
    lease.m_error = error;
    return lease;
}

// Called with the lock held for reading: no unload can be under way.
SkinResourceLease SkinResourceGate::registerLease(const QString &description, const uchar *data, qint64 size)
{
    SkinResourceLease lease;
    QMutexLocker locker(&m_leaseMutex);
    lease.m_id = m_nextId++;
    m_leases.insert(lease.m_id, description);
    lease.m_gate = m_self.toStrongRef();
    lease.m_description = description;
    lease.m_data = data;
    lease.m_size = size;
    return lease;
}

void SkinResourceGate::releaseLease(quint64 id)
{
    QMutexLocker locker(&m_leaseMutex);
    m_leases.remove(id);
}

QStringList SkinResourceGate::openLeases() const
{
    QMutexLocker locker(&m_leaseMutex);
    return m_leases.values();
}

bool SkinResourceGate::isLoaded() const
{
    QReadLocker locker(&m_lock);
    return m_loaded;
}

} // namespace clientframework
