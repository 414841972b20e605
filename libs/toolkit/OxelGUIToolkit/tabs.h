#ifndef OXELGUITOOLKIT_TABS_H
#define OXELGUITOOLKIT_TABS_H

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QStyleOptionToolBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBox>

class QScrollArea;
class QVBoxLayout;

namespace OxelGUIToolkit {

// The dark tab strip of the main window, painted from pictures that the
// style sheet hands over: background, selected and idle tab, close cross,
// divider, and an arrow item at its right that lists all tabs.
class CTabView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pmBackground READ backgroundPixmap WRITE setBackgroundPixmap)
    Q_PROPERTY(QPixmap m_pmSel READ selectedPixmap WRITE setSelectedPixmap)
    Q_PROPERTY(QPixmap m_pmUnSel READ unselectedPixmap WRITE setUnselectedPixmap)
    Q_PROPERTY(QPixmap m_pmClose READ closePixmap WRITE setClosePixmap)
    Q_PROPERTY(QPixmap m_pmCloseHover READ closeHoverPixmap WRITE setCloseHoverPixmap)
    Q_PROPERTY(QPixmap m_pmSelArrowItem READ selectedArrowPixmap WRITE setSelectedArrowPixmap)
    Q_PROPERTY(QPixmap m_pmHoverArrowItem READ hoverArrowPixmap WRITE setHoverArrowPixmap)
    Q_PROPERTY(QPixmap m_pmUnSelArrowItem READ unselectedArrowPixmap WRITE setUnselectedArrowPixmap)
    Q_PROPERTY(QPixmap m_pmTabLine READ tabLinePixmap WRITE setTabLinePixmap)
    Q_PROPERTY(QColor m_colorTabText READ tabTextColor WRITE setTabTextColor)

public:
    enum Picture {
        Background,
        Selected,
        Unselected,
        Close,
        CloseHover,
        SelectedArrow,
        HoverArrow,
        UnselectedArrow,
        TabLine,
        PictureCount
    };

    explicit CTabView(QWidget *parent = nullptr);

    int addTab(const QString &text);
    void removeTab(int index);
    int count() const { return m_tabs.size(); }
    QString tabText(int index) const { return m_tabs.value(index); }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);

    QPixmap picture(Picture which) const { return m_pictures[which]; }
    void setPicture(Picture which, const QPixmap &pixmap);

    QPixmap backgroundPixmap() const { return m_pictures[Background]; }
    void setBackgroundPixmap(const QPixmap &p) { setPicture(Background, p); }
    QPixmap selectedPixmap() const { return m_pictures[Selected]; }
    void setSelectedPixmap(const QPixmap &p) { setPicture(Selected, p); }
    QPixmap unselectedPixmap() const { return m_pictures[Unselected]; }
    void setUnselectedPixmap(const QPixmap &p) { setPicture(Unselected, p); }
    QPixmap closePixmap() const { return m_pictures[Close]; }
    void setClosePixmap(const QPixmap &p) { setPicture(Close, p); }
    QPixmap closeHoverPixmap() const { return m_pictures[CloseHover]; }
    void setCloseHoverPixmap(const QPixmap &p) { setPicture(CloseHover, p); }
    QPixmap selectedArrowPixmap() const { return m_pictures[SelectedArrow]; }
    void setSelectedArrowPixmap(const QPixmap &p) { setPicture(SelectedArrow, p); }
    QPixmap hoverArrowPixmap() const { return m_pictures[HoverArrow]; }
    void setHoverArrowPixmap(const QPixmap &p) { setPicture(HoverArrow, p); }
    QPixmap unselectedArrowPixmap() const { return m_pictures[UnselectedArrow]; }
    void setUnselectedArrowPixmap(const QPixmap &p) { setPicture(UnselectedArrow, p); }
    QPixmap tabLinePixmap() const { return m_pictures[TabLine]; }
    void setTabLinePixmap(const QPixmap &p) { setPicture(TabLine, p); }
    QColor tabTextColor() const { return m_tabTextColor; }
    void setTabTextColor(const QColor &color);

    // Geometry, in widget coordinates.
    QRect tabRect(int index) const;
    QRect closeRect(int index) const;
    QRect arrowRect() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void currentChanged(int index);
    void tabCloseRequested(int index);
    void arrowClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect logicalTabRect(int index) const;
    QPixmap m_pictures[PictureCount];
    QColor m_tabTextColor;
    QStringList m_tabs;
    int m_current;
    int m_hoverClose;
    bool m_hoverArrow;
    bool m_arrowDown;
};

// Tabs over pages; the tabs are a CTabBar.
class CTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit CTabWidget(QWidget *parent = nullptr);
};

class CTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit CTabBar(QWidget *parent = nullptr);
};

// Qt's tool box with the toolkit's look.
class CToolBox : public QToolBox
{
    Q_OBJECT
public:
    explicit CToolBox(QWidget *parent = nullptr);
};

// The header button of a CCustomToolBox page. It draws itself as a tab of
// its tool box, so the tool box's ::tab rules give it its look.
class CToolBoxButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CToolBoxButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *toolBox() const;
    QStyleOptionToolBox styleOption() const;
};

// A tool box whose pages can be open together; each page has a
// CToolBoxButton header and lies in a scroll area.
class CCustomToolBox : public QWidget
{
    Q_OBJECT
public:
    explicit CCustomToolBox(QWidget *parent = nullptr);

    int addItem(QWidget *page, const QString &text);
    int count() const { return m_buttons.size(); }
    bool isItemExpanded(int index) const;
    void setItemExpanded(int index, bool expanded);
    CToolBoxButton *itemButton(int index) const { return m_buttons.value(index); }

private:
    QVBoxLayout *m_pLayout;
    QList<CToolBoxButton *> m_buttons;
    QList<QScrollArea *> m_pages;
};

// A label that reports clicks; used as an in-text link.
class CLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CLabel(QWidget *parent = nullptr);
    explicit CLabel(const QString &text, QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A bubble that points out a new feature, with a "got it" link.
class CBubbleTip : public QFrame
{
    Q_OBJECT
public:
    explicit CBubbleTip(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;

Q_SIGNALS:
    void acknowledged();

private:
    QLabel *m_pLabelTip;
    CLabel *m_pKnowLabel;
};

} // namespace OxelGUIToolkit

#endif
