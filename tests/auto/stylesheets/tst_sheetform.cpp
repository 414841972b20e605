// The text form of the style sheets in the source tree, the number of rules in
// each, and the form checker itself against small broken texts.

#include <sheettext.h>
#include <sheeturls.h>
#include "skinsheets.h"

#include <QtCore/QDir>
#include <QtTest/QtTest>

// Checks the SheetKit reader on literal texts first, then turns it on the sheets that SkinSheets
// lists. A sound text must read into the expected rules, and a table of faulty ones must be
// reported on the right line. With the reader covered, the later slots compare the source
// directory, each sheet's form and the rule counts with the SkinSheets tables. QtTest calls a slot
// ending in _data first and runs its partner once per row. The class holds no data, so the slots
// pass nothing to one another and can run singly.
class tst_SheetForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wellFormedTextReadsIntoRules();
    void checkerReportsEachFault_data();
    void checkerReportsEachFault();

    void sourceDirectoryHoldsTheSheets();
    void everySheetHasTheForm_data();
    void everySheetHasTheForm();
    void ruleCountsMatch_data();
    void ruleCountsMatch();
    void sheetsHoldAllRulesTogether();
    void emptySheetHasNoBytes();
};

void tst_SheetForm::wellFormedTextReadsIntoRules()
{
    const QByteArray text = "QLabel,\n"
                            "OxelGUIToolkit--CTabBar::tab:selected[shape=\"0\"] {\n"
                            "  color: #333333;\n"
                            "  border-image: url(:/OxelGUIToolkit/Tab/Images/Tab/TabBg.png) 4 4 4 4;\n"
                            "}\n"
                            "QFrame#line {\n"
                            "  qproperty-m_pmSel: url(:/a/b.png);\n"
                            "}";
    const SheetKit::Sheet sheet = SheetKit::read(text, QStringLiteral("Fixture.qss"));
    QVERIFY2(sheet.problems.isEmpty(), qPrintable(SheetKit::describe(sheet.problems)));
    QCOMPARE(sheet.file, QStringLiteral("Fixture.qss"));

    QCOMPARE(sheet.rules.size(), 2);
    const SheetKit::Rule &first = sheet.rules.at(0);
    QCOMPARE(first.line, 1);
    QCOMPARE(first.selectors,
             QStringList() << QStringLiteral("QLabel")
                           << QStringLiteral("OxelGUIToolkit--CTabBar::tab:selected[shape=\"0\"]"));
    QCOMPARE(first.declarations.size(), 2);
    QCOMPARE(first.declarations.at(1).line, 4);
    QCOMPARE(first.declarations.at(1).property, QStringLiteral("border-image"));
    QCOMPARE(first.declarations.at(1).value, QStringLiteral("url(:/OxelGUIToolkit/Tab/Images/Tab/TabBg.png) 4 4 4 4"));
    // urlsIn gives the bare path: the url( ) wrapper and the four border widths after it are
    // dropped.
    QCOMPARE(SheetKit::urlsIn(first.declarations.at(1).value),
             QStringList() << QStringLiteral(":/OxelGUIToolkit/Tab/Images/Tab/TabBg.png"));

    const SheetKit::Rule &second = sheet.rules.at(1);
    QCOMPARE(second.line, 6);
    QCOMPARE(second.declarations.at(0).property, QStringLiteral("qproperty-m_pmSel"));

    // Problems name file, line and column; declarations where their property starts.
    QCOMPARE(first.declarations.at(1).column, 3);
    const QList<SheetKit::Problem> problems = SheetKit::check("QLabel {\n  color: red\n}",
                                                              QStringLiteral("Fixture.qss"));
    QCOMPARE(problems.size(), 1);
    // Columns count from 1. The unfinished line has twelve characters, two blanks and "color:
    // red", so the missing ';' is reported at column 13, just past its end.
    QCOMPARE(problems.first().toString(), QStringLiteral("Fixture.qss:2:13: declaration does not end with ';'"));
    const QList<SheetKit::Problem> tab = SheetKit::check("QLabel {\n  border: 1px\tsolid red;\n}",
                                                         QStringLiteral("Fixture.qss"));
    QCOMPARE(tab.size(), 1);
    // Thirteen characters precede the tab, so it sits at column 14. The column counts characters
    // and does not expand tabs.
    QCOMPARE(tab.first().column, 14);

    // The selectors read as the engine reads them.
    const QList<SheetKit::Selector> selectors = first.parsedSelectors();
    QCOMPARE(selectors.size(), 2);
    // In a style sheet "::" introduces a subcontrol, so the namespace separator of a class is
    // written "--". Parsing must turn it back into "::" without confusing it with the "::tab" that
    // follows.
    QCOMPARE(selectors.at(1).target().className(), QStringLiteral("OxelGUIToolkit::CTabBar"));
    QCOMPARE(selectors.at(1).target().subControl(), QStringLiteral("tab"));
    QCOMPARE(selectors.at(1).target().stateNames(), QStringList(QStringLiteral("selected")));
    QCOMPARE(selectors.at(1).target().attributes.size(), 1);

    // An empty text is a sheet without rules.
    const SheetKit::Sheet empty = SheetKit::read(QByteArray(), QStringLiteral("Empty.qss"));
    QVERIFY(empty.problems.isEmpty());
    QVERIFY(empty.rules.isEmpty());
}

