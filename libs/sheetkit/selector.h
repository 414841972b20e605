#ifndef SHEETKIT_SELECTOR_H
#define SHEETKIT_SELECTOR_H

// A style sheet selector as Qt 5's engine reads it. Class names keep their
// style sheet spelling ("OxelGUIToolkit--CPushButton"); className() gives
// the meta-object's ("OxelGUIToolkit::CPushButton").
//
// The engine treats every ":name" and "::name" alike: the first one is the
// sub-control unless its name is a pseudo-state, the rest are states. So
// "QRadioButton::indicator::checked" has the sub-control "indicator" and the
// state "checked".

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SheetKit {

struct Pseudo
{
    QString name;
    bool negated = false;
    bool doubleColon = false;
};

struct AttributeCondition
{
    QString name;
    QString value;
    QString op; // "=", "~=", "|=", or empty for a bare [name]
};

struct SimpleSelector
{
    QString element;         // empty or "*" for any widget
    bool exactClass = false; // written ".Name": no subclasses
    QStringList ids;
    QList<AttributeCondition> attributes;
    QList<Pseudo> pseudos;

    QString className() const;      // element with "--" as "::"
    QString subControl() const;     // empty if none
    QList<Pseudo> states() const;   // the pseudos after the sub-control
    QStringList stateNames() const; // "hover", "!selected"
    int weight() const;
    // Type and object names, without conditions, states and sub-control.
    QString elementKey() const;
};

struct Selector
{
    QString text;
    QList<SimpleSelector> chain; // outermost context first
    QList<QChar> combinators;    // between chain elements: ' ' or '>'
    QString error;               // why the text is no selector, or empty

    bool isValid() const { return error.isEmpty() && !chain.isEmpty(); }
    const SimpleSelector &target() const { return chain.last(); }
    // 256 per object name, 16 per state, condition and sub-control, 1 per
    // class name, over the whole chain.
    int weight() const;
    bool hasStateOrSubControl() const;
    // The chain without conditions, states and sub-control, for comparing
    // what two selectors can reach.
    QString elementKey() const;
};

Selector parseSelector(const QString &text);

// The pseudo-states and sub-controls Qt 5's engine knows, as its reference
// lists them, without colons ("hover", "has-siblings"; "indicator",
// "add-line"). The engine looks them up without regard to case.
const QStringList &pseudoStates();
const QStringList &subControls();
bool isPseudoState(const QString &name);
bool isSubControl(const QString &name);

} // namespace SheetKit

#endif
