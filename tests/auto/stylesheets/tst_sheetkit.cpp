// The sheet library's reading of selectors against widgets, its url()
// redirection into a source tree and applying a sheet through the skin host.

#include <selector.h>
#include <sheetapply.h>
#include <sheeturls.h>
#include <widgetmatch.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

// Checks SheetKit from three sides: which widgets a parsed selector reaches, how url() targets are
// turned into files on disk, and how a TreeSheet puts a sheet on and takes it off. The selector
// test runs once per row of its data slot, through parseSelector and then matchingWidgets. The url
// test compares the rewritten targets first and the text around them second. The last test depends
// on its order of calls, because what restore() brings back is the sheet the label had before the
// first apply(). The slots share no fields: widgets and temporary directories are local.
class tst_SheetKit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selectorReachesWidgets_data();
    void selectorReachesWidgets();
    void urlsRedirectIntoTree();
    void sheetAppliesAndRestores();
};

// The names in a row may stand in a different order from the matches, since the test sorts both
// lists. A false in the last column makes it pass an empty ConditionTest.
void tst_SheetKit::selectorReachesWidgets_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("reached"); // object names
    QTest::addColumn<bool>("conditions");

    // The tree: QFrame#outer > QFrame#inner > QPushButton#ok [flat], and
    // QFrame#outer > QLabel#caption.
    const bool with = true;
    // QLabel derives from QFrame, so the caption is reached as well; QPushButton does not, so "ok"
    // is left out.
    QTest::newRow("type with subclasses") << "QFrame" << QStringList{"outer", "inner", "caption"} << with;
    // The leading dot asks for the class itself, which drops the caption that the row above
    // reaches.
    QTest::newRow("exact class") << ".QFrame" << QStringList{"outer", "inner"} << with;
    QTest::newRow("any") << "* QPushButton" << QStringList{"ok"} << with;
    QTest::newRow("object name") << "QFrame#inner" << QStringList{"inner"} << with;
    // An unknown type is still valid syntax: the selector has to parse without an error and then
    // reach nothing.
    QTest::newRow("misspelt class") << "QPushButon" << QStringList() << with;
    QTest::newRow("descendant") << "QFrame#outer QPushButton" << QStringList{"ok"} << with;
    // The button's parent is "inner"; "outer" is its grandparent, which ">" does not accept.
    QTest::newRow("child, far ancestor") << "QFrame#outer > QPushButton" << QStringList() << with;
    QTest::newRow("child, parent") << "QFrame#inner > QPushButton" << QStringList{"ok"} << with;
    QTest::newRow("context that is absent") << "QLabel QPushButton" << QStringList() << with;
    QTest::newRow("condition holds") << "QPushButton[flat=\"true\"]" << QStringList{"ok"} << with;
    QTest::newRow("condition fails") << "QPushButton[flat=\"false\"]" << QStringList() << with;
    // The same selector as in the row above, now reaching the button because no condition test is
    // handed over.
    QTest::newRow("condition left out") << "QPushButton[flat=\"false\"]" << QStringList{"ok"} << false;
    // The caption's property holds "a b c", and ~= looks for one whole word of it.
    QTest::newRow("word in a list") << "QLabel[tags~=\"b\"]" << QStringList{"caption"} << with;
    // The button has no menu and is not hovered, yet it is reached: these parts do not narrow the
    // match.
    QTest::newRow("states and sub-controls say when")
        << "QPushButton::menu-indicator:hover" << QStringList{"ok"} << with;
}

void tst_SheetKit::selectorReachesWidgets()
{
    QFETCH(QString, selector);
    QFETCH(QStringList, reached);
    QFETCH(bool, conditions);

    QFrame outer;
    outer.setObjectName(QStringLiteral("outer"));
    auto *inner = new QFrame(&outer);
    inner->setObjectName(QStringLiteral("inner"));
    auto *ok = new QPushButton(inner);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setFlat(true);
    auto *caption = new QLabel(&outer);
    caption->setObjectName(QStringLiteral("caption"));
    caption->setProperty("tags", QStringLiteral("a b c"));
    // findChildren() leaves out the object it is called on, so the root is added by hand below.
    QList<QWidget *> widgets = outer.findChildren<QWidget *>();
    widgets.prepend(&outer);

    const SheetKit::Selector parsed = SheetKit::parseSelector(selector);
    QVERIFY2(parsed.isValid(), qPrintable(parsed.error));
    QStringList names;
    for (QWidget *widget : SheetKit::matchingWidgets(parsed, widgets,
                                                     conditions ? SheetKit::ConditionTest(SheetKit::propertyMeets)
                                                                : SheetKit::ConditionTest()))
        names.append(widget->objectName());
    // Sorting both sides keeps the order in which widgets are visited out of the comparison.
    names.sort();
    reached.sort();
    QCOMPARE(names, reached);
}

