// The checker's knowledge of Qt's style sheet engine: its word lists agree
// with Qt's reference documentation, and its reading of selectors (weight,
// sub-control, states) agrees with what the engine itself decides.

#include <selector.h>
#include <vocabulary.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtTest/QtTest>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>

namespace Vocabulary = SkinCheck::Vocabulary;

namespace {

// The words of one section of Qt's reference page, taken from the first cell
// of each table row.
QSet<QString> referenceWords(const QString &html, const QString &section, const QString &nextSection,
                             const QString &cellPattern)
{
    // The slice runs from this section's anchor to the next one's. The second search begins at
    // start, so an earlier occurrence of the next anchor cannot end the slice before it begins.
    const int start = html.indexOf(QStringLiteral("id=\"%1\"").arg(section));
    const int end = html.indexOf(QStringLiteral("id=\"%1\"").arg(nextSection), start);
    const QString part = html.mid(start, end - start);
    QSet<QString> words;
    // The word must be the first capturing group of cellPattern, because captured(1) is what gets
    // collected. Other groups in the pattern have to be non-capturing, as (?:odd|even) is.
    QRegularExpressionMatchIterator it = QRegularExpression(cellPattern).globalMatch(part);
    while (it.hasNext())
        words.insert(it.next().captured(1));
    return words;
}

// Going through a set drops order and duplicates, so a word listed twice in the vocabulary does
// not count as a disagreement with the reference.
QSet<QString> setOf(const QStringList &list)
{
    QSet<QString> set;
    for (const QString &item : list)
        set.insert(item);
    return set;
}

// Works in one direction: the words of a that b lacks. With a = {x, y, z} and b = {y} the result
// is "x z". Callers that want both directions call it twice with the arguments swapped.
QString difference(const QSet<QString> &a, const QSet<QString> &b)
{
    QStringList missing;
    for (const QString &word : a) {
        if (!b.contains(word))
            missing.append(word);
    }
    // QSet iterates in no fixed order; sorting keeps the failure message the same from run to run.
    missing.sort();
    return missing.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs each slot ending in _data first and then calls the slot of the same name without
// the suffix once per row, so the columns declared in one must match the QFETCH names and types in
// the other.
class tst_EngineWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsMatchQtsReference();
    void selectorReading_data();
    void selectorReading();
    void unreadableSelectors_data();
    void unreadableSelectors();
    void weightDecidesAsTheEngineDoes_data();
    void weightDecidesAsTheEngineDoes();
    void statesThatExcludeEachOther_data();
    void statesThatExcludeEachOther();
    void propertiesThatMeet_data();
    void propertiesThatMeet();
};

void tst_EngineWords::listsMatchQtsReference()
{
    // The path is a macro supplied by the build and must expand to a string literal. A page that
    // cannot be opened skips the test instead of failing it, since the documentation is an
    // optional package.
    QFile file(QStringLiteral(QT_REFERENCE_HTML));
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("Qt's style sheet reference is not installed (qtbase5-doc-html)");
    const QString html = QString::fromUtf8(file.readAll());
    // Matches the start of a table row up to the opening of its first cell. Each pattern below
    // appends the markup expected directly after it, so words that appear in later cells of the
    // row are not picked up.
    const QString row = QStringLiteral("<tr valign=\"top\" class=\"(?:odd|even)\"><td >");

    const QSet<QString> states = referenceWords(html, QStringLiteral("list-of-pseudo-states"),
                                                QStringLiteral("list-of-sub-controls"),
                                                row + QStringLiteral("<code>:([a-z-]+)</code>"));
    const QSet<QString> subControls = referenceWords(html, QStringLiteral("list-of-sub-controls"),
                                                     QStringLiteral("footer"),
                                                     row + QStringLiteral("<code>::([a-z-]+)</code>"));
    // Some property names are set in bold or followed by an asterisk in the page. Both are matched
    // outside the capturing group, so "name*" is collected as "name".
    const QSet<QString> properties = referenceWords(html, QStringLiteral("list-of-properties"),
                                                    QStringLiteral("list-of-icons"),
                                                    row + QStringLiteral("(?:<b>)?<code>([a-z-]+)\\*?</code>"));
    // The lower bounds catch a page whose markup has changed. Without them the one-way property
    // check at the end would pass on an empty set, because an empty set has no unknown words.
    QVERIFY2(states.size() > 40 && subControls.size() > 30 && properties.size() > 70,
             "the reference page no longer reads as expected");

    // States and sub-controls must be equal as sets, so the message gives both differences: a word
    // missing from the vocabulary and a word the reference does not have fail alike.
    QVERIFY2(setOf(Vocabulary::pseudoStates()) == states,
             qPrintable(QStringLiteral("only in the reference: %1; only here: %2")
                            .arg(difference(states, setOf(Vocabulary::pseudoStates())),
                                 difference(setOf(Vocabulary::pseudoStates()), states))));
    QVERIFY2(setOf(Vocabulary::subControls()) == subControls,
             qPrintable(QStringLiteral("only in the reference: %1; only here: %2")
                            .arg(difference(subControls, setOf(Vocabulary::subControls())),
                                 difference(setOf(Vocabulary::subControls()), subControls))));
    // Properties are compared in one direction: the vocabulary has to know each property of the
    // reference but may hold further ones.
    const QString unknown = difference(properties, setOf(Vocabulary::properties()));
    QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("reference properties not known here: ") + unknown));
}

