// Which rules of two files compete: equal weight, a widget (or sub-control)
// in a state both selectors accept, and a property both set differently.
// Each row is a pair of one-rule sheets, A.qss and B.qss.

#include <competition.h>
#include <sheetchecks.h>
#include <skinfiles.h>
#include <widgetmodel.h>

#include <QtCore/QScopedPointer>
#include <QtTest/QtTest>

using SkinCheck::Competition;
using SkinCheck::SheetText;

namespace {

QByteArray rule(const QByteArray &selector, const QByteArray &declaration)
{
    return selector + " {\n  " + declaration + ";\n}";
}

} // namespace

// Checks the search for competing rules by feeding it small sheets built in memory, then the real
// sheets of a skin. Qt Test runs the private slots in order, calling a slot ending in _data first
// to fill the table for the test of the same name, which then runs once per row. One widget model
// is built before the first test and passed to each search. Small cases go through compete(),
// while tests needing three sheets, limits or files call findCompetitions() themselves.
class tst_Competition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pairs_data();
    void pairs();
    void rulesOfOneFileDoNotCompete();
    void sidesKeepTheirPlaces();
    void repeatedRulesPairAcrossFiles();
    void limitsStopTheSearch_data();
    void limitsStopTheSearch();
    void neutralSkin();

private:
    // Names the sheets A.qss and B.qss and passes them in that order, which decides the side of a
    // competition each one lands on. It dereferences m_model, so it may only run between
    // initTestCase() and cleanupTestCase().
    QList<Competition> compete(const QByteArray &first, const QByteArray &second) const
    {
        QList<SheetText> sheets;
        sheets << SheetText::fromBytes(QStringLiteral("A.qss"), first)
               << SheetText::fromBytes(QStringLiteral("B.qss"), second);
        return SkinCheck::findCompetitions(sheets, *m_model);
    }

    // Owned here and shared by the tests; it is null until initTestCase() has run and again after
    // cleanupTestCase().
    QScopedPointer<SkinCheck::WidgetModel> m_model;
};

void tst_Competition::initTestCase()
{
    m_model.reset(new SkinCheck::WidgetModel);
}

void tst_Competition::cleanupTestCase()
{
    m_model.reset();
}

