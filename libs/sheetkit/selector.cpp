/*
 * Splits one style sheet selector into a chain of simple selectors and answers questions about it,
 * such as its weight or its target's states. parseSelector() hands the trimmed text to a
 * SelectorReader, which moves one position forward through it and stops at the first error,
 * leaving the message in the Selector. Reading does not decide whether a pseudo is a state or a
 * sub-control. subControl() and states() settle that afterwards by the table of pseudo-states, so
 * a change to that table changes what they return.
 */
#include "selector.h"

namespace SheetKit {

namespace {

// A word missing here is taken for a sub-control when it is the first pseudo, since subControl()
// asks this table alone. The search is linear and ignores case, so the order of the words has no
// effect.
const char *const pseudoStateWords[] = {
    "active",
    "adjoins-item",
    "alternate",
    "bottom",
    "checked",
    "closable",
    "closed",
    "default",
    "disabled",
    "edit-focus",
    "editable",
    "enabled",
    "exclusive",
    "first",
    "flat",
    "floatable",
    "focus",
    "has-children",
    "has-siblings",
    "horizontal",
    "hover",
    "indeterminate",
    "last",
    "left",
    "maximized",
    "middle",
    "minimized",
    "movable",
    "next-selected",
    "no-frame",
    "non-exclusive",
    "off",
    "on",
    "only-one",
    "open",
    "pressed",
    "previous-selected",
    "read-only",
    "right",
    "selected",
    "top",
    "unchecked",
    "vertical",
    "window",
};

// Parsing does not consult this table: "QWidget::foo" is read without error and has the
// sub-control "foo". Callers that want to reject such a word must ask isSubControl().
const char *const subControlWords[] = {
    "add-line",    "add-page",       "branch",      "chunk",        "close-button", "corner",
    "down-arrow",  "down-button",    "drop-down",   "float-button", "groove",       "indicator",
    "handle",      "icon",           "item",        "left-arrow",   "left-corner",  "menu-arrow",
    "menu-button", "menu-indicator", "right-arrow", "pane",         "right-corner", "scroller",
    "section",     "separator",      "sub-line",    "sub-page",     "tab",          "tab-bar",
    "tear",        "tearoff",        "text",        "title",        "up-arrow",     "up-button",
};

// N is deduced from the array itself, so a table can grow without a count to keep in step.
template <int N> QStringList listOf(const char *const (&words)[N])
{
    QStringList list;
    for (const char *word : words)
        list.append(QLatin1String(word));
    return list;
}

// A digit cannot begin a name, so "#1a" fails as an object name while "#a1" passes. Accepting '-'
// keeps "A--B" together as one name, which className() relies on.
bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('-') || c.unicode() >= 0x80;
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || c.isDigit();
}

class SelectorReader
{
public:
    explicit SelectorReader(const QString &text) : m_text(text) { }

    // A valid result has one combinator fewer than chain elements: "QDialog > QLabel" gives two
    // elements and one '>'. On an error the parts read so far stay in the chain, so check
    // isValid() before using them.
    Selector read()
    {
        Selector selector;
        selector.text = m_text;
        skipBlanks();
        if (atEnd()) {
            selector.error = QStringLiteral("empty selector");
            return selector;
        }
        while (!atEnd()) {
            SimpleSelector simple;
            if (!readSimple(&simple, &selector.error))
                return selector;
            selector.chain.append(simple);
            // The blank is remembered because it may itself be the combinator, as in "A B". In "A
            // > B" the '>' that follows takes its place.
            const bool blank = skipBlanks();
            if (atEnd())
                break;
            QChar combinator = QLatin1Char(' ');
            if (peek() == QLatin1Char('>')) {
                combinator = QLatin1Char('>');
                ++m_pos;
                skipBlanks();
            } else if (peek() == QLatin1Char('+') || peek() == QLatin1Char('~')) {
                selector.error = QStringLiteral("the engine knows no '%1' combinator").arg(peek());
                return selector;
            } else if (!blank) {
                // Reached when a character that cannot continue the simple selector follows it
                // directly, as in "A,B" or "A.B".
                selector.error = QStringLiteral("unexpected '%1'").arg(peek());
                return selector;
            }
            // Only a consumed '>' can lead here, as in "A >", because the end of the text was
            // already ruled out before it.
            if (atEnd()) {
                selector.error = QStringLiteral("combinator without a selector after it");
                return selector;
            }
            selector.combinators.append(combinator);
        }
        return selector;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    // At the end this gives a null QChar, which equals no syntax character and starts no name, so
    // callers may compare it without asking atEnd() first.
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }

