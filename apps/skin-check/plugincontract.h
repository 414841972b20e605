#ifndef SKINCHECK_PLUGINCONTRACT_H
#define SKINCHECK_PLUGINCONTRACT_H

#include "finding.h"

#include <skinloader.h>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SkinCheck {

// One step of what the host does with a skin library, and how it went.
struct ContractStep
{
    QString name; // "metadata", "key", "vet", "cast", "keys", "loadSkin", "unload"
    bool passed = false;
    QString detail;
};

struct PluginFacts
{
    QString file;
    QString iid;
    QString className;
    QString qtVersion;
    bool debugBuild = false;
    QStringList keys;
    QStringList resourceRoots;
};

// Walks a skin library through the host's steps: reads its metadata without
// loading it, checks the key, vets it in a child process (a crash or a hang
// there fails the check), loads it, casts its object to
// clientframework::ISkinPlugin, asks keys() and loadSkin. The library stays
// loaded (so its collections can be checked) until unload(), which also
// verifies that nothing of it remains.
class PluginContract
{
public:
    // `expectedKey` empty: the library's file name without "lib" and suffix.
    PluginContract(const QString &libraryPath, const QString &expectedKey);
    ~PluginContract();

    // How long the vetting child may take (default 10 s).
    void setVetTimeout(int milliseconds) { m_vetTimeout = milliseconds; }

    bool load();
    bool isLoaded() const { return m_loader.isLoaded(); }
    bool unload();

    QList<ContractStep> steps() const { return m_steps; }
    QList<Finding> findings() const;
    PluginFacts facts() const { return m_facts; }

    static QString keyFromFileName(const QString &libraryPath);

private:
    PluginContract(const PluginContract &) = delete;
    PluginContract &operator=(const PluginContract &) = delete;

    void step(const QString &name, bool passed, const QString &detail);

    QString m_path;
    QString m_expectedKey;
    int m_vetTimeout = 10000;
    clientframework::SkinLoader m_loader;
    QList<ContractStep> m_steps;
    PluginFacts m_facts;
};

} // namespace SkinCheck

#endif
