/*
 * Draws recorded time on a horizontal axis whose middle is the current time, for one channel or
 * for several rows, and lets the user choose record types. Each chart keeps a centre time and a
 * span in seconds; buttons and callers change them through setCurrentTime and setSpan, which store
 * the value and schedule a repaint. The paint code then turns times into x positions with xOf and
 * shares the tick helpers below. For the multi-channel chart, setChannels must come before
 * setRecords, as it creates the rows. Chart and filter popup do not call each other: they only
 * emit signals for their owner to connect.
 */
#include "timeslider.h"

#include "buttons.h"
#include "checkboxes.h"
#include "clock.h"
#include "properties.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace OxelGUIToolkit {

namespace {
// Both charts clamp their span to these bounds in setSpan. This also keeps the int arithmetic
// small: the largest product in tickStep is 604800 * 80 = 48384000.
const int kMinSpan = 60;            // one minute across the chart
const int kMaxSpan = 7 * 24 * 3600; // one week

// A scale step that gives about one tick per 80 px.
int tickStep(int span, int width)
{
    static const int steps[] = {10, 30, 60, 300, 600, 1800, 3600, 7200, 4 * 3600, 12 * 3600, 86400};
    // The seconds that 80 px cover. With 3600 s over 512 px this is 562, so the step becomes 600
    // and ticks stand about 85 px apart. qMax guards the division against a width of zero.
    const int wanted = span * 80 / qMax(1, width);
    for (int step : steps) {
        if (step >= wanted)
            return step;
    }
    // Reached when a whole day takes less than 80 px: a week over 512 px wants 94500 s, and day
    // ticks then stand about 73 px apart.
    return 86400;
}

// Picks the shortest form that still tells neighbouring ticks apart. With a step of 30 s, hours
// and minutes alone would give two ticks the same label, so seconds are added below 60.
QString tickText(const QDateTime &time, int step)
{
    return time.toString(step >= 86400   ? QStringLiteral("MM-dd")
                             : step < 60 ? QStringLiteral("HH:mm:ss")
                                         : QStringLiteral("HH:mm"));
}

// Rounds down to a multiple of the step, counted in epoch seconds: 3725 with step 600 gives 3600.
// Ticks are thus tied to the clock and slide along with the chart, instead of sticking to its left
// edge.
QDateTime floorTo(const QDateTime &time, int step)
{
    const qint64 seconds = time.toMSecsSinceEpoch() / 1000;
    return QDateTime::fromMSecsSinceEpoch((seconds - seconds % step) * 1000);
}
} // namespace

CSingleChartView::CSingleChartView(QWidget *parent)
    : QWidget(parent),
      m_current(OxelGUIToolkit::currentDateTime()),
      m_span(3600),
      m_pMoveLeftBtn(new CDelayButton(this)),
      m_pMoveRightBtn(new CDelayButton(this)),
      m_pZoomInBtn(new CPushButton(this)),
      m_pZoomOutBtn(new CPushButton(this))
{
    m_pMoveLeftBtn->setObjectName(QStringLiteral("MoveLeftBtn"));
    m_pMoveRightBtn->setObjectName(QStringLiteral("MoveRightBtn"));
    m_pZoomInBtn->setObjectName(QStringLiteral("ZoomInBtn"));
    m_pZoomOutBtn->setObjectName(QStringLiteral("ZoomOutBtn"));
    m_pMoveLeftBtn->setToolTip(tr("Earlier"));
    m_pMoveRightBtn->setToolTip(tr("Later"));
    m_pZoomInBtn->setToolTip(tr("Zoom in"));
    m_pZoomOutBtn->setToolTip(tr("Zoom out"));
    m_pMoveLeftBtn->setFixedSize(24, 23);
    m_pMoveRightBtn->setFixedSize(24, 23);
    m_pZoomInBtn->setFixedSize(32, 26);
    m_pZoomOutBtn->setFixedSize(32, 26);
    for (CPushButton *zoom : {m_pZoomInBtn, m_pZoomOutBtn})
        zoom->setFocusPolicy(Qt::NoFocus);
    // Moves by a tenth of the span, 360 s at the initial hour. The span is read at the click, so
    // the distance follows the zoom.
    connect(m_pMoveLeftBtn, &QPushButton::clicked, this, [this] { setCurrentTime(m_current.addSecs(-m_span / 10)); });
    connect(m_pMoveRightBtn, &QPushButton::clicked, this, [this] { setCurrentTime(m_current.addSecs(m_span / 10)); });
    connect(m_pZoomInBtn, &QPushButton::clicked, this, &CSingleChartView::zoomIn);
    connect(m_pZoomOutBtn, &QPushButton::clicked, this, &CSingleChartView::zoomOut);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // At 320 px the groove is still 192 px wide. The tick loop in paintEvent needs a width above
    // zero: x must grow from tick to tick for the loop to end.
    setMinimumWidth(320);
}