void tst_Competition::pairs_data()
{
    // The rows below must stream their values in this column order and with these types. A string
    // literal is accepted for a QString column.
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("pairs");           // entries found
    QTest::addColumn<bool>("conflict");       // the first entry sets something differently
    QTest::addColumn<QString>("property");    // first property in conflict
    QTest::addColumn<QString>("sharedClass"); // a class both reach though written differently

    QTest::newRow("same selector, other value")
        << rule("OxelGUIToolkit--CProgressBar::chunk", "background-color: #022688")
        << rule("OxelGUIToolkit--CProgressBar::chunk", "background-color: #A8CAF1") << 1 << true << "background-color"
        << QString();
    // Agreement does not remove a pair. The rules still make one entry, but with no conflict and
    // an empty property.
    QTest::newRow("same selector, same value")
        << rule("QLabel", "color: #333333") << rule("QLabel", "color: #333333") << 1 << false << QString() << QString();
    QTest::newRow("same selector, other properties merge")
        << rule("OxelGUIToolkit--CPushButton", "outline: none")
        << rule("OxelGUIToolkit--CPushButton", "border-radius: 2px") << 1 << false << QString() << QString();
    // The sheets write different property names, yet border also sets the colour of the left edge,
    // so they clash. The expected name is the one the first sheet wrote.
    QTest::newRow("shorthand meets longhand")
        << rule("QLabel", "border: 1px solid #B3B3B3") << rule("QLabel", "border-left-color: #666666") << 1 << true
        << "border" << QString();
    // One state and one property condition each add the same weight to the class name, and a
    // hovered spin box can have the status "1" at the same time, so both rules can apply to it.
    QTest::newRow("condition weighs as much as a state")
        << rule("OxelGUIToolkit--CSpinBox:hover", "border: 1px solid #666666")
        << rule("OxelGUIToolkit--CSpinBox[LineEditStatus=\"1\"]", "border: 1px solid #01ad0d") << 1 << true << "border"
        << QString();
    // A class name in a selector also matches subclasses, so a QPushButton is reached by both
    // rules. Because the selectors are written differently, the entry has to name that shared
    // class; rows with identical selectors expect none.
    QTest::newRow("base class and subclass")
        << rule("QAbstractButton", "color: #333333") << rule("QPushButton", "color: #666666") << 1 << true << "color"
        << "QPushButton";
    QTest::newRow("unmatched but written alike")
        << rule("OxelGUIToolkit--CLineEdit QMenu::item", "color: #333333")
        << rule("OxelGUIToolkit--CLineEdit QMenu::item", "color: #666666") << 1 << true << "color" << QString();
    // The extra state makes the second rule heavier, so weight settles the colour of a hovered
    // label, whatever the order of the files. That is why differing values still give 0.
    QTest::newRow("other weight") << rule("QLabel", "color: #333333") << rule("QLabel:hover", "color: #666666") << 0
                                  << false << QString() << QString();
    // Both selectors have the same form and differ only in the state, so the 0 here cannot come
    // from weight. An indicator is not checked and unchecked at once.
    QTest::newRow("states that exclude each other")
        << rule("QCheckBox::indicator:checked", "background-color: #F5252C")
        << rule("QCheckBox::indicator:unchecked", "background-color: #FFFFFF") << 0 << false << QString() << QString();
    QTest::newRow("a state and its negation")
        << rule("OxelGUIToolkit--CTabBar::tab:selected", "color: #333333")
        << rule("OxelGUIToolkit--CTabBar::tab:!selected", "color: #B3B3B3") << 0 << false << QString() << QString();
    // A property holds one value at a time, so a spin box whose status is "1" cannot also match
    // "2".
    QTest::newRow("other condition value")
        << rule("OxelGUIToolkit--CSpinBox[LineEditStatus=\"1\"]", "border: 1px solid #01ad0d")
        << rule("OxelGUIToolkit--CSpinBox[LineEditStatus=\"2\"]", "border: 1px solid #f5252c") << 0 << false
        << QString() << QString();
    QTest::newRow("other sub-control") << rule("OxelGUIToolkit--CAbstractItemView::item", "height: 32px")
                                       << rule("OxelGUIToolkit--CAbstractItemView::branch", "height: 24px") << 0
                                       << false << QString() << QString();
    // The first rule styles the scroll bar itself and the second its handle, so nothing on screen
    // receives both backgrounds.
    QTest::newRow("widget rule does not reach its sub-control")
        << rule("QScrollBar:vertical", "background-color: #FFFFFF")
        << rule("QScrollBar::handle", "background-color: #000000") << 0 << false << QString() << QString();
    // Each selector has two class names, so the weights are equal, and both end at QLabel. Only
    // the differing ancestors keep the rules apart.
    QTest::newRow("contexts no widget is in at once")
        << rule("OxelGUIToolkit--CSideMenu QLabel", "color: #B3B3B3")
        << rule("OxelGUIToolkit--TipDialog QLabel", "color: #333333") << 0 << false << QString() << QString();
}

void tst_Competition::pairs()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(int, pairs);
    QFETCH(bool, conflict);
    QFETCH(QString, property);
    QFETCH(QString, sharedClass);

    const QList<Competition> found = compete(first, second);
    QCOMPARE(found.size(), pairs);
    // The size check above has already confirmed an empty list, and first() must not be called on
    // one.
    if (pairs == 0)
        return;
    const Competition &competition = found.first();
    QCOMPARE(competition.conflicts(), conflict);
    // value(0) gives an empty string when no property is in conflict, which is what the merging
    // rows expect.
    QCOMPARE(competition.properties.value(0), property);
    if (sharedClass.isEmpty())
        QVERIFY(competition.sharedClasses.isEmpty());
    else
        QVERIFY2(competition.sharedClasses.contains(sharedClass),
                 qPrintable(competition.sharedClasses.join(QLatin1Char(' '))));
}

