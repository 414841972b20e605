#ifndef OXELGUITOOLKIT_SLIDERS_H
#define OXELGUITOOLKIT_SLIDERS_H

#include <QIcon>
#include <QSlider>
#include <QToolButton>

namespace OxelGUIToolkit {

// A slider that jumps to where it is clicked.
class CSlider : public QSlider
{
    Q_OBJECT
public:
    explicit CSlider(QWidget *parent = nullptr);
    explicit CSlider(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// A speaker button that mutes when checked. It shows one of two icons that
// the style sheet hands over: sound on and muted.
class CVolumeButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QIcon m_iconOpen READ openIcon WRITE setOpenIcon)
    Q_PROPERTY(QIcon m_iconClose READ closeIcon WRITE setCloseIcon)

public:
    explicit CVolumeButton(QWidget *parent = nullptr);

    QIcon openIcon() const { return m_iconOpen; }
    void setOpenIcon(const QIcon &icon);
    QIcon closeIcon() const { return m_iconClose; }
    void setCloseIcon(const QIcon &icon);
    bool isMuted() const { return isChecked(); }
    void setMuted(bool muted) { setChecked(muted); }

private:
    void updateIcon();

    QIcon m_iconOpen;
    QIcon m_iconClose;
};

// The volume pop-up of a play window: a vertical slider above a mute
// button; the button shows the widget's sound-on or muted icon.
class CVolumeWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QIcon m_iconOpen READ openIcon WRITE setOpenIcon)
    Q_PROPERTY(QIcon m_iconClose READ closeIcon WRITE setCloseIcon)

public:
    explicit CVolumeWidget(QWidget *parent = nullptr);

    QIcon openIcon() const { return m_iconOpen; }
    void setOpenIcon(const QIcon &icon);
    QIcon closeIcon() const { return m_iconClose; }
    void setCloseIcon(const QIcon &icon);

    int volume() const;
    void setVolume(int volume);
    bool isMuted() const { return m_muted; }
    void setMuted(bool muted);
    QSlider *slider() const { return m_pSlider; }
    QToolButton *volumeButton() const { return m_pVolumnBtn; }

Q_SIGNALS:
    void volumeChanged(int volume);
    void mutedChanged(bool muted);

private:
    void updateIcon();

    QSlider *m_pSlider;
    QToolButton *m_pVolumnBtn;
    QIcon m_iconOpen;
    QIcon m_iconClose;
    bool m_muted;
};

} // namespace OxelGUIToolkit

#endif