// A null pixmap is allowed and brings back the flat grey groove in paintEvent.
void CSingleChartView::setGroovePixmap(const QPixmap &pixmap)
{
    m_pixGroove = pixmap;
    update();
}

void CSingleChartView::setTagPixmap(const QPixmap &pixmap)
{
    m_pixTag = pixmap;
    update();
}

void CSingleChartView::setCurrentTime(const QDateTime &time)
{
    // The time is stored before the signal goes out, so a receiver that sets the same time again
    // ends here instead of looping.
    if (time == m_current)
        return;
    m_current = time;
    update();
    Q_EMIT currentTimeChanged(time);
}

void CSingleChartView::setSpan(int seconds)
{
    // Zooming past a bound stops at it: halving 100 gives 50, which becomes 60. No signal tells of
    // a new span.
    m_span = qBound(kMinSpan, seconds, kMaxSpan);
    update();
}

void CSingleChartView::zoomIn()
{
    setSpan(m_span / 2);
}

void CSingleChartView::zoomOut()
{
    setSpan(m_span * 2);
}

// Replaces the whole list. The spans need no order; where they overlap, the later one in the list
// is painted on top.
void CSingleChartView::setRecords(const QVector<RecordSpan> &records)
{
    m_records = records;
    update();
}

void CSingleChartView::setTags(const QVector<QDateTime> &tags)
{
    m_tags = tags;
    update();
}

// Leaves 28 px on each side for a move button and two slots of 36 px at the right for the zoom
// buttons. A widget 640 px wide gets a groove from x 28 with a width of 512. resizeEvent places
// the buttons from this rectangle, so change the two together.
QRect CSingleChartView::grooveRect() const
{
    const int left = 28;
    const int right = width() - 28 - 2 * 36;
    return QRect(left, height() - 24, qMax(0, right - left), 16);
}

QSize CSingleChartView::sizeHint() const
{
    return QSize(640, 56);
}

// Scales the distance from the current time and adds it to the middle. With a span of 3600 s and a
// groove of 512 px from x 28, the middle is 283 and a time 900 s later lies at 411. The result is
// not limited to the groove; callers clip or skip.
int CSingleChartView::xOf(const QDateTime &time) const
{
    const QRect groove = grooveRect();
    const qint64 offset = m_current.secsTo(time);
    return groove.center().x() + int(offset * groove.width() / qMax(1, m_span));
}

void CSingleChartView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int y = grooveRect().center().y();
    m_pMoveLeftBtn->move(2, y - m_pMoveLeftBtn->height() / 2);
    m_pMoveRightBtn->move(width() - 2 - m_pMoveRightBtn->width(), y - m_pMoveRightBtn->height() / 2);
    const int zoomX = grooveRect().right() + 6;
    m_pZoomInBtn->move(zoomX, y - m_pZoomInBtn->height() / 2);
    m_pZoomOutBtn->move(zoomX + 34, y - m_pZoomOutBtn->height() / 2);
}

void CSingleChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x26, 0x26, 0x26));
    const QRect groove = grooveRect();
    if (!m_pixGroove.isNull())
        painter.drawPixmap(groove, m_pixGroove);
    else
        painter.fillRect(groove, QColor(0x3c, 0x3c, 0x3c));

    // Spans may reach beyond the shown time, so they are clipped to the groove. The clip must be
    // lifted again before the scale, which lies above the groove.
    painter.save();
    painter.setClipRect(groove);
    for (const RecordSpan &record : m_records) {
        // A rectangle built from two points includes both, so a record shorter than one pixel
        // still shows as a line one pixel wide.
        const QRect span(QPoint(xOf(record.begin), groove.top() + 3), QPoint(xOf(record.end), groove.bottom() - 3));
        painter.fillRect(span, record.color.isValid() ? record.color : QColor(0x2f, 0xb4, 0x4a));
    }
    painter.restore();

    // Scale over the groove.
    const int step = tickStep(m_span, groove.width());
    // Starts at or before the left edge, so that no visible tick is missed; the loop skips the
    // ones that fall left of the groove.
    const QDateTime first = floorTo(m_current.addSecs(-m_span / 2), step);
    painter.setPen(QColor(0xcc, 0xcc, 0xcc));
    QFont small = font();
    small.setPixelSize(10);
    painter.setFont(small);
    for (QDateTime tick = first; xOf(tick) <= groove.right(); tick = tick.addSecs(step)) {
        const int x = xOf(tick);
        if (x < groove.left())
            continue;
        painter.drawLine(x, groove.top() - 4, x, groove.top() - 1);
        painter.drawText(QRect(x - 30, groove.top() - 18, 60, 12), Qt::AlignCenter, tickText(tick, step));
    }

    for (const QDateTime &tag : m_tags) {
        const int x = xOf(tag);
        // Tested by hand rather than clipped, because the markers stand above the groove and a
        // clip to it would cut them off.
        if (x < groove.left() || x > groove.right())
            continue;
        if (!m_pixTag.isNull()) {
            painter.drawPixmap(x - m_pixTag.width() / 2, groove.top() - m_pixTag.height(), m_pixTag);
        } else {
            // Without a picture, a small triangle points down at the groove. It switches the pen
            // off, so whatever is drawn next must set its own pen.
            const QPointF marker[3] = {QPointF(x - 4, groove.top() - 8), QPointF(x + 4, groove.top() - 8),
                                       QPointF(x, groove.top() - 2)};
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xf5, 0xa6, 0x23));
            painter.drawPolygon(marker, 3);
        }
    }

    // Drawn last, so that the line for the current time stays visible over records, ticks and
    // tags.
    const int mid = groove.center().x();
    painter.setPen(QColor(0xb6, 0x27, 0x16));
    painter.drawLine(mid, 4, mid, groove.bottom());
    painter.setPen(QColor(0xd5, 0x3b, 0x39));
    painter.drawText(QRect(mid + 4, 2, 140, 14), Qt::AlignLeft | Qt::AlignVCenter,
                     m_current.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

CMultiChartView::CMultiChartView(QWidget *parent)
    : QWidget(parent),
      m_current(OxelGUIToolkit::currentDateTime()),
      m_span(24 * 3600),
      m_mouseX(-1),
      m_pCalendarBtn(new QPushButton(this)),
      m_pZoomInBtn(new CToolButton(this)),
      m_pZoomOutBtn(new CToolButton(this)),
      m_pFilterBtn(new CPushButton(this))
{
    // The host's own palette, until a style sheet hands over another.
    m_colours[TopBackground] = QColor(0x40, 0x40, 0x40);
    m_colours[LeftChartBackground] = QColor(0x30, 0x30, 0x30);
    m_colours[RightChartBackground] = QColor(0x26, 0x26, 0x26);
    m_colours[AxisText] = QColor(0x99, 0x99, 0x99);
    m_colours[ScaleLine] = QColor(0x80, 0x80, 0x80);
    m_colours[AxisSmallText] = QColor(0x80, 0x80, 0x80);
    m_colours[MidLineTimeText] = QColor(0xff, 0x55, 0x55);
    m_colours[MidLine] = QColor(0xff, 0x00, 0x00);
    m_colours[MouseText] = QColor(0xff, 0xaa, 0x00);
    m_colours[GridLine] = QColor(0x50, 0x50, 0x50);

    // The object name also holds the variant: isSimplified reads it back. Giving the widget
    // another name changes that answer.
    setObjectName(QStringLiteral("MultiChartView"));
    m_pCalendarBtn->setObjectName(QStringLiteral("CalendarBtn"));
    m_pZoomInBtn->setObjectName(QStringLiteral("ZoomInBtn"));
    m_pZoomOutBtn->setObjectName(QStringLiteral("ZoomOutBtn"));
    m_pFilterBtn->setObjectName(QStringLiteral("FilterBtn"));
    m_pCalendarBtn->setFixedSize(112, 24);
    m_pCalendarBtn->setFlat(true);
    m_pCalendarBtn->setCursor(Qt::PointingHandCursor);
    // Zoom in narrows the span (a minus on the button), zoom out widens it.
    m_pZoomInBtn->setToolTip(tr("Zoom in"));
    m_pZoomOutBtn->setToolTip(tr("Zoom out"));
    m_pFilterBtn->setToolTip(tr("Record types"));
    m_pZoomInBtn->setFixedSize(20, 20);
    m_pZoomOutBtn->setFixedSize(20, 20);
    m_pFilterBtn->setFixedSize(28, 20);
    m_pFilterBtn->setFocusPolicy(Qt::NoFocus);
    connect(m_pZoomInBtn, &QToolButton::clicked, this, &CMultiChartView::zoomIn);
    connect(m_pZoomOutBtn, &QToolButton::clicked, this, &CMultiChartView::zoomOut);
    // Filter and date clicks are only passed on as signals; the owner decides what to open.
    connect(m_pFilterBtn, &QPushButton::clicked, this, &CMultiChartView::filterRequested);
    connect(m_pCalendarBtn, &QPushButton::clicked, this, &CMultiChartView::dateRequested);
    // Without tracking, move events come only while a button is held, and the time at the pointer
    // would not follow a plain hover.
    setMouseTracking(true);
    setMinimumSize(400, 120);
    // The time is already stored, so this emits nothing; it is called to put the date on the
    // calendar button.
    setCurrentTime(m_current);
}

void CMultiChartView::setColour(Colour which, const QColor &colour)
{
    m_colours[which] = colour;
    update();
}

bool CMultiChartView::isSimplified() const
{
    return objectName() == QLatin1String("SimplifyMultiChartView");
}

void CMultiChartView::setSimplified(bool simplified)
{
    setObjectName(simplified ? QStringLiteral("SimplifyMultiChartView") : QStringLiteral("MultiChartView"));
    // The variant's palette and buttons come from rules keyed on the name.
    repolishTree(this);
}

// Keeps one record list per channel, matched by position and not by name. Lists at positions that
// remain keep their spans, new ones start empty and surplus ones are dropped. The size hint
// depends on the number of channels, hence updateGeometry.
void CMultiChartView::setChannels(const QStringList &names)
{
    m_channels = names;
    m_records.resize(names.size());
    updateGeometry();
    update();
}

void CMultiChartView::setRecords(int channel, const QVector<RecordSpan> &records)
{
    // An index without a channel is ignored, so records set before setChannels are lost.
    if (channel < 0 || channel >= m_records.size())
        return;
    m_records[channel] = records;
    update();
}

void CMultiChartView::setCurrentTime(const QDateTime &time)
{
    // Unlike the single chart, this does not return early on an equal time, because the
    // constructor relies on the button text being set.
    const bool changed = time != m_current;
    m_current = time;
    m_pCalendarBtn->setText(time.date().toString(QStringLiteral("yyyy-MM-dd")));
    update();
    if (changed)
        Q_EMIT currentTimeChanged(time);
}

void CMultiChartView::setSpan(int seconds)
{
    m_span = qBound(kMinSpan, seconds, kMaxSpan);
    update();
}

void CMultiChartView::zoomIn()
{
    setSpan(m_span / 2);
}

void CMultiChartView::zoomOut()
{
    setSpan(m_span * 2);
}

QRect CMultiChartView::topRect() const
{
    return QRect(0, 0, width(), 32);
}

QRect CMultiChartView::leftChartRect() const
{
    return QRect(0, 32, 120, height() - 32);
}

QRect CMultiChartView::rightChartRect() const
{
    return QRect(120, 32, width() - 120, height() - 32);
}

// Top band, scale band and 24 px per channel, with room for at least four: six channels give 200,
// two give 152.
QSize CMultiChartView::sizeHint() const
{
    return QSize(720, 32 + 24 + qMax(4, m_channels.size()) * 24);
}

int CMultiChartView::xOf(const QDateTime &time) const
{
    const QRect chart = rightChartRect();
    return chart.center().x() + int(m_current.secsTo(time) * chart.width() / qMax(1, m_span));
}

// The inverse of xOf, up to rounding. With 600 px for 86400 s, a point 100 px right of the middle
// is 14400 s later. The product is taken in 64 bits, as at a span of one week it would pass the
// int range beyond about 3550 px.
QDateTime CMultiChartView::timeAt(int x) const
{
    const QRect chart = rightChartRect();
    return m_current.addSecs(qint64(x - chart.center().x()) * m_span / qMax(1, chart.width()));
}

void CMultiChartView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_pCalendarBtn->move(4, 4);
    m_pFilterBtn->move(width() - 4 - m_pFilterBtn->width(), 6);
    // Laid out from the right, each button from the one placed before it, so the order of these
    // moves matters. At a width of 720 they land at 688, 660 and 636.
    m_pZoomOutBtn->move(m_pFilterBtn->x() - 8 - m_pZoomOutBtn->width(), 6);
    m_pZoomInBtn->move(m_pZoomOutBtn->x() - 4 - m_pZoomInBtn->width(), 6);
}

