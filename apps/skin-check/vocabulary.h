#ifndef SKINCHECK_VOCABULARY_H
#define SKINCHECK_VOCABULARY_H

// The words Qt 5's style sheet engine understands: pseudo-states,
// sub-controls and properties, as its reference documentation lists them
// (the property list adds the longhands, CSS properties and style hints the
// engine reads besides). A word outside these lists is silently ignored by
// the engine, or makes the selector match nothing.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SkinCheck {
namespace Vocabulary {

const QStringList &pseudoStates(); // without the colon: "hover", "has-siblings"
const QStringList &subControls();  // without the colons: "indicator", "add-line"
const QStringList &properties();   // without "qproperty-" declarations

bool isPseudoState(const QString &name);
bool isSubControl(const QString &name);
bool isProperty(const QString &name);

// The atomic properties a declaration sets: "border" sets the colour, style
// and width of each side, "border-left-color" only itself. Two declarations
// compete when their longhands meet.
QStringList longhands(const QString &property);
bool overlaps(const QString &first, const QString &second);

// Whether a widget can be in all these states at once; `states` are names
// with "!" for negation ("hover", "!selected").
bool statesCompatible(const QStringList &states);

// The known word nearest to a misspelt one (edit distance at most 2), or
// empty.
QString nearest(const QString &word, const QStringList &known);

} // namespace Vocabulary
} // namespace SkinCheck

#endif
