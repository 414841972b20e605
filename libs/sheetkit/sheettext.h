#ifndef SHEETKIT_SHEETTEXT_H
#define SHEETKIT_SHEETTEXT_H

// The text form of the skin's style sheets, read line by line: plain ASCII,
// LF line ends, no byte-order mark, no tabs, no trailing blanks, no comments;
// each rule written as
//
//     Selector,
//     Selector {
//       property: value;
//     }
//
// with one selector per line, declarations indented by two blanks, rules
// following one another without blank lines and no line end after the last
// closing brace. An empty file is a valid sheet without rules.
//
// read() returns what it understood of the text together with every place
// where the text leaves that form; check() only the problems. Every rule,
// selector, declaration and problem knows where it stands (file, line,
// column). Needs Qt Core only.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "selector.h"

namespace SheetKit {

struct Problem
{
    QString file;
    int line;   // 1-based; 0 for the file as a whole
    int column; // 1-based
    QString message;

    QString toString() const; // "file:line:column: message"
};

struct Declaration
{
    int line;
    int column; // of the property name
    QString property;
    QString value; // as written, without the closing semicolon
};

struct Rule
{
    int line; // line of the first selector; selector i stands on line + i
    QStringList selectors;
    QList<Declaration> declarations;

    // The selectors read as Qt's engine reads them (in the order above).
    QList<Selector> parsedSelectors() const;
};

struct Sheet
{
    QString file;
    QList<Rule> rules;
    QList<Problem> problems;
};

Sheet read(const QByteArray &text, const QString &file);
QList<Problem> check(const QByteArray &text, const QString &file);

// Reads the file at path; problems name the file by its file name.
Sheet readFile(const QString &path);

// One problem per line, "file:line:column: message".
QString describe(const QList<Problem> &problems);

} // namespace SheetKit

#endif
