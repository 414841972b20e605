// Line and text edits as drawn with the skin: frames, grounds and text per
// state, the left padding, the validation frames of the status inputs and
// the search field's magnifier.

#include "golden.h"
#include "renderkit.h"
#include "skintestcase.h"
#include "states.h"

#include <OxelGUIToolkit/calendar.h>
#include <OxelGUIToolkit/edits.h>
#include <OxelGUIToolkit/properties.h>

#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

const QColor white(0xFF, 0xFF, 0xFF), restFrame(0xB3, 0xB3, 0xB3), activeFrame(0x66, 0x66, 0x66),
    disabledFrame(0xD4, 0xD4, 0xD4), disabledGround(0xED, 0xED, 0xED), text(0x33, 0x33, 0x33),
    activeText(0x00, 0x00, 0x00), disabledText(0xCC, 0xCC, 0xCC), valid(0x01, 0xAD, 0x0D), invalid(0xF5, 0x25, 0x2C);

const QString editDir = QStringLiteral(":/OxelGUIToolkit/LineEdit/Images/LineEdit/");

QWidget *makeEdit(const QString &cls)
{
    const QString sample = QStringLiteral("Front door");
    if (cls == QLatin1String("CLineEdit"))
        return new CLineEdit;
    if (cls == QLatin1String("CStatusLineEdit"))
        return new CStatusLineEdit;
    if (cls == QLatin1String("ValidateStatusEdit"))
        return new ValidateStatusEdit;
    if (cls == QLatin1String("CFancyLineEdit"))
        return new CFancyLineEdit;
    if (cls == QLatin1String("CTextEdit")) {
        auto *e = new CTextEdit;
        e->setPlainText(sample);
        return e;
    }
    if (cls == QLatin1String("CSearchLineEdit"))
        return new CSearchLineEdit;
    if (cls == QLatin1String("C3TimeEdit")) {
        auto *e = new C3TimeEdit;
        e->setTime(QTime(9, 30));
        return e;
    }
    return nullptr;
}

// The widget whose frame and text are checked: the line edit inside a
// search field, the edit itself otherwise. Line edits get their text.
QWidget *field(QWidget *edit)
{
    if (auto *search = qobject_cast<CSearchLineEdit *>(edit))
        return search->lineEdit();
    return edit;
}

void setSample(QWidget *edit)
{
    if (auto *line = qobject_cast<QLineEdit *>(field(edit)))
        if (!qobject_cast<QAbstractSpinBox *>(edit))
            line->setText(QStringLiteral("Front door"));
}

const Qt::Edges frameSides = Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge | Qt::RightEdge;

// The first column, from the left, that holds text ink.
int firstInkColumn(const QImage &image, const QColor &ground)
{
    for (int x = 1; x < image.width() - 1; ++x)
        for (int y = 3; y < image.height() - 3; ++y)
            if (distance(QColor(image.pixel(x, y)), ground) > 80)
                return x;
    return -1;
}

} // namespace

class tst_Edits : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void fields_data();
    void fields();
    void leftPadding_data();
    void leftPadding();
    void validationFrame_data();
    void validationFrame();
    void searchButton_data();
    void searchButton();
};

