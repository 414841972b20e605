// Dialogs as drawn with the skin: the base dialogs' framed white body,
// title and labels, the close glyph, the tip dialogs' opaque ground and
// buttons by state, the information pop-ups' picture area, bottom bar,
// link, paging and close buttons, and the progress dialog's bar.

#include "inkchecks.h"
#include "renderkit.h"
#include "skintestcase.h"
#include "states.h"

#include <OxelGUIToolkit/dialogs.h>
#include <OxelGUIToolkit/frames.h>

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

// Expected text colour of the enabled label and title rows in baseDialogLabels_data().
const QColor text333(0x33, 0x33, 0x33);
// Shared expected colour for 1 px frame lines, disabled label text and the unfilled half of the
// progress bar, so changing it moves all of these checks together.
const QColor grey(0xCC, 0xCC, 0xCC);

// Takes the full file name with its extension and returns a resource path. QLatin1String does no
// UTF-8 decoding, so keep the names plain ASCII.
QString dialogImage(const char *file)
{
    return QStringLiteral(":/OxelGUIToolkit/Dialog/Images/Dialog/") + QLatin1String(file);
}

// Appends the name as it stands. informationPopUps() passes both complete names and bare stems to
// which it adds ".svg" or "_dis.svg" itself.
QString pageImage(const char *file)
{
    return QStringLiteral(":/OxelGUIToolkit/MultiPageTableView/Images/MultiPageTableView/") + QLatin1String(file);
}

// Finds a descendant by type and object name. It returns a value and so cannot end the calling
// test: on a miss it logs the name and gives null, and the caller must QVERIFY the result before
// using it.
template <class T> T *child(QWidget *parent, const char *name)
{
    // findChild() searches the whole subtree, not just direct children, and an object of the right
    // name but another type does not match.
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

// A black box on the stage that holds a dialog: whatever the dialog leaves
// unpainted, or paints translucent, shows black or grey.
QWidget *blackBox(Stage &stage, const QRect &geometry)
{
    auto *box = new QWidget;
    // A plain child widget does not paint its palette's Window colour unless this is set; without
    // it the black would not appear behind the dialog.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::black);
    box->setPalette(palette);
    box->setLayout(new QVBoxLayout);
    // The margins leave a 10 px black ring around the dialog: a box of 420 x 280 gives it 400 x
    // 260.
    box->layout()->setContentsMargins(10, 10, 10, 10);
    return stage.add(box, geometry);
}

} // namespace

// Qt Test runs a slot once per row of its _data slot, and progressDialog(), which has none, once.
// Each run builds its own Stage and dialog, so rows share no widgets and their order does not
// matter. Q_OBJECT in a .cpp file is why the .moc file is included at the end.
class tst_Dialogs : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void baseDialogBody_data();
    void baseDialogBody();
    void baseDialogLabels_data();
    void baseDialogLabels();
    void closeGlyph_data();
    void closeGlyph();
    void tipDialogsAreOpaque_data();
    void tipDialogsAreOpaque();
    void tipButtons_data();
    void tipButtons();
    void informationPopUps_data();
    void informationPopUps();
    void informationCloseButton_data();
    void informationCloseButton();
    void progressDialog();
};

void tst_Dialogs::baseDialogBody_data()
{
    QTest::addColumn<bool>("withBottom");
    QTest::newRow("CBaseDialog") << false;
    QTest::newRow("CBaseDialogWithBottom") << true;
}

