#ifndef SHEETRULES_H
#define SHEETRULES_H

// Reads the skin's style sheets into rules and matches their selectors
// against widget trees the way Qt's engine does for type, object name and
// descendant relations (states and sub-controls are recorded, not matched).

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

struct SimpleSelector
{
    QString type;                              // "OxelGUIToolkit::CMenu", "QLabel", or empty
    QString id;                                // object name, or empty
    QList<QPair<QString, QString>> attributes; // [name="value"]
    bool pseudo = false;                       // has a state or a sub-control

    bool isToolkitClass() const { return type.startsWith(QLatin1String("OxelGUIToolkit::")); }
};

struct Selector
{
    QString text;
    QVector<SimpleSelector> chain;  // outermost context first

    bool namesToolkitClassOrObject() const;
    bool hasPseudo() const { return !chain.isEmpty() && chain.last().pseudo; }
};

struct Declaration
{
    QString property;
    QString value;
};

struct Rule
{
    QString file;
    int line = 0;
    QVector<Selector> selectors;
    QVector<Declaration> declarations;
};

// The .qss files of the sheet directory, sorted by name.
QStringList sheetFiles();
QString sheetDirectory();
QString readSheet(const QString &fileName);
QVector<Rule> parseSheet(const QString &fileName, const QString &text);
QVector<Rule> allRules();

// Class names of a widget's meta-object chain, most derived first.
QStringList classNames(const QWidget *widget);
bool matchesSimple(const QWidget *widget, const SimpleSelector &simple);
// Widgets among the candidates that the selector matches, contexts
// included; attribute conditions are left out.
QList<QWidget *> matchingWidgets(const Selector &selector, const QList<QWidget *> &candidates);

#endif
