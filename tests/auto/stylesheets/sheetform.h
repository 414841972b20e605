#ifndef SHEETFORM_H
#define SHEETFORM_H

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
// where the text leaves that form; check() only the problems. Needs Qt Core
// only, so that the tests and the skin-check tool can share it.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SheetForm {

struct Problem
{
    QString file;
    int line;           // 1-based
    QString message;

    QString toString() const; // "file:line: message"
};

struct Declaration
{
    int line;
    QString property;
    QString value;      // as written, without the closing semicolon
};

struct Rule
{
    int line;           // line of the first selector
    QStringList selectors;
    QList<Declaration> declarations;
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

// The targets of every url(...) in a declaration value, in order.
QStringList urlsIn(const QString &value);

// One problem per line, "file:line: message".
QString describe(const QList<Problem> &problems);

} // namespace SheetForm

#endif