// Places the dialog in a black box, then grabs its body widget alone, so the coordinates below
// count from the body's own corner and not from the dialog's.
void tst_Dialogs::baseDialogBody()
{
    QFETCH(bool, withBottom);

    Stage stage(QSize(440, 300));
    QWidget *box = blackBox(stage, QRect(10, 10, 420, 280));
    CBaseDialog *dialog = withBottom ? new CBaseDialogWithBottom : new CBaseDialog;
    dialog->setParent(box); // embedded: no longer a window of its own
    box->layout()->addWidget(dialog);
    dialog->setTitle(QStringLiteral("Export"));
    QVERIFY(stage.show());
    // The body widget has a different object name in the two classes, so the name must follow the
    // same flag as the constructor.
    QWidget *body = child<QWidget>(dialog, withBottom ? "m_pWithBottomWidget" : "m_pNoBottomWidget");
    QVERIFY(body);
    const QImage image = stage.grab(body);

    // 1 px #CCCCCC on each side, opaque white inside (opacity 245 is
    // ignored: the black behind does not show through).
    const int midY = image.height() / 2;
    // One strip per side, 1 px thick and 10 px long, starting at the middle of the side and so
    // clear of the corners. In a body 200 px high the left strip covers column 0, rows 100 to 109.
    for (const QRect &edge : {QRect(0, midY, 1, 10), QRect(image.width() - 1, midY, 1, 10),
                              QRect(image.width() / 2, 0, 10, 1), QRect(image.width() / 2, image.height() - 1, 10, 1)})
        BASELINE_EXPECT_PRESENT(image, edge, grey, 1.0, 1);
    // Starts at column 1, directly inside the frame line in column 0, so a frame 2 px wide would
    // fail here.
    BASELINE_EXPECT_PRESENT(image, QRect(1, midY, 10, 10), Qt::white, 1.0, 0);
    // The title bar is 32 px high.
    QCOMPARE(dialog->titleWidget()->height(), 32);
}

void tst_Dialogs::baseDialogLabels_data()
{
    QTest::addColumn<bool>("title");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    QTest::newRow("label") << false << false << text333 << 12 << false;
    QTest::newRow("label disabled") << false << true << grey << 12 << false;
    QTest::newRow("title") << true << false << text333 << 14 << true;
    // "CBaseDialog QLabel:disabled" carries a state and outweighs
    // "CBaseDialog CTitleLabel": a disabled title turns #CCCCCC too.
    QTest::newRow("title disabled") << true << true << grey << 14 << true;
}

// Checks one label per row, either the dialog's own title or a label put into its content area.
// Colour is checked first, then size with the expected weight given, then weight with the expected
// size given.
void tst_Dialogs::baseDialogLabels()
{
    QFETCH(bool, title);
    QFETCH(bool, disabled);
    QFETCH(QColor, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);

    Stage stage(QSize(440, 300));
    auto *dialog = stage.add(new CBaseDialog, QRect(10, 10, 400, 260));
    dialog->setTitle(QStringLiteral("Export"));
    // Carries the same text as the title, so the size and weight checks below can use one string
    // for both targets.
    auto *label = new QLabel(QStringLiteral("Export"), dialog->contentWidget());
    dialog->contentLayout()->addWidget(label);
    QVERIFY(stage.show());
    // The cast gives both branches the type QLabel pointer, so the rest of the test treats title
    // and content label alike.
    QLabel *target = title ? static_cast<QLabel *>(dialog->titleWidget()->titleLabel()) : label;
    // The state changes after the dialog is shown, so settle() has to come between this call and
    // the grab.
    target->setEnabled(!disabled);
    settle();
    const QImage image = stage.grab(target);
    // The ground is read from the top right pixel instead of being fixed, so the text must not
    // reach that corner.
    const QColor ground(image.pixel(image.width() - 1, 0));
    BASELINE_EXPECT_INK(image, image.rect(), ground, text, 16);
    // Both sizes used by the rows are offered as candidates, so a title drawn at 12 px is reported
    // as 12 against the expected 14.
    QCOMPARE(drawnPixelSize(image, image.rect(), ground, text, QStringLiteral("Export"), bold, {12, 14}), pixelSize);
    QCOMPARE(drawnBold(image, image.rect(), ground, text, QStringLiteral("Export"), pixelSize), bold);
}