void tst_SheetKit::urlsRedirectIntoTree()
{
    QTemporaryDir top;
    QVERIFY(top.isValid());
    // The path under images/ repeats the resource path without its ":/", which is how the
    // redirection finds the file.
    const QString image = top.filePath(QStringLiteral("images/OxelGUIToolkit/Tab/Images/Tab/TabBg.png"));
    QVERIFY(QDir().mkpath(QFileInfo(image).path()));
    // An empty file is enough, as only its existence matters to the redirection.
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // One target with a file in the tree, one resource path without a file, and one relative path;
    // only the first may change.
    const QString sheet = QStringLiteral(
        "QTabBar::tab {\n  border-image: url(:/OxelGUIToolkit/Tab/Images/Tab/TabBg.png) 4;\n}\n"
        "QLabel {\n  image: url(\"qrc:/OxelGUIToolkit/Tab/Images/Tab/Missing.png\");\n}\n"
        "QFrame {\n  image: url(relative/file.png);\n}");
    const QString redirected = SheetKit::redirectUrls(sheet, top.path());
    QCOMPARE(SheetKit::urlTargets(redirected),
             QStringList() << QFileInfo(image).absoluteFilePath()
                           << QStringLiteral("qrc:/OxelGUIToolkit/Tab/Images/Tab/Missing.png")
                           << QStringLiteral("relative/file.png"));
    // Everything else stays as written.
    QCOMPARE(QString(redirected).remove(QRegularExpression(QStringLiteral("url\\([^)]*\\)"))),
             QString(sheet).remove(QRegularExpression(QStringLiteral("url\\([^)]*\\)"))));
}

void tst_SheetKit::sheetAppliesAndRestores()
{
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString image = top.filePath(QStringLiteral("images/OxelGUIToolkit/A/b.png"));
    QVERIFY(QDir().mkpath(QFileInfo(image).path()));
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QLabel label;
    const QString own = QStringLiteral("QLabel { color: red; }");
    // A sheet of the label's own, so that restoring can be told apart from merely clearing.
    label.setStyleSheet(own);

    SheetKit::TreeSheet sheet;
    const QString first = QStringLiteral("QLabel { image: url(:/OxelGUIToolkit/A/b.png); }");
    QVERIFY(!sheet.apply(&label, first, top.path()).isError());
    QVERIFY(label.styleSheet().contains(QFileInfo(image).absoluteFilePath()));
    QCOMPARE(sheet.appliedText(), label.styleSheet());

    // Applying again replaces the sheet; restoring brings back the widget's own.
    const QString second = QStringLiteral("QLabel { color: blue; }");
    QVERIFY(!sheet.apply(&label, second, top.path()).isError());
    // The second sheet has no url(), so it must arrive on the label unchanged.
    QCOMPARE(label.styleSheet(), second);
    QVERIFY(!sheet.restore().isError());
    QCOMPARE(label.styleSheet(), own);
    QVERIFY(!sheet.isApplied());

    // A sheet someone else put on in the meantime stays, and the error says so.
    QVERIFY(!sheet.apply(&label, second, QString()).isError());
    label.setStyleSheet(QStringLiteral("QLabel { color: green; }"));
    // The label no longer carries the text this object applied, so apply() must refuse and leave
    // the green sheet alone.
    const clientframework::SkinError replaced = sheet.apply(&label, first, top.path());
    QCOMPARE(replaced.code(), clientframework::SkinError::StyleSheetReplaced);
    QCOMPARE(label.styleSheet(), QStringLiteral("QLabel { color: green; }"));

    // On the application, too.
    SheetKit::TreeSheet application;
    // A null widget selects the application as the target. It had no sheet before, so restoring
    // must leave an empty one.
    QVERIFY(!application.apply(nullptr, second, QString()).isError());
    QCOMPARE(qApp->styleSheet(), second);
    QVERIFY(!application.restore().isError());
    QCOMPARE(qApp->styleSheet(), QString());
}

QTEST_MAIN(tst_SheetKit)
#include "tst_sheetkit.moc"
