// The fixture of the image tests: the built skin plugin loaded once for the
// test functions of an executable. The collection must not resolve before
// the plugin registers it, so that nothing else can stand in for it.
#ifndef ARTWORK_TEST_COLLECTIONTEST_H
#define ARTWORK_TEST_COLLECTIONTEST_H

#include "imagecollection.h"

#include <QObject>

namespace artworktest {

class CollectionTest : public QObject
{
    Q_OBJECT
protected Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

private:
    SkinPlugin m_plugin;
};

} // namespace artworktest

#endif
