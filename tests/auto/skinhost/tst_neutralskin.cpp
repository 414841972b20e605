// The neutral skin as the host meets it: found in the build's plug-in tree,
// loaded by its key, its sheets applied from the library's resources, and
// unloaded without a trace.

#include "skinnames.h"
#include "skinhost.h"

#include <skinsourcetree.h>

#include <QtCore/QLoggingCategory>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

using namespace clientframework;

namespace {

const char *const skinKey = SkinNames::neutral.key;

QString pluginFile()
{
    return QFileInfo(QString::fromLocal8Bit(SKIN_PLUGIN_FILE)).absoluteFilePath();
}

QString pluginTree()
{
    return QString::fromLocal8Bit(SKIN_PLUGIN_TREE);
}

// The sheets of the source tree joined as the host joins them.
QString sourceSheet(const QStringList &order)
{
    const QString dir = SkinSourceTree::styleSheetDirectory(QString::fromLocal8Bit(SKIN_RESOURCES_DIR))
        + QLatin1Char('/');
    QByteArray joined;
    for (const QString &name : order) {
        QFile file(dir + name);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray text = file.readAll();
        if (!joined.isEmpty() && !text.isEmpty())
            joined += '\n';
        joined += text;
    }
    return QString::fromUtf8(joined);
}

} // namespace

class tst_NeutralSkin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void isFoundByItsMetadata();
    void loadsAppliesAndUnloads();
};

void tst_NeutralSkin::initTestCase()
{
    // The image collection may still be partial; missing images are not
    // what this test looks at.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QVERIFY2(QFileInfo::exists(pluginFile()), qPrintable(pluginFile()));
}

void tst_NeutralSkin::isFoundByItsMetadata()
{
    const SkinScan scan = scanPluginTree(pluginTree());
    QVERIFY2(!scan.error.isError(), qPrintable(scan.error.errorString()));
    SkinCandidate candidate;
    const SkinError selected = scan.select(QLatin1String(skinKey), &candidate);
    if (selected.code() == SkinError::DebugBuild)
        QSKIP("The project is configured as a debug build, whose plugin the host refuses");
    QVERIFY2(!selected.isError(), qPrintable(selected.errorString()));

    QCOMPARE(candidate.filePath, pluginFile());
    QCOMPARE(candidate.directoryName, QString::fromLatin1(SkinNames::neutral.name));
    QCOMPARE(candidate.className, QString::fromLatin1(SkinNames::neutral.className));
    QCOMPARE(candidate.qtVersion >> 8, QT_VERSION >> 8);
    QVERIFY(!candidate.debugBuild);
    QVERIFY(candidate.metaData.isEmpty());

    QVERIFY(!SkinLoader::isMapped(candidate.filePath));
    QVERIFY(!QFileInfo::exists(StyleSheetSet::skinDirectory()));
}

void tst_NeutralSkin::loadsAppliesAndUnloads()
{
    const QString before = QStringLiteral("QLabel { color: #010203; }");
    qApp->setStyleSheet(before);

    // Twice: the second round shows that the first left nothing behind.
    for (int round = 0; round < 2; ++round) {
        SkinHost host(pluginTree());
        QObject hostObject;
        const SkinError loaded = host.loadSkin(QLatin1String(skinKey), &hostObject);
        if (loaded.code() == SkinError::DebugBuild)
            QSKIP("The project is configured as a debug build, whose plugin the host refuses");
        QVERIFY2(!loaded.isError(), qPrintable(loaded.errorString()));

        const LoadedSkinInfo &info = host.loader().info();
        QCOMPARE(info.keys, QStringList(QLatin1String(skinKey)));
        QVERIFY2(info.resourceRoots.contains(QStringLiteral(":/OxelGUIToolKit")),
                 qPrintable(info.resourceRoots.join(QLatin1Char(' '))));
        for (const QString &root : info.resourceRoots)
            QVERIFY2(root == QLatin1String(":/OxelGUIToolKit") || root == QLatin1String(":/OxelGUIToolkit"),
                     qPrintable(root));

        // The sheets come out of the library byte for byte, in the default order.
        const SkinError applied = host.applyToApplication();
        QVERIFY2(!applied.isError(), qPrintable(applied.errorString()));
        QCOMPARE(qApp->styleSheet(), sourceSheet(StyleSheetSet::defaultOrder()));

        const SkinError unloaded = host.unloadSkin();
        QVERIFY2(!unloaded.isError(), qPrintable(unloaded.errorString()));
        QCOMPARE(qApp->styleSheet(), before);
        QVERIFY(!SkinLoader::isMapped(pluginFile()));
        for (const QString &root : info.resourceRoots)
            QVERIFY2(!QFileInfo::exists(root), qPrintable(root));
        QVERIFY(!QFileInfo::exists(StyleSheetSet::skinDirectory() + QStringLiteral("/Tree.qss")));
    }
    qApp->setStyleSheet(QString());
}

QTEST_MAIN(tst_NeutralSkin)
#include "tst_neutralskin.moc"
