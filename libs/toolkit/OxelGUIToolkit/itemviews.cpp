/*
 * Sets up the toolkit's list, table and tree views, a header that can carry a check box, a panel
 * for choosing visible columns and a page for empty views. The table and tree views install the
 * toolkit header in their constructors, and their accessors cast back to it. In the column panel
 * the header's box and the rows' boxes drive each other: a click on the header sets all rows, and
 * a change of a row recomputes the header. That does not loop, because the header emits only on a
 * mouse click and not when its state is set by code.
 */
#include "itemviews.h"

#include "images_p.h"
#include "properties.h"

#include <QCursor>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace OxelGUIToolkit {

namespace {
// Mouse tracking delivers moves without a held button, which hover effects on rows need. A view
// that wants a frame has to set it after this call, as CTableView does.
void setUpRows(QAbstractItemView *view)
{
    view->setIconSize(QSize(24, 24));
    view->setMouseTracking(true);
    view->setFrameShape(QFrame::NoFrame);
}
} // namespace

CAbstractItemView::CAbstractItemView(QWidget *parent) : QListView(parent)
{
    setUpRows(this);
    // Lets the view measure one item and use that size for all, so items in these lists must not
    // differ in size.
    setUniformItemSizes(true);
}

CListView::CListView(QWidget *parent) : CAbstractItemView(parent) { }

CHeaderView::CHeaderView(QWidget *parent) : CHeaderView(Qt::Horizontal, parent) { }

CHeaderView::CHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent), m_checkable(false), m_checkState(Qt::Unchecked)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumSectionSize(48);
    // Only for a horizontal header: in a vertical one the height is the length along the rows and
    // must stay free.
    if (orientation == Qt::Horizontal)
        setFixedHeight(36);
}

// Switches the box on or off without touching the check state, which is kept and shown again when
// the box returns.
void CHeaderView::setCheckable(bool checkable)
{
    m_checkable = checkable;
    setStyleProperty(this, DynamicProperty::Checkable, checkable);
    viewport()->update();
}

// Deliberately silent: checkStateChanged() comes only from mousePressEvent(), so code may set the
// state from a handler of that signal.
void CHeaderView::setCheckState(Qt::CheckState state)
{
    if (m_checkState == state)
        return;
    m_checkState = state;
    viewport()->update();
}

int CHeaderView::checkSection() const
{
    // Takes the section at visual position 0, so the box stays in the leftmost place when sections
    // are reordered.
    return logicalIndex(0);
}

QStyleOptionButton CHeaderView::indicatorOption(const QRect &section) const
{
    // The check box is the header's ::indicator sub-control: the style
    // places it in the section (size, padding and offset from the rules)
    // and draws it in the header's check state.
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = section;
    // initFrom() describes the whole header, so its hover flag is cleared and set again only if
    // the cursor is over the section with the box.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (underMouse() && logicalIndexAt(viewport()->mapFromGlobal(QCursor::pos())) == checkSection())
        option.state |= QStyle::State_MouseOver;
    option.state |= m_checkState == Qt::Checked ? QStyle::State_On
        : m_checkState == Qt::PartiallyChecked  ? QStyle::State_NoChange
                                                : QStyle::State_Off;
    // The style needs the section's rectangle as input and returns the indicator's, so the
    // assignment order matters. Painting and hit testing both use this result and thus agree on
    // where the box is.
    option.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    return option;
}

QRect CHeaderView::checkRect() const
{
    // Without a box the rectangle is null and contains no point, so mousePressEvent() needs no
    // test of its own. An empty header has no section to ask about.
    if (!m_checkable || orientation() != Qt::Horizontal || count() == 0)
        return QRect();
    const int section = checkSection();
    return indicatorOption(QRect(sectionViewportPosition(section), 0, sectionSize(section), height())).rect;
}

void CHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // Drawing the section can leave the painter clipped to nothing.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (!m_checkable || orientation() != Qt::Horizontal || logicalIndex != checkSection())
        return;
    const QStyleOptionButton option = indicatorOption(rect);
    painter->save();
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
    painter->restore();
}

