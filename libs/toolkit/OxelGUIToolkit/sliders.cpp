#include "sliders.h"

#include "images_p.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

namespace OxelGUIToolkit {

namespace {
// The volume slider: the sheet draws its groove and sizes its handle but
// gives the handle no picture; the host draws its thumb, by path, at rest,
// held or disabled.
class VolumeSlider : public QSlider
{
public:
    using QSlider::QSlider;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QSlider::paintEvent(event);
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const char *file = !isEnabled() ? "VolumeThumbDis.png"
            : isSliderDown()            ? "VolumeThumbPress.png"
                                        : "VolumeThumb.png";
        const QString path = skinImage("Volume", file);
        if (!QFile::exists(path))
            return;
        const QPixmap thumb(path);
        QPainter painter(this);
        painter.drawPixmap(handle.left() + (handle.width() - thumb.width()) / 2,
                           handle.top() + (handle.height() - thumb.height()) / 2, thumb);
    }
};
} // namespace

CSlider::CSlider(QWidget *parent) : CSlider(Qt::Horizontal, parent) { }

CSlider::CSlider(Qt::Orientation orientation, QWidget *parent) : QSlider(orientation, parent)
{
    setMinimumSize(orientation == Qt::Horizontal ? QSize(120, 24) : QSize(24, 120));
}

void CSlider::mousePressEvent(QMouseEvent *event)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (event->button() == Qt::LeftButton && !handle.contains(event->pos())) {
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const bool horizontal = orientation() == Qt::Horizontal;
        const int position = horizontal ? event->pos().x() - groove.x() : event->pos().y() - groove.y();
        const int span = horizontal ? groove.width() : groove.height();
        setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), position, qMax(1, span),
                                                 horizontal ? invertedAppearance() : !invertedAppearance()));
        event->accept();
        return;
    }
    QSlider::mousePressEvent(event);
}

CVolumeButton::CVolumeButton(QWidget *parent) : QToolButton(parent)
{
    setCheckable(true);
    setAutoRaise(true);
    setIconSize(QSize(24, 24));
    setToolTip(tr("Mute"));
    connect(this, &QToolButton::toggled, this, &CVolumeButton::updateIcon);
}

void CVolumeButton::setOpenIcon(const QIcon &icon)
{
    m_iconOpen = icon;
    updateIcon();
}

void CVolumeButton::setCloseIcon(const QIcon &icon)
{
    m_iconClose = icon;
    updateIcon();
}

void CVolumeButton::updateIcon()
{
    setIcon(isChecked() ? m_iconClose : m_iconOpen);
    setToolTip(isChecked() ? tr("Sound on") : tr("Mute"));
}

CVolumeWidget::CVolumeWidget(QWidget *parent)
    : QWidget(parent),
      m_pSlider(new VolumeSlider(Qt::Vertical, this)),
      m_pVolumnBtn(new QToolButton(this)),
      m_muted(false)
{
    setAttribute(Qt::WA_StyledBackground);
    m_pSlider->setObjectName(QStringLiteral("m_pSlider"));
    m_pSlider->setRange(0, 100);
    m_pSlider->setValue(50);
    m_pSlider->setFixedHeight(100);
    // As wide as the sheet's 20 px handle, so its thumb is not cut.
    m_pSlider->setMinimumWidth(20);
    m_pVolumnBtn->setObjectName(QStringLiteral("m_pVolumnBtn"));
    m_pVolumnBtn->setIconSize(QSize(24, 24));
    m_pVolumnBtn->setFixedSize(28, 28);
    m_pVolumnBtn->setAutoRaise(true);
    connect(m_pSlider, &QSlider::valueChanged, this, &CVolumeWidget::volumeChanged);
    connect(m_pVolumnBtn, &QToolButton::clicked, this, [this] { setMuted(!m_muted); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 10, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(m_pSlider, 0, Qt::AlignHCenter);
    layout->addWidget(m_pVolumnBtn, 0, Qt::AlignHCenter);
    updateIcon();
}

void CVolumeWidget::setOpenIcon(const QIcon &icon)
{
    m_iconOpen = icon;
    updateIcon();
}

void CVolumeWidget::setCloseIcon(const QIcon &icon)
{
    m_iconClose = icon;
    updateIcon();
}

int CVolumeWidget::volume() const
{
    return m_pSlider->value();
}

void CVolumeWidget::setVolume(int volume)
{
    m_pSlider->setValue(volume);
}

void CVolumeWidget::setMuted(bool muted)
{
    if (m_muted == muted)
        return;
    m_muted = muted;
    updateIcon();
    Q_EMIT mutedChanged(muted);
}

void CVolumeWidget::updateIcon()
{
    m_pVolumnBtn->setIcon(m_muted ? m_iconClose : m_iconOpen);
    m_pVolumnBtn->setToolTip(m_muted ? tr("Sound on") : tr("Mute"));
}

} // namespace OxelGUIToolkit
