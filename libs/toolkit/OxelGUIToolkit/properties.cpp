#include "properties.h"

#include <QStyle>
#include <QWidget>

namespace OxelGUIToolkit {

void repolish(QWidget *widget)
{
    QStyle *style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

void repolishTree(QWidget *widget)
{
    repolish(widget);
    for (QWidget *child : widget->findChildren<QWidget *>())
        repolish(child);
}

void setStyleProperty(QWidget *widget, const char *name, const QVariant &value)
{
    widget->setProperty(name, value);
    repolish(widget);
}

void setValidationStatus(QWidget *widget, const char *name, ValidationStatus status)
{
    const QVariant value = status == ValidationStatus::None ? QVariant() : QVariant(QString::number(int(status)));
    setStyleProperty(widget, name, value);
}

ValidationStatus validationStatus(const QWidget *widget, const char *name)
{
    const QString text = widget->property(name).toString();
    if (text == QLatin1String("1"))
        return ValidationStatus::Valid;
    if (text == QLatin1String("2"))
        return ValidationStatus::Invalid;
    return ValidationStatus::None;
}

} // namespace OxelGUIToolkit