void tst_Competition::rulesOfOneFileDoNotCompete()
{
    // Within a file the later rule wins whatever the host does.
    const QByteArray both = rule("QLabel", "color: #333333") + "\n" + rule("QLabel", "color: #666666");
    // The two colours differ, so this pair would be a conflict if the rules stood in separate
    // files. The second sheet is empty and adds no rule to pair with.
    QVERIFY(compete(both, QByteArray()).isEmpty());
}

void tst_Competition::sidesKeepTheirPlaces()
{
    const QByteArray first = rule("QLabel", "font-size: 12px") + "\n"
        + rule("OxelGUIToolkit--CBlankPage QLabel#m_pNoDataLabel", "color: #333333");
    const QByteArray second = rule("OxelGUIToolkit--CBlankPage QLabel#m_pNoDataLabel", "color: rgba(0, 0, 0, 0.3)");
    const QList<Competition> found = compete(first, second);
    QCOMPARE(found.size(), 1);
    const Competition &competition = found.first();
    // The weight is 256 for the one object name plus 1 for each of the two class names.
    QCOMPARE(competition.weight, 258);
    QCOMPARE(competition.first.file, QStringLiteral("A.qss"));
    QCOMPARE(competition.first.line, 4);
    // Declarations are expected without the semicolon that rule() writes after them.
    QCOMPARE(competition.first.declarations, QStringList(QStringLiteral("color: #333333")));
    QCOMPARE(competition.second.file, QStringLiteral("B.qss"));
    QCOMPARE(competition.second.line, 1);
    QCOMPARE(competition.second.declarations, QStringList(QStringLiteral("color: rgba(0, 0, 0, 0.3)")));
}

void tst_Competition::repeatedRulesPairAcrossFiles()
{
    // Each occurrence of a rule meets each occurrence in another file, never
    // one in its own: 3 x 2 + 3 x 1 + 2 x 1 pairs of the same selector, and
    // QAbstractButton (a base of QPushButton) meets each QPushButton rule.
    const QByteArray label = rule("QPushButton", "color: #333333") + "\n";
    QList<SheetText> sheets;
    sheets << SheetText::fromBytes(QStringLiteral("A.qss"), label + label + label)
           << SheetText::fromBytes(QStringLiteral("B.qss"), label + label)
           << SheetText::fromBytes(QStringLiteral("C.qss"), label + rule("QAbstractButton", "color: #666666"));
    const QList<Competition> found = SkinCheck::findCompetitions(sheets, *m_model);
    QStringList pairs;
    for (const Competition &competition : found) {
        pairs.append(QStringLiteral("%1:%2 %3:%4")
                         .arg(competition.first.file)
                         .arg(competition.first.line)
                         .arg(competition.second.file)
                         .arg(competition.second.line));
    }
    QCOMPARE(pairs,
             QStringList() << "A.qss:1 B.qss:1"
                           << "A.qss:1 B.qss:4"
                           << "A.qss:4 B.qss:1"
                           << "A.qss:4 B.qss:4"
                           << "A.qss:7 B.qss:1"
                           << "A.qss:7 B.qss:4"
                           << "A.qss:1 C.qss:1"
                           << "A.qss:1 C.qss:4"
                           << "A.qss:4 C.qss:1"
                           << "A.qss:4 C.qss:4"
                           << "A.qss:7 C.qss:1"
                           << "A.qss:7 C.qss:4"
                           << "B.qss:1 C.qss:1"
                           << "B.qss:1 C.qss:4"
                           << "B.qss:4 C.qss:1"
                           << "B.qss:4 C.qss:4");
    int conflicts = 0;
    for (const Competition &competition : found)
        conflicts += competition.conflicts() ? 1 : 0;
    // That is three rules from A.qss and two from B.qss; the other 11 of the 16 pairs set the same
    // colour.
    QCOMPARE(conflicts, 5); // each QPushButton rule against QAbstractButton's other colour
}