void tst_EngineWords::selectorReading_data()
{
    // The expected weights add up as 256 for an object name, 16 for a state, a condition or a
    // sub-control, and 1 for a class, over all parts of the selector. So "QLabel:hover" is 16 + 1
    // = 17. The other columns describe the last part alone.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("subControl");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QString>("className");

    // A sheet writes a namespace separator as "--"; the class name comes back with "::", the form
    // C++ uses.
    QTest::newRow("toolkit class") << "OxelGUIToolkit--CPushButton" << 1 << QString() << QStringList()
                                   << "OxelGUIToolkit::CPushButton";
    QTest::newRow("state") << "QLabel:hover" << 17 << QString() << QStringList(QStringLiteral("hover")) << "QLabel";
    // The first "::" name is the sub-control and the second is a state. The weight is 1 for the
    // class plus 16 each for indicator, checked and disabled, which makes 49.
    QTest::newRow("doubled colon before a state reads as the state")
        << "QRadioButton::indicator::checked:disabled" << 49 << "indicator"
        << (QStringList() << QStringLiteral("checked") << QStringLiteral("disabled")) << "QRadioButton";
    // A negated state keeps its "!" in the list and weighs as much as a plain one. The condition
    // adds weight but is not listed as a state: 1 + 4 * 16 = 65.
    QTest::newRow("condition after the states")
        << "OxelGUIToolkit--CTabBar::tab:hover:!selected[shape=\"0\"]" << 65 << "tab"
        << (QStringList() << QStringLiteral("hover") << QStringLiteral("!selected")) << "OxelGUIToolkit::CTabBar";
    // Two object names, two classes and one state give 512 + 2 + 16 = 530. The context adds to the
    // weight, while the class and the state reported are those of the button.
    QTest::newRow("context and object name")
        << "OxelGUIToolkit--CMultiChartView#MultiChartView OxelGUIToolkit--CToolButton#ZoomInBtn:pressed" << 530
        << QString() << QStringList(QStringLiteral("pressed")) << "OxelGUIToolkit::CToolButton";
    // Without a class in the last part the class name is empty, unlike "*", which is reported as
    // itself in the last row. The weight is 1 + 256 + 16 = 273.
    QTest::newRow("object name without class")
        << "OxelGUIToolkit--CHeaderShowWidget #m_pTreeView::item" << 273 << "item" << QStringList() << QString();
    QTest::newRow("child combinator") << "QFrame > QLabel" << 2 << QString() << QStringList() << "QLabel";
    QTest::newRow("universal") << "*" << 0 << QString() << QStringList() << "*";
}

void tst_EngineWords::selectorReading()
{
    QFETCH(QString, text);
    QFETCH(int, weight);
    QFETCH(QString, subControl);
    QFETCH(QStringList, states);
    QFETCH(QString, className);

    // Validity is checked first, since QVERIFY2 leaves the function on failure and the remaining
    // comparisons make sense for a readable selector alone.
    const SheetKit::Selector selector = SheetKit::parseSelector(text);
    QVERIFY2(selector.isValid(), qPrintable(selector.error));
    QCOMPARE(selector.weight(), weight);
    QCOMPARE(selector.target().subControl(), subControl);
    QCOMPARE(selector.target().stateNames(), states);
    QCOMPARE(selector.target().className(), className);
}

void tst_EngineWords::unreadableSelectors_data()
{
    // Each row breaks off or goes astray at a different point: a marker without its name, an open
    // bracket, a condition lacking its value, a combinator with nothing after it or one that is
    // not accepted.
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("hash without name") << "QLabel#";
    QTest::newRow("colon without name") << "QLabel:";
    QTest::newRow("condition not closed") << "QLabel[LineEditStatus=\"1\"";
    QTest::newRow("condition without value") << "QLabel[LineEditStatus=]";
    QTest::newRow("sibling combinator") << "QLabel + QPushButton";
    QTest::newRow("dangling combinator") << "QFrame >";
    QTest::newRow("stray character") << "QLabel%";
}