    bool skipBlanks()
    {
        const int start = m_pos;
        while (!atEnd() && peek().isSpace())
            ++m_pos;
        return m_pos > start;
    }

    // Returns an empty string and leaves the position alone when no name starts here; callers turn
    // that into their own error.
    QString readName()
    {
        const int start = m_pos;
        if (!atEnd() && isNameStart(peek())) {
            while (!atEnd() && isNameChar(peek()))
                ++m_pos;
        }
        return m_text.mid(start, m_pos - start);
    }

    // The type part is optional and can only come first; after it, ids, conditions and pseudos may
    // follow in any order and number. So "#ok" and ":hover" are complete simple selectors with an
    // empty element.
    bool readSimple(SimpleSelector *simple, QString *error)
    {
        bool any = false;
        if (peek() == QLatin1Char('*')) {
            simple->element = QStringLiteral("*");
            ++m_pos;
            any = true;
        } else if (peek() == QLatin1Char('.')) {
            ++m_pos;
            simple->element = readName();
            simple->exactClass = true;
            if (simple->element.isEmpty()) {
                *error = QStringLiteral("'.' without a class name");
                return false;
            }
            any = true;
        } else if (isNameStart(peek())) {
            simple->element = readName();
            any = true;
        }

        while (!atEnd()) {
            const QChar c = peek();
            if (c == QLatin1Char('#')) {
                ++m_pos;
                const QString id = readName();
                if (id.isEmpty()) {
                    *error = QStringLiteral("'#' without an object name");
                    return false;
                }
                simple->ids.append(id);
            } else if (c == QLatin1Char('[')) {
                AttributeCondition condition;
                if (!readAttribute(&condition, error))
                    return false;
                simple->attributes.append(condition);
            } else if (c == QLatin1Char(':')) {
                Pseudo pseudo;
                ++m_pos;
                // The second colon is recorded but does not influence subControl(). A '!' must
                // come after the colons, as in ":!hover".
                if (peek() == QLatin1Char(':')) {
                    pseudo.doubleColon = true;
                    ++m_pos;
                }
                if (peek() == QLatin1Char('!')) {
                    pseudo.negated = true;
                    ++m_pos;
                }
                pseudo.name = readName();
                if (pseudo.name.isEmpty()) {
                    *error = QStringLiteral("':' without a state or sub-control name");
                    return false;
                }
                simple->pseudos.append(pseudo);
            } else {
                break;
            }
            any = true;
        }
        // Failing when nothing was consumed also guarantees that the loop in read() moves forward
        // each round. "A , B" ends here: its blank counted as a combinator, and ',' starts no
        // simple selector.
        if (!any) {
            *error = QStringLiteral("unexpected '%1'").arg(peek());
            return false;
        }
        return true;
    }

