/*
 * Turns .qss files into rules and finds the widgets their selectors match. allRules() reads the
 * files in name order and passes each text to parseSheet(), which cuts it at the braces and hands
 * the selector parts to parseSimple(). matchingWidgets() works on the resulting chains, testing
 * one widget at a time with matchesSimple(). No state is kept between calls apart from the
 * compiled regular expressions.
 */
#include "sheetrules.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QWidget>

QString sheetDirectory()
{
    return QStringLiteral(SKIN_QSS_DIR);
}

QStringList sheetFiles()
{
    return QDir(sheetDirectory()).entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name);
}

// A file that cannot be opened gives a null string, which parses to no rules, just as an empty
// sheet does.
QString readSheet(const QString &fileName)
{
    QFile file(QDir(sheetDirectory()).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool Selector::namesToolkitClassOrObject() const
{
    for (const SimpleSelector &simple : chain) {
        if (simple.isToolkitClass() || !simple.id.isEmpty())
            return true;
    }
    return false;
}

// Takes the attributes out first, then splits the rest: "OxelGUIToolkit--CMenu#bar::item" gives
// type "OxelGUIToolkit::CMenu", id "bar" and pseudo true.
static SimpleSelector parseSimple(QString text)
{
    SimpleSelector simple;
    static const QRegularExpression attribute(QStringLiteral("\\[\\s*([A-Za-z_][\\w]*)\\s*=\\s*\"([^\"]*)\"\\s*\\]"));
    QRegularExpressionMatchIterator it = attribute.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        simple.attributes.append(qMakePair(m.captured(1), m.captured(2)));
    }
    // The attributes have to go before the colon test below, or a colon inside a quoted value
    // would count as a state.
    text.remove(attribute);
    static const QRegularExpression head(QStringLiteral("^([A-Za-z_][\\w-]*)?(?:#([\\w]+))?(.*)$"));
    const QRegularExpressionMatch m = head.match(text);
    simple.type = m.captured(1);
    // A sheet writes "--" for the "::" of a namespace; class names from the meta-object use "::".
    simple.type.replace(QLatin1String("--"), QLatin1String("::"));
    simple.id = m.captured(2);
    simple.pseudo = m.captured(3).contains(QLatin1Char(':'));
    return simple;
}

QVector<Rule> parseSheet(const QString &fileName, const QString &source)
{
    QString text = source;
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    text.replace(comment, QString());

    QVector<Rule> rules;
    int position = 0;
    while (true) {
        const int open = text.indexOf(QLatin1Char('{'), position);
        if (open < 0)
            break;
        // A missing closing brace gives -1: the body then runs to the end of the text, and this
        // rule is the last.
        const int close = text.indexOf(QLatin1Char('}'), open);
        Rule rule;
        rule.file = fileName;
        const QString selectorText = text.mid(position, open - position);
        // The selector text starts right after the previous "}", so blank space is skipped before
        // line breaks are counted.
        int first = position;
        while (first < open && text.at(first).isSpace())
            ++first;
        rule.line = text.left(first).count(QLatin1Char('\n')) + 1;
        for (const QString &part : selectorText.split(QLatin1Char(','))) {
            Selector selector;
            selector.text = part.simplified();
            if (selector.text.isEmpty())
                continue;
            // ">" is dropped here, so a child relation is stored like a descendant one.
            for (const QString &simple : selector.text.split(QLatin1Char(' '))) {
                if (!simple.isEmpty() && simple != QLatin1String(">"))
                    selector.chain.append(parseSimple(simple));
            }
            rule.selectors.append(selector);
        }
        const QString body = close < 0 ? text.mid(open + 1) : text.mid(open + 1, close - open - 1);
        for (const QString &part : body.split(QLatin1Char(';'))) {
            // Only the first colon separates: "image: url(:/a.png)" gives "image" and
            // "url(:/a.png)".
            const int colon = part.indexOf(QLatin1Char(':'));
            if (colon < 0)
                continue;
            rule.declarations.append({part.left(colon).trimmed(), part.mid(colon + 1).trimmed()});
        }
        rules.append(rule);
        if (close < 0)
            break;
        position = close + 1;
    }
    return rules;
}

QVector<Rule> allRules()
{
    QVector<Rule> rules;
    for (const QString &file : sheetFiles())
        rules += parseSheet(file, readSheet(file));
    return rules;
}

QStringList classNames(const QWidget *widget)
{
    QStringList names;
    for (const QMetaObject *meta = widget->metaObject(); meta; meta = meta->superClass())
        names.append(QLatin1String(meta->className()));
    return names;
}

// An empty type or id puts no condition on the widget. A base class name matches too, as the whole
// meta-object chain is searched.
bool matchesSimple(const QWidget *widget, const SimpleSelector &simple)
{
    if (!simple.type.isEmpty() && !classNames(widget).contains(simple.type))
        return false;
    return simple.id.isEmpty() || widget->objectName() == simple.id;
}

// The last link must match the widget itself; the others are looked for upwards among its
// ancestors. With two links, context starts at 0 and reaches -1 at the first matching ancestor.
// With one link it starts at -1, so the widget matches at once.
QList<QWidget *> matchingWidgets(const Selector &selector, const QList<QWidget *> &candidates)
{
    QList<QWidget *> matches;
    if (selector.chain.isEmpty())
        return matches;
    for (QWidget *widget : candidates) {
        if (!matchesSimple(widget, selector.chain.last()))
            continue;
        // Descendant combinators only: the nearest matching ancestor is as
        // good as any for each context, from the innermost outwards.
        int context = selector.chain.size() - 2;
        for (QWidget *ancestor = widget->parentWidget(); ancestor && context >= 0;
             ancestor = ancestor->parentWidget()) {
            if (matchesSimple(ancestor, selector.chain.at(context)))
                --context;
        }
        if (context < 0)
            matches.append(widget);
    }
    return matches;
}
