#ifndef OXELGUITOOLKIT_FRAMES_H
#define OXELGUITOOLKIT_FRAMES_H

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QToolButton>

class QAbstractButton;
class QHBoxLayout;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace OxelGUIToolkit {

class CPushButton;

// A separator line; horizontal unless the owner gives it another shape.
class CFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CFrame(QWidget *parent = nullptr);
};

// The caption of a title bar.
class CTitleLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CTitleLabel(QWidget *parent = nullptr);
    explicit CTitleLabel(const QString &text, QWidget *parent = nullptr);
};

// A 32 px title bar: caption at the left, buttons at the right. Dragging it
// moves the window it belongs to.
class CTitleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CTitleWidget(QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    CTitleLabel *titleLabel() const { return m_pTitleLabel; }
    void addButton(QAbstractButton *button);

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    CTitleLabel *m_pTitleLabel;
    QHBoxLayout *m_pButtonLayout;
    QPoint m_dragOffset;
    bool m_dragging;
};

// One entry of the side menu: an icon and a name; folded, only the icon.
class CSideMenuAction : public QWidget
{
    Q_OBJECT
public:
    CSideMenuAction(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

    QString text() const;
    void setFolded(bool folded);

Q_SIGNALS:
    void triggered();
    void hovered();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;

private:
    QLabel *m_pItemIcon;
    QLabel *m_itemName;
};

// The pop-out tip of a side menu entry while the menu is folded: the entry's
// name and its sub-entries, each on a dark panel with a bar at its left.
class CSideMenuActionWrapTip : public QWidget
{
    Q_OBJECT
public:
    explicit CSideMenuActionWrapTip(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setEntries(const QStringList &entries);

private:
    QWidget *m_pTitlePanel;
    QLabel *m_pTitleText;
    QWidget *m_contentWidget;
    QVBoxLayout *m_pEntryLayout;
};

// The application's dark side menu; its top button folds and unfolds it.
class CSideMenu : public QWidget
{
    Q_OBJECT
public:
    explicit CSideMenu(QWidget *parent = nullptr);

    CSideMenuAction *addAction(const QIcon &icon, const QString &text, const QStringList &subEntries = QStringList());
    bool isFolded() const { return m_folded; }
    void setFolded(bool folded);

Q_SIGNALS:
    void foldedChanged(bool folded);
    void actionTriggered(const QString &text);

private:
    void showTip(CSideMenuAction *action);

    QWidget *m_leftWidget;
    QPushButton *m_pUnfoldBtn;
    QVBoxLayout *m_pActionLayout;
    QList<CSideMenuAction *> m_actions;
    QHash<CSideMenuAction *, QStringList> m_subEntries;
    CSideMenuActionWrapTip *m_pTip;
    bool m_folded;
};

// A window-division layout button that can be dragged onto a video window.
class CDragableToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CDragableToolButton(QWidget *parent = nullptr);

    // The layout's picture stem, such as "Cut_2_4".
    QString layoutName() const { return m_layoutName; }
    void setLayoutName(const QString &stem);

    static const char *mimeType();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QString m_layoutName;
    QPoint m_pressPos;
};

// The window-division picker: standard, wide and custom layouts.
class CSelectCutNum : public QWidget
{
    Q_OBJECT
public:
    explicit CSelectCutNum(QWidget *parent = nullptr);

    static QStringList standardLayouts();
    static QStringList wideLayouts();
    void setCustomLayouts(const QStringList &names);

Q_SIGNALS:
    void layoutSelected(const QString &stem);
    void addLayoutRequested();
    void editLayoutRequested();

private:
    QWidget *layoutGrid(const QStringList &stems);

    QLabel *m_pNormalLabel;
    QLabel *m_pWideLabel;
    QLabel *m_pCustomLabel;
    QWidget *m_pCustomGrid;
    QWidget *m_pBottomWidget;
    QLabel *m_pNoticeTextLabel;
    QToolButton *m_pAddButton;
    QToolButton *m_pEditButton;
};

// Editor of a user-defined layout: a grid whose selected cells can be merged
// into one window.
class CAddCustomLayoutWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CAddCustomLayoutWidget(QWidget *parent = nullptr);

    int gridSize() const;
    void setGridSize(int cells);
    int windowCount() const;

public Q_SLOTS:
    void mergeSelection();
    void undoMerge();

private:
    void updateProduct();

    QLabel *m_pLayoutSelectLabel;
    QLabel *m_pLayoutNameLabel;
    QLabel *m_pLayoutSizeLabel;
    QLabel *m_pBtnLabel;
    QLabel *m_pProductLabel;
    QTableWidget *m_pGrid;
    CPushButton *m_pBtnMerge;
    CPushButton *m_pBtnUndoMerge;
};

} // namespace OxelGUIToolkit

#endif