void tst_Dialogs::closeGlyph_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");
    // The close glyph as a background image: at its own 24 x 24 size from
    // the button's top-left corner, on a clear face.
    QTest::newRow("CBaseDialog") << QStringLiteral("CBaseDialog") << QStringLiteral("m_pDialogCloseBtn");
    QTest::newRow("TipDialog") << QStringLiteral("TipDialog") << QStringLiteral("closeBtn");
    QTest::newRow("TipDialogWithoutButton") << QStringLiteral("TipDialogWithoutButton") << QStringLiteral("m_closeBtn");
    QTest::newRow("ProgressDialogWithClose")
        << QStringLiteral("ProgressDialogWithClose") << QStringLiteral("m_pCloseBtn");
}

// Builds the dialog named by the row and looks for the skin's close glyph in its button. The last
// branch takes any name not tested before it, so a row for a further class needs a branch of its
// own.
void tst_Dialogs::closeGlyph()
{
    QFETCH(QString, dialog);
    QFETCH(QString, button);

    Stage stage(QSize(460, 300));
    QWidget *w = nullptr;
    if (dialog == QLatin1String("CBaseDialog"))
        w = new CBaseDialog;
    else if (dialog == QLatin1String("TipDialog"))
        w = new TipDialog;
    else if (dialog == QLatin1String("TipDialogWithoutButton"))
        w = new TipDialogWithoutButton;
    else
        w = new ProgressDialogWithClose;
    stage.add(w, QRect(10, 10, 420, 260));
    QVERIFY(stage.show());
    // Searches for QAbstractButton, the common base, so the row need not say which kind of button
    // a dialog uses.
    auto *close = w->findChild<QAbstractButton *>(button);
    QVERIFY(close);
    const QImage image = stage.grab(close);
    // The glyph is compared as blended over what lies behind the button, and the progress dialog's
    // panel is #FAFBFC where the others are white.
    const QColor ground = dialog == QLatin1String("ProgressDialogWithClose") ? QColor(0xFA, 0xFB, 0xFC)
                                                                             : QColor(Qt::white);
    const GlyphMatch match = findGlyph(image, image.rect(), skinImage(dialogImage("Clear.svg"), QSize(24, 24)), ground,
                                       8);
    QVERIFY2(match.found(), qPrintable(QStringLiteral("%1 pixels off").arg(match.badPixels)));
    // Finding the glyph is not enough, as its place counts too: centred in a 30 x 30 button it
    // would sit at (3, 3) and fail here.
    QCOMPARE(match.position, QPoint(0, 0));
}

void tst_Dialogs::tipDialogsAreOpaque_data()
{
    QTest::addColumn<bool>("withButtons");
    QTest::newRow("TipDialog") << true;
    QTest::newRow("TipDialogWithoutButton") << false;
}

void tst_Dialogs::tipDialogsAreOpaque()
{
    QFETCH(bool, withButtons);

    // opacity 0.96 is not honoured outside tool tips: on black the dialog
    // is pure white, not grey.
    Stage stage(QSize(460, 260));
    // Black makes a translucent dialog measurable: white at opacity 0.96 over it would come out
    // near 245 instead of 255.
    QWidget *box = blackBox(stage, QRect(10, 10, 440, 220));
    // The two classes give the conditional operator no common pointer type, so one branch is cast
    // to QWidget.
    QWidget *dialog = withButtons ? static_cast<QWidget *>(new TipDialog) : new TipDialogWithoutButton;
    dialog->setParent(box); // embedded: no longer a window of its own
    box->layout()->addWidget(dialog);
    QVERIFY(stage.show());
    const QImage image = stage.grab(dialog);
    // A strip 4 px high near the bottom edge, with 2 px left free below and at both sides, so the
    // frame line stays out of the white check.
    BASELINE_EXPECT_PRESENT(image, QRect(2, image.height() - 6, image.width() - 4, 4), Qt::white, 1.0, 0);
    if (withButtons) {
        // TipDialog QFrame#frame: its frame, 1 px #CCCCCC.
        BASELINE_EXPECT_PRESENT(image, QRect(0, image.height() / 2, 1, 10), grey, 1.0, 1);
    }
}

