// The plugin object and its instance holder, reached through the exported
// entry point as Qt's plugin loader reaches them.

#include "skinnames.h"
#include "ISkinPlugin.h"
#include "pluginprobe.h"

#include <QtCore/QLibrary>
#include <QtCore/QPointer>
#include <QtTest/QtTest>

namespace {

// Checks, one behaviour per test, the QObject that the plugin library hands out. init() loads the
// library afresh and resolves qt_plugin_instance into m_instance, and the tests get their object
// through instance(). The caller owns that object and has to delete it while the library is still
// mapped, because its destructor is code in the library; cleanup() then unloads and checks that
// the mapping is gone. Nothing is carried from one test to the next, so they may run in any order.
typedef QObject *(*InstanceFunction)();

// Namespace and class as moc records them: the skin key doubles as the namespace, so a change of
// either part in SkinNames moves this expectation too.
const QByteArray className = QByteArray(SkinNames::neutral.key) + "::" + SkinNames::neutral.className;

} // namespace

class tst_PluginObject : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void holderReturnsTheLivingObject();
    void holderCreatesANewObjectAfterDeletion();
    void unloadLeavesTheObjectAlone();
    void metaObjectIdentity();
    void castIdentities_data();
    void castIdentities();
    void qobjectCastReachesTheInterface();
    void keysIsOneFreshList();
    void loadSkinAlwaysAccepts();
    void deletingThroughTheInterfaceDestroysOnce();

private:
    QObject *instance() { return m_instance(); }

    QLibrary *m_library = nullptr;
    InstanceFunction m_instance = nullptr;
};

void tst_PluginObject::init()
{
    m_library = new QLibrary(PluginProbe::pluginFile());
    QVERIFY2(m_library->load(), qPrintable(m_library->errorString()));
    QVERIFY(PluginProbe::isMapped(PluginProbe::pluginFile()));
    // The address belongs to the mapped image and is stale after an unload; a test that reloads
    // has to resolve it again.
    m_instance = reinterpret_cast<InstanceFunction>(m_library->resolve("qt_plugin_instance"));
    QVERIFY(m_instance);
}

void tst_PluginObject::cleanup()
{
    // Returns false if the library is not loaded or another QLibrary still holds it, so a test
    // that unloads by itself has to load again before it ends.
    QVERIFY(m_library->unload());
    delete m_library;
    m_library = nullptr;
    QVERIFY(!PluginProbe::isMapped(PluginProbe::pluginFile()));
}

void tst_PluginObject::holderReturnsTheLivingObject()
{
    QObject *first = instance();
    QVERIFY(first);
    QCOMPARE(first->parent(), static_cast<QObject *>(nullptr));
    QCOMPARE(instance(), first);
    QCOMPARE(instance(), first);
    delete first;
}

void tst_PluginObject::holderCreatesANewObjectAfterDeletion()
{
    QPointer<QObject> first = instance();
    delete first.data();
    QVERIFY(first.isNull());

    // The new address is not compared with the old one, since the allocator may hand the freed
    // block out again.
    QPointer<QObject> second = instance();
    QVERIFY(second);
    QCOMPARE(instance(), second.data());
    delete second.data();
}

void tst_PluginObject::unloadLeavesTheObjectAlone()
{
    // The host owns the object; unloading must not delete it. Qt's weak
    // reference lives in Qt Core, so it still tells whether the object was
    // destroyed after the library is gone. The object cannot be deleted once
    // its code is unmapped, so this test leaks it on purpose.
    QPointer<QObject> object = instance();
    bool destroyed = false;
    // No context object: the connection must not outlive the test's frame
    // through anything but the leaked object itself.
    QObject::connect(object.data(), &QObject::destroyed, [&destroyed] { destroyed = true; });

    QVERIFY(m_library->unload());
    QVERIFY(!PluginProbe::isMapped(PluginProbe::pluginFile()));
    QVERIFY(!destroyed);
    QVERIFY(!object.isNull());

    // A fresh load starts with an empty holder and makes a new object.
    QVERIFY(m_library->load());
    QVERIFY(PluginProbe::isMapped(PluginProbe::pluginFile()));
    m_instance = reinterpret_cast<InstanceFunction>(m_library->resolve("qt_plugin_instance"));
    QObject *fresh = instance();
    QVERIFY(fresh);
    delete fresh;
}

void tst_PluginObject::metaObjectIdentity()
{
    QObject *object = instance();
    const QMetaObject *meta = object->metaObject();
    QCOMPARE(QByteArray(meta->className()), className);
    QCOMPARE(meta->superClass(), &QObject::staticMetaObject);
    // Method and property counts include inherited ones, so equality with QObject's own means that
    // the class adds none.
    QCOMPARE(meta->methodCount(), QObject::staticMetaObject.methodCount());
    QCOMPARE(meta->propertyCount(), QObject::staticMetaObject.propertyCount());
    QCOMPARE(meta->classInfoCount(), 0);
    QCOMPARE(meta->enumeratorCount(), 0);
    QCOMPARE(meta->constructorCount(), 0);
    delete object;
}

