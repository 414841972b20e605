#include "pagedtable.h"

#include "itemviews.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

namespace OxelGUIToolkit {

// Passes the rows of one page of its source.
class PageProxyModel : public QSortFilterProxyModel
{
public:
    explicit PageProxyModel(QObject *parent) : QSortFilterProxyModel(parent), m_page(0), m_size(20) { }

    int page() const { return m_page; }
    int size() const { return m_size; }
    int pageCount() const
    {
        const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
        return qMax(1, (rows + m_size - 1) / m_size);
    }
    void setPage(int page, int size)
    {
        m_size = qMax(1, size);
        m_page = qBound(0, page, pageCount() - 1);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        return parent.isValid() || (row >= m_page * m_size && row < (m_page + 1) * m_size);
    }

private:
    int m_page;
    int m_size;
};

namespace {
QPushButton *pagingButton(const char *name, const QString &tip, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setFixedSize(24, 24);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel *barLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}
} // namespace

CMultiPageTableView::CMultiPageTableView(QWidget *parent)
    : QWidget(parent),
      m_pTableView(new CTableView(this)),
      m_pPages(new PageProxyModel(this)),
      m_pFramePage(new QFrame(this)),
      m_pSumLabel(barLabel("pSumLabel", m_pFramePage)),
      m_pBreakUpLabel(barLabel("pBreakUpLabel", m_pFramePage)),
      m_pPageCmbBox(new QComboBox(m_pFramePage)),
      m_pHomePageBtn(pagingButton("pHomePageBtn", tr("First page"), m_pFramePage)),
      m_pPreviousBtn(pagingButton("pPreviousBtn", tr("Previous page"), m_pFramePage)),
      m_pNextBtn(pagingButton("pNextBtn", tr("Next page"), m_pFramePage)),
      m_pLastPageBtn(pagingButton("pLastPageBtn", tr("Last page"), m_pFramePage)),
      m_pLeftLabel(barLabel("pLeftLabel", m_pFramePage)),
      m_pPageEdit(new QLineEdit(m_pFramePage)),
      m_pRightLabel(barLabel("pRightLabel", m_pFramePage)),
      m_pTotalPageLabel(barLabel("pTotalPageLabel", m_pFramePage))
{
    m_pFramePage->setObjectName(QStringLiteral("m_pFramePage"));
    m_pFramePage->setFixedHeight(48);
    m_pPageCmbBox->setObjectName(QStringLiteral("pPageCmbBox"));
    m_pPageEdit->setObjectName(QStringLiteral("pPageEdit"));
    m_pPageEdit->setFixedSize(48, 24);
    m_pPageEdit->setAlignment(Qt::AlignCenter);
    m_pPageEdit->setValidator(new QIntValidator(1, 999999, m_pPageEdit));
    m_pBreakUpLabel->setText(tr("per page"));
    m_pLeftLabel->setText(tr("Go to"));
    m_pRightLabel->setText(tr("page"));
    for (int size : pageSizes())
        m_pPageCmbBox->addItem(QString::number(size), size);
    m_pPageCmbBox->setFixedSize(64, 24);

    m_pPages->setSourceModel(nullptr);
    m_pTableView->setModel(m_pPages);

    connect(m_pHomePageBtn, &QPushButton::clicked, this, &CMultiPageTableView::firstPage);
    connect(m_pPreviousBtn, &QPushButton::clicked, this, &CMultiPageTableView::previousPage);
    connect(m_pNextBtn, &QPushButton::clicked, this, &CMultiPageTableView::nextPage);
    connect(m_pLastPageBtn, &QPushButton::clicked, this, &CMultiPageTableView::lastPage);
    connect(m_pPageCmbBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { setPageSize(m_pPageCmbBox->itemData(index).toInt()); });
    connect(m_pPageEdit, &QLineEdit::editingFinished, this, [this] { setPage(m_pPageEdit->text().toInt() - 1); });

    auto *bar = new QHBoxLayout(m_pFramePage);
    // One pixel above and below keeps the labels off the bar's border lines.
    bar->setContentsMargins(16, 1, 16, 1);
    bar->setSpacing(8);
    bar->addWidget(m_pSumLabel);
    bar->addStretch();
    bar->addWidget(m_pPageCmbBox);
    bar->addWidget(m_pBreakUpLabel);
    bar->addSpacing(16);
    bar->addWidget(m_pHomePageBtn);
    bar->addWidget(m_pPreviousBtn);
    bar->addWidget(m_pNextBtn);
    bar->addWidget(m_pLastPageBtn);
    bar->addSpacing(16);
    bar->addWidget(m_pLeftLabel);
    bar->addWidget(m_pPageEdit);
    bar->addWidget(m_pRightLabel);
    bar->addWidget(m_pTotalPageLabel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTableView, 1);
    layout->addWidget(m_pFramePage);
    setPageSize(pageSizes().first());
}

QList<int> CMultiPageTableView::pageSizes()
{
    return {20, 50, 100};
}

void CMultiPageTableView::setModel(QAbstractItemModel *model)
{
    if (QAbstractItemModel *old = m_pPages->sourceModel())
        disconnect(old, nullptr, this, nullptr);
    m_pPages->setSourceModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] { setPage(page()); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { setPage(page()); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { setPage(0); });
    }
    setPage(0);
}

int CMultiPageTableView::pageSize() const
{
    return m_pPages->size();
}

void CMultiPageTableView::setPageSize(int rows)
{
    const int first = page() * pageSize();
    m_pPages->setPage(first / qMax(1, rows), rows);
    const int index = m_pPageCmbBox->findData(rows);
    if (index >= 0 && index != m_pPageCmbBox->currentIndex())
        m_pPageCmbBox->setCurrentIndex(index);
    updateBar();
}

int CMultiPageTableView::page() const
{
    return m_pPages->page();
}

int CMultiPageTableView::pageCount() const
{
    return m_pPages->pageCount();
}

void CMultiPageTableView::setPage(int page)
{
    const int before = m_pPages->page();
    m_pPages->setPage(page, pageSize());
    updateBar();
    if (m_pPages->page() != before)
        Q_EMIT pageChanged(m_pPages->page());
}

void CMultiPageTableView::updateBar()
{
    const int rows = m_pPages->sourceModel() ? m_pPages->sourceModel()->rowCount() : 0;
    m_pSumLabel->setText(tr("%n item(s) in all", nullptr, rows));
    m_pTotalPageLabel->setText(tr("/ %1").arg(pageCount()));
    m_pPageEdit->setText(QString::number(page() + 1));
    // The bar greys out what cannot step further.
    m_pHomePageBtn->setEnabled(page() > 0);
    m_pPreviousBtn->setEnabled(page() > 0);
    m_pNextBtn->setEnabled(page() < pageCount() - 1);
    m_pLastPageBtn->setEnabled(page() < pageCount() - 1);
}

} // namespace OxelGUIToolkit