void tst_EngineWords::unreadableSelectors()
{
    QFETCH(QString, text);
    const SheetKit::Selector selector = SheetKit::parseSelector(text);
    // Being invalid is not enough: there must also be an error text, which is what
    // selectorReading() prints when a selector it needs cannot be read.
    QVERIFY(!selector.isValid());
    QVERIFY(!selector.error.isEmpty());
}

void tst_EngineWords::weightDecidesAsTheEngineDoes_data()
{
    // Pairs that all match the button below; the engine shows the heavier
    // one's colour, or the later one's when they weigh the same. The palette
    // is worked out for the enabled state, so that is the state used.
    QTest::addColumn<QString>("earlier");
    // A row shows something when the weights and the order of the rules point to different
    // winners, or when the weights tie. "QPushButton" against "QAbstractButton" is 1 to 1, so the
    // later colour is expected.
    QTest::addColumn<QString>("later");
    QTest::newRow("class, class") << "QPushButton"
                                  << "QAbstractButton";
    QTest::newRow("object name beats class and context") << "QPushButton#okBtn"
                                                         << "QFrame QWidget QPushButton";
    QTest::newRow("state beats context") << "QPushButton:enabled"
                                         << "QFrame QPushButton";
    // Fifteen frames and the button weigh 16, one less than the 17 of a class with a state, so the
    // earlier rule wins. This shows that sixteen classes do not carry over into the weight of a
    // state.
    QTest::newRow("sixteen classes do not reach a state")
        << "QPushButton:enabled"
        << "QFrame QFrame QFrame QFrame QFrame QFrame QFrame QFrame QFrame QFrame QFrame QFrame QFrame QFrame QFrame "
           "QPushButton";
    // This row and the next swap the same two selectors. Both weigh 17, so the later rule has to
    // win in either order; if one kind weighed more, one of the two rows would fail.
    QTest::newRow("condition equals state") << "QPushButton[LineEditStatus=\"1\"]"
                                            << "QPushButton:enabled";
    QTest::newRow("state equals condition") << "QPushButton:enabled"
                                            << "QPushButton[LineEditStatus=\"1\"]";
    // A leading dot matches the exact class and not its subclasses. The earlier rule must outweigh
    // the 2 of a class in a context, which a plain class with its weight of 1 would not.
    QTest::newRow("exact class counts as a condition") << ".QPushButton"
                                                       << "QFrame QPushButton";
    QTest::newRow("universal weighs nothing") << "QPushButton"
                                              << "*";
    QTest::newRow("doubled colon reads as a state") << "QPushButton::enabled"
                                                    << "QPushButton";
    // Here the later rule is the heavier one: two states and a class make 33, an object name and a
    // class make 257.
    QTest::newRow("two states") << "QPushButton:enabled:!hover"
                                << "QPushButton#okBtn";
    QTest::newRow("a state and a condition beat a class") << "QPushButton:enabled[LineEditStatus=\"1\"]"
                                                          << "QFrame QFrame QPushButton";
}

void tst_EngineWords::weightDecidesAsTheEngineDoes()
{
    QFETCH(QString, earlier);
    QFETCH(QString, later);

    // The button sits inside sixteen nested frames, one made here and fifteen in the loop. The
    // longest context among the rows needs fifteen frames above the button; with fewer, that rule
    // would not match and the row would no longer compare weights.
    QWidget top;
    QWidget *inner = new QFrame(&top);
    for (int i = 0; i < 15; ++i)
        inner = new QFrame(inner);
    QPushButton *button = new QPushButton(QStringLiteral("ok"), inner);
    button->setObjectName(QStringLiteral("okBtn"));
    // The property is set before the style sheet because Qt does not look at property conditions
    // again when a property changes on a widget that is already polished.
    button->setProperty("LineEditStatus", QStringLiteral("1"));

    // The two colours differ from each other, so the colour shown identifies the rule that won.
    const QColor earlierColour(0x11, 0x22, 0x33), laterColour(0x44, 0x55, 0x66);
    // The call with several arguments replaces all markers in one pass, so text inside a selector
    // is not taken for a marker of its own.
    top.setStyleSheet(QStringLiteral("%1 { color: %2; }\n%3 { color: %4; }")
                          .arg(earlier, earlierColour.name(), later, laterColour.name()));
    // The button is not shown here, so the style has to be applied by hand before the palette can
    // reflect the sheet.
    button->ensurePolished();
    const QColor shown = button->palette().color(QPalette::ButtonText);

    const int earlierWeight = SheetKit::parseSelector(earlier).weight();
    const int laterWeight = SheetKit::parseSelector(later).weight();
    // The strict comparison gives a tie to the later rule. With weights 17 and 17 laterColour is
    // expected, with 17 and 16 earlierColour.
    const QColor expected = earlierWeight > laterWeight ? earlierColour : laterColour;
    QVERIFY2(shown == expected,
             qPrintable(QStringLiteral("weights %1 and %2, the engine shows %3")
                            .arg(earlierWeight)
                            .arg(laterWeight)
                            .arg(shown.name())));
}

