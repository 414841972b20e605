// What Qt's style sheet engine makes of the sheets the loaded library serves:
// each file alone and all of them joined by plain concatenation, set on the
// application and on a widget, are read to the end without a warning while
// a tree of plain Qt widgets is polished and drawn. The empty sheet changes
// nothing.

#include <sheettext.h>
#include <sheeturls.h>
#include "skinsheets.h"

#include <QtCore/QLibrary>
#include <QtCore/QScopedPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// Appended to every sheet under test: if the engine gives up on the text, the
// probe label keeps its colour.
const char probeName[] = "sheetProbe";
// Written into the rule and compared with the label's palette afterwards, so both sides use the
// same text.
const char probeColour[] = "#123456";

// The sum starts with a QByteArray because two plain character pointers cannot be added. The rule
// follows the sheet's last brace directly, so anything left open or over in the sheet runs into
// it.
QByteArray probeRule()
{
    return QByteArray("QLabel#") + probeName + " {\n  color: " + probeColour + ";\n}";
}

// Collects warnings and critical messages while it lives, passing them on.
class MessageCapture
{
public:
    // The messages are static and shared by successive captures, so each one starts by clearing
    // them. The state has room for one capture at a time.
    MessageCapture()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler(&MessageCapture::handler);
        s_previous = m_previous;
    }
    // Puts back the handler found at construction; without that, later messages would still be
    // collected here.
    ~MessageCapture()
    {
        qInstallMessageHandler(m_previous);
        s_previous = nullptr;
    }
    QStringList messages() const { return s_messages; }

private:
    // Static because qInstallMessageHandler() takes a plain function pointer, which leaves no way
    // to pass an object; that is why the state is static as well.
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Debug and info messages do not count against a sheet, but are still handed to the
        // previous handler below.
        if (type == QtWarningMsg || type == QtCriticalMsg)
            s_messages.append(message);
        if (s_previous)
            s_previous(type, context, message);
    }

    QtMessageHandler m_previous;
    static QtMessageHandler s_previous;
    static QStringList s_messages;
};

QtMessageHandler MessageCapture::s_previous = nullptr;
QStringList MessageCapture::s_messages;

