/*
 * Loads the skin plugin before the test functions and unloads it afterwards, checking that the
 * image collection appears only through that load.
 */
#include "collectiontest.h"

#include <QFileInfo>
#include <QTest>

namespace artworktest {

void CollectionTest::initTestCase()
{
    QVERIFY2(!QFileInfo::exists(root), "the image collection resolves before the plugin is loaded");
    QVERIFY2(m_plugin.load(), qPrintable(m_plugin.errorString()));
    QVERIFY2(QFileInfo(root).isDir(), "loading the plugin registers no image collection");
}

void CollectionTest::cleanupTestCase()
{
    m_plugin.unload();
}

} // namespace artworktest