// Translucent black over white gives a grey of 255 minus the alpha: alpha 13 for hover is 242, and
// 26 for pressed is 229. A false "framed" skips the frame check; it does not assert that no frame
// is drawn.
void tst_Dialogs::tipButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("framed");

    const QColor white(Qt::white), text666(0x66, 0x66, 0x66);
    QTest::newRow("ok normal") << QStringLiteral("okBtn") << int(Normal) << QColor(0xF5, 0x25, 0x2C) << white << false;
    QTest::newRow("ok hover") << QStringLiteral("okBtn") << int(Hover) << QColor(0xF7, 0x50, 0x56) << white << false;
    QTest::newRow("ok pressed") << QStringLiteral("okBtn") << int(Pressed) << QColor(0xDC, 0x21, 0x27) << white
                                << false;
    QTest::newRow("cancel normal") << QStringLiteral("cancelBtn") << int(Normal) << white << text666 << true;
    QTest::newRow("cancel hover") << QStringLiteral("cancelBtn") << int(Hover) << over(QColor(0, 0, 0, 13)) << text666
                                  << true;
    QTest::newRow("cancel pressed") << QStringLiteral("cancelBtn") << int(Pressed) << over(QColor(0, 0, 0, 26))
                                    << text666 << true;
}

void tst_Dialogs::tipButtons()
{
    QFETCH(QString, button);
    QFETCH(int, state);
    QFETCH(QColor, ground);
    QFETCH(QColor, text);
    QFETCH(bool, framed);

    Stage stage(QSize(460, 260));
    auto *dialog = stage.add(new TipDialog, QRect(10, 10, 420, 200));
    QVERIFY(stage.show());
    auto *b = child<QPushButton>(dialog, qPrintable(button));
    QVERIFY(b);
    // Comes after show() and before the grab; if the state is not reached the row fails here and
    // not in a misleading colour check.
    QVERIFY(enterState(stage, b, state));
    const QImage image = stage.grab(b);

    // Samples the face at the right end, columns width - 10 to width - 5, beside the text and
    // clear of the frame.
    BASELINE_EXPECT_PRESENT(image, QRect(image.width() - 10, 6, 6, image.height() - 12), ground, 1.0, 1);
    if (framed)
        BASELINE_EXPECT_PRESENT(image, QRect(0, 8, 1, image.height() - 16), grey, 1.0, 1);
    // Trimmed by 3 px on each side so the frame line is not taken for text ink.
    const QRect textArea = image.rect().adjusted(3, 3, -3, -3);
    BASELINE_EXPECT_INK(image, textArea, ground, text, 24);
    // Compares against the button's own text(), so the test does not depend on the caption's
    // wording. Both button kinds must be bold at 14 px.
    QVERIFY(drawnBold(image, textArea, ground, text, b->text(), 14));
    QCOMPARE(drawnPixelSize(image, textArea, ground, text, b->text(), true, {12, 14}), 14);
}

void tst_Dialogs::informationPopUps_data()
{
    QTest::addColumn<bool>("snapshot"); // CInformationDlg, else CRightBottomInformationDlg
    QTest::newRow("CInformationDlg") << true;
    QTest::newRow("CRightBottomInformationDlg") << false;
}