// Plain Qt widgets of the kinds the sheets style, with the object names that
// the sheets' global rules select, in the states the rules distinguish.
QWidget *buildTree()
{
    // The caller owns the returned widget. Everything put into the grid becomes its child and is
    // deleted with it.
    QWidget *top = new QWidget;
    top->setObjectName(QStringLiteral("top"));
    QGridLayout *grid = new QGridLayout(top);

    // The label that the appended probe rule selects by object name.
    QLabel *probe = new QLabel(QStringLiteral("probe"));
    probe->setObjectName(QLatin1String(probeName));
    grid->addWidget(probe, 0, 0);

    QCheckBox *checked = new QCheckBox(QStringLiteral("checked"));
    checked->setChecked(true);
    QCheckBox *partly = new QCheckBox(QStringLiteral("partly"));
    // Tristate is switched on first, then the box is set to the state between checked and
    // unchecked.
    partly->setTristate(true);
    partly->setCheckState(Qt::PartiallyChecked);
    QCheckBox *disabledCheck = new QCheckBox(QStringLiteral("disabled"));
    disabledCheck->setEnabled(false);
    grid->addWidget(checked, 0, 1);
    grid->addWidget(partly, 0, 2);
    grid->addWidget(disabledCheck, 0, 3);

    QRadioButton *selected = new QRadioButton(QStringLiteral("selected"));
    selected->setChecked(true);
    QRadioButton *unselected = new QRadioButton(QStringLiteral("unselected"));
    unselected->setAutoExclusive(false);
    QRadioButton *disabledRadio = new QRadioButton(QStringLiteral("disabled"));
    // Auto-exclusive buttons under one parent allow a single checked one. Opting out lets this
    // button be checked together with "selected", which gives a checked and disabled state.
    disabledRadio->setAutoExclusive(false);
    disabledRadio->setChecked(true);
    disabledRadio->setEnabled(false);
    grid->addWidget(selected, 1, 0);
    grid->addWidget(unselected, 1, 1);
    grid->addWidget(disabledRadio, 1, 2);

    QGroupBox *group = new QGroupBox(QStringLiteral("group"));
    QVBoxLayout *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(new QLineEdit(QStringLiteral("line edit")));
    QSpinBox *spin = new QSpinBox;
    spin->setRange(0, 10);
    groupLayout->addWidget(spin);
    groupLayout->addWidget(new QTextEdit(QStringLiteral("text edit")));
    grid->addWidget(group, 2, 0, 1, 2);

    // The paging bar, selected by object names alone.
    QFrame *paging = new QFrame;
    // The rules look for these exact object names; a renamed widget would still be drawn, but its
    // rules would no longer be exercised.
    paging->setObjectName(QStringLiteral("m_pFramePage"));
    QHBoxLayout *pagingLayout = new QHBoxLayout(paging);
    const char *const labels[] = {"pSumLabel", "pTotalPageLabel", "pBreakUpLabel", "pLeftLabel", "pRightLabel"};
    for (const char *name : labels) {
        QLabel *label = new QLabel(QLatin1String(name));
        label->setObjectName(QLatin1String(name));
        pagingLayout->addWidget(label);
    }
    QComboBox *pages = new QComboBox;
    pages->setObjectName(QStringLiteral("pPageCmbBox"));
    pages->addItems(QStringList() << QStringLiteral("10") << QStringLiteral("20"));
    pagingLayout->addWidget(pages);
    const char *const buttons[] = {"pHomePageBtn", "pPreviousBtn", "pNextBtn", "pLastPageBtn"};
    for (const char *name : buttons) {
        // Two buttons for each name, first disabled and then enabled, so both states are drawn in
        // one picture.
        for (int enabled = 0; enabled < 2; ++enabled) {
            QPushButton *button = new QPushButton;
            button->setObjectName(QLatin1String(name));
            button->setEnabled(enabled);
            pagingLayout->addWidget(button);
        }
    }
    QLineEdit *pageEdit = new QLineEdit(QStringLiteral("1"));
    pageEdit->setObjectName(QStringLiteral("pPageEdit"));
    pagingLayout->addWidget(pageEdit);
    grid->addWidget(paging, 2, 2, 1, 2);

    // A menu row with a right icon.
    QWidget *action = new QWidget;
    action->setObjectName(QStringLiteral("CActionwithRightIcon"));
    QHBoxLayout *actionLayout = new QHBoxLayout(action);
    QLabel *actionText = new QLabel(QStringLiteral("action"));
    actionText->setObjectName(QStringLiteral("m_pTextLabel"));
    QPushButton *actionIcon = new QPushButton;
    actionIcon->setObjectName(QStringLiteral("m_pBtnIcon"));
    actionLayout->addWidget(actionText);
    actionLayout->addWidget(actionIcon);
    grid->addWidget(action, 3, 0);

    QFrame *daySelect = new QFrame;
    daySelect->setObjectName(QStringLiteral("ScheduleDaySelect"));
    // The frame has no content to give it a size, so a minimum keeps some area to draw.
    daySelect->setMinimumSize(20, 20);
    grid->addWidget(daySelect, 3, 1);

    QToolButton *tool = new QToolButton;
    tool->setText(QStringLiteral("tool"));
    grid->addWidget(tool, 3, 2);
    QPushButton *push = new QPushButton(QStringLiteral("push"));
    grid->addWidget(push, 3, 3);

    QSlider *slider = new QSlider(Qt::Horizontal);
    // A value inside the default range of 0 to 99 leaves groove on both sides of the handle.
    slider->setValue(40);
    grid->addWidget(slider, 4, 0);
    QProgressBar *progress = new QProgressBar;
    // 60 of the default 0 to 100 shows both the filled and the empty part of the bar.
    progress->setValue(60);
    grid->addWidget(progress, 4, 1);
    grid->addWidget(new QScrollBar(Qt::Vertical), 4, 2);
    grid->addWidget(new QScrollBar(Qt::Horizontal), 4, 3);

    QTreeWidget *tree = new QTreeWidget;
    tree->setHeaderLabels(QStringList() << QStringLiteral("name") << QStringLiteral("value"));
    QTreeWidgetItem *parent = new QTreeWidgetItem(tree, QStringList() << QStringLiteral("parent"));
    new QTreeWidgetItem(parent, QStringList() << QStringLiteral("child") << QStringLiteral("1"));
    new QTreeWidgetItem(parent, QStringList() << QStringLiteral("child") << QStringLiteral("2"));
    // Called after the children are added, so the tree shows an open branch and leaves below it.
    tree->expandAll();
    tree->setCurrentItem(parent);
    grid->addWidget(tree, 5, 0, 1, 2);

    QTableWidget *table = new QTableWidget(3, 2);
    table->setObjectName(QStringLiteral("tableWidget"));
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("cell")));
    QTableWidgetItem *checkItem = new QTableWidgetItem(QStringLiteral("check"));
    // Setting a check state is what makes the cell show an indicator.
    checkItem->setCheckState(Qt::Checked);
    table->setItem(1, 0, checkItem);
    // Row 2 has no items, so the selection is drawn on empty cells, next to a plain and a
    // checkable cell in the rows above.
    table->selectRow(2);
    grid->addWidget(table, 5, 2, 1, 2);

    // Three tabs give a first, a middle and a last one, and the first is also the current one.
    QTabWidget *tabs = new QTabWidget;
    tabs->addTab(new QLabel(QStringLiteral("first")), QStringLiteral("first"));
    tabs->addTab(new QLabel(QStringLiteral("second")), QStringLiteral("second"));
    tabs->addTab(new QLabel(QStringLiteral("third")), QStringLiteral("third"));
    grid->addWidget(tabs, 6, 0, 1, 2);

    QToolBox *toolBox = new QToolBox;
    toolBox->addItem(new QLabel(QStringLiteral("page")), QStringLiteral("page"));
    toolBox->addItem(new QLabel(QStringLiteral("other")), QStringLiteral("other"));
    grid->addWidget(toolBox, 6, 2, 1, 2);

    QScrollArea *scroll = new QScrollArea;
    QLabel *large = new QLabel(QStringLiteral("scrolled"));
    large->setMinimumSize(400, 400);
    scroll->setWidget(large);
    grid->addWidget(scroll, 7, 0, 1, 2);
    grid->addWidget(new QCalendarWidget, 7, 2, 1, 2);

    return top;
}

