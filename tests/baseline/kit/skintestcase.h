#ifndef BASELINE_SKINTESTCASE_H
#define BASELINE_SKINTESTCASE_H

// The fixture of every rendered check: the neutral skin loaded once for the
// executable, its sheets in the host's default order applied before each
// test function (unless the test applies its own), taken off after it, and
// every widget the test made gone by then.

#include "renderkit.h"

#include <QtCore/QObject>

namespace baseline {

class SkinTestCase : public QObject
{
    Q_OBJECT

public:
    // `applyDefaultSheets` false: each test function applies the order it
    // draws with itself.
    explicit SkinTestCase(bool applyDefaultSheets = true);

protected Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

protected:
    Skin m_skin;

private:
    const bool m_applyDefaultSheets;
};

} // namespace baseline

#endif
