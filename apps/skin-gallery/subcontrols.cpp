/*
 * Asks a widget's current style where it puts an arrow, button or handle and returns the centre of
 * that part. Each function rebuilds the style option the widget would paint itself with, since the
 * rectangle depends on its fields, and passes it to subControlRect(). centreOf() then turns the
 * rectangle into a point and covers parts the style leaves out.
 */
#include "subcontrols.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>

namespace SubControls {
namespace {

// The centre of a part, or of the widget when the style gives the part no
// room (then hovering shows the whole widget's hover look instead).
QPoint centreOf(const QRect &part, const QWidget *widget)
{
    return part.isValid() ? part.center() : widget->rect().center();
}

// As QSlider and QScrollBar fill their options, which they keep protected.
void initSliderOption(QStyleOptionSlider *option, const QAbstractSlider *slider)
{
    option->initFrom(slider);
    option->subControls = QStyle::SC_All;
    option->activeSubControls = QStyle::SC_None;
    option->orientation = slider->orientation();
    option->minimum = slider->minimum();
    option->maximum = slider->maximum();
    // The position is where the handle stands; it differs from the value during a drag without
    // tracking.
    option->sliderPosition = slider->sliderPosition();
    option->sliderValue = slider->value();
    option->singleStep = slider->singleStep();
    option->pageStep = slider->pageStep();
    if (slider->orientation() == Qt::Horizontal)
        option->state |= QStyle::State_Horizontal;
}

} // namespace

QPoint comboBoxArrow(const QComboBox *comboBox)
{
    QStyleOptionComboBox option;
    option.initFrom(comboBox);
    option.editable = comboBox->isEditable();
    option.frame = comboBox->hasFrame();
    option.currentText = comboBox->currentText();
    option.subControls = QStyle::SC_All;
    const QRect arrow = comboBox->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow,
                                                          comboBox);
    return centreOf(arrow, comboBox);
}

QPoint spinBoxButton(const QAbstractSpinBox *spinBox, QStyle::SubControl button)
{
    QStyleOptionSpinBox option;
    option.initFrom(spinBox);
    option.buttonSymbols = spinBox->buttonSymbols();
    option.frame = spinBox->hasFrame();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp
        | QStyle::SC_SpinBoxDown;
    // Both steps are reported as possible whatever the value, so a box at its maximum is asked
    // about in the same way as any other.
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect part = spinBox->style()->subControlRect(QStyle::CC_SpinBox, &option, button, spinBox);
    return centreOf(part, spinBox);
}

QPoint sliderHandle(const QSlider *slider)
{
    QStyleOptionSlider option;
    initSliderOption(&option, slider);
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    // Horizontal and not inverted, this is false left to right (false != false) and true right to
    // left (false != true). A vertical slider that is not inverted gives true, which puts its
    // minimum at the bottom.
    option.upsideDown = slider->orientation() == Qt::Horizontal
        ? slider->invertedAppearance() != (slider->layoutDirection() == Qt::RightToLeft)
        : !slider->invertedAppearance();
    option.direction = Qt::LeftToRight; // QSlider mirrors through upsideDown instead
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    return centreOf(handle, slider);
}

QPoint scrollBarPart(const QScrollBar *scrollBar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    initSliderOption(&option, scrollBar);
    // Unlike the slider, the scroll bar keeps the widget's direction from initFrom(), and the
    // style does the mirroring.
    option.upsideDown = scrollBar->invertedAppearance();
    const QRect rect = scrollBar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, scrollBar);
    return centreOf(rect, scrollBar);
}

} // namespace SubControls