// The caller owns the menu and the sub menu goes with it. Only the outer menu is drawn later, so
// the sub menu appears there as an entry.
QMenu *buildMenu()
{
    QMenu *menu = new QMenu;
    menu->addAction(QStringLiteral("plain"));
    QAction *checkable = menu->addAction(QStringLiteral("checkable"));
    checkable->setCheckable(true);
    checkable->setChecked(true);
    menu->addSeparator();
    QMenu *sub = menu->addMenu(QStringLiteral("sub menu"));
    sub->addAction(QStringLiteral("inner"));
    menu->addAction(QStringLiteral("disabled"))->setEnabled(false);
    return menu;
}

QImage polishAndDraw(QWidget *widget)
{
    // The widgets are never shown, so polishing, which applies the style sheet, has to be asked
    // for. It comes before the layout and the size, because a sheet can change fonts, margins and
    // size hints.
    widget->ensurePolished();
    // The menu has no layout, so the pointer may be null.
    if (widget->layout())
        widget->layout()->activate();
    widget->adjustSize();
    // Renders the widget and its children off screen, which makes the engine draw the rules and
    // load the images they name.
    return widget->grab().toImage();
}

// The two places a sheet can be set. Test rows carry the value as an int and the test functions
// cast it back.
enum Scope { ApplicationScope, WidgetScope };

struct Outcome
{
    QStringList messages;
    // Whether the probe label took the colour of the rule at the very end of the text.
    bool probeStyled;
};

// Sets the sheet, followed by the probe rule, builds, polishes and draws the
// widgets, and removes the sheet again.
Outcome applySheet(const QByteArray &sheet, Scope scope)
{
    const QString text = QString::fromUtf8(sheet + probeRule());
    Outcome outcome;
    // Lives until the function returns, so messages from setting, drawing and removing the sheet
    // are all collected.
    MessageCapture capture;
    if (scope == ApplicationScope)
        qApp->setStyleSheet(text);
    {
        // Built after the application sheet is set, so the widgets are polished with it from the
        // start. They are destroyed at the end of this block, before the sheet is removed, and so
        // are not styled once more.
        QScopedPointer<QWidget> tree(buildTree());
        QScopedPointer<QMenu> menu(buildMenu());
        if (scope == WidgetScope) {
            tree->setStyleSheet(text);
            // The menu has no parent and would not inherit the tree's sheet, so it gets its own
            // copy. A fault in the text can therefore be reported once for each of the two.
            menu->setStyleSheet(text);
        }
        polishAndDraw(tree.data());
        polishAndDraw(menu.data());
        QLabel *probe = tree->findChild<QLabel *>(QLatin1String(probeName));
        // A style sheet's text colour ends up in the widget's palette, so the label can be asked
        // for it without looking at pixels. A label that is not found counts as not styled.
        outcome.probeStyled = probe
            && probe->palette().color(QPalette::WindowText) == QColor(QString::fromLatin1(probeColour));
    }
    // The application outlives this call; a sheet left on it would style the widgets of the next
    // row.
    if (scope == ApplicationScope)
        qApp->setStyleSheet(QString());
    outcome.messages = capture.messages();
    return outcome;
}

