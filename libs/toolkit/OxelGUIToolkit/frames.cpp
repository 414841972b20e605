/*
 * Builds the toolkit's window furniture: a draggable title bar, a side menu that folds to icons, a
 * picker of window divisions and an editor for custom ones. The side menu owns its entries and
 * listens to their signals; while folded, a hovered entry makes it fill and place one shared
 * pop-out tip. In the picker a layout is known by its stem, a string that names its picture, ends
 * in its window count, is emitted on a click and travels as the payload of a drag. The editor
 * keeps its state in a table widget, where merged cells are spans, and refreshes its count label
 * after each change of size or spans.
 */
#include "frames.h"

#include "buttons.h"
#include "comboboxes.h"
#include "edits.h"
#include "images_p.h"

#include <QApplication>
#include <QDrag>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace OxelGUIToolkit {

namespace {
// The path is only built here; skinIcon() tests that the file exists, so a stem without a picture
// ends as an empty icon, not as an error.
QString cutWndImage(const QString &stem)
{
    return skinImage("CutWnd", "") + stem + QStringLiteral(".svg");
}

// A push button whose whole look is its style sheet image: held down it
// draws as at rest, without the base style's sunken bevel.
class ImageOnlyButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    // Replaces the base painting instead of extending it. initStyleOption() marks a held button as
    // sunken, so that flag is swapped for the raised one before the style draws; hover and the
    // other states pass through unchanged.
    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.state &= ~QStyle::State_Sunken;
        option.state |= QStyle::State_Raised;
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

// The side-menu tip's ground is the sheet's dark #191920 and no rule colours
// its text: it is light, like the menu entries', not the palette's black.
QLabel *lightText(QLabel *label)
{
    // WindowText is the palette role a QLabel draws its text with. The label is returned so that
    // the call can wrap a new label right where it is added to a layout.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xB3, 0xB3, 0xB3));
    label->setPalette(palette);
    return label;
}

// Window count of a layout stem: its last number ("Cut_3_4_12" holds 12).
int windowsOf(const QString &stem)
{
    // Section -1 is the text after the last underscore, so stems with two numbers and with three
    // both work: "Cut_4_13" gives 13 and "Cut_6_8_7" gives 7. An ending that is not a number gives
    // 0.
    return stem.section(QLatin1Char('_'), -1).toInt();
}
} // namespace

CFrame::CFrame(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Plain);
}

CTitleLabel::CTitleLabel(QWidget *parent) : QLabel(parent) { }

CTitleLabel::CTitleLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { }

// The caption has the only stretch factor, so it takes the spare width and keeps the buttons at
// the right edge. The fixed vertical policy makes the height from sizeHint() binding.
CTitleWidget::CTitleWidget(QWidget *parent)
    : QWidget(parent), m_pTitleLabel(new CTitleLabel(this)), m_pButtonLayout(new QHBoxLayout), m_dragging(false)
{
    m_pTitleLabel->setObjectName(QStringLiteral("pTitleLabel"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 4, 0);
    layout->setSpacing(4);
    layout->addWidget(m_pTitleLabel, 1);
    m_pButtonLayout->setSpacing(0);
    layout->addLayout(m_pButtonLayout);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString CTitleWidget::title() const
{
    return m_pTitleLabel->text();
}

void CTitleWidget::setTitle(const QString &title)
{
    m_pTitleLabel->setText(title);
}

// The layout reparents the button to the title bar, which then owns it. Buttons line up from left
// to right in the order they are added.
void CTitleWidget::addButton(QAbstractButton *button)
{
    m_pButtonLayout->addWidget(button);
}

// The width still comes from the layout, so it follows the caption and the buttons; only the
// height is pinned.
QSize CTitleWidget::sizeHint() const
{
    return QSize(QWidget::sizeHint().width(), 32);
}

// A bar without a parent is its own window(), and the last test keeps it from dragging itself.
void CTitleWidget::mousePressEvent(QMouseEvent *event)
{
    // Only a title bar of a top-level window moves it.
    m_dragging = event->button() == Qt::LeftButton && window()->isWindow() && window() != this;
    // The offset is taken from the frame's corner because move() places the frame, not the client
    // area. Pressed at (510, 220) with the frame at (500, 200) it is (10, 20), so a cursor at
    // (610, 260) later puts the window at (600, 240).
    if (m_dragging)
        m_dragOffset = event->globalPos() - window()->frameGeometry().topLeft();
    QWidget::mousePressEvent(event);
}

void CTitleWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A move event carries no single button, so the held ones are read from buttons(). This also
    // stops the window from following the cursor if the release was never delivered here.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPos() - m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

// Releasing whichever button ends the drag; it takes a new left press to start another.
void CTitleWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

CSideMenuAction::CSideMenuAction(const QIcon &icon, const QString &text, QWidget *parent)
    : QWidget(parent), m_pItemIcon(new QLabel(this)), m_itemName(new QLabel(text, this))
{
    m_pItemIcon->setObjectName(QStringLiteral("m_pItemIcon"));
    m_pItemIcon->setFixedSize(24, 24);
    m_pItemIcon->setPixmap(icon.pixmap(24, 24));
    m_itemName->setObjectName(QStringLiteral("m_itemName"));
    auto *layout = new QHBoxLayout(this);
    // The side margins and the icon add up to the folded menu's width: 12 + 24 + 12 = 48. Change
    // them together with the width in CSideMenu::setFolded(), or the icon is cut or off centre.
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(12);
    layout->addWidget(m_pItemIcon);
    layout->addWidget(m_itemName, 1);
    setFixedHeight(48);
    setCursor(Qt::PointingHandCursor);
    // Keeps the name within reach when folding hides its label.
    setToolTip(text);
}

QString CSideMenuAction::text() const
{
    return m_itemName->text();
}

// Only hides the label. It keeps its string, so text() still answers for a folded entry, which the
// tip and actionTriggered() rely on.
void CSideMenuAction::setFolded(bool folded)
{
    m_itemName->setVisible(!folded);
}

void CSideMenuAction::mouseReleaseEvent(QMouseEvent *event)
{
    // Testing the position lets the user cancel a click by moving off the entry before letting go.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        Q_EMIT triggered();
    QWidget::mouseReleaseEvent(event);
}

// Reported on each entry of the cursor, folded or not; the menu decides whether a tip is due.
void CSideMenuAction::enterEvent(QEvent *event)
{
    Q_EMIT hovered();
    QWidget::enterEvent(event);
}

// Members are initialised in the order the header declares them, and each panel is declared before
// the label or layout built on it. Reordering the declarations would hand an uninitialised parent
// to a child.
CSideMenuActionWrapTip::CSideMenuActionWrapTip(QWidget *parent)
    : QWidget(parent),
      m_pTitlePanel(new QWidget(this)),
      m_pTitleText(new QLabel(m_pTitlePanel)),
      m_contentWidget(new QWidget(this)),
      m_pEntryLayout(new QVBoxLayout(m_contentWidget))
{
    // A style sheet's # selectors match object names, so renaming one cuts the widget off from
    // rules written for it. The same holds for the other names set in these constructors.
    m_pTitlePanel->setObjectName(QStringLiteral("widget"));
    m_contentWidget->setObjectName(QStringLiteral("m_contentWidget"));
    // Plain QWidgets draw a style sheet ground only when asked to.
    m_pTitlePanel->setAttribute(Qt::WA_StyledBackground);
    m_contentWidget->setAttribute(Qt::WA_StyledBackground);
    auto *titleLayout = new QHBoxLayout(m_pTitlePanel);
    titleLayout->setContentsMargins(16, 8, 16, 8);
    titleLayout->addWidget(m_pTitleText);
    m_pEntryLayout->setContentsMargins(16, 6, 16, 6);
    m_pEntryLayout->setSpacing(4);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTitlePanel);
    layout->addWidget(m_contentWidget);
    // Stays hidden until setEntries() brings at least one entry, so a tip without sub-entries is
    // just its title.
    m_contentWidget->hide();
    setMinimumWidth(160);
    lightText(m_pTitleText);
}

void CSideMenuActionWrapTip::setTitle(const QString &title)
{
    m_pTitleText->setText(title);
}

// Replaces the whole list; entries do not add up over calls.
void CSideMenuActionWrapTip::setEntries(const QStringList &entries)
{
    // takeAt() hands over the layout item, and deleting an item does not delete its widget, so
    // both are freed. Without this the old labels would stay visible on the panel.
    while (QLayoutItem *item = m_pEntryLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString &entry : entries)
        m_pEntryLayout->addWidget(lightText(new QLabel(entry, m_contentWidget)));
    m_contentWidget->setVisible(!entries.isEmpty());
}

// The entries get a layout of their own between the button row and the stretch, so addAction() can
// simply append and the entries stay packed at the top.
CSideMenu::CSideMenu(QWidget *parent)
    : QWidget(parent),
      m_leftWidget(new QWidget(this)),
      m_pUnfoldBtn(new ImageOnlyButton(m_leftWidget)),
      m_pActionLayout(new QVBoxLayout),
      m_pTip(nullptr),
      m_folded(false)
{
    m_leftWidget->setObjectName(QStringLiteral("m_leftWidget"));
    m_leftWidget->setAttribute(Qt::WA_StyledBackground);
    m_pUnfoldBtn->setObjectName(QStringLiteral("m_pUnfoldBtn"));
    m_pUnfoldBtn->setFixedSize(28, 28);
    m_pUnfoldBtn->setToolTip(tr("Fold the menu"));
    // The menu glyph is the sheet's image of the button, on the dark panel:
    // flat, so no button face shows under it, and no icon of its own.
    m_pUnfoldBtn->setFlat(true);
    // The new state is derived from m_folded and not from the button, so the button stays right
    // after a caller has used setFolded() directly.
    connect(m_pUnfoldBtn, &QPushButton::clicked, this, [this] { setFolded(!m_folded); });

    auto *panelLayout = new QVBoxLayout(m_leftWidget);
    panelLayout->setContentsMargins(0, 10, 0, 10);
    panelLayout->setSpacing(0);
    auto *buttonRow = new QHBoxLayout;
    // With the 28 px button these margins make 10 + 28 + 10 = 48, the folded width, so the button
    // keeps its place when the menu folds.
    buttonRow->setContentsMargins(10, 0, 10, 10);
    buttonRow->addWidget(m_pUnfoldBtn);
    buttonRow->addStretch();
    panelLayout->addLayout(buttonRow);
    m_pActionLayout->setSpacing(0);
    panelLayout->addLayout(m_pActionLayout);
    panelLayout->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_leftWidget);
    // The starting width must equal the unfolded width in setFolded(), which returns early while
    // the state is unchanged and so would not correct it.
    setFixedWidth(200);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

// The menu's panel is the parent of the returned entry, and the menu keeps its plain pointer in a
// list and as a hash key, so callers must not delete it while the menu lives. Texts are not
// checked for duplicates.
CSideMenuAction *CSideMenu::addAction(const QIcon &icon, const QString &text, const QStringList &subEntries)
{
    auto *action = new CSideMenuAction(icon, text, m_leftWidget);
    // An entry added while the menu is folded must start folded too, since setFolded() only
    // reaches the entries present at the time of the call.
    action->setFolded(m_folded);
    m_pActionLayout->addWidget(action);
    m_actions.append(action);
    m_subEntries.insert(action, subEntries);
    // Listeners get the text, not the entry. Where two entries share a text, connect to
    // triggered() of the returned entry to tell them apart.
    connect(action, &CSideMenuAction::triggered, this, [this, action] { Q_EMIT actionTriggered(action->text()); });
    connect(action, &CSideMenuAction::hovered, this, [this, action] {
        if (m_folded)
            showTip(action);
    });
    return action;
}

void CSideMenu::setFolded(bool folded)
{
    // Repeated calls with the same state emit nothing, so a listener may call back with the value
    // it was given without starting a loop.
    if (m_folded == folded)
        return;
    m_folded = folded;
    for (CSideMenuAction *action : m_actions)
        action->setFolded(folded);
    setFixedWidth(folded ? 48 : 200);
    m_pUnfoldBtn->setToolTip(folded ? tr("Unfold the menu") : tr("Fold the menu"));
    // An open tip belongs to the folded state only. It does not exist before the first hover in
    // that state, hence the null test.
    if (!folded && m_pTip)
        m_pTip->hide();
    // Emitted last, when the entries, width and tool tip already match the new state.
    Q_EMIT foldedChanged(folded);
}

void CSideMenu::showTip(CSideMenuAction *action)
{
    // One tip is made on first use and refilled for each entry. The window flags turn it into a
    // window of its own, so it can reach beyond the menu, while the menu stays its parent and
    // deletes it.
    if (!m_pTip) {
        m_pTip = new CSideMenuActionWrapTip(this);
        m_pTip->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    }
    m_pTip->setTitle(action->text());
    m_pTip->setEntries(m_subEntries.value(action));
    // The size must be taken after the new title and entries are in, or the tip would keep the
    // size of the entry shown before.
    m_pTip->adjustSize();
    // A window is placed in screen coordinates. The point is the entry's top right corner, so the
    // tip opens beside the menu and level with the entry.
    m_pTip->move(action->mapToGlobal(QPoint(action->width(), 0)));
    m_pTip->show();
}

CDragableToolButton::CDragableToolButton(QWidget *parent) : QToolButton(parent)
{
    setIconSize(QSize(40, 40));
    setFixedSize(48, 48);
    setAutoRaise(true);
}

// Sets the drag payload, picture and tool tip from one stem: "Cut_3_9" shows that layout's picture
// and a tip for 9 windows. While no skin is loaded the icon is empty, but dragging and clicking
// still work.
void CDragableToolButton::setLayoutName(const QString &stem)
{
    m_layoutName = stem;
    setIcon(skinIcon(cutWndImage(stem)));
    setToolTip(tr("%n window(s)", nullptr, windowsOf(stem)));
}

// The format name a drop target has to accept. The data under it is the stem in UTF-8.
const char *CDragableToolButton::mimeType()
{
    return "application/x-oxelguitoolkit-layout";
}

void CDragableToolButton::mousePressEvent(QMouseEvent *event)
{
    // Kept as the origin from which mouseMoveEvent() measures the drag distance.
    m_pressPos = event->pos();
    QToolButton::mousePressEvent(event);
}

void CDragableToolButton::mouseMoveEvent(QMouseEvent *event)
{
    // The platform's drag distance keeps a shaky click from becoming a drag: with a distance of
    // 10, a move by (6, 4) sums to 10 and starts one, (6, 3) does not. A button whose layout name
    // was never set, such as those of setCustomLayouts(), is not dragged.
    if ((event->buttons() & Qt::LeftButton) && !m_layoutName.isEmpty()
        && (event->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        // The drag swallows the mouse release, so the button would otherwise stay drawn as pressed
        // after the drop.
        setDown(false);
        auto *mime = new QMimeData;
        mime->setData(QLatin1String(mimeType()), m_layoutName.toUtf8());
        auto *drag = new QDrag(this);
        // The drag takes ownership of the mime data, and Qt disposes of the drag object itself, so
        // neither is deleted here.
        drag->setMimeData(mime);
        drag->setPixmap(icon().pixmap(iconSize()));
        // Blocks in its own event loop until the drop or a cancel. The base class is skipped
        // afterwards, as this move has been used up.
        drag->exec(Qt::CopyAction);
        return;
    }
    QToolButton::mouseMoveEvent(event);
}

CSelectCutNum::CSelectCutNum(QWidget *parent)
    : QWidget(parent),
      m_pNormalLabel(new QLabel(tr("Standard"), this)),
      m_pWideLabel(new QLabel(tr("Widescreen"), this)),
      m_pCustomLabel(new QLabel(tr("Custom"), this)),
      m_pCustomGrid(new QWidget(this)),
      m_pBottomWidget(new QWidget(this)),
      m_pNoticeTextLabel(new QLabel(tr("Drag a layout onto a window to split it"), m_pBottomWidget)),
      m_pAddButton(new QToolButton(m_pBottomWidget)),
      m_pEditButton(new QToolButton(m_pBottomWidget))
{
    setAttribute(Qt::WA_StyledBackground);
    m_pNormalLabel->setObjectName(QStringLiteral("m_pNormalLabel"));
    m_pWideLabel->setObjectName(QStringLiteral("m_pWideLabel"));
    m_pCustomLabel->setObjectName(QStringLiteral("m_pCustomLabel"));
    m_pBottomWidget->setObjectName(QStringLiteral("m_pBottomWidget"));
    m_pBottomWidget->setAttribute(Qt::WA_StyledBackground);
    m_pNoticeTextLabel->setObjectName(QStringLiteral("m_pNoticeTextLabel"));
    m_pAddButton->setObjectName(QStringLiteral("m_pAddButton"));
    m_pEditButton->setObjectName(QStringLiteral("m_pEditButton"));

    const struct
    {
        QToolButton *button;
        QString text;
        const char *icon;
    } tools[] = {
        {m_pAddButton, tr("Add"), "Add.svg"},
        {m_pEditButton, tr("Edit"), "Edit.svg"},
    };
    for (const auto &tool : tools) {
        tool.button->setText(tool.text);
        tool.button->setIcon(skinIcon("CutWnd", tool.icon));
        tool.button->setIconSize(QSize(16, 16));
        tool.button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    // Signals are connected to signals: the picker does no adding or editing itself but passes the
    // wish on to its owner.
    connect(m_pAddButton, &QToolButton::clicked, this, &CSelectCutNum::addLayoutRequested);
    connect(m_pEditButton, &QToolButton::clicked, this, &CSelectCutNum::editLayoutRequested);

    auto *notice = new QLabel(m_pBottomWidget);
    notice->setPixmap(skinIcon("CutWnd", "Notice.svg").pixmap(16, 16));
    auto *bottom = new QHBoxLayout(m_pBottomWidget);
    bottom->setContentsMargins(10, 6, 10, 6);
    bottom->addWidget(notice);
    bottom->addWidget(m_pNoticeTextLabel, 1);
    bottom->addWidget(m_pAddButton);
    bottom->addWidget(m_pEditButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_pNormalLabel);
    layout->addWidget(layoutGrid(standardLayouts()));
    layout->addWidget(m_pWideLabel);
    layout->addWidget(layoutGrid(wideLayouts()));
    layout->addWidget(m_pCustomLabel);
    // The grid layout must be installed before setCustomLayouts() runs below, as that casts
    // layout() and uses it without a null test.
    new QGridLayout(m_pCustomGrid);
    layout->addWidget(m_pCustomGrid);
    layout->addStretch();
    layout->addWidget(m_pBottomWidget);
    setCustomLayouts(QStringList());
}

// Each stem is both a picture's file name and the identifier sent by layoutSelected(), so changing
// one affects the skin and the listeners alike. The list order is the button order.
QStringList CSelectCutNum::standardLayouts()
{
    return {QStringLiteral("Cut_1_1"),  QStringLiteral("Cut_2_4"),  QStringLiteral("Cut_3_6"),
            QStringLiteral("Cut_3_9"),  QStringLiteral("Cut_4_8"),  QStringLiteral("Cut_4_13"),
            QStringLiteral("Cut_4_16"), QStringLiteral("Cut_5_25"), QStringLiteral("Cut_6_36"),
            QStringLiteral("Cut_7_32"), QStringLiteral("Cut_8_64")};
}

// These stems carry three numbers, and the last one is still the window count.
QStringList CSelectCutNum::wideLayouts()
{
    return {QStringLiteral("Cut_3_4_4"),  QStringLiteral("Cut_3_4_6"),  QStringLiteral("Cut_3_4_9"),
            QStringLiteral("Cut_3_4_12"), QStringLiteral("Cut_6_8_7"),  QStringLiteral("Cut_6_8_16"),
            QStringLiteral("Cut_6_8_24"), QStringLiteral("Cut_6_8_36"), QStringLiteral("Cut_6_8_48")};
}

QWidget *CSelectCutNum::layoutGrid(const QStringList &stems)
{
    auto *grid = new QWidget(this);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(4);
    const int columns = 6;
    for (int i = 0; i < stems.size(); ++i) {
        auto *button = new CDragableToolButton(grid);
        button->setLayoutName(stems.at(i));
        // The lambda holds its own copy of the stem, as it runs long after this loop and its list
        // are gone.
        const QString stem = stems.at(i);
        connect(button, &QToolButton::clicked, this, [this, stem] { Q_EMIT layoutSelected(stem); });
        // Fills rows of six from the left: index 7 lands in row 1, column 1, and the eleven
        // standard layouts make rows of 6 and 5.
        layout->addWidget(button, i / columns, i % columns);
    }
    // The empty column after the last button takes the spare width, so the buttons stay together
    // at the left.
    layout->setColumnStretch(columns, 1);
    return grid;
}

// Rebuilds the custom section from scratch. The clearing loop also removes the "No custom layout
// yet" label, which sits in the same grid when the list was empty before.
void CSelectCutNum::setCustomLayouts(const QStringList &names)
{
    auto *layout = static_cast<QGridLayout *>(m_pCustomGrid->layout());
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout->setContentsMargins(10, 0, 10, 0);
    if (names.isEmpty()) {
        auto *none = new QLabel(tr("No custom layout yet"), m_pCustomGrid);
        layout->addWidget(none, 0, 0);
        return;
    }
    for (int i = 0; i < names.size(); ++i) {
        auto *button = new CDragableToolButton(m_pCustomGrid);
        button->setIcon(skinIcon("CutWnd", "UserDefined.svg"));
        button->setToolTip(names.at(i));
        const QString name = names.at(i);
        // Custom layouts report their plain name through the same signal that carries stems for
        // the built-in ones, so a listener must be ready for both.
        connect(button, &QToolButton::clicked, this, [this, name] { Q_EMIT layoutSelected(name); });
        // The 6 repeats the column count of layoutGrid(); keep them equal so that the sections
        // line up.
        layout->addWidget(button, i / 6, i % 6);
    }
}

CAddCustomLayoutWidget::CAddCustomLayoutWidget(QWidget *parent)
    : QWidget(parent),
      m_pLayoutSelectLabel(new QLabel(tr("Base layout"), this)),
      m_pLayoutNameLabel(new QLabel(tr("Layout name"), this)),
      m_pLayoutSizeLabel(new QLabel(tr("Grid"), this)),
      m_pBtnLabel(new QLabel(tr("Select neighbouring cells, then merge them into one window"), this)),
      m_pProductLabel(new QLabel(this)),
      m_pGrid(new QTableWidget(this)),
      m_pBtnMerge(new CPushButton(tr("Merge"), this)),
      m_pBtnUndoMerge(new CPushButton(tr("Undo merge"), this))
{
    m_pLayoutSelectLabel->setObjectName(QStringLiteral("m_pLayoutSelectLabel"));
    m_pLayoutNameLabel->setObjectName(QStringLiteral("m_pLayoutNameLabel"));
    m_pLayoutSizeLabel->setObjectName(QStringLiteral("m_pLayoutSizeLabel"));
    m_pBtnLabel->setObjectName(QStringLiteral("m_pBtnLabel"));
    m_pProductLabel->setObjectName(QStringLiteral("m_pProductLabel"));
    m_pBtnMerge->setObjectName(QStringLiteral("m_pBtnMerge"));
    m_pBtnUndoMerge->setObjectName(QStringLiteral("m_pBtnUndoMerge"));
    m_pBtnMerge->setIcon(skinIcon("CutWnd", "Merge.png"));
    m_pBtnUndoMerge->setIcon(skinIcon("CutWnd", "UndoMerge.svg"));

    auto *name = new CLineEdit(this);
    name->setPlaceholderText(tr("Custom layout 1"));
    name->setMaxLength(32);
    auto *size = new CComboBox(this);
    // The cell count is stored as item data, so the handler below depends on neither the item's
    // text nor its index.
    for (int cells = 2; cells <= 8; ++cells)
        size->addItem(tr("%1 x %1").arg(cells), cells);
    // Index 2 is 4 x 4, as the list starts at 2 x 2. It is set before the signal is connected and
    // so does not size the grid; the setGridSize(4) at the end does, and the two must agree.
    size->setCurrentIndex(2);

    m_pGrid->horizontalHeader()->hide();
    m_pGrid->verticalHeader()->hide();
    // Limits the user to one connected block, the shape that mergeSelection() can turn into a
    // span.
    m_pGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setGridSize() derives the cell size from this width, so it must be fixed before the first
    // call.
    m_pGrid->setFixedSize(322, 322);
    m_pGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(size, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, size](int index) { setGridSize(size->itemData(index).toInt()); });
    connect(m_pBtnMerge, &QPushButton::clicked, this, &CAddCustomLayoutWidget::mergeSelection);
    connect(m_pBtnUndoMerge, &QPushButton::clicked, this, &CAddCustomLayoutWidget::undoMerge);

    auto *form = new QGridLayout;
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    form->addWidget(m_pLayoutNameLabel, 0, 0);
    form->addWidget(name, 0, 1);
    form->addWidget(m_pLayoutSizeLabel, 1, 0);
    form->addWidget(size, 1, 1);
    form->addWidget(m_pLayoutSelectLabel, 2, 0, Qt::AlignTop);
    form->addWidget(m_pGrid, 2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_pBtnLabel, 1);
    buttons->addWidget(m_pBtnMerge);
    buttons->addWidget(m_pBtnUndoMerge);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_pProductLabel);
    setGridSize(4);
}

int CAddCustomLayoutWidget::gridSize() const
{
    return m_pGrid->rowCount();
}

// Changing the size drops all merges. The value must be at least 1, because the cell side is found
// by dividing by it; the combo box offers 2 to 8.
void CAddCustomLayoutWidget::setGridSize(int cells)
{
    m_pGrid->clearSpans();
    m_pGrid->setRowCount(cells);
    m_pGrid->setColumnCount(cells);
    // Two pixels are left out of the fixed 322, so 320 are shared: 4 cells get 80 each, while 7
    // get 45 and leave 5 unused.
    const int side = (m_pGrid->width() - 2) / cells;
    for (int i = 0; i < cells; ++i) {
        m_pGrid->setRowHeight(i, side);
        m_pGrid->setColumnWidth(i, side);
    }
    updateProduct();
}

int CAddCustomLayoutWidget::windowCount() const
{
    // Every cell is a window, except the cells a span joins into its first.
    int count = 0;
    for (int row = 0; row < m_pGrid->rowCount(); ++row) {
        for (int column = 0; column < m_pGrid->columnCount(); ++column) {
            bool covered = false;
            for (int r = 0; r <= row && !covered; ++r) {
                for (int c = 0; c <= column && !covered; ++c) {
                    if (r == row && c == column)
                        continue;
                    covered = r + m_pGrid->rowSpan(r, c) > row && c + m_pGrid->columnSpan(r, c) > column;
                }
            }
            if (!covered)
                ++count;
        }
    }
    return count;
}

void CAddCustomLayoutWidget::mergeSelection()
{
    const QList<QTableWidgetSelectionRange> ranges = m_pGrid->selectedRanges();
    // Does nothing without a selection, with several separate ranges, or with a single cell, which
    // has nothing to merge with.
    if (ranges.size() != 1 || (ranges.first().rowCount() == 1 && ranges.first().columnCount() == 1))
        return;
    const QTableWidgetSelectionRange range = ranges.first();
    // The block's top left cell carries the span: selecting rows 0 to 1 and columns 0 to 1 sets a
    // span of 2 by 2 at (0, 0).
    m_pGrid->setSpan(range.topRow(), range.leftColumn(), range.rowCount(), range.columnCount());
    updateProduct();
}

// Removes every span of the grid at once, not just the latest one; the grid size stays.
void CAddCustomLayoutWidget::undoMerge()
{
    m_pGrid->clearSpans();
    updateProduct();
}

// The label does not follow the table by itself, so code that changes the size or the spans has to
// call this afterwards.
void CAddCustomLayoutWidget::updateProduct()
{
    m_pProductLabel->setText(tr("This layout holds %n window(s)", nullptr, windowCount()));
}

} // namespace OxelGUIToolkit