void tst_PluginObject::castIdentities_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("class name") << className << "object";
    QTest::newRow("interface class") << QByteArray("clientframework::ISkinPlugin") << "interface";
    QTest::newRow("interface id") << QByteArray("com.ISkinPlugin/1.1") << "interface";
    QTest::newRow("factory interface id") << QByteArray("org.qt-project.Qt.QFactoryInterface") << "interface";
    QTest::newRow("QObject") << QByteArray("QObject") << "object";
    // These near misses have to give null: names are matched whole and with case, so 1.2 or the
    // bare prefix 1 is not taken for 1.1.
    QTest::newRow("interface id, other case") << QByteArray("com.iskinplugin/1.1") << "null";
    QTest::newRow("interface id, other version") << QByteArray("com.ISkinPlugin/1.2") << "null";
    QTest::newRow("interface id, prefix") << QByteArray("com.ISkinPlugin/1") << "null";
    QTest::newRow("class name without namespace") << QByteArray(SkinNames::neutral.className) << "null";
    QTest::newRow("skin key") << QByteArray(SkinNames::neutral.key) << "null";
    QTest::newRow("empty") << QByteArray("") << "null";
}

void tst_PluginObject::castIdentities()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, expected);

    QObject *object = instance();
    // qt_metacast already returns the address of the interface part as void *; the casts give it a
    // type and take it away again without moving it.
    void *interfacePart = static_cast<clientframework::ISkinPlugin *>(
        reinterpret_cast<clientframework::ISkinPlugin *>(object->qt_metacast("com.ISkinPlugin/1.1")));
    QVERIFY(interfacePart);
    // The interface base lies at an offset within the object. Were both addresses equal, the rows
    // expecting object and interface could not be told apart.
    QVERIFY(interfacePart != static_cast<void *>(object));

    // For the empty row constData() points at a terminator and is not null; the null name is tried
    // in qobjectCastReachesTheInterface().
    void *result = object->qt_metacast(name.constData());
    if (expected == QLatin1String("object"))
        QCOMPARE(result, static_cast<void *>(object));
    else if (expected == QLatin1String("interface"))
        QCOMPARE(result, interfacePart);
    else
        QCOMPARE(result, static_cast<void *>(nullptr));
    delete object;
}

void tst_PluginObject::qobjectCastReachesTheInterface()
{
    QObject *object = instance();
    QCOMPARE(object->qt_metacast(nullptr), static_cast<void *>(nullptr));

    // For an interface, qobject_cast asks qt_metacast for the declared id, so the id compiled into
    // the test must match the one in the plugin.
    clientframework::ISkinPlugin *skin = qobject_cast<clientframework::ISkinPlugin *>(object);
    QVERIFY(skin);
    QVERIFY(static_cast<void *>(skin) != static_cast<void *>(object));
    QCOMPARE(static_cast<void *>(skin), object->qt_metacast("clientframework::ISkinPlugin"));

    QFactoryInterface *factory = qobject_cast<QFactoryInterface *>(object);
    QCOMPARE(static_cast<void *>(factory), static_cast<void *>(skin));
    delete object;
}

void tst_PluginObject::keysIsOneFreshList()
{
    QObject *object = instance();
    clientframework::ISkinPlugin *skin = qobject_cast<clientframework::ISkinPlugin *>(object);
    const QStringList first = skin->keys();
    const QStringList second = skin->keys();
    QCOMPARE(first, QStringList(QString::fromLatin1(SkinNames::neutral.key)));
    QCOMPARE(first.constFirst().size(), int(qstrlen(SkinNames::neutral.key)));
    QCOMPARE(second, first);
    // Each call builds its own list.
    QVERIFY(first.constBegin() != second.constBegin());
    delete object;
}

void tst_PluginObject::loadSkinAlwaysAccepts()
{
    QObject *object = instance();
    clientframework::ISkinPlugin *skin = qobject_cast<clientframework::ISkinPlugin *>(object);
    QObject host;
    for (int i = 0; i < 3; ++i) {
        // Null, a foreign object and the plugin itself are all accepted, and repeating the round
        // shows that an earlier call does not change the answer.
        QVERIFY(skin->loadSkin(nullptr));
        QVERIFY(skin->loadSkin(&host));
        QVERIFY(skin->loadSkin(object));
    }
    QCOMPARE(instance(), object);
    delete object;
}

void tst_PluginObject::deletingThroughTheInterfaceDestroysOnce()
{
    QObject *object = instance();
    int destroyedCount = 0;
    connect(object, &QObject::destroyed, this, [&destroyedCount] { ++destroyedCount; });
    // The pointer is offset from the start of the object, so this relies on a virtual destructor
    // in the interface to reach the full object.
    delete qobject_cast<clientframework::ISkinPlugin *>(object);
    QCOMPARE(destroyedCount, 1);
}

QTEST_GUILESS_MAIN(tst_PluginObject)
#include "tst_pluginobject.moc"