// What a sheet could change about a widget, one line per widget.
QStringList describe(QWidget *top)
{
    // findChildren() searches all levels but leaves out the widget itself, which is added at the
    // front. Internal children of Qt's own widgets, such as scroll bars, are described as well.
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    QStringList lines;
    for (QWidget *widget : widgets) {
        QStringList colours;
        const QPalette palette = widget->palette();
        // Active, Disabled and Inactive follow one another in the enum, so the loop covers the
        // three groups a widget is drawn with.
        for (int group = QPalette::Active; group <= QPalette::Inactive; ++group) {
            for (int role = QPalette::WindowText; role < QPalette::NColorRoles; ++role)
                colours.append(
                    palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).name(QColor::HexArgb));
        }
        const QMargins margins = widget->contentsMargins();
        // The call with four strings fills %1 to %4 in one pass. Each later call fills the lowest
        // marker left, so their order must follow the markers: the hint's width takes %5, the top
        // margin %10, the palette %13.
        lines.append(
            QStringLiteral("%1#%2 style %3 font %4 hint %5x%6 minimum %7x%8 margins %9 %10 %11 %12 palette %13")
                .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(),
                     QLatin1String(widget->style()->metaObject()->className()), widget->font().toString())
                .arg(widget->sizeHint().width())
                .arg(widget->sizeHint().height())
                .arg(widget->minimumSizeHint().width())
                .arg(widget->minimumSizeHint().height())
                .arg(margins.left())
                .arg(margins.top())
                .arg(margins.right())
                .arg(margins.bottom())
                .arg(colours.join(QLatin1Char(' '))));
    }
    return lines;
}

// Makes the failure text: the count, then each message indented on its own line. An empty list
// gives "0 message(s)".
QString listed(const QStringList &messages)
{
    return QStringLiteral("%1 message(s):\n  %2").arg(messages.size()).arg(messages.join(QStringLiteral("\n  ")));
}

} // namespace

// initTestCase() loads the library and fills both members before any data function runs, and the
// data functions rely on that. The broken sheets come first and show that the engine's complaints
// are noticed, which the later tests depend on when they take silence for success.
class tst_SheetEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void brokenSheetIsCaught_data();
    void brokenSheetIsCaught();
    void sheetsApplyWithoutWarnings_data();
    void sheetsApplyWithoutWarnings();
    void emptySheetChangesNothing_data();
    void emptySheetChangesNothing();

private:
    // An unknown name gives a null array instead of an error; initTestCase() has stored every name
    // from the list beforehand.
    QByteArray sheet(const QString &name) const { return m_sheets.value(name); }
    QStringList withoutMissingImages(const QStringList &messages) const;

    QMap<QString, QByteArray> m_sheets;
    // Image targets named in the sheets for which no file exists, each listed once.
    QStringList m_missingImages;
};

// Images that are not there are reported by the image test; what the engine
// says about loading them is left out here.
QStringList tst_SheetEngine::withoutMissingImages(const QStringList &messages) const
{
    QStringList result;
    for (const QString &message : messages) {
        bool aboutMissingImage = false;
        // A message is dropped if it contains the full target of any missing image. With no
        // missing images all messages are kept.
        for (const QString &url : m_missingImages)
            aboutMissingImage = aboutMissingImage || message.contains(url);
        if (!aboutMissingImage)
            result.append(message);
    }
    return result;
}

