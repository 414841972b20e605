#ifndef SKINCHECK_WIDGETMODEL_H
#define SKINCHECK_WIDGETMODEL_H

#include "selector.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QScopedPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

QT_BEGIN_NAMESPACE
class QWidget;
struct QMetaObject;
QT_END_NAMESPACE

namespace SkinCheck {

using SheetKit::AttributeCondition;
using SheetKit::Pseudo;
using SheetKit::Selector;
using SheetKit::SimpleSelector;

// What the sheets can reach: one widget of every toolkit stand-in, built
// by the toolkit's catalogue with its children and their object names, plus
// the class names of Qt's widgets. Selectors are matched against these
// widgets the way Qt's engine matches them (class and its bases, object
// name, declared properties, descendant and child combinators).
//
// Needs a QApplication. The widgets are never shown.
class WidgetModel
{
public:
    WidgetModel();
    ~WidgetModel();

    QWidget *root() const;
    QList<QWidget *> widgets() const;

    // Messages the stand-ins print while they are built and first polished
    // and drawn without any sheet: not the sheets' doing.
    QStringList baselineMessages() const { return m_baseline; }

    // Class names as sheets write them: "OxelGUIToolkit--CPushButton", "QLabel".
    bool knowsClass(const QString &element) const;
    const QMetaObject *metaObjectOf(const QString &element) const;
    QStringList classNames() const;

    // Whether a widget has the type, object names and (declared property)
    // conditions of one simple selector; states and sub-controls are not
    // looked at, conditions on undeclared properties are taken as met.
    static bool matches(const QWidget *widget, const SimpleSelector &simple);
    QList<QWidget *> matching(const Selector &selector) const;
    QList<QWidget *> matching(const SimpleSelector &simple) const;

    QList<QWidget *> named(const QString &objectName) const;

    // The properties toolkit widgets carry without declaring them, set
    // while they are in some state (a validation status, say).
    QStringList dynamicProperties() const;
    bool isDynamicProperty(const QString &name) const;

    // The value Qt's engine compares with a condition's text.
    static QStringList conditionValues(const QWidget *widget, const QString &property);

private:
    WidgetModel(const WidgetModel &) = delete;
    WidgetModel &operator=(const WidgetModel &) = delete;

    void addClass(const QMetaObject *meta);

    QScopedPointer<QWidget> m_root;
    QList<QWidget *> m_widgets;
    QHash<QString, const QMetaObject *> m_classes; // by sheet spelling
    QHash<QString, QList<QWidget *>> m_byName;
    QStringList m_baseline;
};

// The sheet spelling of a meta-object's class name.
QString sheetClassName(const char *className);

} // namespace SkinCheck

#endif
