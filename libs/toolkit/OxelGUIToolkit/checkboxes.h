#ifndef OXELGUITOOLKIT_CHECKBOXES_H
#define OXELGUITOOLKIT_CHECKBOXES_H

#include <QCheckBox>

namespace OxelGUIToolkit {

class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CCheckBox(QWidget *parent = nullptr);
    explicit CCheckBox(const QString &text, QWidget *parent = nullptr);
};

// An on/off switch: a check box whose indicator is a 40 x 20 pill. Not a
// CCheckBox, whose hover and press rules would put check glyphs on it.
class CSwitchBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CSwitchBox(QWidget *parent = nullptr);
    explicit CSwitchBox(const QString &text, QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

// The switch with the pictures drawn for 40 x 20; independent of CSwitchBox.
class CMiddleSwitchBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CMiddleSwitchBox(QWidget *parent = nullptr);
    explicit CMiddleSwitchBox(const QString &text, QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

} // namespace OxelGUIToolkit

#endif