// Runs the same checks on both pop-ups, with the flag choosing the class, the setter, the bottom
// bar's object name and the ground behind the paging buttons. The link is looked for in
// CInformationDlg alone.
void tst_Dialogs::informationPopUps()
{
    QFETCH(bool, snapshot);

    Stage stage(QSize(360, 420));
    QDialog *dialog = snapshot ? static_cast<QDialog *>(new CInformationDlg) : new CRightBottomInformationDlg;
    stage.add(dialog, QRect(10, 10, 320, 380));
    // Two files: on the first page, first and previous are disabled.
    if (snapshot)
        static_cast<CInformationDlg *>(dialog)->setFiles(
            {QStringLiteral("snapshots/a.jpg"), QStringLiteral("snapshots/b.jpg")});
    else
        static_cast<CRightBottomInformationDlg *>(dialog)->setEntries(
            {QStringLiteral("Alarm"), QStringLiteral("Export")});
    QVERIFY(stage.show());

    // The picture area is black, the dialog white inside a #CCCCCC line.
    QLabel *picture = child<QLabel>(dialog, "m_pLabelPic");
    QVERIFY(picture);
    QImage image = stage.grab(picture);
    // Covers the label's full rectangle, so a picture or text drawn in it would fail the check.
    BASELINE_EXPECT_PRESENT(image, image.rect(), Qt::black, 1.0, 0);
    image = stage.grab(dialog);
    BASELINE_EXPECT_PRESENT(image, QRect(0, image.height() / 2, 1, 10), grey, 1.0, 1);

    // The bottom bar: black at 4 % over the white dialog.
    QWidget *bottom = child<QWidget>(dialog, snapshot ? "m_pBottomWidget" : "widget");
    QVERIFY(bottom);
    image = stage.grab(bottom);
    // Alpha 10 over white gives 245 in each channel.
    const QColor bar = over(QColor(0, 0, 0, 10));
    // A patch of 8 x 3 px at the middle of the bar's top, starting at row 1.
    BASELINE_EXPECT_PRESENT(image, QRect(image.width() / 2 - 4, 1, 8, 3), bar, 1.0, 1);

    // Paging buttons: the paged table view's glyphs on a faint red face
    // (the #CUiSnapshotInfoWnd QPushButton#pHomePageBtn ... rule outweighs
    // the glyph rules and sets only face and border).
    const QColor face = over(QColor(250, 50, 57, 13), snapshot ? QColor(Qt::white) : bar);
    // Expected glyph per button on page one of two: the two backward buttons show their "_dis"
    // glyph, the two forward buttons the enabled one.
    const struct
    {
        const char *name;
        const char *glyph;
    } buttons[] = {
        {"pHomePageBtn", "Page_01home_dis.svg"},
        {"pPreviousBtn", "Page_02prev_dis.svg"},
        {"pNextBtn", "Page_03next.svg"},
        {"pLastPageBtn", "Page_04end.svg"},
    };
    // All eight glyphs, four enabled and four disabled, are candidates for each button, so a
    // button showing the wrong direction or the wrong state is named in the failure.
    QStringList glyphs;
    for (const char *file : {"Page_01home", "Page_02prev", "Page_03next", "Page_04end"})
        glyphs << pageImage(file) + QStringLiteral(".svg") << pageImage(file) + QStringLiteral("_dis.svg");
    for (const auto &b : buttons) {
        QPushButton *button = child<QPushButton>(dialog, b.name);
        QVERIFY(button);
        image = stage.grab(button);
        QCOMPARE(whichGlyph(image, image.rect(), glyphs, QSize(24, 24), face, 6), pageImage(b.glyph));
        // The face must reach the top left corner, so a border in another colour or a rounded
        // corner would fail.
        BASELINE_EXPECT_PRESENT(image, QRect(0, 0, 3, 3), face, 1.0, 1);
    }

    if (snapshot) {
        QPushButton *link = child<QPushButton>(dialog, "pOpenFolder");
        QVERIFY(link);
        image = stage.grab(link);
        // The link is measured against the bar's grey, not against white as the paging buttons of
        // the same dialog are.
        BASELINE_EXPECT_INK(image, image.rect(), bar, QColor(0x21, 0x96, 0xF3), 24);
    }
}

// The grounds are black over white again: alpha 20 gives 235 for hover and alpha 31 gives 224 for
// pressed.
void tst_Dialogs::informationCloseButton_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("ground");
    QTest::newRow("normal") << int(Normal) << QColor(Qt::white);
    QTest::newRow("hover") << int(Hover) << over(QColor(0, 0, 0, 20));
    QTest::newRow("pressed") << int(Pressed) << over(QColor(0, 0, 0, 31));
}