void CMultiChartView::mouseMoveEvent(QMouseEvent *event)
{
    // -1 means that the pointer is not over the right chart. It cannot clash with a real position,
    // as that chart starts at x 120.
    m_mouseX = rightChartRect().contains(event->pos()) ? event->pos().x() : -1;
    update();
    QWidget::mouseMoveEvent(event);
}

// No move event follows once the pointer is outside, so the time label has to be cleared here.
void CMultiChartView::leaveEvent(QEvent *event)
{
    m_mouseX = -1;
    update();
    QWidget::leaveEvent(event);
}

void CMultiChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(topRect(), m_colours[TopBackground]);
    const QRect left = leftChartRect();
    const QRect right = rightChartRect();
    painter.fillRect(left, m_colours[LeftChartBackground]);
    painter.fillRect(right, m_colours[RightChartBackground]);

    const int axisHeight = 24;
    const int rowHeight = 24;
    QFont small = font();
    small.setPixelSize(10);

    // Channel names and row lines.
    painter.setPen(m_colours[AxisText]);
    for (int i = 0; i < m_channels.size(); ++i) {
        const QRect row(left.left() + 8, left.top() + axisHeight + i * rowHeight, left.width() - 12, rowHeight);
        // The names are drawn before the painter switches to the small font, because the text is
        // shortened with the metrics of the widget's own font.
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(m_channels.at(i), Qt::ElideRight, row.width()));
    }
    painter.setPen(m_colours[GridLine]);
    // One line more than there are channels, to close the last row; without channels one line
    // remains under the scale.
    for (int i = 0; i <= m_channels.size(); ++i) {
        const int y = right.top() + axisHeight + i * rowHeight;
        painter.drawLine(right.left(), y, right.right(), y);
    }

    // Scale: hour ticks with labels, finer ticks with small labels.
    const int step = tickStep(m_span, right.width());
    const QDateTime first = floorTo(timeAt(right.left()), step);
    painter.setFont(small);
    for (QDateTime tick = first; xOf(tick) <= right.right(); tick = tick.addSecs(step)) {
        const int x = xOf(tick);
        if (x < right.left())
            continue;
        painter.setPen(m_colours[GridLine]);
        painter.drawLine(x, right.top() + axisHeight, x, right.bottom());
        painter.setPen(m_colours[ScaleLine]);
        painter.drawLine(x, right.top() + axisHeight - 6, x, right.top() + axisHeight);
        painter.setPen(m_colours[AxisSmallText]);
        painter.drawText(QRect(x - 30, right.top() + 2, 60, 14), Qt::AlignCenter, tickText(tick, step));
    }

    painter.save();
    painter.setClipRect(right);
    for (int i = 0; i < m_records.size(); ++i) {
        // Leaves 6 px free above the bar, so the records of neighbouring rows do not touch.
        const int top = right.top() + axisHeight + i * rowHeight + 6;
        for (const RecordSpan &record : m_records.at(i)) {
            painter.fillRect(QRect(QPoint(xOf(record.begin), top), QPoint(xOf(record.end), top + rowHeight - 12)),
                             record.color.isValid() ? record.color : QColor(0x2f, 0xb4, 0x4a));
        }
    }
    painter.restore();

    const int mid = right.center().x();
    painter.setPen(m_colours[MidLine]);
    painter.drawLine(mid, right.top(), mid, right.bottom());
    // Back to the widget's font: the pointer label below is measured with fontMetrics(), which
    // must match the font it is drawn in.
    painter.setFont(font());
    painter.setPen(m_colours[MidLineTimeText]);
    const QString now = m_current.toString(QStringLiteral("HH:mm:ss"));
    painter.drawText(QRect(mid - 60, topRect().top(), 120, topRect().height()), Qt::AlignCenter, now);

    if (m_mouseX >= 0) {
        // The pointer's time stands in the scale band, over the tick labels
        // it hides, not over the record rows.
        const QString at = timeAt(m_mouseX).toString(QStringLiteral("HH:mm:ss"));
        QRect label(m_mouseX + 4, right.top() + 2, fontMetrics().boundingRect(at).width() + 6, 14);
        // Near the right edge the label flips to the other side of the pointer. With the chart
        // ending at 719 and the pointer at 700, a label 60 px wide would reach 763, so its right
        // edge goes to 696.
        if (label.right() > right.right())
            label.moveRight(m_mouseX - 4);
        painter.fillRect(label, m_colours[RightChartBackground]);
        painter.setPen(m_colours[MouseText]);
        painter.drawText(label, Qt::AlignCenter, at);
    }
}

