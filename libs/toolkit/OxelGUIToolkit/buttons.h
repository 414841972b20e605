#ifndef OXELGUITOOLKIT_BUTTONS_H
#define OXELGUITOOLKIT_BUTTONS_H

#include <QPushButton>
#include <QToolButton>

namespace OxelGUIToolkit {

// The neutral button of forms and bars.
class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CPushButton(QWidget *parent = nullptr);
    explicit CPushButton(const QString &text, QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

// The button that commits a form (red). Not a CPushButton: it must not take
// the neutral frame and grey disabled text.
class CCommandButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CCommandButton(QWidget *parent = nullptr);
    explicit CCommandButton(const QString &text, QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

// The button beside a command button that dismisses or goes back.
class CSecondaryButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CSecondaryButton(QWidget *parent = nullptr);
    explicit CSecondaryButton(const QString &text, QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

// A borderless icon-and-text tool button of tool strips.
class CIconToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CIconToolButton(QWidget *parent = nullptr);
    CIconToolButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);
};

// A borderless push button with larger text, used in tool strips.
class CToolPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CToolPushButton(QWidget *parent = nullptr);
    explicit CToolPushButton(const QString &text, QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

// Text that acts as a link.
class CHyperlinkButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CHyperlinkButton(QWidget *parent = nullptr);
    explicit CHyperlinkButton(const QString &text, QWidget *parent = nullptr);
};

// A push button that repeats its click while held, after a delay; the time
// slider steps with it.
class CDelayButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CDelayButton(QWidget *parent = nullptr);
};

// The toolkit's plain tool button.
class CToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CToolButton(QWidget *parent = nullptr);
};

} // namespace OxelGUIToolkit

#endif