void tst_EngineWords::statesThatExcludeEachOther_data()
{
    QTest::addColumn<QStringList>("states");
    // True when one item could have all the listed states at once.
    QTest::addColumn<bool>("compatible");
    QTest::newRow("hover and focus") << (QStringList() << QStringLiteral("hover") << QStringLiteral("focus")) << true;
    QTest::newRow("checked and unchecked")
        << (QStringList() << QStringLiteral("checked") << QStringLiteral("unchecked")) << false;
    QTest::newRow("state and its negation")
        << (QStringList() << QStringLiteral("hover") << QStringLiteral("!hover")) << false;
    // Qt has a separate state, only-one, for an item that stands alone, so first and last do not
    // occur together.
    QTest::newRow("first and last") << (QStringList() << QStringLiteral("first") << QStringLiteral("last")) << false;
    // Negations can exclude each other too: a widget is either enabled or disabled, so denying
    // both leaves nothing. The next row is the counterpart, since a window may be neither
    // minimized nor maximized.
    QTest::newRow("neither enabled nor disabled")
        << (QStringList() << QStringLiteral("!enabled") << QStringLiteral("!disabled")) << false;
    QTest::newRow("neither minimized nor maximized")
        << (QStringList() << QStringLiteral("!minimized") << QStringLiteral("!maximized")) << true;
    QTest::newRow("case does not matter")
        << (QStringList() << QStringLiteral("Checked") << QStringLiteral("unchecked")) << false;
    QTest::newRow("has-siblings and not selected")
        << (QStringList() << QStringLiteral("has-siblings") << QStringLiteral("!selected")) << true;
}

void tst_EngineWords::statesThatExcludeEachOther()
{
    QFETCH(QStringList, states);
    QFETCH(bool, compatible);
    QCOMPARE(Vocabulary::statesCompatible(states), compatible);
}

void tst_EngineWords::propertiesThatMeet_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // True when setting one property also sets something the other one sets. Comparing prefixes
    // would not do: "border" begins "border-image" yet does not meet it, while "border-radius"
    // meets "border-top-left-radius" without being its prefix.
    QTest::addColumn<bool>("meet");
    QTest::newRow("same") << "color"
                          << "color" << true;
    QTest::newRow("border and a side colour") << "border"
                                              << "border-left-color" << true;
    QTest::newRow("border side and its width") << "border-top"
                                               << "border-top-width" << true;
    QTest::newRow("border sides") << "border-top"
                                  << "border-bottom" << false;
    QTest::newRow("border and border-image") << "border"
                                             << "border-image" << false;
    QTest::newRow("border colour and width") << "border-color"
                                             << "border-width" << false;
    QTest::newRow("background and its colour") << "background"
                                               << "background-color" << true;
    QTest::newRow("background and background-clip") << "background"
                                                    << "background-clip" << false;
    QTest::newRow("font and its size") << "font"
                                       << "font-size" << true;
    QTest::newRow("padding and margin") << "padding"
                                        << "padding-left" << true;
    QTest::newRow("margin and padding side") << "margin"
                                             << "padding-left" << false;
    QTest::newRow("radius and a corner") << "border-radius"
                                         << "border-top-left-radius" << true;
    QTest::newRow("case does not matter") << "Margin"
                                          << "margin-top" << true;
}

void tst_EngineWords::propertiesThatMeet()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, meet);
    QCOMPARE(Vocabulary::overlaps(first, second), meet);
    // The relation must be symmetric, so that a caller need not know which of the two is the
    // shorthand.
    QCOMPARE(Vocabulary::overlaps(second, first), meet);
}

// With Qt Widgets included this macro creates a QApplication, which the widgets of the weight test
// need.
QTEST_MAIN(tst_EngineWords)
#include "tst_enginewords.moc"