void CHeaderView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && checkRect().contains(event->pos())) {
        // A partly checked box becomes checked, as does an unchecked one; only a checked box is
        // cleared.
        setCheckState(m_checkState == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        Q_EMIT checkStateChanged(m_checkState);
        // The base class does not see this press, so ticking the box does not also click the
        // section, which could sort the view.
        return;
    }
    QHeaderView::mousePressEvent(event);
}

CTableView::CTableView(QWidget *parent) : TableItemViewBase(parent)
{
    setUpRows(this);
    // Overrides the frameless setting of setUpRows() and so has to follow it.
    setFrameShape(QFrame::StyledPanel);
    setHorizontalHeader(new CHeaderView(Qt::Horizontal, this));
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultSectionSize(140);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(32);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(false);
    setWordWrap(false);
}

CHeaderView *CTableView::header() const
{
    // The unchecked cast holds only while the header installed by the constructor is in place;
    // replacing it with another type breaks this accessor. The tree views' headerView() has the
    // same condition.
    return static_cast<CHeaderView *>(horizontalHeader());
}

CTreeView::CTreeView(QWidget *parent) : TreeItemViewBase(parent)
{
    setUpRows(this);
    setHeader(new CHeaderView(Qt::Horizontal, this));
    header()->setStretchLastSection(true);
    // The tree takes one row's height for all rows, which speeds up long trees but requires rows
    // of equal height.
    setUniformRowHeights(true);
    setIndentation(20);
}

CHeaderView *CTreeView::headerView() const
{
    return static_cast<CHeaderView *>(header());
}

CTreeTableView::CTreeTableView(QWidget *parent) : TreeItemViewBase(parent)
{
    setUpRows(this);
    setHeader(new CHeaderView(Qt::Horizontal, this));
    header()->setStretchLastSection(true);
    setUniformRowHeights(true);
    // Together with row selection this makes the tree act like a table: focus and selection span
    // all columns.
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

CHeaderView *CTreeTableView::headerView() const
{
    return static_cast<CHeaderView *>(header());
}

CHeaderShowWidget::CHeaderShowWidget(QWidget *parent)
    : QWidget(parent),
      m_pContentWidget(new QWidget(this)),
      m_pTreeView(new CTreeView(m_pContentWidget)),
      m_pBtnConfirm(new QPushButton(tr("OK"), m_pContentWidget)),
      m_pModel(new QStandardItemModel(this))
{
    m_pContentWidget->setObjectName(QStringLiteral("contentWidget"));
    m_pContentWidget->setAttribute(Qt::WA_StyledBackground);
    m_pTreeView->setObjectName(QStringLiteral("m_pTreeView"));
    m_pBtnConfirm->setObjectName(QStringLiteral("m_pBtnConfirm"));
    m_pBtnConfirm->setFixedSize(80, 32);
    m_pTreeView->setModel(m_pModel);
    m_pTreeView->setRootIsDecorated(false);
    m_pTreeView->headerView()->setCheckable(true);
    m_pTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Each row that changes calls syncHeaderCheck() at once, so the header passes through the
    // partial state: with three clear rows it is partial after the first and second and checked
    // after the third. The loop works on its own copy of the state and is not disturbed.
    connect(m_pTreeView->headerView(), &CHeaderView::checkStateChanged, this, [this](Qt::CheckState state) {
        for (int row = 0; row < m_pModel->rowCount(); ++row)
            m_pModel->item(row)->setCheckState(state == Qt::Checked ? Qt::Checked : Qt::Unchecked);
    });
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &CHeaderShowWidget::syncHeaderCheck);
    connect(m_pBtnConfirm, &QPushButton::clicked, this, &CHeaderShowWidget::confirm);

    auto *content = new QVBoxLayout(m_pContentWidget);
    content->setContentsMargins(8, 8, 8, 8);
    content->addWidget(m_pTreeView, 1);
    content->addWidget(m_pBtnConfirm, 0, Qt::AlignRight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pContentWidget);
    resize(240, 320);
}

