// Texts the stand-ins make themselves, in each language the gallery shows:
// the forms a client in that language uses, and the same form wherever one
// thing is named twice.

#include <OxelGUIToolkit/calendar.h>
#include <OxelGUIToolkit/schedule.h>

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QtTest/QtTest>

using namespace OxelGUIToolkit;

class tst_Captions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row, failed ones included, so a language set in one row does not reach
    // the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void calendarCaptions_data();
    void calendarCaptions();
    void scheduleNamesADayAsItsButtonDoes_data();
    void scheduleNamesADayAsItsButtonDoes();
};

void tst_Captions::calendarCaptions_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    // The expected texts are written out instead of being asked of QLocale, which would give the
    // long month name in the Chinese row.
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QStringLiteral("2027")
                             << QStringLiteral("January");
    // Not Qt's long month name, 一月: the months read as the choices do.
    QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China) << QStringLiteral("2027\u5E74")
                             << QStringLiteral("1\u6708");
}

void tst_Captions::calendarCaptions()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, year);
    QFETCH(QString, month);
    // Set before the calendar is made, so that its constructor already sees this language.
    QLocale::setDefault(locale);
    CCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2027, 1, 4));
    // Both labels are looked up first, because the comparisons below use the pointers without a
    // check.
    for (const char *name : {"m_pYearLabel", "m_pMonthLabel"})
        QVERIFY2(calendar.findChild<QLabel *>(QLatin1String(name)), name);
    QCOMPARE(calendar.findChild<QLabel *>(QStringLiteral("m_pYearLabel"))->text(), year);
    QCOMPARE(calendar.findChild<QLabel *>(QStringLiteral("m_pMonthLabel"))->text(), month);
}

void tst_Captions::scheduleNamesADayAsItsButtonDoes_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China);
}

void tst_Captions::scheduleNamesADayAsItsButtonDoes()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    ScheduleFrame schedule;
    // The schedule counts days from 0 for Monday, QLocale::dayName() from 1, so day 2 here is day
    // 3 there: Wednesday.
    schedule.setSelectedDay(2);
    const QList<QPushButton *> days = schedule.findChildren<QPushButton *>();
    QString name;
    for (QPushButton *button : days)
        if (button->text() == locale.dayName(3, QLocale::ShortFormat))
            name = button->text();
    QVERIFY2(!name.isEmpty(), "no day button names Wednesday");
    const QFrame *frame = schedule.findChild<QFrame *>(QStringLiteral("ShowTimeFrame"));
    QVERIFY(frame);
    const QLabel *caption = frame->findChild<QLabel *>();
    QVERIFY(caption);
    // The blank after the name demands the whole word: with "Wed" on the button, a caption
    // starting with "Wednesday" fails.
    QVERIFY2(caption->text().startsWith(name + QLatin1Char(' ')), qPrintable(caption->text()));
}

QTEST_MAIN(tst_Captions)
#include "tst_captions.moc"