CTimeSliderFilterPopup::CTimeSliderFilterPopup(QWidget *parent) : QFrame(parent), m_pPanel(new QWidget(this))
{
    m_pPanel->setObjectName(QStringLiteral("widget"));
    auto *all = new CCheckBox(tr("All types"), m_pPanel);
    all->setTristate(false);
    auto *panel = new QVBoxLayout(m_pPanel);
    panel->setContentsMargins(12, 8, 12, 8);
    panel->setSpacing(4);
    panel->addWidget(all);
    for (const QString &type : recordTypes()) {
        auto *box = new CCheckBox(type, m_pPanel);
        box->setChecked(true);
        m_types.append(box);
        panel->addWidget(box);
        // Connected after the box is ticked, so building the popup emits no filterChanged. Each
        // later change recounts the boxes and updates the box for all types, whose own signals are
        // blocked meanwhile.
        connect(box, &QCheckBox::toggled, this, [this, all] {
            const int checked = checkedTypes().size();
            const QSignalBlocker blocker(all);
            all->setCheckState(checked == m_types.size() ? Qt::Checked
                                   : checked == 0        ? Qt::Unchecked
                                                         : Qt::PartiallyChecked);
            Q_EMIT filterChanged(checkedTypes());
        });
    }
    all->setChecked(true);
    // Uses clicked, which setCheckState does not emit, so only the user starts this path. The type
    // boxes are blocked while they change, so one click gives one filterChanged instead of one per
    // box.
    connect(all, &QCheckBox::clicked, this, [this](bool on) {
        for (QCheckBox *box : m_types) {
            const QSignalBlocker blocker(box);
            box->setChecked(on);
        }
        Q_EMIT filterChanged(checkedTypes());
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_pPanel);
}

// These translated texts are both the labels and the values that filterChanged carries. Compare
// them with this list, not with fixed English words.
QStringList CTimeSliderFilterPopup::recordTypes() const
{
    return {tr("Continuous"), tr("Motion detection"), tr("Alarm input"), tr("Manual"), tr("Smart event")};
}

// Keeps the order of recordTypes; an empty list means that no type is ticked.
QStringList CTimeSliderFilterPopup::checkedTypes() const
{
    QStringList types;
    for (QCheckBox *box : m_types) {
        if (box->isChecked())
            types.append(box->text());
    }
    return types;
}

} // namespace OxelGUIToolkit
