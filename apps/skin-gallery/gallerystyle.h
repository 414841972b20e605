#ifndef GALLERY_GALLERYSTYLE_H
#define GALLERY_GALLERYSTYLE_H

#include <QProxyStyle>

// The platform's style (Fusion here) answering as the host's Windows base
// style does where that changes what the skin's sheets show: a combo box's
// pop-up list opens below the box instead of over it, and the focus frame
// that no sheet takes away (`outline`) is a dotted rectangle shown only
// after keyboard use, not Fusion's blue frame on every focused item.
class GalleryStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

#endif