void tst_SheetForm::checkerReportsEachFault_data()
{
    // The message column holds only a fragment of the expected wording, so a row survives
    // rephrasing of a problem as long as that fragment stays.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    // Each text holds one fault; every problem must be reported on its line.
    QTest::newRow("trailing blank") << QByteArray("QLabel {\n  color: red; \n}") << 2 << "trailing blank";
    QTest::newRow("trailing blank after selector")
        << QByteArray("QLabel, \nQFrame {\n  color: red;\n}") << 1 << "trailing blank";
    QTest::newRow("tab in value") << QByteArray("QLabel {\n  border: 1px\tsolid red;\n}") << 2 << "tab";
    QTest::newRow("tab as indent") << QByteArray("QLabel {\n\tcolor: red;\n}") << 2 << "tab";
    QTest::newRow("missing semicolon") << QByteArray("QLabel {\n  color: red;\n  border: none\n}") << 3 << "';'";
    QTest::newRow("final line end") << QByteArray("QLabel {\n  color: red;\n}\n") << 3 << "line end";
    QTest::newRow("comment line") << QByteArray("QLabel {\n  color: red;\n}\n/* x */\nQFrame {\n  color: red;\n}") << 4
                                  << "comment";
    QTest::newRow("comment after declaration") << QByteArray("QLabel {\n  color: red; /* x */\n}") << 2 << "comment";
    QTest::newRow("blank line between rules")
        << QByteArray("QLabel {\n  color: red;\n}\n\nQFrame {\n  color: red;\n}") << 4 << "blank line";
    QTest::newRow("blank line in rule") << QByteArray("QLabel {\n  color: red;\n\n  border: none;\n}") << 3
                                        << "blank line";
    // The hex escape before "QLabel" ends because Q is not a hex digit. A text starting with a
    // letter from A to F would be drawn into the escape, so it would need a separate literal.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFQLabel {\n  color: red;\n}") << 1 << "byte-order mark";
    QTest::newRow("CR LF") << QByteArray("QLabel {\r\n  color: red;\n}") << 1 << "carriage return";
    QTest::newRow("non-ASCII") << QByteArray("QLabel {\n  font-family: \"\xE5\xBE\xAE\xE8\xBD\xAF\";\n}") << 2
                               << "non-ASCII";
    QTest::newRow("four-blank indent") << QByteArray("QLabel {\n    color: red;\n}") << 2 << "two blanks";
    QTest::newRow("no blank after colon") << QByteArray("QLabel {\n  color:red;\n}") << 2 << "blank after ':'";
    QTest::newRow("blank before colon") << QByteArray("QLabel {\n  color : red;\n}") << 2 << "property name";
    QTest::newRow("blank before semicolon") << QByteArray("QLabel {\n  color: red ;\n}") << 2 << "blank before ';'";
    QTest::newRow("no value") << QByteArray("QLabel {\n  color: ;\n}") << 2 << "without a value";
    QTest::newRow("two declarations on a line")
        << QByteArray("QLabel {\n  color: red; border: none;\n}") << 2 << "more than one declaration";
    QTest::newRow("two selectors on a line")
        << QByteArray("QLabel, QFrame {\n  color: red;\n}") << 1 << "more than one selector";
    QTest::newRow("no blank before brace") << QByteArray("QLabel{\n  color: red;\n}") << 1 << "blank before '{'";
    QTest::newRow("two blanks before brace")
        << QByteArray("QLabel  {\n  color: red;\n}") << 1 << "blank before the end";
    QTest::newRow("selector without comma") << QByteArray("QLabel\nQFrame {\n  color: red;\n}") << 1 << "must end with";
    QTest::newRow("rule on one line") << QByteArray("QLabel { color: red; }") << 1 << "must end with";
    QTest::newRow("indented closing brace") << QByteArray("QLabel {\n  color: red;\n  }") << 3 << "start of its line";
    QTest::newRow("brace after declaration") << QByteArray("QLabel {\n  color: red; }") << 2 << "alone";
    QTest::newRow("unclosed last rule") << QByteArray("QLabel {\n  color: red;") << 2 << "not closed";
    QTest::newRow("unclosed inner rule") << QByteArray("QLabel {\n  color: red;\nQFrame {\n  color: red;\n}") << 3
                                         << "before the previous one is closed";
    QTest::newRow("selector list without body")
        << QByteArray("QLabel {\n  color: red;\n}\nQFrame,") << 4 << "without a rule body";
    QTest::newRow("stray closing brace") << QByteArray("QLabel {\n  color: red;\n}\n}") << 4
                                         << "closing brace without a rule";
    // An empty rule is known only once it closes, hence the line of the brace.
    QTest::newRow("empty rule") << QByteArray("QLabel {\n}") << 2 << "without declarations";
    QTest::newRow("declaration outside a rule")
        << QByteArray("QLabel {\n  color: red;\n}\n  border: none;") << 4 << "outside a rule";
    QTest::newRow("only a line end") << QByteArray("\n") << 1 << "line end";
}