void tst_Competition::limitsStopTheSearch_data()
{
    QTest::addColumn<int>("listed");
    QTest::addColumn<qint64>("comparisons");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QString>("why");

    // The casts are needed because the column is declared as qint64 and a plain int would not
    // match its type.
    QTest::newRow("no limit reached") << 100 << qint64(1000) << 16 << QString();
    // The limit holds separately for conflicts and for merging pairs. The sheets give 5 conflicts
    // and 11 merging pairs, so all 5 conflicts stay, the others are cut to 5, and 10 remain.
    QTest::newRow("pairs of one kind") << 5 << qint64(1000) << 10 << "5 are listed";
    // Here both kinds are cut, which leaves 3 + 3 = 6.
    QTest::newRow("pairs of each kind") << 3 << qint64(1000) << 6 << "stopped at 3 pairs of each kind";
    // QAbstractButton checked with itself, QPushButton with itself, then two
    // pairs of QPushButton's rules.
    QTest::newRow("comparisons") << 100 << qint64(4) << 2 << "stopped after 4 comparisons";
}

void tst_Competition::limitsStopTheSearch()
{
    QFETCH(int, listed);
    QFETCH(qint64, comparisons);
    QFETCH(int, pairs);
    QFETCH(QString, why);

    // These are the same three sheets as in repeatedRulesPairAcrossFiles(), so the row without a
    // limit must find the same 16 pairs. Changing the sheets in one place means working out the
    // counts again in both.
    const QByteArray label = rule("QPushButton", "color: #333333") + "\n";
    QList<SheetText> sheets;
    sheets << SheetText::fromBytes(QStringLiteral("A.qss"), label + label + label)
           << SheetText::fromBytes(QStringLiteral("B.qss"), label + label)
           << SheetText::fromBytes(QStringLiteral("C.qss"), label + rule("QAbstractButton", "color: #666666"));
    SkinCheck::CompetitionLimits limits;
    limits.listed = listed;
    limits.comparisons = comparisons;
    // Starting with some text shows that a complete search clears the string, not merely that it
    // leaves it alone.
    QString incomplete = QStringLiteral("untouched");
    const QList<Competition> found = SkinCheck::findCompetitions(sheets, *m_model, limits, &incomplete);
    QCOMPARE(found.size(), pairs);
    if (why.isEmpty())
        QVERIFY2(incomplete.isEmpty(), qPrintable(incomplete));
    else
        QVERIFY2(incomplete.contains(why), qPrintable(incomplete));
}

void tst_Competition::neutralSkin()
{
    // The skin's own sheets: the pairs the reviewed skin has, found again.
    QList<SheetText> sheets;
    for (const QString &path : SkinCheck::SkinFiles::fromDirectory(QStringLiteral(SKIN_RESOURCES_DIR)).sheets())
        sheets.append(SheetText::read(path));
    // Checked before the search, so that a sheet added or missing shows up here and not as a
    // puzzling change in the pair counts.
    QCOMPARE(sheets.size(), 21);
    QString incomplete;
    const QList<Competition> found = SkinCheck::findCompetitions(sheets, *m_model, SkinCheck::CompetitionLimits(),
                                                                 &incomplete);
    // The totals below mean something only if no limit cut the search short.
    QVERIFY(incomplete.isEmpty());
    QStringList merging;
    int conflicts = 0;
    for (const Competition &competition : found) {
        if (competition.conflicts())
            ++conflicts;
        else
            merging.append(competition.first.file + QLatin1Char(' ') + competition.first.selector);
    }
    // These totals describe the sheets as they stand: 29 pairs, 27 of them in conflict. An edit to
    // a sheet that adds or settles a competition changes them, and the numbers must then be
    // updated with it.
    QCOMPARE(conflicts, 27);
    QCOMPARE(merging.size(), 2);
}

// Supplies main() and runs the class. The .moc include after it is needed because a class with
// Q_OBJECT is defined in a .cpp file, and without its generated code the test would not link.
QTEST_MAIN(tst_Competition)
#include "tst_competition.moc"