void tst_SheetEngine::initTestCase()
{
    // Loading registers the resources compiled into the library, so the paths read below exist
    // only afterwards. Destroying a QLibrary does not unload it, so they stay available for all
    // tests.
    QLibrary *library = new QLibrary(QString::fromLocal8Bit(SKIN_PLUGIN_FILE), this);
    QVERIFY2(library->load(), qPrintable(library->errorString()));
    for (const QString &name : SkinSheets::names()) {
        const QByteArray text = SkinSheets::contents(SkinSheets::resourcePath(name));
        // Null means the file could not be opened. The empty sheet passes, because contents()
        // returns an empty but non-null array for it.
        QVERIFY2(!text.isNull(), qPrintable(SkinSheets::resourcePath(name)));
        m_sheets.insert(name, text);
        const SheetKit::Sheet parsed = SheetKit::read(text, name);
        for (const SheetKit::Rule &rule : parsed.rules) {
            for (const SheetKit::Declaration &declaration : rule.declarations) {
                for (const QString &url : SheetKit::urlsIn(declaration.value)) {
                    // QFileInfo understands resource paths too, so this asks the loaded library
                    // whether it holds the picture. Several rules may name the same one.
                    if (!QFileInfo(url).isFile() && !m_missingImages.contains(url))
                        m_missingImages.append(url);
                }
            }
        }
    }

    // Whatever the platform says once, on first use of fonts and widgets, is
    // said here and not while a sheet is under test.
    QScopedPointer<QWidget> tree(buildTree());
    // Drawn once without a sheet, and outside any MessageCapture, so that first-use messages are
    // not charged to a sheet.
    QScopedPointer<QMenu> menu(buildMenu());
    polishAndDraw(tree.data());
    polishAndDraw(menu.data());
}

void tst_SheetEngine::brokenSheetIsCaught_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("scope");

    const QByteArray button = sheet(QStringLiteral("Button.qss"));
    // Without a brace indexOf() would give -1, nothing would be removed, and the row would test an
    // intact sheet.
    QVERIFY(button.contains('{'));
    // remove() changes the array in place, so it works on a copy; the original is needed for the
    // next variant.
    const QByteArray withoutBrace = QByteArray(button).remove(button.indexOf('{'), 1);
    // applySheet() appends the probe rule after this, so the extra brace stands between the last
    // rule of the sheet and the probe.
    const QByteArray strayBrace = button + "}";

    QTest::newRow("Button.qss without its first '{', application") << withoutBrace << int(ApplicationScope);
    QTest::newRow("Button.qss without its first '{', widget") << withoutBrace << int(WidgetScope);
    QTest::newRow("Button.qss with a stray '}', application") << strayBrace << int(ApplicationScope);
    QTest::newRow("Button.qss with a stray '}', widget") << strayBrace << int(WidgetScope);
    // A widget's sheet that fails is read again as the declarations of one
    // universal rule, which passes these two silently; only the application
    // sheet shows them.
    QTest::newRow("selector ending in a comma, application")
        << QByteArray("QLabel, {\n  color: #333333;\n}") << int(ApplicationScope);
    QTest::newRow("doubled sub-control colon, application")
        << QByteArray("QLabel:::hover {\n  color: #333333;\n}") << int(ApplicationScope);
}

void tst_SheetEngine::brokenSheetIsCaught()
{
    QFETCH(QByteArray, text);
    QFETCH(int, scope);
    const Outcome outcome = applySheet(text, Scope(scope));
    // Asks for the engine's own parse message; another warning, say about an image, does not count
    // as catching the fault.
    QVERIFY2(!outcome.messages.filter(QStringLiteral("Could not parse")).isEmpty(),
             qPrintable(listed(outcome.messages)));
    // The engine keeps the rules before the fault, so the probe at the end
    // shows where the application sheet was given up; the second reading of
    // a widget's sheet may reach it.
    if (scope == ApplicationScope)
        QVERIFY(!outcome.probeStyled);
}