void tst_SheetForm::checkerReportsEachFault()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, message);

    const QList<SheetKit::Problem> problems = SheetKit::check(text, QStringLiteral("Fixture.qss"));
    const QString found = SheetKit::describe(problems);
    bool named = false;
    for (const SheetKit::Problem &problem : problems) {
        // Several problems may come from one fault, but a single one on another line fails the
        // row. QVERIFY2 returns at once, so the message carries the full list of what was found.
        QVERIFY2(problem.line == line,
                 qPrintable(QStringLiteral("reported elsewhere than line %1:\n%2").arg(line).arg(found)));
        QCOMPARE(problem.file, QStringLiteral("Fixture.qss"));
        // One matching problem is enough; the others on the line may be worded differently.
        named = named || problem.message.contains(message, Qt::CaseInsensitive);
    }
    // This also catches a checker that finds nothing: the loop then never runs and the flag stays
    // false.
    QVERIFY2(named, qPrintable(QStringLiteral("no problem mentions \"%1\"; found:\n%2").arg(message, found)));
}

void tst_SheetForm::sourceDirectoryHoldsTheSheets()
{
    // Hidden entries and subdirectories are listed too, so a stray file or folder beside the
    // sheets fails the comparison just as a missing sheet does. A new sheet therefore has to
    // appear in SkinSheets::names() as well as on disk.
    QStringList present =
        QDir(SkinSheets::sourceDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    present.sort();
    QStringList expected = SkinSheets::names();
    // Both lists are sorted because the order in SkinSheets need not be that of the directory;
    // only the contents count.
    expected.sort();
    QCOMPARE(present, expected);
}

void tst_SheetForm::everySheetHasTheForm_data()
{
    QTest::addColumn<QString>("name");
    // With one row per sheet, a failure names its sheet and the remaining sheets are still
    // checked.
    for (const QString &name : SkinSheets::names())
        QTest::newRow(qPrintable(name)) << name;
}

void tst_SheetForm::everySheetHasTheForm()
{
    QFETCH(QString, name);
    const SheetKit::Sheet sheet = SheetKit::readFile(SkinSheets::sourcePath(name));
    QVERIFY2(sheet.problems.isEmpty(), qPrintable(QLatin1Char('\n') + SheetKit::describe(sheet.problems)));
}

void tst_SheetForm::ruleCountsMatch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rules");
    for (const SkinSheets::Entry &entry : SkinSheets::entries)
        QTest::newRow(entry.name) << QString::fromLatin1(entry.name) << entry.rules;
}

void tst_SheetForm::ruleCountsMatch()
{
    QFETCH(QString, name);
    QFETCH(int, rules);
    const SheetKit::Sheet sheet = SheetKit::readFile(SkinSheets::sourcePath(name));
    // Only the number of rules is compared here. Problems in the text are left to
    // everySheetHasTheForm, so a malformed sheet may fail in both places.
    QCOMPARE(sheet.rules.size(), rules);
}

void tst_SheetForm::sheetsHoldAllRulesTogether()
{
    int total = 0;
    // The sheets come from the directory and not from SkinSheets::names(), so the total is checked
    // independently of that list: rules in an unlisted .qss file would still be added and upset
    // the sum.
    for (const QString &name :
         QDir(SkinSheets::sourceDir()).entryList(QStringList() << QStringLiteral("*.qss"), QDir::Files))
        total += SheetKit::readFile(SkinSheets::sourcePath(name)).rules.size();
    QCOMPARE(total, SkinSheets::totalRules);
}

void tst_SheetForm::emptySheetHasNoBytes()
{
    const QFileInfo info(SkinSheets::sourcePath(QLatin1String(SkinSheets::emptySheet)));
    // This has to come before the size check, since QFileInfo also gives size 0 for a file that
    // does not exist.
    QVERIFY2(info.isFile(), qPrintable(info.filePath()));
    // QCOMPARE wants both sides of the same type, and QFileInfo::size() returns qint64.
    QCOMPARE(info.size(), qint64(0));
}

// No application object is created; these tests need only text and files. The moc output is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(tst_SheetForm)
#include "tst_sheetform.moc"
