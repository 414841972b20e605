/*
 * Changes two answers of the wrapped style and forwards the rest to it: where a combo box opens
 * its list, and how keyboard focus is framed.
 */
#include "gallerystyle.h"

#include <QPainter>
#include <QStyleOption>

int GalleryStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void GalleryStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Set once focus has moved by keyboard; without it the frame is left out altogether.
    if (!(option->state & State_KeyboardFocusChange))
        return;
    // One pixel on, one off, in the text colour.
    const QBrush dots(option->palette.color(QPalette::WindowText), Qt::Dense4Pattern);
    const QRect r = option->rect;
    painter->save();
    // Ties the dot pattern to the frame's corner. Otherwise its phase would depend on where the
    // item lies, and equal items would get different dots.
    painter->setBrushOrigin(r.topLeft());
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), dots);
    // bottom() is top + height - 1, so the line stays inside the rectangle: top 0 and height 10
    // give row 9.
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dots);
    painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), dots);
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), dots);
    painter->restore();
}
