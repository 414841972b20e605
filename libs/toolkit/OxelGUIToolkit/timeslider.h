#ifndef OXELGUITOOLKIT_TIMESLIDER_H
#define OXELGUITOOLKIT_TIMESLIDER_H

#include <QColor>
#include <QDateTime>
#include <QFrame>
#include <QPixmap>
#include <QVector>

class QCheckBox;
class QPushButton;

namespace OxelGUIToolkit {

class CDelayButton;
class CPushButton;
class CToolButton;

// A stretch of recorded time on a chart.
struct RecordSpan
{
    QDateTime begin;
    QDateTime end;
    QColor color;
};

// The playback time slider of one window: a groove with the recorded spans,
// a time scale, tag markers and the current time on its mid-line; move
// buttons at both ends and zoom buttons at the right. Groove and tag are
// pictures that the style sheet hands over.
class CSingleChartView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pixGroove READ groovePixmap WRITE setGroovePixmap)
    Q_PROPERTY(QPixmap m_pixTag READ tagPixmap WRITE setTagPixmap)

public:
    explicit CSingleChartView(QWidget *parent = nullptr);

    QPixmap groovePixmap() const { return m_pixGroove; }
    void setGroovePixmap(const QPixmap &pixmap);
    QPixmap tagPixmap() const { return m_pixTag; }
    void setTagPixmap(const QPixmap &pixmap);

    QDateTime currentTime() const { return m_current; }
    void setCurrentTime(const QDateTime &time);
    // Seconds shown across the groove.
    int span() const { return m_span; }
    void setSpan(int seconds);
    void setRecords(const QVector<RecordSpan> &records);
    void setTags(const QVector<QDateTime> &tags);

    // Where the groove is drawn, in widget coordinates.
    QRect grooveRect() const;
    QSize sizeHint() const override;

public Q_SLOTS:
    void zoomIn();
    void zoomOut();

Q_SIGNALS:
    void currentTimeChanged(const QDateTime &time);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int xOf(const QDateTime &time) const;

    QPixmap m_pixGroove;
    QPixmap m_pixTag;
    QDateTime m_current;
    int m_span;
    QVector<RecordSpan> m_records;
    QVector<QDateTime> m_tags;
    CDelayButton *m_pMoveLeftBtn;
    CDelayButton *m_pMoveRightBtn;
    CPushButton *m_pZoomInBtn;
    CPushButton *m_pZoomOutBtn;
};

// The time slider of several channels: a top band with the date and the
// zoom and filter buttons, channel names on the left chart, the recorded
// spans per channel on the right chart. It paints with colours that the
// style sheet hands over; the two variants are told apart by object name.
class CMultiChartView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorTopBackground READ topBackground WRITE setTopBackground)
    Q_PROPERTY(QColor m_colorLeftChartBackground READ leftChartBackground WRITE setLeftChartBackground)
    Q_PROPERTY(QColor m_colorRightChartBackground READ rightChartBackground WRITE setRightChartBackground)
    Q_PROPERTY(QColor m_colorAxisText READ axisText WRITE setAxisText)
    Q_PROPERTY(QColor m_colorScaleLine READ scaleLine WRITE setScaleLine)
    Q_PROPERTY(QColor m_colorAxisSmallText READ axisSmallText WRITE setAxisSmallText)
    Q_PROPERTY(QColor m_colorMidLineTimeText READ midLineTimeText WRITE setMidLineTimeText)
    Q_PROPERTY(QColor m_colorMidLine READ midLine WRITE setMidLine)
    Q_PROPERTY(QColor m_colorMouseText READ mouseText WRITE setMouseText)
    Q_PROPERTY(QColor m_colorGridLine READ gridLine WRITE setGridLine)

public:
    enum Colour {
        TopBackground,
        LeftChartBackground,
        RightChartBackground,
        AxisText,
        ScaleLine,
        AxisSmallText,
        MidLineTimeText,
        MidLine,
        MouseText,
        GridLine,
        ColourCount
    };

    explicit CMultiChartView(QWidget *parent = nullptr);

    QColor colour(Colour which) const { return m_colours[which]; }
    void setColour(Colour which, const QColor &colour);

    QColor topBackground() const { return m_colours[TopBackground]; }
    void setTopBackground(const QColor &c) { setColour(TopBackground, c); }
    QColor leftChartBackground() const { return m_colours[LeftChartBackground]; }
    void setLeftChartBackground(const QColor &c) { setColour(LeftChartBackground, c); }
    QColor rightChartBackground() const { return m_colours[RightChartBackground]; }
    void setRightChartBackground(const QColor &c) { setColour(RightChartBackground, c); }
    QColor axisText() const { return m_colours[AxisText]; }
    void setAxisText(const QColor &c) { setColour(AxisText, c); }
    QColor scaleLine() const { return m_colours[ScaleLine]; }
    void setScaleLine(const QColor &c) { setColour(ScaleLine, c); }
    QColor axisSmallText() const { return m_colours[AxisSmallText]; }
    void setAxisSmallText(const QColor &c) { setColour(AxisSmallText, c); }
    QColor midLineTimeText() const { return m_colours[MidLineTimeText]; }
    void setMidLineTimeText(const QColor &c) { setColour(MidLineTimeText, c); }
    QColor midLine() const { return m_colours[MidLine]; }
    void setMidLine(const QColor &c) { setColour(MidLine, c); }
    QColor mouseText() const { return m_colours[MouseText]; }
    void setMouseText(const QColor &c) { setColour(MouseText, c); }
    QColor gridLine() const { return m_colours[GridLine]; }
    void setGridLine(const QColor &c) { setColour(GridLine, c); }

    // The simplified variant is the dark one of the small play windows.
    bool isSimplified() const;
    void setSimplified(bool simplified);

    void setChannels(const QStringList &names);
    void setRecords(int channel, const QVector<RecordSpan> &records);
    QDateTime currentTime() const { return m_current; }
    void setCurrentTime(const QDateTime &time);
    int span() const { return m_span; }
    void setSpan(int seconds);

    // Areas, in widget coordinates.
    QRect topRect() const;
    QRect leftChartRect() const;
    QRect rightChartRect() const;
    QSize sizeHint() const override;

public Q_SLOTS:
    void zoomIn();
    void zoomOut();

Q_SIGNALS:
    void filterRequested();
    void dateRequested();
    void currentTimeChanged(const QDateTime &time);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int xOf(const QDateTime &time) const;
    QDateTime timeAt(int x) const;

    QColor m_colours[ColourCount];
    QStringList m_channels;
    QVector<QVector<RecordSpan>> m_records;
    QDateTime m_current;
    int m_span;
    int m_mouseX;
    QPushButton *m_pCalendarBtn;
    CToolButton *m_pZoomInBtn;
    CToolButton *m_pZoomOutBtn;
    CPushButton *m_pFilterBtn;
};

// The record types that a multiple chart view shows.
class CTimeSliderFilterPopup : public QFrame
{
    Q_OBJECT
public:
    explicit CTimeSliderFilterPopup(QWidget *parent = nullptr);

    QStringList recordTypes() const;
    QStringList checkedTypes() const;

Q_SIGNALS:
    void filterChanged(const QStringList &types);

private:
    QWidget *m_pPanel;
    QList<QCheckBox *> m_types;
};

} // namespace OxelGUIToolkit

#endif
