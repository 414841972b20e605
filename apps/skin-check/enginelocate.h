#ifndef SKINCHECK_ENGINELOCATE_H
#define SKINCHECK_ENGINELOCATE_H

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace SkinCheck {

struct SheetText;
class WidgetModel;

// The lines of the declarations that make Qt's engine print `message`:
// the sheet's rules are applied in ever smaller parts until the ones that
// still make the engine say it are found, then their declarations. Empty
// when no part alone makes it (the message comes from rules together).
QList<int> linesProducing(const QString &message, const SheetText &sheet, const WidgetModel &model,
                          const std::function<QString(const QString &)> &prepare);

} // namespace SkinCheck

#endif