void tst_SheetEngine::sheetsApplyWithoutWarnings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("scope");

    QList<QPair<QString, QByteArray>> sheets;
    // Three sheets A, B and C would give ABC and CBA, so each file is read with different
    // neighbours before and after it.
    QByteArray joined, reversed;
    for (const QString &name : SkinSheets::names()) {
        sheets.append(qMakePair(name, sheet(name)));
        joined += sheet(name);
        reversed.prepend(sheet(name));
    }
    sheets.append(qMakePair(QStringLiteral("all joined"), joined));
    sheets.append(qMakePair(QStringLiteral("all joined, last first"), reversed));

    // The 21 sheets and the two joined texts, each in both scopes, make 46 rows.
    for (const auto &entry : sheets) {
        QTest::newRow(qPrintable(entry.first + QStringLiteral(", application")))
            << entry.second << int(ApplicationScope);
        QTest::newRow(qPrintable(entry.first + QStringLiteral(", widget"))) << entry.second << int(WidgetScope);
    }
}

void tst_SheetEngine::sheetsApplyWithoutWarnings()
{
    QFETCH(QByteArray, text);
    QFETCH(int, scope);
    const Outcome outcome = applySheet(text, Scope(scope));
    // Only messages about missing images are taken out; anything else the engine says fails the
    // row.
    const QStringList messages = withoutMissingImages(outcome.messages);
    QVERIFY2(messages.isEmpty(), qPrintable(listed(messages)));
    // A second condition beside the silence: the last rule of the text must have reached its
    // label.
    QVERIFY2(outcome.probeStyled, "the engine did not read the sheet to its end");
}

void tst_SheetEngine::emptySheetChangesNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("scope");
    QTest::addColumn<bool>("changes");

    const QByteArray empty = sheet(QLatin1String(SkinSheets::emptySheet));
    // sheet() gives a null array for a name it does not know, and that would also have size 0.
    // This tells a missing sheet from an empty one.
    QVERIFY(!empty.isNull());
    QCOMPARE(empty.size(), 0);
    // A one-colour sheet shows that a change would be seen.
    const QByteArray control("QPushButton {\n  color: #123456;\n}");

    QTest::newRow("BaseCentralWidget.qss, application") << empty << int(ApplicationScope) << false;
    QTest::newRow("BaseCentralWidget.qss, widget") << empty << int(WidgetScope) << false;
    // The control rows expect a change; if they saw none, the comparison would be too coarse to
    // say anything about the empty sheet.
    QTest::newRow("one-colour sheet, application") << control << int(ApplicationScope) << true;
    QTest::newRow("one-colour sheet, widget") << control << int(WidgetScope) << true;
}

// Sets the text directly instead of through applySheet(), which would append the probe rule so
// that the sheet was no longer empty. The same tree is drawn and described before and after, so
// any difference comes from the sheet.
void tst_SheetEngine::emptySheetChangesNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(int, scope);
    QFETCH(bool, changes);

    QScopedPointer<QWidget> tree(buildTree());
    // Drawn before it is described, so layout and sizes have settled by then; the second round
    // keeps the same order.
    const QImage imageBefore = polishAndDraw(tree.data());
    const QStringList before = describe(tree.data());

    if (scope == ApplicationScope)
        qApp->setStyleSheet(QString::fromUtf8(text));
    else
        tree->setStyleSheet(QString::fromUtf8(text));
    const QImage imageAfter = polishAndDraw(tree.data());
    const QStringList after = describe(tree.data());
    // Runs in both scopes and before the checks, since a failed check returns at once and would
    // leave the sheet on the application. In the widget scope nothing was set there.
    qApp->setStyleSheet(QString());
    // The pictures and descriptions are copies, so they can be compared after the tree is gone.
    tree.reset();

    if (changes) {
        QVERIFY(after != before);
        QVERIFY(imageAfter != imageBefore);
    } else {
        QStringList changed;
        // Lists only the lines that differ, so that a failure names the widgets concerned instead
        // of printing both descriptions whole.
        for (const QString &line : before) {
            if (!after.contains(line))
                changed.append(QStringLiteral("before: ") + line);
        }
        for (const QString &line : after) {
            if (!before.contains(line))
                changed.append(QStringLiteral("after:  ") + line);
        }
        // The lists are compared in order and in full; the collected lines serve only as the
        // message.
        QVERIFY2(after == before, qPrintable(changed.join(QLatin1Char('\n'))));
        // Catches what the descriptions do not cover, such as a border or background drawn
        // differently.
        QVERIFY(imageAfter == imageBefore);
    }
}

// With Qt Widgets in use this macro creates a QApplication, which the widgets and
// qApp->setStyleSheet() need.
QTEST_MAIN(tst_SheetEngine)
#include "tst_sheetengine.moc"
