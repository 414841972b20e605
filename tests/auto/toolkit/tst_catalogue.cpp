// The catalogue through which the gallery, the skin checker and the
// benchmarks reach the stand-ins.

#include <OxelGUIToolkit/calendar.h>
#include <OxelGUIToolkit/catalogue.h>
#include <OxelGUIToolkit/clock.h>
#include <OxelGUIToolkit/comboboxes.h>
#include <OxelGUIToolkit/timeslider.h>

#include <QtTest>
#include <QtWidgets>

// Checks the widget catalogue as a table and as a factory. One group of slots looks at the entries
// themselves: order of families, distinct keys, lookup by class and variant. Another creates
// widgets from them and examines parent, class, size and sample content. The last slot constructs
// toolkit widgets directly while the toolkit's clock is held. Nothing is shared between slots
// except that clock, which its test releases again.
class tst_Catalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entries_data();
    void entries();
    void familiesAreContiguousAndInOrder();
    void entriesAreDistinct();
    void findsEntriesAndVariants();
    void menuBarMenusHaveEntries();
    void entriesShowTheirContent_data();
    void entriesShowTheirContent();
    void widgetsStartFromTheHeldClock();
};

// The column carries an index instead of the entry, so the test fetches the entry from the
// catalogue again. Family, class and variant together name the row.
void tst_Catalogue::entries_data()
{
    QTest::addColumn<int>("index");
    const QVector<WidgetEntry> &catalogue = widgetCatalogue();
    for (int i = 0; i < catalogue.size(); ++i) {
        const WidgetEntry &entry = catalogue.at(i);
        QTest::newRow(qPrintable(
            QStringLiteral("%1 %2 %3")
                .arg(QLatin1String(entry.family), QLatin1String(entry.className), QLatin1String(entry.variant))))
            << i;
    }
}

void tst_Catalogue::entries()
{
    // Each entry builds its class, inside the given parent, as a child
    // widget: dialogs and menus too, so a gallery can lay them out.
    QFETCH(int, index);
    const WidgetEntry &entry = widgetCatalogue().at(index);
    QVERIFY(widgetFamilies().contains(QLatin1String(entry.family)));
    QWidget parent;
    QWidget *widget = entry.create(&parent);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), &parent);
    // The catalogue gives the class name without its namespace, while the meta-object reports it
    // in full.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()),
             QStringLiteral("OxelGUIToolkit::") + QLatin1String(entry.className));
    QVERIFY2(!widget->isWindow(), "catalogue widgets are embedded, not top-level windows");
    parent.show();
    QVERIFY(widget->isVisible());
    // A size hint may be invalid, with -1 for both sides; taking the larger of it and the minimum
    // size covers widgets that set only a minimum. 16 by 8 would just pass, 15 by 15 would not.
    const QSize size = widget->sizeHint().expandedTo(widget->minimumSize());
    QVERIFY2(qMax(size.width(), size.height()) >= 16 && qMin(size.width(), size.height()) >= 8,
             "the widget would show as a speck");
}

void tst_Catalogue::familiesAreContiguousAndInOrder()
{
    // A gallery shows the families one after another in catalogue order.
    const QStringList families = widgetFamilies();
    QCOMPARE(families.size(), 15);
    QStringList order;
    for (const WidgetEntry &entry : widgetCatalogue()) {
        const QString family = QLatin1String(entry.family);
        // A name is added only where the family changes, so meeting an earlier family again means
        // that its entries are split: A, A, B, A fails at the last one.
        if (order.isEmpty() || order.last() != family) {
            QVERIFY2(!order.contains(family), qPrintable(family + QStringLiteral(" is split")));
            order.append(family);
        }
    }
    QCOMPARE(order, families);
    for (const QString &family : families) {
        // Asking for one family must not bring in entries of another.
        for (const WidgetEntry &entry : widgetEntries(family))
            QCOMPARE(QLatin1String(entry.family), family);
    }
}

void tst_Catalogue::entriesAreDistinct()
{
    QSet<QString> keys;
    for (const WidgetEntry &entry : widgetCatalogue()) {
        // A class may appear several times as long as the variants differ, so both go into the
        // key.
        const QString key = QLatin1String(entry.className) + QLatin1Char('/') + QLatin1String(entry.variant);
        QVERIFY2(!keys.contains(key), qPrintable(key + QStringLiteral(" listed twice")));
        keys.insert(key);
    }
}

