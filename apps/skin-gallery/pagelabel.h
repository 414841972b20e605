#ifndef GALLERY_PAGELABEL_H
#define GALLERY_PAGELABEL_H

#include <QApplication>
#include <QLabel>

// A label of the gallery's own (a title, a caption) set at the leading edge
// of the layout direction. QLabel aligns by the direction of its text, so
// Latin and Chinese text would stay on the left right to left; pages are
// built again when the direction changes.
inline QLabel *leadingLabel(QLabel *label)
{
    const bool rightToLeft = QApplication::layoutDirection() == Qt::RightToLeft;
    label->setAlignment((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter);
    return label;
}

#endif
