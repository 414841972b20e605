/*
 * Reports errors from m_skin and the leftovers that cleanupTest() lists as QtTest failures; a
 * failure in init() makes QtTest skip the test function it was preparing.
 */
#include "skintestcase.h"

#include <QtTest/QTest>

namespace baseline {

SkinTestCase::SkinTestCase(bool applyDefaultSheets) : m_applyDefaultSheets(applyDefaultSheets) { }

void SkinTestCase::initTestCase()
{
    QString error;
    QVERIFY2(m_skin.load(&error), qPrintable(error));
}

void SkinTestCase::cleanupTestCase()
{
    QString error;
    QVERIFY2(m_skin.unload(&error), qPrintable(error));
}

void SkinTestCase::init()
{
    if (!m_applyDefaultSheets)
        return;
    QString error;
    QVERIFY2(m_skin.apply(QStringList(), &error), qPrintable(error));
}

void SkinTestCase::cleanup()
{
    // Comes before the check, because a failing QVERIFY2 returns at once and would leave the
    // sheets on.
    m_skin.unapply();
    const QStringList left = cleanupTest();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

} // namespace baseline