    // Expects the position to be on '[' and leaves it behind ']' on success. A bare "[name]"
    // returns early with op and value empty.
    bool readAttribute(AttributeCondition *condition, QString *error)
    {
        ++m_pos; // '['
        skipBlanks();
        condition->name = readName();
        if (condition->name.isEmpty()) {
            *error = QStringLiteral("'[' without a property name");
            return false;
        }
        skipBlanks();
        if (peek() == QLatin1Char(']')) {
            ++m_pos;
            return true;
        }
        // The first half of a two-character operator is stored here and '=' is added below, so
        // "~=" must be written without a blank inside.
        if (peek() == QLatin1Char('~') || peek() == QLatin1Char('|')) {
            condition->op = peek();
            ++m_pos;
        }
        if (peek() != QLatin1Char('=')) {
            *error = QStringLiteral("property condition [%1 ...] without '='").arg(condition->name);
            return false;
        }
        condition->op += QLatin1Char('=');
        ++m_pos;
        skipBlanks();
        const QChar quote = peek();
        if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
            // The value runs to the next quote of the same kind, so the other kind may appear
            // inside it. With the opening quote at 5 and the closing one at 8, two characters are
            // taken from 6 on, and reading goes on at 9.
            const int close = m_text.indexOf(quote, m_pos + 1);
            if (close < 0) {
                *error = QStringLiteral("unterminated value in [%1]").arg(condition->name);
                return false;
            }
            condition->value = m_text.mid(m_pos + 1, close - m_pos - 1);
            m_pos = close + 1;
        } else {
            // An unquoted value must be a name, so "[count=3]" fails here and needs quotes; a
            // quoted value may even be empty.
            condition->value = readName();
            if (condition->value.isEmpty()) {
                *error = QStringLiteral("property condition [%1=] without a value").arg(condition->name);
                return false;
            }
        }
        skipBlanks();
        if (peek() != QLatin1Char(']')) {
            *error = QStringLiteral("property condition [%1] is not closed").arg(condition->name);
            return false;
        }
        ++m_pos;
        return true;
    }

    QString m_text;
    int m_pos = 0;
};

} // namespace

QString SimpleSelector::className() const
{
    QString name = element;
    return name.replace(QLatin1String("--"), QLatin1String("::"));
}

QString SimpleSelector::subControl() const
{
    if (pseudos.isEmpty() || isPseudoState(pseudos.first().name))
        return QString();
    return pseudos.first().name;
}

QList<Pseudo> SimpleSelector::states() const
{
    // The first pseudo is dropped only if subControl() claims it: "QTabBar::tab:!selected" leaves
    // just the negated "selected".
    QList<Pseudo> result = pseudos;
    if (!subControl().isEmpty())
        result.removeFirst();
    return result;
}

QStringList SimpleSelector::stateNames() const
{
    QStringList names;
    for (const Pseudo &pseudo : states())
        names.append(pseudo.negated ? QLatin1Char('!') + pseudo.name : pseudo.name);
    return names;
}

int SimpleSelector::weight() const
{
    // An exact class weighs as much as a condition, a plain class name 1, and "*" nothing.
    // ".QPushButton#ok:hover" gives 16 + 256 + 16 = 288.
    int weight = 0;
    if (!element.isEmpty() && element != QLatin1String("*"))
        weight += exactClass ? 16 : 1;
    weight += (pseudos.size() + attributes.size()) * 16;
    weight += ids.size() * 256;
    return weight;
}

QString SimpleSelector::elementKey() const
{
    QString key = exactClass ? QLatin1Char('.') + element : element;
    for (const QString &id : ids)
        key += QLatin1Char('#') + id;
    return key;
}

int Selector::weight() const
{
    int sum = 0;
    for (const SimpleSelector &simple : chain)
        sum += simple.weight();
    return sum;
}

bool Selector::hasStateOrSubControl() const
{
    // Looks at the target only: "A:hover B" gives false, although the state on A still counts in
    // weight().
    return !chain.isEmpty() && !chain.last().pseudos.isEmpty();
}

QString Selector::elementKey() const
{
    // Blanks around '>' are gone by now, so "QDialog > QLabel#a:hover" and "QDialog>QLabel#a" both
    // give "QDialog>QLabel#a".
    QString key;
    for (int i = 0; i < chain.size(); ++i) {
        if (i > 0)
            key += combinators.value(i - 1, QLatin1Char(' '));
        key += chain.at(i).elementKey();
    }
    return key;
}

// Takes a single selector. A comma is an error, so a list must be split before the call.
Selector parseSelector(const QString &text)
{
    return SelectorReader(text.trimmed()).read();
}

const QStringList &pseudoStates()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList list = listOf(pseudoStateWords);
    return list;
}

const QStringList &subControls()
{
    static const QStringList list = listOf(subControlWords);
    return list;
}

bool isPseudoState(const QString &name)
{
    return pseudoStates().contains(name, Qt::CaseInsensitive);
}

bool isSubControl(const QString &name)
{
    return subControls().contains(name, Qt::CaseInsensitive);
}

} // namespace SheetKit
