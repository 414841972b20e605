#ifndef SKINCHECK_VALUECHECKS_H
#define SKINCHECK_VALUECHECKS_H

// Declaration values as Qt 5's style sheet engine reads them. A value the
// engine cannot read is an error where the engine then draws something
// broken (an unknown colour paints black, a length in an unknown unit is
// 0, a misspelt border style removes the border); a value it reads but
// draws differently from what the text says is a warning.
//
// Works on a bare record of the declaration, so any sheet reader can feed
// it.

#include "finding.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SkinCheck {

struct SheetText;

struct ValueDeclaration
{
    QString property;
    QString value; // as written, without the semicolon
    QString file;
    int line = 0;
    QStringList selectors;       // of the rule the declaration is in
    QStringList laterProperties; // declared after it in the same rule
};

// What a property takes; properties the table lacks are not looked at.
enum class ValueType {
    Unchecked,
    Brush,
    BorderColours,
    Length,
    Lengths2,
    Lengths4,
    Border,
    BorderStyles,
    Alignment,
    Repeat,
    Origin,
    Attachment,
    PositionMode,
    FontSize,
    FontWeight,
    FontStyle,
    Font,
    TextDecoration,
    Opacity,
    Image,
    BorderImage,
    Background,
    Number
};
ValueType valueTypeOf(const QString &property);

QList<Finding> checkValue(const ValueDeclaration &declaration);
QList<Finding> checkValues(const SheetText &text);

// A message of Qt's engine located at a declaration whose value is in
// error says the same thing: it goes into that finding.
void foldEngineMessages(QList<Finding> *findings);

} // namespace SkinCheck

#endif
