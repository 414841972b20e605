#ifndef OXELGUITOOLKIT_PAGEDTABLE_H
#define OXELGUITOOLKIT_PAGEDTABLE_H

#include <QWidget>

class QAbstractItemModel;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace OxelGUIToolkit {

class CTableView;
class PageProxyModel;

// A table that shows its rows page by page, with a paging bar under it.
// The bar is built of plain Qt widgets; the paging rules find them by
// object name.
class CMultiPageTableView : public QWidget
{
    Q_OBJECT
public:
    explicit CMultiPageTableView(QWidget *parent = nullptr);

    CTableView *tableView() const { return m_pTableView; }
    void setModel(QAbstractItemModel *model);

    int pageSize() const;
    void setPageSize(int rows);
    int page() const; // 0-based
    int pageCount() const;
    static QList<int> pageSizes();

public Q_SLOTS:
    void setPage(int page);
    void firstPage() { setPage(0); }
    void previousPage() { setPage(page() - 1); }
    void nextPage() { setPage(page() + 1); }
    void lastPage() { setPage(pageCount() - 1); }

Q_SIGNALS:
    void pageChanged(int page);

private:
    void updateBar();

    CTableView *m_pTableView;
    PageProxyModel *m_pPages;
    QFrame *m_pFramePage;
    QLabel *m_pSumLabel;
    QLabel *m_pBreakUpLabel;
    QComboBox *m_pPageCmbBox;
    QPushButton *m_pHomePageBtn;
    QPushButton *m_pPreviousBtn;
    QPushButton *m_pNextBtn;
    QPushButton *m_pLastPageBtn;
    QLabel *m_pLeftLabel;
    QLineEdit *m_pPageEdit;
    QLabel *m_pRightLabel;
    QLabel *m_pTotalPageLabel;
};

} // namespace OxelGUIToolkit

#endif