void tst_Edits::fields_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("ink");

    struct Row
    {
        const char *cls;
        int state;
        QColor frame, ground, ink;
    };
    const Row rows[] = {
        // The mouse alone leaves a CLineEdit's text #333333; focus darkens it.
        {"CLineEdit", Normal, restFrame, white, text},
        {"CLineEdit", Hover, activeFrame, white, text},
        {"CLineEdit", Focus, activeFrame, white, activeText},
        {"CLineEdit", Disabled, disabledFrame, disabledGround, disabledText},
        {"CFancyLineEdit", Normal, restFrame, white, text},
        {"CFancyLineEdit", Hover, activeFrame, white, activeText},
        {"CFancyLineEdit", Focus, activeFrame, white, activeText},
        {"CFancyLineEdit", Disabled, disabledFrame, disabledGround, disabledText},
        {"CTextEdit", Normal, restFrame, white, text},
        {"CTextEdit", Hover, activeFrame, white, activeText},
        {"CTextEdit", Focus, activeFrame, white, activeText},
        {"CTextEdit", Disabled, disabledFrame, disabledGround, disabledText},
        {"CSearchLineEdit", Normal, restFrame, white, text},
        {"CSearchLineEdit", Hover, activeFrame, white, activeText},
        {"CSearchLineEdit", Focus, activeFrame, white, activeText},
        {"CSearchLineEdit", Disabled, disabledFrame, disabledGround, disabledText},
    };
    for (const Row &r : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(r.cls), stateName(r.state))))
            << QString::fromLatin1(r.cls) << r.state << r.frame << r.ground << r.ink;
}

void tst_Edits::fields()
{
    QFETCH(QString, cls);
    QFETCH(int, state);
    QFETCH(QColor, frame);
    QFETCH(QColor, ground);
    QFETCH(QColor, ink);

    Stage stage(QSize(320, 100));
    QWidget *edit = stage.add(makeEdit(cls), QRect(20, 20, 240, cls == QLatin1String("CTextEdit") ? 60 : 32));
    setSample(edit);
    QVERIFY(stage.show());
    QVERIFY2(enterState(stage, field(edit), state, QPoint(40, 12)), qPrintable(stateName(state)));
    // The text cursor of a focused edit is drawn in the text colour too;
    // the ink check below holds with it.
    const QImage image = stage.grab(field(edit));

    QVERIFY2(frameMismatch(image, frame, frameSides).isEmpty(), qPrintable(frameMismatch(image, frame, frameSides)));
    // Right of the text and left of the search button.
    const QRect strip(image.width() - 80, 4, 40, image.height() - 8);
    BASELINE_EXPECT_PRESENT(image, strip, ground, 0.95, 2);
    BASELINE_EXPECT_INK(image, QRect(2, 2, 120, image.height() - 4), ground, ink, 8);
}

void tst_Edits::leftPadding_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("padding");
    QTest::newRow("CLineEdit") << "CLineEdit" << 8;
    QTest::newRow("CFancyLineEdit") << "CFancyLineEdit" << 8;
    QTest::newRow("CTextEdit") << "CTextEdit" << 8;
    QTest::newRow("CSearchLineEdit") << "CSearchLineEdit" << 8;
}

// The text starts `padding` px inside the 1 px frame; an edit's own left
// margin (a line edit's 2 px, a text document's 4 px) comes on top of it.
void tst_Edits::leftPadding()
{
    QFETCH(QString, cls);
    QFETCH(int, padding);

    // The same text in an edit without any padding shows what Qt adds.
    Stage stage(QSize(320, 180));
    QWidget *edit = stage.add(makeEdit(cls), QRect(20, 20, 240, cls == QLatin1String("CTextEdit") ? 60 : 32));
    setSample(edit);
    QWidget *bare = stage.add(makeEdit(cls), QRect(20, 100, 240, cls == QLatin1String("CTextEdit") ? 60 : 32));
    setSample(bare);
    field(bare)->setStyleSheet(QStringLiteral("* { padding: 0px; border: 1px solid #B3B3B3; }"));
    QVERIFY(stage.show());
    const int padded = firstInkColumn(stage.grab(field(edit)), white);
    const int unpadded = firstInkColumn(stage.grab(field(bare)), white);
    QVERIFY2(padded > 0 && unpadded > 0, qPrintable(QStringLiteral("%1 %2").arg(padded).arg(unpadded)));
    QCOMPARE(padded - unpadded, padding);
}

