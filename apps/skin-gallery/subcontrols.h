#ifndef GALLERY_SUBCONTROLS_H
#define GALLERY_SUBCONTROLS_H

#include <QPoint>
#include <QStyle>

class QAbstractSpinBox;
class QComboBox;
class QScrollBar;
class QSlider;

// Where the current style puts the parts of complex widgets, as points in
// the widget's own coordinates (mirrored in right-to-left). The pointer is
// moved or pressed there to show a part's hover and pressed looks.
namespace SubControls {

QPoint comboBoxArrow(const QComboBox *comboBox);
QPoint spinBoxButton(const QAbstractSpinBox *spinBox, QStyle::SubControl button);
QPoint sliderHandle(const QSlider *slider);
// SC_ScrollBarSlider (handle), SC_ScrollBarAddLine or SC_ScrollBarSubLine.
QPoint scrollBarPart(const QScrollBar *scrollBar, QStyle::SubControl part);

} // namespace SubControls

#endif
