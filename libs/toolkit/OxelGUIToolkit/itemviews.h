#ifndef OXELGUITOOLKIT_ITEMVIEWS_H
#define OXELGUITOOLKIT_ITEMVIEWS_H

#include "tableitemviewbase.h"
#include "treeitemviewbase.h"

#include <QHeaderView>
#include <QListView>
#include <QPointer>
#include <QStyleOptionButton>

class QLabel;
class QPushButton;
class QStandardItem;
class QStandardItemModel;

namespace OxelGUIToolkit {

// The toolkit's general item view, a list of rows; the table, tree and list
// views are item views of this kind too (see the view bases).
class CAbstractItemView : public QListView
{
    Q_OBJECT
public:
    explicit CAbstractItemView(QWidget *parent = nullptr);
};

// A list view; also the pop-up list of the toolkit's combo boxes.
class CListView : public CAbstractItemView
{
    Q_OBJECT
public:
    explicit CListView(QWidget *parent = nullptr);
};

// A header whose first section can carry a check box that checks all rows.
class CHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit CHeaderView(QWidget *parent = nullptr);
    explicit CHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool checkable);
    Qt::CheckState checkState() const { return m_checkState; }
    void setCheckState(Qt::CheckState state);
    // Where the first section shows its check box (viewport coordinates);
    // empty when the header is not checkable.
    QRect checkRect() const;

Q_SIGNALS:
    // Emitted when the user clicks the check box.
    void checkStateChanged(Qt::CheckState state);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QStyleOptionButton indicatorOption(const QRect &section) const;
    int checkSection() const;

    bool m_checkable;
    Qt::CheckState m_checkState;
};

// A table of rows with a CHeaderView on top.
class CTableView : public TableItemViewBase
{
    Q_OBJECT
public:
    explicit CTableView(QWidget *parent = nullptr);
    CHeaderView *header() const;
};

// A tree with a CHeaderView.
class CTreeView : public TreeItemViewBase
{
    Q_OBJECT
public:
    explicit CTreeView(QWidget *parent = nullptr);
    CHeaderView *headerView() const;
};

// A tree whose rows have columns like a table's. Not a CTreeView: it keeps
// the general row colours and indicator placement.
class CTreeTableView : public TreeItemViewBase
{
    Q_OBJECT
public:
    explicit CTreeTableView(QWidget *parent = nullptr);
    CHeaderView *headerView() const;
};

// The column chooser of a table: a checkable list of its columns and a
// confirm button that shows and hides the header's sections.
class CHeaderShowWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CHeaderShowWidget(QWidget *parent = nullptr);

    void setColumns(const QStringList &titles, const QList<bool> &shown);
    QList<bool> shownColumns() const;
    // Reads the titles and visibility of a header; confirming applies them.
    void setTargetHeader(QHeaderView *header);

Q_SIGNALS:
    void confirmed();

private:
    void confirm();
    void syncHeaderCheck();

    QWidget *m_pContentWidget;
    CTreeView *m_pTreeView;
    QPushButton *m_pBtnConfirm;
    QStandardItemModel *m_pModel;
    QPointer<QHeaderView> m_pTarget;
};

// What a view shows when it has nothing to show.
class CBlankPage : public QWidget
{
    Q_OBJECT
public:
    explicit CBlankPage(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void setPicture(const QPixmap &picture);

private:
    QLabel *m_pPictureLabel;
    QLabel *m_pNoDataLabel;
};

} // namespace OxelGUIToolkit

#endif