void tst_Edits::validationFrame_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QVariant>("status");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("frame");

    for (const char *cls : {"CStatusLineEdit", "ValidateStatusEdit", "C3TimeEdit"}) {
        const QString c = QLatin1String(cls);
        QTest::newRow(qPrintable(c + " 1")) << c << QVariant("1") << int(Normal) << valid;
        QTest::newRow(qPrintable(c + " 1 hover")) << c << QVariant("1") << int(Hover) << valid;
        QTest::newRow(qPrintable(c + " 2")) << c << QVariant("2") << int(Normal) << invalid;
        QTest::newRow(qPrintable(c + " 2 hover")) << c << QVariant("2") << int(Hover) << invalid;
    }
    // Without a status the edit's own state frame shows.
    for (const char *cls : {"CStatusLineEdit", "ValidateStatusEdit"}) {
        const QString c = QLatin1String(cls);
        QTest::newRow(qPrintable(c + " 0")) << c << QVariant("0") << int(Normal) << restFrame;
        QTest::newRow(qPrintable(c + " other")) << c << QVariant("ok") << int(Normal) << restFrame;
        QTest::newRow(qPrintable(c + " none hover")) << c << QVariant() << int(Hover) << activeFrame;
        // Both derive from CLineEdit, and the status rules stand after its
        // focus and disabled rules with the same weight.
        QTest::newRow(qPrintable(c + " 2 focus")) << c << QVariant("2") << int(Focus) << invalid;
        QTest::newRow(qPrintable(c + " 1 disabled")) << c << QVariant("1") << int(Disabled) << valid;
    }
}

void tst_Edits::validationFrame()
{
    QFETCH(QString, cls);
    QFETCH(QVariant, status);
    QFETCH(int, state);
    QFETCH(QColor, frame);

    Stage stage(QSize(320, 80));
    QWidget *edit = stage.add(makeEdit(cls), QRect(20, 20, 200, 32));
    setSample(edit);
    QVERIFY(stage.show());
    setStatus(edit, DynamicProperty::LineEditStatus, status);
    QVERIFY2(enterState(stage, edit, state, QPoint(40, 12)), qPrintable(stateName(state)));
    const QImage image = stage.grab(edit);
    QVERIFY2(frameMismatch(image, frame, frameSides).isEmpty(), qPrintable(frameMismatch(image, frame, frameSides)));
}

void tst_Edits::searchButton_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("glyph");
    QTest::newRow("normal") << int(Normal) << "Search.svg";
    QTest::newRow("hover") << int(Hover) << "Search.svg";
    QTest::newRow("pressed") << int(Hover | Pressed) << "Search.svg";
    QTest::newRow("field focus") << -1 << "Search.svg";
    QTest::newRow("disabled") << int(Disabled) << "Search_dis.svg";
}

// The magnifier fills the borderless, transparent 24 x 24 button in every
// enabled state.
void tst_Edits::searchButton()
{
    QFETCH(int, state);
    QFETCH(QString, glyph);

    Stage stage(QSize(320, 80));
    auto *search = stage.add(static_cast<CSearchLineEdit *>(makeEdit(QStringLiteral("CSearchLineEdit"))),
                             QRect(20, 20, 240, 32));
    QVERIFY(stage.show());
    QPushButton *button = search->searchButton();
    if (state < 0)
        QVERIFY(stage.focus(search->lineEdit()));
    else
        QVERIFY2(enterState(stage, button, state), qPrintable(stateName(state)));
    const QImage image = stage.grab(button);
    QCOMPARE(image.size(), QSize(24, 24));
    // The field's ground shows through the button.
    const QColor ground = white;
    QCOMPARE(
        whichGlyph(image, image.rect(), {editDir + "Search.svg", editDir + "Search_dis.svg"}, QSize(24, 24), ground),
        editDir + glyph);
    BASELINE_COMPARE_GOLDEN(image, QStringLiteral("edits/search-button-%1").arg(QFileInfo(glyph).baseName()));
}

BASELINE_TEST_MAIN(tst_Edits)
#include "tst_edits.moc"