void tst_Catalogue::findsEntriesAndVariants()
{
    const WidgetEntry *plain = findWidgetEntry(QStringLiteral("CMultiChartView"));
    const WidgetEntry *simplified = findWidgetEntry(QStringLiteral("CMultiChartView"),
                                                    QStringLiteral("SimplifyMultiChartView"));
    // Without a variant, the lookup has to find an entry of its own and not the simplified one;
    // the object names below confirm which is which.
    QVERIFY(plain && simplified && plain != simplified);
    QWidget parent;
    QCOMPARE(plain->create(&parent)->objectName(), QStringLiteral("MultiChartView"));
    QCOMPARE(simplified->create(&parent)->objectName(), QStringLiteral("SimplifyMultiChartView"));
    QVERIFY(!findWidgetEntry(QStringLiteral("CNoSuchWidget")));
    // A known class with an unknown variant gives null, with no falling back to the plain entry.
    QVERIFY(!findWidgetEntry(QStringLiteral("CMultiChartView"), QStringLiteral("NoSuchVariant")));
}

void tst_Catalogue::menuBarMenusHaveEntries()
{
    QWidget parent;
    // The cast gives null if the entry creates something other than a menu bar, which the next
    // check reports.
    auto *bar = qobject_cast<QMenuBar *>(findWidgetEntry(QStringLiteral("CMenuBar"))->create(&parent));
    QVERIFY(bar);
    QVERIFY(!bar->actions().isEmpty());
    for (QAction *title : bar->actions()) {
        QMenu *menu = title->menu();
        QVERIFY2(menu, qPrintable(title->text()));
        int entries = 0;
        // The condition covers both tests: separators and entries without text add 0, the rest add
        // 1.
        for (QAction *entry : menu->actions())
            entries += entry->isSeparator() || entry->text().isEmpty() ? 0 : 1;
        QVERIFY2(entries > 0, qPrintable(title->text() + QStringLiteral(" is empty")));
    }
}

void tst_Catalogue::entriesShowTheirContent_data()
{
    QTest::addColumn<QString>("className");
    for (const char *name : {"CTabWidget", "CToolBox", "CProgressBar", "CHeaderView"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_Catalogue::entriesShowTheirContent()
{
    // Laid out at the size they ask for, these show their sample content:
    // room for a page under the tabs or titles, every tab and section
    // title whole, a bar of some length.
    QFETCH(QString, className);
    QWidget parent;
    QWidget *widget = findWidgetEntry(className)->create(&parent);
    // The layout item gives the size a layout would assign, which takes the minimum size and size
    // policy into account besides the hint.
    QWidgetItem item(widget);
    widget->resize(item.sizeHint());
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY2(widget->width() >= 200, qPrintable(QString::number(widget->width())));
    if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        // The tab bar's hint is the width needed by all tabs; if it were wider than the widget,
        // tabs would be cut or scrolled.
        QVERIFY(tabs->tabBar()->sizeHint().width() <= tabs->width());
        QVERIFY(tabs->currentWidget()->height() >= 100);
    } else if (auto *box = qobject_cast<QToolBox *>(widget)) {
        QVERIFY(box->currentWidget()->height() >= 100);
    } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
        QVERIFY(header->count() > 0);
        // The length is the sum of the section sizes, so this means that the last section ends
        // inside the header.
        QVERIFY(header->length() <= header->width());
        for (int section = 0; section < header->count(); ++section)
            QVERIFY(header->sectionSize(section) >= header->sectionSizeHint(section));
    }
}

void tst_Catalogue::widgetsStartFromTheHeldClock()
{
    // Two drawings of the same widgets agree only if every widget that shows
    // the time takes it from the toolkit's clock.
    const QDateTime moment(QDate(2024, 5, 21), QTime(10, 15));
    // The clock must be held before the widgets are constructed, since they take their starting
    // time there.
    OxelGUIToolkit::holdClock(moment);
    OxelGUIToolkit::CDateTimeEdit dateTimeEdit;
    OxelGUIToolkit::CDateEdit dateEdit;
    OxelGUIToolkit::CCalendarTimeWidget calendarTime;
    OxelGUIToolkit::CSingleChartView singleChart;
    OxelGUIToolkit::CMultiChartView multiChart;
    // An invalid time releases the clock. This comes before the comparisons because a failing
    // QCOMPARE leaves the function at once and would keep the clock held for later tests.
    OxelGUIToolkit::holdClock(QDateTime());

    QCOMPARE(dateTimeEdit.dateTime(), moment);
    QCOMPARE(dateEdit.date(), moment.date());
    QCOMPARE(calendarTime.dateTime(), moment);
    QCOMPARE(singleChart.currentTime(), moment);
    QCOMPARE(multiChart.currentTime(), moment);

    // Released, the clock runs again.
    const OxelGUIToolkit::CDateEdit later;
    // One day of difference is allowed, as midnight may pass between constructing the widget and
    // reading the date.
    QVERIFY(qAbs(later.date().daysTo(QDate::currentDate())) <= 1);
}

QTEST_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"
