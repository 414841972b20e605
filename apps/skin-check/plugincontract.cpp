/*
 * Drives a skin library through ordered steps, records each with its outcome, and turns the failed
 * ones into error findings. load() tests the metadata and the key first, then tries the library in
 * a child process, then loads it here, and returns at the first step that blocks the next.
 * m_loader holds the library between load() and unload(), while m_steps and m_facts stay readable
 * after either.
 */
#include "plugincontract.h"

#include <ISkinPlugin.h>
#include <libraryfilecheck.h>
#include <skindiscovery.h>
#include <skinvetting.h>

#include <QtCore/QFileInfo>

namespace SkinCheck {

namespace {
const char contractCheck[] = "contract";
}

PluginContract::PluginContract(const QString &libraryPath, const QString &expectedKey)
    : m_path(QFileInfo(libraryPath).absoluteFilePath()),
      m_expectedKey(expectedKey.isEmpty() ? keyFromFileName(libraryPath) : expectedKey)
{
    m_facts.file = m_path;
}

// Lets go of a library that is still loaded without recording a step, since the steps go away with
// the object.
PluginContract::~PluginContract()
{
    if (m_loader.isLoaded())
        m_loader.unload();
}

QString PluginContract::keyFromFileName(const QString &libraryPath)
{
    return SkinBinary::skinKeyFromFileName(libraryPath);
}

void PluginContract::step(const QString &name, bool passed, const QString &detail)
{
    ContractStep step;
    step.name = name;
    step.passed = passed;
    step.detail = detail;
    m_steps.append(step);
}

bool PluginContract::load()
{
    using clientframework::SkinError;
    using clientframework::SkinLoader;

    // The roots known before the read are the baseline. A root that is new afterwards shows that
    // code of the library ran, as compiled-in resources register themselves while a library loads.
    const QStringList rootsBefore = SkinLoader::resourceRoots();
    const clientframework::SkinCandidate candidate = clientframework::readSkinCandidate(m_path);
    QStringList added;
    for (const QString &root : SkinLoader::resourceRoots()) {
        if (!rootsBefore.contains(root))
            added.append(root);
    }
    // Filled before the tests below, so facts() can describe a library that is then refused.
    m_facts.iid = candidate.skinKey;
    m_facts.className = candidate.className;
    m_facts.qtVersion = candidate.qtVersionString();
    m_facts.debugBuild = candidate.debugBuild;

    // Either sign is enough: the library is mapped, or new roots were left behind.
    if (SkinLoader::isMapped(m_path) || !added.isEmpty()) {
        step(QStringLiteral("metadata"), false,
             QStringLiteral("reading the metadata loaded the library%1")
                 .arg(added.isEmpty() ? QString()
                                      : QStringLiteral(" (it registered %1)").arg(added.join(QStringLiteral(", ")))));
        return false;
    }
    if (!candidate.isUsable()) {
        step(QStringLiteral("metadata"), false, candidate.error.errorString());
        return false;
    }
    step(QStringLiteral("metadata"), true,
         QStringLiteral("read without loading: IID %1, class %2, Qt %3, %4 build")
             .arg(candidate.skinKey, candidate.className, candidate.qtVersionString(),
                  candidate.debugBuild ? QStringLiteral("debug") : QStringLiteral("release")));

    // The key is settled from the metadata alone, so a library with the wrong key does not get as
    // far as the vet or the load.
    if (candidate.skinKey != m_expectedKey) {
        step(
            QStringLiteral("key"), false,
            QStringLiteral("the metadata's IID is %1, expected the skin key %2").arg(candidate.skinKey, m_expectedKey));
        return false;
    }
    step(QStringLiteral("key"), true, QStringLiteral("the IID is the skin key %1").arg(m_expectedKey));

    // A library that crashes or hangs while loading would take the checker
    // with it: it is tried in a child process first. Refusals the host's
    // loader gives there show again at their own step below.
    clientframework::SkinVetter vetter;
    vetter.setTimeout(m_vetTimeout);
    const SkinError vetted = vetter.vet(m_path);
    // Only these three outcomes stop here. After another refusal the vet step still passes,
    // because it says just that the child neither crashed nor hung; the real load then names the
    // step that failed.
    if (vetted.code() == SkinError::CrashedWhileLoading || vetted.code() == SkinError::LoadTimedOut
        || vetted.code() == SkinError::VettingFailed) {
        step(QStringLiteral("vet"), false, vetted.errorString());
        return false;
    }
    step(QStringLiteral("vet"), true, QStringLiteral("loads in a child process without crashing or hanging"));

    const SkinError loaded = m_loader.load(candidate);
    if (loaded.isError()) {
        // The loader gives one error code, from which the steps before it are filled in as passed.
        // SkinDeclined gives cast and keys passed and loadSkin failed; KeyMismatch gives cast
        // passed and keys failed; a code not named here gives a failed load alone.
        QString name = QStringLiteral("load");
        if (loaded.code() == SkinError::NoSkinInterface)
            name = QStringLiteral("cast");
        else if (loaded.code() == SkinError::KeyMismatch)
            name = QStringLiteral("keys");
        else if (loaded.code() == SkinError::SkinDeclined)
            name = QStringLiteral("loadSkin");
        if (name != QLatin1String("load") && name != QLatin1String("cast"))
            step(QStringLiteral("cast"), true, QStringLiteral("the object is a clientframework::ISkinPlugin"));
        if (name == QLatin1String("loadSkin"))
            step(QStringLiteral("keys"), true, QStringLiteral("keys() names %1").arg(m_expectedKey));
        step(name, false, loaded.errorString());
        return false;
    }
    m_facts.keys = m_loader.info().keys;
    m_facts.resourceRoots = m_loader.info().resourceRoots;
    step(QStringLiteral("cast"), true,
         QStringLiteral("the object is a clientframework::ISkinPlugin (%1)").arg(QStringLiteral(ISkinPlugin_iid)));
    // No key or more than one is recorded as a failure but does not end load(): the library is
    // loaded, so the result is still true and findings() carries the error.
    if (m_facts.keys.size() == 1)
        step(QStringLiteral("keys"), true,
             QStringLiteral("keys() gives [%1]").arg(m_facts.keys.join(QStringLiteral(", "))));
    else
        step(QStringLiteral("keys"), false,
             QStringLiteral("keys() gives [%1]; a skin library names exactly its one key")
                 .arg(m_facts.keys.join(QStringLiteral(", "))));
    step(QStringLiteral("loadSkin"), true,
         QStringLiteral("loadSkin accepted; the library added %1")
             .arg(m_facts.resourceRoots.isEmpty() ? QStringLiteral("no resources")
                                                  : m_facts.resourceRoots.join(QStringLiteral(", "))));
    return true;
}

// False has two meanings: nothing was loaded, which records no step, or the loader reported an
// error, which records a failed one.
bool PluginContract::unload()
{
    if (!m_loader.isLoaded())
        return false;
    const clientframework::SkinError unloaded = m_loader.unload();
    if (unloaded.isError()) {
        step(QStringLiteral("unload"), false, unloaded.errorString());
        return false;
    }
    step(QStringLiteral("unload"), true,
         QStringLiteral("unloaded: the library is no longer mapped and its resources no longer resolve"));
    return true;
}

QList<Finding> PluginContract::findings() const
{
    QList<Finding> findings;
    for (const ContractStep &step : m_steps) {
        if (!step.passed)
            findings.append(makeFinding(Severity::Error, QLatin1String(contractCheck), QFileInfo(m_path).fileName(), 0,
                                        QStringLiteral("%1: %2").arg(step.name, step.detail)));
    }
    return findings;
}

} // namespace SkinCheck
