#ifndef SKINCHECK_SHEETCHECKS_H
#define SKINCHECK_SHEETCHECKS_H

#include "finding.h"
#include "selector.h"

#include <sheettext.h>
#include <sheeturls.h>

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace SkinCheck {

// skin-check reads sheets and selectors with the sheet library.
using SheetKit::AttributeCondition;
using SheetKit::parseSelector;
using SheetKit::Pseudo;
using SheetKit::Selector;
using SheetKit::SimpleSelector;

class WidgetModel;

// One sheet file as read: its bytes and the rules the form reader found.
struct SheetText
{
    QString path; // where it was read from (disk or ":/...")
    QString name; // file name, as findings name it
    QByteArray bytes;
    SheetKit::Sheet sheet;
    QString readError;

    static SheetText read(const QString &path);
    static SheetText fromBytes(const QString &name, const QByteArray &bytes);
};

// Every place where the text leaves the house form.
QList<Finding> checkForm(const SheetText &text);

// Selectors: classes the toolkit stand-in or Qt has, object names some
// stand-in creates in the selector's context, sub-controls and states of
// Qt's engine, property conditions some class can meet.
QList<Finding> checkSelectors(const SheetText &text, const WidgetModel &model);

// Declarations: property names the engine knows; qproperty- declarations
// naming a declared, writable property of a fitting type on every class
// the selector reaches, in a rule the engine takes them from.
QList<Finding> checkDeclarations(const SheetText &text, const WidgetModel &model);

// What a qproperty- value is, and whether a property of the given type
// (QMetaType id) can take it; an empty result means it can. `keys` are the
// names of an enumeration property's values.
QString qpropertyTypeProblem(const QString &value, int type, const QStringList &keys = QStringList());

} // namespace SkinCheck

#endif