void tst_Dialogs::informationCloseButton()
{
    QFETCH(int, state);
    QFETCH(QColor, ground);

    Stage stage(QSize(360, 420));
    auto *dialog = stage.add(new CInformationDlg, QRect(10, 10, 320, 380));
    QVERIFY(stage.show());
    QToolButton *close = child<QToolButton>(dialog, "m_pInfomationCloseBtn");
    QVERIFY(close);
    QVERIFY(enterState(stage, close, state));
    const QImage image = stage.grab(close);
    // Clear.svg as a border image, stretched over the button, over the
    // hover and pressed colours, which show through its clear parts.
    const GlyphMatch match = findGlyph(image, image.rect(), skinImage(dialogImage("Clear.svg"), close->size()), ground,
                                       10);
    QVERIFY2(match.found(2), qPrintable(QStringLiteral("%1 pixels off").arg(match.badPixels)));
    // Checks the state colour by itself in a patch near the corner, apart from the glyph match.
    BASELINE_EXPECT_PRESENT(image, QRect(1, 1, 3, 3), ground, 1.0, 1);
}

// Checks the panel, then the bar at half value, then the two labels. The panel colour serves as
// the ground for the bar's corners and for the label text.
void tst_Dialogs::progressDialog()
{
    Stage stage(QSize(420, 160));
    auto *dialog = stage.add(new ProgressDialogWithClose, QRect(10, 10, 380, 100));
    dialog->setValue(50);
    QVERIFY(stage.show());
    const QColor panel(0xFA, 0xFB, 0xFC);
    QImage image = stage.grab(dialog);
    BASELINE_EXPECT_PRESENT(image, QRect(2, image.height() - 8, 40, 6), panel, 1.0, 0);

    QProgressBar *bar = child<QProgressBar>(dialog, "m_pProgressBar");
    QVERIFY(bar);
    image = stage.grab(bar);
    const int midY = image.height() / 2;
    // The strips stop short of the ends and of the boundary. In a bar 300 px wide half is 150:
    // green is checked in columns 6 to 145 and grey in 154 to 293, leaving 146 to 153 unchecked.
    const int half = image.width() / 2;
    // Green over the left half, #CCCCCC over the right; both rounded 4 px
    // (the corners show the dialog's panel).
    BASELINE_EXPECT_PRESENT(image, QRect(6, midY, half - 10, 1), QColor(0x08, 0xD6, 0x34), 1.0, 2);
    BASELINE_EXPECT_PRESENT(image, QRect(half + 4, midY, half - 10, 1), grey, 1.0, 2);
    // With rounded ends the outermost pixel lies outside the bar; a small distance is allowed for
    // edge smoothing, and a failure prints the colour found.
    QVERIFY2(distance(QColor(image.pixel(0, 0)), panel) <= 4, qPrintable(QColor(image.pixel(0, 0)).name()));
    QVERIFY2(distance(QColor(image.pixel(image.width() - 1, 0)), panel) <= 4,
             qPrintable(QColor(image.pixel(image.width() - 1, 0)).name()));

    // Both labels must be regular weight at 12 px. The text is read from the label, so the percent
    // and tip wording are not fixed here.
    for (const char *name : {"pPercentLabel", "m_pLabelTip"}) {
        QLabel *label = child<QLabel>(dialog, name);
        QVERIFY(label);
        image = stage.grab(label);
        BASELINE_EXPECT_INK(image, image.rect(), panel, QColor(0x66, 0x66, 0x66), 24);
        QCOMPARE(drawnPixelSize(image, image.rect(), panel, QColor(0x66, 0x66, 0x66), label->text(), false, {12, 14}),
                 12);
    }
}

BASELINE_TEST_MAIN(tst_Dialogs)

#include "tst_dialogs.moc"
