#ifndef OXELGUITOOLKIT_BARS_H
#define OXELGUITOOLKIT_BARS_H

#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>

class QFrame;
class QMenu;
class QToolButton;

namespace OxelGUIToolkit {

// A borderless scroll area on a clear ground, with slim scroll bars.
class CScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit CScrollArea(QWidget *parent = nullptr);
};

class CProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit CProgressBar(QWidget *parent = nullptr);
};

// The slim scroll bar: a thin handle and no step buttons. Its context menu
// is a QMenu child, so the edit menu rules reach it.
class CScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit CScrollBar(QWidget *parent = nullptr);
    explicit CScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);
    QMenu *contextMenu() const { return m_pContextMenu; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QMenu *m_pContextMenu;
    int m_menuPosition;
};

// Horizontal scroll bar with step buttons, for dark surfaces. Independent of
// CScrollBar, whose thin handle it must not take.
class CComplexHorScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit CComplexHorScrollBar(QWidget *parent = nullptr);
};

// Vertical scroll bar with step buttons, for dark surfaces.
class CComplexVerScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit CComplexVerScrollBar(QWidget *parent = nullptr);
};

// The tool bar over a video play window: a row of tool buttons, and an
// extend button that opens a frame with the tools that did not fit.
class CPlayWndToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit CPlayWndToolBar(QWidget *parent = nullptr);

    QToolButton *addTool(const QString &name, const QIcon &icon);
    QToolButton *addExtendedTool(const QString &name, const QIcon &icon);
    bool isExtended() const;
    void setExtended(bool extended);

Q_SIGNALS:
    void toolTriggered(const QString &name);

private:
    QToolButton *createTool(const QString &name, const QIcon &icon, QWidget *parent);

    QFrame *m_pFrameToolBtns;
    QToolButton *m_pBtnExtend;
    QFrame *m_pFrameExtend;
};

} // namespace OxelGUIToolkit

#endif