void CHeaderShowWidget::setColumns(const QStringList &titles, const QList<bool> &shown)
{
    m_pModel->clear();
    // clear() removes the header labels as well, so the label is set anew each time.
    m_pModel->setHorizontalHeaderLabels({tr("Columns")});
    for (int i = 0; i < titles.size(); ++i) {
        auto *item = new QStandardItem(titles.at(i));
        item->setCheckable(true);
        // Columns without an entry in the list count as shown: three titles with only {false} give
        // hidden, shown, shown.
        item->setCheckState(shown.value(i, true) ? Qt::Checked : Qt::Unchecked);
        m_pModel->appendRow(item);
    }
    // The boxes were set before the items joined the model, so no itemChanged() reported them.
    // This call also covers an empty list.
    syncHeaderCheck();
}

QList<bool> CHeaderShowWidget::shownColumns() const
{
    QList<bool> shown;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        shown.append(m_pModel->item(row)->checkState() == Qt::Checked);
    return shown;
}

// Takes a snapshot of titles and visibility by logical index; later changes to the header do not
// reach the list. A null header, or one without a model, gives an empty list.
void CHeaderShowWidget::setTargetHeader(QHeaderView *header)
{
    m_pTarget = header;
    QStringList titles;
    QList<bool> shown;
    QAbstractItemModel *model = header ? header->model() : nullptr;
    for (int i = 0; model && i < header->count(); ++i) {
        titles.append(model->headerData(i, header->orientation()).toString());
        shown.append(!header->isSectionHidden(i));
    }
    setColumns(titles, shown);
}

void CHeaderShowWidget::confirm()
{
    if (m_pTarget) {
        const QList<bool> shown = shownColumns();
        // Uses the same logical indexes as setTargetHeader(). Both bounds are tested because the
        // header may have gained or lost sections since then.
        for (int i = 0; i < shown.size() && i < m_pTarget->count(); ++i)
            m_pTarget->setSectionHidden(i, !shown.at(i));
    }
    // Sent even without a target header, so an owner that filled the list through setColumns() can
    // read shownColumns() and apply it itself.
    Q_EMIT confirmed();
}

void CHeaderShowWidget::syncHeaderCheck()
{
    const QList<bool> shown = shownColumns();
    const int checked = shown.count(true);
    // Zero is tested first, so an empty list, with 0 of 0 checked, shows as unchecked and not as
    // checked. Two of three gives the partial state.
    m_pTreeView->headerView()->setCheckState(checked == 0                  ? Qt::Unchecked
                                                 : checked == shown.size() ? Qt::Checked
                                                                           : Qt::PartiallyChecked);
}

CBlankPage::CBlankPage(QWidget *parent)
    : QWidget(parent), m_pPictureLabel(new QLabel(this)), m_pNoDataLabel(new QLabel(tr("No data"), this))
{
    m_pPictureLabel->setObjectName(QStringLiteral("m_pPictureLabel"));
    m_pNoDataLabel->setObjectName(QStringLiteral("m_pNoDataLabel"));
    m_pPictureLabel->setAlignment(Qt::AlignCenter);
    m_pNoDataLabel->setAlignment(Qt::AlignCenter);
    setPicture(skinIcon("Tree", "NoData.svg").pixmap(64, 64));
    auto *layout = new QVBoxLayout(this);
    // Equal stretches above and below keep the picture and text in the middle of the page.
    layout->addStretch();
    layout->addWidget(m_pPictureLabel);
    layout->addWidget(m_pNoDataLabel);
    layout->addStretch();
}

QString CBlankPage::text() const
{
    return m_pNoDataLabel->text();
}

void CBlankPage::setText(const QString &text)
{
    m_pNoDataLabel->setText(text);
}

void CBlankPage::setPicture(const QPixmap &picture)
{
    m_pPictureLabel->setPixmap(picture);
    // Reserves the space even for a null picture, as when no skin is loaded, so the text does not
    // move when a picture arrives.
    m_pPictureLabel->setMinimumSize(64, 64);
}

} // namespace OxelGUIToolkit
