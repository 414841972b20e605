/*
 * Checks the values in a style sheet against what Qt's style sheet engine makes of them, and
 * reports what it would drop, change or misread. checkValues() walks the rules and passes each
 * complete declaration to checkValue(), which first looks for an unclosed string and then runs a
 * Checker. The Checker looks up the property's value type, splits the value into terms and hands
 * them to the method for that type; brush(), function() and gradient() call one another for nested
 * colours. foldEngineMessages() works on a finished list of findings, and pairs them by check
 * name, file and line.
 */
#include "valuechecks.h"

#include "sheetchecks.h"
#include "vocabulary.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtGui/QColor>

#include <cmath>
#include <initializer_list>

namespace SkinCheck {

namespace {

// The check name on each finding made here. foldEngineMessages() recognises this code's own
// findings by it.
const char valueCheck[] = "value";

struct PropertyType
{
    // Written in lower case: valueTypeOf() lowers the name it looks up, but not the names in the
    // table.
    const char *property;
    ValueType type;
};

// The value types of Qt's style sheet reference, for the properties whose
// values the engine reads itself (style hints and qproperty- are left out).
const PropertyType propertyTypes[] = {
    {"alternate-background-color", ValueType::Brush},
    {"background", ValueType::Background},
    {"background-attachment", ValueType::Attachment},
    {"background-clip", ValueType::Origin},
    {"background-color", ValueType::Brush},
    {"background-image", ValueType::Image},
    {"background-origin", ValueType::Origin},
    {"background-position", ValueType::Alignment},
    {"background-repeat", ValueType::Repeat},
    {"border", ValueType::Border},
    {"border-top", ValueType::Border},
    {"border-right", ValueType::Border},
    {"border-bottom", ValueType::Border},
    {"border-left", ValueType::Border},
    {"border-color", ValueType::BorderColours},
    {"border-top-color", ValueType::Brush},
    {"border-right-color", ValueType::Brush},
    {"border-bottom-color", ValueType::Brush},
    {"border-left-color", ValueType::Brush},
    {"border-image", ValueType::BorderImage},
    {"border-radius", ValueType::Lengths4},
    {"border-top-left-radius", ValueType::Lengths2},
    {"border-top-right-radius", ValueType::Lengths2},
    {"border-bottom-right-radius", ValueType::Lengths2},
    {"border-bottom-left-radius", ValueType::Lengths2},
    {"border-style", ValueType::BorderStyles},
    {"border-top-style", ValueType::BorderStyles},
    {"border-right-style", ValueType::BorderStyles},
    {"border-bottom-style", ValueType::BorderStyles},
    {"border-left-style", ValueType::BorderStyles},
    {"border-width", ValueType::Lengths4},
    {"border-top-width", ValueType::Length},
    {"border-right-width", ValueType::Length},
    {"border-bottom-width", ValueType::Length},
    {"border-left-width", ValueType::Length},
    {"bottom", ValueType::Length},
    {"color", ValueType::Brush},
    {"font", ValueType::Font},
    {"font-family", ValueType::Unchecked},
    {"font-size", ValueType::FontSize},
    {"font-style", ValueType::FontStyle},
    {"font-weight", ValueType::FontWeight},
    {"gridline-color", ValueType::Brush},
    {"height", ValueType::Length},
    {"icon-size", ValueType::Lengths2},
    {"image", ValueType::Image},
    {"image-position", ValueType::Alignment},
    {"left", ValueType::Length},
    {"margin", ValueType::Lengths4},
    {"margin-top", ValueType::Length},
    {"margin-right", ValueType::Length},
    {"margin-bottom", ValueType::Length},
    {"margin-left", ValueType::Length},
    {"max-height", ValueType::Length},
    {"max-width", ValueType::Length},
    {"min-height", ValueType::Length},
    {"min-width", ValueType::Length},
    {"opacity", ValueType::Opacity},
    {"padding", ValueType::Lengths4},
    {"padding-top", ValueType::Length},
    {"padding-right", ValueType::Length},
    {"padding-bottom", ValueType::Length},
    {"padding-left", ValueType::Length},
    {"position", ValueType::PositionMode},
    {"right", ValueType::Length},
    {"selection-background-color", ValueType::Brush},
    {"selection-color", ValueType::Brush},
    {"show-decoration-selected", ValueType::Number},
    {"spacing", ValueType::Length},
    {"subcontrol-origin", ValueType::Origin},
    {"subcontrol-position", ValueType::Alignment},
    {"text-align", ValueType::Alignment},
    {"text-decoration", ValueType::TextDecoration},
    {"top", ValueType::Length},
    {"width", ValueType::Length},
};

QStringList words(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *word : list)
        result.append(QLatin1String(word));
    return result;
}

const QStringList &borderStyles()
{
    // "none" is a style like the others in this list, so border() has to tell it apart before it
    // counts a border as styled.
    static const QStringList list = words({"none", "solid", "dashed", "dotted", "double", "dot-dash", "dot-dot-dash",
                                           "groove", "ridge", "inset", "outset", "native"});
    return list;
}

const QStringList &alignments()
{
    static const QStringList list = words({"left", "right", "top", "bottom", "center"});
    return list;
}

const QStringList &repeats()
{
    static const QStringList list = words({"no-repeat", "repeat-x", "repeat-y", "repeat-xy", "repeat"});
    return list;
}

const QStringList &origins()
{
    static const QStringList list = words({"margin", "border", "padding", "content"});
    return list;
}

const QStringList &paletteRoles()
{
    // Each of these words is in engineWords() as well. brush() looks there first and only then
    // here, so a role missing from that list would never get the hint to write palette(...).
    static const QStringList list = words({"alternate-base", "base", "bright-text", "button", "button-text", "dark",
                                           "highlight", "highlighted-text", "light", "link", "link-visited", "mid",
                                           "midlight", "shadow", "text", "window", "window-text"});
    return list;
}

// The words Qt's style sheet parser knows (its table of values): a colour
// written as one of them is no colour name, and the engine ignores it.
const QStringList &engineWords()
{
    static const QStringList list = words(
        {"active",       "alternate-base", "always",      "auto",        "base",        "bold",
         "bottom",       "bright-text",    "button",      "button-text", "center",      "circle",
         "dark",         "dashed",         "decimal",     "disabled",    "disc",        "dot-dash",
         "dot-dot-dash", "dotted",         "double",      "groove",      "highlight",   "highlighted-text",
         "inset",        "italic",         "large",       "left",        "light",       "line-through",
         "link",         "link-visited",   "lower-alpha", "lower-roman", "lowercase",   "medium",
         "mid",          "middle",         "midlight",    "native",      "none",        "normal",
         "nowrap",       "oblique",        "off",         "on",          "outset",      "overline",
         "pre",          "pre-line",       "pre-wrap",    "ridge",       "right",       "selected",
         "shadow",       "small",          "small-caps",  "solid",       "square",      "sub",
         "super",        "text",           "top",         "underline",   "upper-alpha", "upper-roman",
         "uppercase",    "wave",           "window",      "window-text", "x-large",     "xx-large"});
    return list;
}

const QStringList &colourNames()
{
    // Built once, on first use. The names are compared with a word already in lower case, and
    // "transparent" is added so that it is accepted as a colour.
    static const QStringList list = [] {
        QStringList names = QColor::colorNames();
        names.append(QStringLiteral("transparent"));
        return names;
    }();
    return list;
}

QString suggestion(const QString &word, const QStringList &known)
{
    // Only the word is lowered, so the known words have to be in lower case. The result brings its
    // own leading blank and is empty when nothing is near enough, which lets callers append it to
    // a message without a test.
    const QString best = Vocabulary::nearest(word.toLower(), known);
    return best.isEmpty() ? QString() : QStringLiteral(" (did you mean '%1'?)").arg(best);
}

// The value's terms at the top level: blanks and commas separate them,
// parentheses and quotes keep theirs. Commas are terms of their own.
QStringList termsOf(const QString &value)
{
    // Traced on "1px solid rgb(1, 2, 3)": the blanks at depth 0 close "1px" and "solid", while
    // those inside the parentheses stay, so the third term is "rgb(1, 2, 3)". "a, b" gives three
    // terms: "a", "," and "b".
    QStringList terms;
    QString current;
    int depth = 0;
    QChar quote;
    for (const QChar c : value) {
        // Inside quotes everything is copied until the same quote comes again, so a parenthesis, a
        // blank or the other kind of quote in a string neither nests nor splits.
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            current += c;
        } else if (c == QLatin1Char('(')) {
            ++depth;
            current += c;
        } else if (c == QLatin1Char(')')) {
            // A lone ')' takes the depth to -1. Nothing splits from there on, and the test at the
            // end then returns an empty list.
            --depth;
            current += c;
        } else if (depth == 0 && (c.isSpace() || c == QLatin1Char(','))) {
            if (!current.isEmpty())
                terms.append(current);
            current.clear();
            if (c == QLatin1Char(','))
                terms.append(QStringLiteral(","));
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        terms.append(current);
    // An unclosed parenthesis or quote makes the engine drop the rule; the
    // engine check says where.
    if (depth != 0 || !quote.isNull())
        return QStringList();
    return terms;
}

// "name(arguments)" split; false when the term is no function.
bool splitFunction(const QString &term, QString *name, QString *arguments)
{
    const int open = term.indexOf(QLatin1Char('('));
    // A parenthesis at position 0 means there is no name before it. For "rgb(1,2,3)", open is 3
    // and the size 10, so the arguments are the 5 characters from position 4: "1,2,3".
    if (open <= 0 || !term.endsWith(QLatin1Char(')')))
        return false;
    *name = term.left(open);
    *arguments = term.mid(open + 1, term.size() - open - 2);
    return true;
}

QStringList splitArguments(const QString &arguments)
{
    // Only commas outside nested parentheses split: "stop: 0 rgba(1, 2, 3, 4), stop: 1 red" gives
    // two parts. An empty input still gives one empty part, and a trailing comma gives an empty
    // last one, so callers see them as faulty components rather than as nothing.
    QStringList result;
    QString current;
    int depth = 0;
    for (const QChar c : arguments) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            result.append(current.trimmed());
            current.clear();
        } else {
            current += c;
        }
    }
    result.append(current.trimmed());
    return result;
}

// The defaults serve as the result for a term that is no number. gradient() relies on the value
// then being 0, which is what it says the engine reads.
struct Number
{
    bool valid = false;
    double value = 0;
    QString unit;
};

Number numberOf(const QString &term)
{
    // Takes an optional sign, digits with an optional fraction, and letters or '%' directly after
    // them: "4", "-2px", ".5em" and "50%" match, "4 px" and "1e3" do not. Any letters pass as a
    // unit; whether the unit is allowed is for the caller to judge.
    static const QRegularExpression form(QStringLiteral("^([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))([A-Za-z%]*)$"));
    Number number;
    const QRegularExpressionMatch match = form.match(term);
    if (!match.hasMatch())
        return number;
    number.valid = true;
    number.value = match.captured(1).toDouble();
    number.unit = match.captured(2).toLower();
    return number;
}

bool isUrl(const QString &term)
{
    return term.startsWith(QLatin1String("url("), Qt::CaseInsensitive) && term.endsWith(QLatin1Char(')'));
}

// Serves one declaration: run() is called once, and the methods below add to m_findings as they
// go. A method that meets a value the engine would drop reports it and returns, so that one
// mistake does not bring a trail of follow-up findings.
class Checker
{
public:
    explicit Checker(const ValueDeclaration &declaration) : m_d(declaration) { }

    QList<Finding> run()
    {
        const ValueType type = valueTypeOf(m_d.property);
        const QStringList terms = termsOf(m_d.value);
        // The list of terms is also empty when termsOf() met unbalanced parentheses; such a value
        // gets no finding here.
        if (type == ValueType::Unchecked || terms.isEmpty())
            return m_findings;
        switch (type) {
        case ValueType::Brush:
            // count() stands before each use of terms.first() in this switch. It reports a comma
            // or a wrong number of terms itself, so when it is false nothing more is said about
            // the value.
            if (count(terms, 1, 1))
                brush(terms.first());
            break;
        case ValueType::BorderColours:
            if (count(terms, 1, 4)) {
                for (const QString &term : terms)
                    brush(term);
            }
            break;
        case ValueType::Length:
            if (count(terms, 1, 1))
                length(terms.first());
            break;
        case ValueType::Lengths2:
        case ValueType::Lengths4:
            // The two types differ only in how many lengths they allow: "2px 4px 2px" is fine for
            // border-radius, but one too many for border-top-left-radius.
            if (count(terms, 1, type == ValueType::Lengths2 ? 2 : 4)) {
                for (const QString &term : terms)
                    length(term);
            }
            break;
        case ValueType::Border:
            border(terms);
            break;
        case ValueType::BorderStyles:
            if (count(terms, 1, 4)) {
                for (const QString &term : terms)
                    keyword(term, borderStyles(), QStringLiteral("border style"),
                            QStringLiteral("the engine draws no border"));
            }
            break;
        case ValueType::Alignment:
            if (count(terms, 1, 2)) {
                for (const QString &term : terms)
                    keyword(term, alignments(), QStringLiteral("alignment"), QStringLiteral("the engine ignores it"));
            }
            break;
        case ValueType::Repeat:
            if (count(terms, 1, 1))
                keyword(terms.first(), repeats(), QStringLiteral("repeat mode"),
                        QStringLiteral("the engine ignores it"));
            break;
        case ValueType::Origin:
            if (count(terms, 1, 1))
                keyword(terms.first(), origins(), QStringLiteral("origin"), QStringLiteral("the engine ignores it"));
            break;
        case ValueType::Attachment:
            if (count(terms, 1, 1))
                keyword(terms.first(), words({"scroll", "fixed"}), QStringLiteral("attachment"),
                        QStringLiteral("the engine ignores it"));
            break;
        case ValueType::PositionMode:
            positionMode(terms);
            break;
        case ValueType::FontSize:
            if (count(terms, 1, 1))
                fontSize(terms.first());
            break;
        case ValueType::FontWeight:
            if (count(terms, 1, 1))
                fontWeight(terms.first());
            break;
        case ValueType::FontStyle:
            if (count(terms, 1, 1))
                keyword(terms.first(), words({"normal", "italic", "oblique"}), QStringLiteral("font style"),
                        QStringLiteral("the engine ignores it"));
            break;
        case ValueType::Font:
            font(terms);
            break;
        case ValueType::TextDecoration:
            // There is no count() here, since several decorations may be combined. A comma is a
            // term of its own and so is reported as an unknown word.
            for (const QString &term : terms)
                keyword(term, words({"none", "underline", "overline", "line-through"}),
                        QStringLiteral("text decoration"), QStringLiteral("the engine ignores it"));
            break;
        case ValueType::Opacity:
            if (count(terms, 1, 1))
                opacity(terms.first());
            break;
        case ValueType::Image:
            // Each term is judged by itself, so a value with two wrong words gives two errors.
            for (const QString &term : terms) {
                if (!isUrl(term) && term.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0)
                    error(QStringLiteral("%1 takes url(...) or none, not %2; the engine draws no image")
                              .arg(m_d.property, term));
                else if (isUrl(term))
                    url(term);
            }
            break;
        case ValueType::BorderImage:
            borderImage(terms);
            break;
        case ValueType::Background:
            background(terms);
            break;
        case ValueType::Number:
            // count() comes first, and && stops there when it fails, so a value is reported either
            // for its number of terms or for its form, not for both.
            if (count(terms, 1, 1) && !numberOf(terms.first()).valid)
                error(QStringLiteral("%1 takes a number, not %2").arg(m_d.property, terms.first()));
            break;
        case ValueType::Unchecked:
            break;
        }
        return m_findings;
    }

private:
    void error(const QString &message)
    {
        m_findings.append(makeFinding(Severity::Error, QLatin1String(valueCheck), m_d.file, m_d.line, message));
    }

    void warning(const QString &message)
    {
        m_findings.append(makeFinding(Severity::Warning, QLatin1String(valueCheck), m_d.file, m_d.line, message));
    }

    // Returns false exactly when it has reported something. border() and background() use this and
    // call it for the message alone, once they know that it will fail.
    bool count(const QStringList &terms, int least, int most)
    {
        // Tested before the size, because a comma counts as a term: "1px, 2px" has three and would
        // otherwise be reported as having too many values.
        if (terms.contains(QStringLiteral(","))) {
            error(QStringLiteral("%1 takes no comma-separated list: %2").arg(m_d.property, m_d.value));
            return false;
        }
        if (terms.size() < least || terms.size() > most) {
            const QString range = least == most ? QString::number(least)
                                                : QStringLiteral("%1 to %2").arg(least).arg(most);
            error(QStringLiteral("%1 takes %2 value%3, not %4: %5; the engine reads it otherwise or not at all")
                      .arg(m_d.property, range, most == 1 ? QString() : QStringLiteral("s"))
                      .arg(terms.size())
                      .arg(m_d.value));
            return false;
        }
        return true;
    }

    void keyword(const QString &term, const QStringList &known, const QString &what, const QString &effect)
    {
        // Words are matched regardless of case, against lists in lower case. `effect` is the end
        // of the message and says what the engine does with the unknown word.
        if (known.contains(term.toLower()))
            return;
        error(QStringLiteral("%1 is no %2 (%3)%4; %5")
                  .arg(term, what, known.join(QStringLiteral(", ")), suggestion(term, known), effect));
    }

    void length(const QString &term, const QString &context = QString())
    {
        const Number number = numberOf(term);
        const QString where = context.isEmpty() ? m_d.property : context;
        if (!number.valid) {
            error(QStringLiteral("%1 is not a length (%2 takes lengths such as 4px)").arg(term, where));
            return;
        }
        // Each unit is told apart because the result differs: "50%" is still read, as 50px, and is
        // a warning, while "4pt" and an unknown unit are read as 0 and are errors.
        if (number.unit == QLatin1String("%")) {
            warning(QStringLiteral("%1: the engine takes no percentages in lengths and reads %2px")
                        .arg(term)
                        .arg(number.value));
            return;
        }
        if (number.unit == QLatin1String("pt")) {
            error(QStringLiteral("%1: the engine takes pt only in font sizes; here it reads 0").arg(term));
            return;
        }
        if (!number.unit.isEmpty() && number.unit != QLatin1String("px") && number.unit != QLatin1String("em")
            && number.unit != QLatin1String("ex")) {
            error(QStringLiteral("%1: unknown unit %2%3; the engine reads 0")
                      .arg(term, number.unit, suggestion(number.unit, words({"px", "em", "ex"}))));
            return;
        }
        if (number.unit.isEmpty() || number.unit == QLatin1String("px")) {
            // Halves go up: 1.5 gives 2 and 1.4 gives 1. The small tolerance keeps a whole number
            // from being reported because of floating-point noise. Lengths in em and ex are not
            // tested, since their size in pixels depends on the font.
            const double rounded = std::floor(number.value + 0.5);
            if (std::fabs(rounded - number.value) > 1e-9)
                warning(QStringLiteral("%1: the engine rounds lengths to whole pixels and draws %2px")
                            .arg(term)
                            .arg(rounded));
        }
    }

    void url(const QString &term)
    {
        // Cuts "url(" in front and ")" behind, five characters in all: "url(:/a.png)" has 12 and
        // leaves the 7 of ":/a.png". isUrl() must have accepted the term before. Only the form is
        // checked here, not whether the target exists.
        QString inner = term.mid(4, term.size() - 5).trimmed();
        if (inner.isEmpty()) {
            error(QStringLiteral("empty url()"));
            return;
        }
        const QChar first = inner.at(0);
        // The size test is needed because a single quote character is its own first and last one
        // and would pass for a closed string.
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && (inner.size() < 2 || !inner.endsWith(first)))
            error(QStringLiteral("%1: the quote is not closed").arg(term));
    }

    // A colour, a palette role or a gradient.
    void brush(const QString &term, const QString &context = QString())
    {
        // The context names the place inside a larger value, such as "stop 0.5", and stands in
        // front of each message. It is empty for a colour that is a term of its own.
        const QString prefix = context.isEmpty() ? QString() : context + QStringLiteral(": ");
        QString name, arguments;
        if (term.startsWith(QLatin1Char('#'))) {
            // Nine characters are '#' and eight digits. "#80ff0000" is valid, but is read as alpha
            // 80 and colour #ff0000, where an author used to CSS would expect red 80 and alpha 00;
            // hence a warning and not an error.
            if (!QColor::isValidColor(term)) {
                error(QStringLiteral(
                          "%1%2 is not a colour (Qt takes #rgb, #rrggbb or #aarrggbb); the engine draws nothing")
                          .arg(prefix, term));
            } else if (term.size() == 9) {
                warning(QStringLiteral("%1%2: Qt reads eight digits as #aarrggbb, alpha first (not CSS's #rrggbbaa): "
                                       "alpha %3, colour #%4")
                            .arg(prefix, term, term.mid(1, 2), term.mid(3)));
            }
            return;
        }
        if (splitFunction(term, &name, &arguments)) {
            function(prefix, term, name, arguments);
            return;
        }
        if (term.startsWith(QLatin1Char('"')) || term.startsWith(QLatin1Char('\''))) {
            error(QStringLiteral("%1%2: a colour is written without quotes").arg(prefix, term));
            return;
        }
        const QString lower = term.toLower();
        // Colour names are tried before the engine's words. The order fixes what is reported: a
        // colour passes, a word the engine knows for other uses is a warning because the
        // declaration is ignored, and anything else is an error because it paints black.
        if (colourNames().contains(lower))
            return;
        if (engineWords().contains(lower)) {
            // "text" gets the hint to write palette(text), "none" the one to write transparent,
            // and a word such as "bold" gets no hint.
            const QString hint = paletteRoles().contains(lower)
                ? QStringLiteral(" (for the palette's colour write palette(%1))").arg(lower)
                : lower == QLatin1String("none") ? QStringLiteral(" (for no colour write transparent)")
                                                 : QString();
            warning(
                QStringLiteral("%1%2 is not a colour; the engine ignores the declaration%3").arg(prefix, term, hint));
            return;
        }
        error(QStringLiteral("%1no colour named %2%3; the engine paints black")
                  .arg(prefix, term, suggestion(term, colourNames())));
    }

    void function(const QString &prefix, const QString &term, const QString &name, const QString &arguments)
    {
        // The lower-case form picks the branch, while the name as written is kept for the test
        // further down that wants colour functions in lower case. palette() and the gradients
        // return before that test.
        const QString lower = name.toLower();
        if (lower == QLatin1String("palette")) {
            if (!paletteRoles().contains(arguments.trimmed().toLower()))
                error(QStringLiteral("%1%2: no palette role %3%4; the engine ignores the declaration")
                          .arg(prefix, term, arguments.trimmed(), suggestion(arguments.trimmed(), paletteRoles())));
            return;
        }
        // Catches misspelt gradients too: "lineargradient" goes to gradient(), which rejects it
        // and suggests the proper name.
        if (lower.contains(QLatin1String("grad"))) {
            gradient(prefix, term, lower, arguments);
            return;
        }
        const QStringList models = words({"rgb", "rgba", "hsv", "hsva", "hsl", "hsla"});
        if (!models.contains(lower)) {
            error(QStringLiteral("%1%2: no colour function %3%4; the engine ignores the declaration")
                      .arg(prefix, term, name,
                           suggestion(
                               name,
                               models + words({"palette", "qlineargradient", "qradialgradient", "qconicalgradient"}))));
            return;
        }
        // Reached only when the lowered name is one of the six models, so "RGB(1, 2, 3)" is told
        // about its case instead of being called unknown.
        if (name != lower) {
            error(QStringLiteral("%1%2: the engine knows %3() only in lower case and ignores the declaration")
                      .arg(prefix, term, lower));
            return;
        }
        const QStringList parts = splitArguments(arguments);
        // The six names allowed here have three letters without alpha and four with it.
        const bool hasAlpha = lower.size() == 4;
        // Three and four components both get past these two tests whatever the function's name. A
        // count that does not fit the name is reported after the components have been read.
        if (parts.size() < 3) {
            error(QStringLiteral("%1%2: %3() takes %4 components, not %5; the engine ignores the declaration")
                      .arg(prefix, term, lower, hasAlpha ? QStringLiteral("4") : QStringLiteral("3"))
                      .arg(parts.size()));
            return;
        }
        if (parts.size() > 4) {
            error(QStringLiteral("%1%2: %3() takes at most 4 components; the engine ignores the declaration")
                      .arg(prefix, term, lower));
            return;
        }
        const bool rgb = lower.startsWith(QLatin1String("rgb"));
        // Alpha starts out opaque, so that a colour with three components passes the range test on
        // all four values.
        int values[4] = {0, 0, 0, 255};
        for (int i = 0; i < parts.size(); ++i) {
            const Number number = numberOf(parts.at(i));
            if (!number.valid || (!number.unit.isEmpty() && number.unit != QLatin1String("%"))) {
                error(QStringLiteral(
                          "%1%2: component %3 is not a number or percentage; the engine ignores the declaration")
                          .arg(prefix, term, parts.at(i)));
                return;
            }
            double value = number.value;
            // A percentage is scaled to the component's own range: 20% of red is 51 of 255, while
            // 20% as a hue is 71.8 of 359 and rounds to 72.
            if (number.unit == QLatin1String("%"))
                value *= ((rgb || i != 0) ? 255. : 359.) / 100.;
            if (i == 3) {
                // An alpha that rounds to 0 or 1 is taken as a fraction: 0.5 gives 127 and 1 gives
                // 255. A larger one is already on the 0 to 255 scale: 128 stays 128, but 1.5
                // becomes 2 and brings the warning.
                const int whole = qRound(value);
                values[3] = whole <= 1 ? int(value * 255.) : whole;
                // A fraction is read as one only up to 1; above, the engine
                // rounds it onto the 0 to 255 scale.
                if (whole > 1 && number.unit.isEmpty() && value != double(whole))
                    warning(QStringLiteral("%1%2: alpha %3 is above 1, so Qt reads it on the 0 to 255 scale as %4 "
                                           "of 255, all but transparent; write a fraction 0 to 1 or a whole 0 to 255")
                                .arg(prefix, term, parts.at(i).trimmed())
                                .arg(whole));
            } else {
                values[i] = qRound(value);
            }
        }
        // Qt takes both, but prints a complaint each time it reads them.
        if (parts.size() == 4 && !hasAlpha)
            error(QStringLiteral("%1%2: %3() given an alpha; write %3a()").arg(prefix, term, lower));
        // Neither this error nor the one before it returns, because the colour is still read and
        // its range still matters.
        if (parts.size() == 3 && hasAlpha)
            error(QStringLiteral("%1%2: %3() without its alpha; write %4() or give the alpha")
                      .arg(prefix, term, lower, lower.left(3)));
        const int firstMax = rgb ? 255 : 359;
        // A hue may be -1, which Qt uses for colours without a hue. The loop then holds the other
        // two components and alpha to 0 to 255.
        bool inRange = values[0] >= (rgb ? 0 : -1) && values[0] <= firstMax;
        for (int i = 1; i < 4; ++i)
            inRange = inRange && values[i] >= 0 && values[i] <= 255;
        if (!inRange) {
            error(QStringLiteral("%1%2: out of range (%3, alpha 0 to 1 or 0 to 255); the engine paints black")
                      .arg(prefix, term,
                           rgb ? QStringLiteral("red, green and blue 0 to 255 or 0% to 100%")
                               : QStringLiteral("hue 0 to 359, the others 0 to 255")));
        }
    }

    void gradient(const QString &prefix, const QString &term, const QString &name, const QString &arguments)
    {
        // The attributes the named gradient takes besides stop and spread. They decide both which
        // ones are accepted below and which are reported as missing; `name` arrives in lower case.
        QStringList required;
        if (name == QLatin1String("qlineargradient"))
            required = words({"x1", "y1", "x2", "y2"});
        else if (name == QLatin1String("qradialgradient"))
            required = words({"cx", "cy", "radius", "fx", "fy"});
        else if (name == QLatin1String("qconicalgradient"))
            required = words({"cx", "cy", "angle"});
        else {
            error(QStringLiteral("%1no gradient %2%3; the engine ignores the declaration")
                      .arg(prefix, name,
                           suggestion(name, words({"qlineargradient", "qradialgradient", "qconicalgradient"}))));
            return;
        }
        QHash<QString, double> given;
        int stops = 0;
        // Lies below any accepted position, so the first stop is neither a repeat nor out of
        // order.
        double lastPosition = -1;
        QString lastColour;
        // The engine's reader takes "attribute: value" pairs, a stop's value
        // being a position and a colour.
        static const QRegularExpression pair(QStringLiteral("^([A-Za-z0-9_-]+)\\s*:\\s*(.*)$"));
        for (const QString &part : splitArguments(arguments)) {
            // For "stop: 0 rgba(1, 2, 3, 4)" the first group is "stop" and the second "0 rgba(1,
            // 2, 3, 4)". A part without a colon, including the empty one left by a trailing comma,
            // ends the check, because the engine then drops the whole declaration.
            const QRegularExpressionMatch match = pair.match(part);
            if (!match.hasMatch()) {
                error(QStringLiteral("%1%2: '%3' is not attribute: value; the engine ignores the declaration")
                          .arg(prefix, name, part));
                return;
            }
            const QString attribute = match.captured(1).toLower();
            const QString value = match.captured(2).trimmed();
            if (attribute == QLatin1String("stop")) {
                const QStringList stopTerms = termsOf(value);
                // value(0) gives an empty string when termsOf() returned no terms, where at(0)
                // would be out of bounds. An empty string is no number, so the test below reports
                // the stop.
                const Number position = numberOf(stopTerms.value(0));
                if (stopTerms.size() != 2 || !position.valid || !position.unit.isEmpty()) {
                    error(QStringLiteral(
                              "%1%2: stop %3 is not a position and a colour; the engine ignores the declaration")
                              .arg(prefix, name, value));
                    return;
                }
                // Counted before the range test, so that a gradient whose only stop lies outside 0
                // to 1 is not also reported as having no stop.
                ++stops;
                const QString where = QStringLiteral("%1stop %2").arg(prefix, stopTerms.at(0));
                if (position.value < 0 || position.value > 1) {
                    error(QStringLiteral("%1: a stop's position is 0 to 1; Qt drops this stop").arg(where));
                    // Leaves lastPosition and lastColour alone: the next stop is compared with the
                    // last one Qt keeps.
                    continue;
                }
                // The stop's colour takes the same path as any other brush, with the stop named in
                // front of its messages.
                brush(stopTerms.at(1), where);
                // The comparison is with the stop written just before. In "stop: 0 red, stop: 0.5
                // blue, stop: 0.5 green" the third replaces blue, so the colours run from red to
                // green without an edge.
                if (position.value == lastPosition) {
                    warning(QStringLiteral("%1 %2: a stop at the position of the one before replaces its colour (%3); "
                                           "the engine fades into %2 instead of drawing a sharp edge")
                                .arg(where, stopTerms.at(1), lastColour));
                } else if (position.value < lastPosition) {
                    warning(QStringLiteral("%1: stops out of order; the engine sorts them by position").arg(where));
                }
                // Also set after a stop that is out of order, so positions 0, 0.8, 0.5, 0.6 give
                // one warning, at 0.5, and none at 0.6.
                lastPosition = position.value;
                lastColour = stopTerms.at(1);
            } else if (attribute == QLatin1String("spread")) {
                // The value is compared as written, unlike the attribute's name: "Pad" is
                // reported.
                if (!words({"pad", "reflect", "repeat"}).contains(value))
                    warning(QStringLiteral("%1%2: spread %3 is none of pad, reflect, repeat; the engine pads")
                                .arg(prefix, name, value));
            } else if (required.contains(attribute)) {
                const Number number = numberOf(value);
                if (!number.valid || !number.unit.isEmpty())
                    warning(QStringLiteral("%1%2: %3 %4 is not a number; the engine reads 0")
                                .arg(prefix, name, attribute, value));
                // Stored even when the value is no number, as the 0 that the warning speaks of, so
                // the attribute does not count as missing too. If an attribute is written twice,
                // the later value replaces the earlier one.
                given.insert(attribute, number.value);
            } else {
                warning(QStringLiteral("%1%2 has no attribute %3%4; the engine ignores it")
                            .arg(prefix, name, attribute, suggestion(attribute, required + words({"spread", "stop"}))));
            }
        }
        QStringList missing;
        // Walks the required list and not the hash, which keeps the names in the message in a
        // fixed order.
        for (const QString &attribute : required) {
            if (!given.contains(attribute))
                missing.append(attribute);
        }
        if (!missing.isEmpty())
            warning(QStringLiteral("%1%2 without %3: the engine takes 0 for %4")
                        .arg(prefix, name, missing.join(QStringLiteral(", ")),
                             missing.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
        if (stops == 0)
            error(QStringLiteral("%1%2 has no stop; the engine draws nothing").arg(prefix, term));
        // Judged only when all four coordinates were given. With x1: 0, y1: 0, x2: 0, y2: 1 the y
        // values differ and nothing is said; equal pairs leave no distance for the colours to run
        // over.
        if (name == QLatin1String("qlineargradient") && missing.isEmpty()
            && given.value(QStringLiteral("x1")) == given.value(QStringLiteral("x2"))
            && given.value(QStringLiteral("y1")) == given.value(QStringLiteral("y2")))
            warning(QStringLiteral("%1%2 starts and ends at the same point; the engine draws one colour")
                        .arg(prefix, name));
    }

    // [width] [style] [brush], in this order, as the engine reads them.
    void border(const QStringList &terms)
    {
        if (terms.contains(QStringLiteral(","))) {
            // Called for its message alone: the comma makes it report and return false. The same
            // call further down reports more than three terms.
            count(terms, 1, 3);
            return;
        }
        if (terms.size() == 1 && terms.first().compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
            return;
        if (terms.size() > 3) {
            count(terms, 1, 3);
            return;
        }
        // i moves past each optional part that is found. In "1px solid red" the width takes it to
        // 1, the style to 2 and the brush to 3; in "solid red" the width is skipped and i is still
        // 0 when the style is looked for.
        int i = 0;
        // Stays -1 when no width is written, so that a value such as "red" does not bring the
        // warning about a missing style at the end.
        double width = -1;
        if (i < terms.size() && numberOf(terms.at(i)).valid) {
            length(terms.at(i));
            width = numberOf(terms.at(i)).value;
            ++i;
        }
        bool styled = false;
        // If the term is no style, the number of terms left decides. "1px sold red" has two left,
        // so "sold" is taken for a misspelt style; "1px red" has one left, which goes on to be
        // read as the colour.
        if (i < terms.size() && borderStyles().contains(terms.at(i).toLower())) {
            styled = terms.at(i).toLower() != QLatin1String("none");
            if (!styled)
                return; // no border, whatever follows
            ++i;
        } else if (i < terms.size() && i + 1 < terms.size()) {
            // A third word where the style belongs: a misspelt style.
            error(QStringLiteral("%1 is no border style (%2)%3; the engine draws no border")
                      .arg(terms.at(i), borderStyles().join(QStringLiteral(", ")),
                           suggestion(terms.at(i), borderStyles())));
            return;
        }
        if (i < terms.size()) {
            // A number where the colour belongs means that the order is wrong, as in "solid 1px".
            // Without this test brush() would report it as an unknown colour name.
            if (numberOf(terms.at(i)).valid) {
                error(
                    QStringLiteral("%1: the engine reads %2 as width, style, colour in this order; it draws no border")
                        .arg(m_d.value, m_d.property));
                return;
            }
            brush(terms.at(i));
            ++i;
        }
        // Something is left once all three parts had their turn: in "solid red 1px" no width was
        // found in front, so "1px" remains.
        if (i < terms.size()) {
            error(QStringLiteral("%1: the engine reads %2 as width, style, colour in this order; it draws no border")
                      .arg(m_d.value, m_d.property));
            return;
        }
        bool styledLater = false;
        // A later declaration in the same rule, such as border-style, can still supply the style,
        // so the warning below is held back. The names in laterProperties are compared in lower
        // case, as checkValues() stores them.
        for (const QString &later : m_d.laterProperties)
            styledLater = styledLater || later.endsWith(QLatin1String("-style"));
        // "border: 1px red" is reported. "border: 0" is not, as a width of 0 asks for no border
        // anyway.
        if (!styled && width > 0 && !styledLater)
            warning(QStringLiteral("%1 names no border style: the engine draws no border and leaves no room for it "
                                   "(write %2 solid ...)")
                        .arg(m_d.value, terms.first()));
    }

    void positionMode(const QStringList &terms)
    {
        if (!count(terms, 1, 1))
            return;
        const QStringList modes = words({"relative", "absolute", "fixed", "static"});
        const QString term = terms.first().toLower();
        if (modes.contains(term))
            return;
        // A word such as "left" suggests that subcontrol-position was meant, which deserves a
        // better hint than the list of modes. It is a warning, while an unknown word is an error.
        if (alignments().contains(term)) {
            // The mode stays relative, the default; only where the
            // sub-control sits is unsaid.
            warning(QStringLiteral("position takes relative or absolute; the engine ignores %1, which has no effect "
                                   "(did you mean 'subcontrol-position: %1'?)")
                        .arg(term));
            return;
        }
        error(QStringLiteral("%1 is no position mode (relative, absolute)%2; the engine ignores it")
                  .arg(terms.first(), suggestion(term, modes)));
    }

    void fontSize(const QString &term)
    {
        if (words({"small", "medium", "large", "x-large", "xx-large"}).contains(term.toLower()))
            return;
        const Number number = numberOf(term);
        if (!number.valid) {
            error(QStringLiteral("%1 is not a font size (12px, 9pt); the engine ignores it").arg(term));
            return;
        }
        // Points may have a fraction: "9.5pt" passes, while "9.5px" is reported below.
        if (number.unit == QLatin1String("pt"))
            return;
        if (number.unit == QLatin1String("px")) {
            if (number.value != std::floor(number.value))
                error(QStringLiteral("%1: the engine takes whole pixels in font sizes and ignores the declaration")
                          .arg(term));
            return;
        }
        // A bare number gets its own message, since the one for unknown units would have no unit
        // to name.
        if (number.unit.isEmpty()) {
            error(QStringLiteral("%1: a font size needs its unit (px or pt); the engine ignores the declaration")
                      .arg(term));
            return;
        }
        error(QStringLiteral("%1: unknown unit %2 for a font size%3; the engine ignores the declaration")
                  .arg(term, number.unit, suggestion(number.unit, words({"px", "pt"}))));
    }

    void fontWeight(const QString &term)
    {
        const QString lower = term.toLower();
        if (lower == QLatin1String("normal") || lower == QLatin1String("bold"))
            return;
        const Number number = numberOf(term);
        // A unit makes the weight invalid, so "700px" is reported like a word that is no weight.
        if (!number.valid || !number.unit.isEmpty()) {
            error(QStringLiteral("%1 is no font weight (normal, bold, 100 to 900)%2; the engine ignores it")
                      .arg(term, suggestion(term, words({"normal", "bold"}))));
            return;
        }
        // The engine divides by 8; CSS's steps stand for these weights.
        const int engine = qRound(qBound(0.0, number.value / 8.0, 99.0));
        // The entry for 100 is at index 0 and the one for 900 at index 8. For 600 the engine's
        // weight is 600 / 8 = 75 but 63 is meant, so the advice is to write 63 * 8 = 504. For 400
        // both are 50 and nothing is said.
        static const int cssSteps[] = {0, 12, 25, 50, 57, 63, 75, 81, 87};
        const int step = qRound(number.value / 100.0);
        // Only the exact hundreds from 100 to 900 are compared. A weight such as 504 is taken as
        // chosen for the engine's own scale and passes, so following the advice does not bring a
        // new warning.
        if (step >= 1 && step <= 9 && std::fabs(number.value - step * 100) < 1e-9) {
            const int meant = cssSteps[step - 1];
            // A difference of 1 is let through, since the division by 8 is rounded.
            if (qAbs(engine - meant) > 1)
                warning(QStringLiteral("font-weight %1: the engine takes weight %2 (it divides by 8), not %3 as in CSS "
                                       "(bold is 75); write %4")
                            .arg(term)
                            .arg(engine)
                            .arg(meant)
                            .arg(step == 7       ? QStringLiteral("bold")
                                     : step == 4 ? QStringLiteral("normal")
                                                 : QString::number(meant * 8)));
        }
    }

    void font(const QStringList &terms)
    {
        for (const QString &term : terms) {
            const Number number = numberOf(term);
            // Only a number with a unit can be told to be the size. In "bold 12px Arial" just
            // "12px" is checked; style words, families and bare numbers pass without a finding.
            if (number.valid && !number.unit.isEmpty())
                fontSize(term);
        }
    }

    void opacity(const QString &term)
    {
        bool toolTip = false;
        for (const QString &selector : m_d.selectors) {
            // Takes the last part of a descendant selector, the widget that is styled: "QFrame
            // QToolTip" gives "QToolTip". Comparing only the start also accepts states and
            // properties written after the class name, and one matching selector of the rule is
            // enough.
            const QString target = selector.section(QLatin1Char(' '), -1, -1, QString::SectionSkipEmpty);
            toolTip = toolTip || target.startsWith(QLatin1String("QToolTip"))
                || target.startsWith(QLatin1String("QTipLabel"));
        }
        const Number number = numberOf(term);
        if (!toolTip) {
            warning(QStringLiteral("opacity %1 has no effect: the engine reads opacity for tool tips (QToolTip) only")
                        .arg(term));
            return;
        }
        // Applies only once a tool tip is among the targets; elsewhere the value does not matter
        // and the warning above is the only finding. A fraction such as 0.8 and a percentage are
        // both reported.
        if (!number.valid || !number.unit.isEmpty() || number.value != std::floor(number.value) || number.value < 0
            || number.value > 255)
            error(QStringLiteral("opacity %1: the engine takes a whole number from 0 (transparent) to 255 (opaque)")
                      .arg(term));
    }

    // url(...) or none [slices] [tile modes]
    void borderImage(const QStringList &terms)
    {
        // terms.first() is there to read, because run() returns early for an empty list.
        const QString first = terms.first().toLower();
        if (first == QLatin1String("none") || first == QLatin1String("transparent"))
            return; // both draw no image
        if (!isUrl(terms.first())) {
            error(QStringLiteral("border-image takes url(...) or none, not %1; the engine draws no image")
                      .arg(terms.first()));
            return;
        }
        url(terms.first());
        // Starts behind the url. For "url(:/a.png) 4 4 stretch" the loop below counts two slices
        // and stops at "stretch", which is then the single tile mode.
        int i = 1;
        int slices = 0;
        while (i < terms.size() && numberOf(terms.at(i)).valid) {
            const Number number = numberOf(terms.at(i));
            // A slice with a unit or a fraction is reported but still counted, so that it is not
            // taken for a tile mode afterwards.
            if (!number.unit.isEmpty() || number.value != std::floor(number.value))
                error(QStringLiteral("border-image slice %1: the engine takes whole numbers without a unit and reads 0")
                          .arg(terms.at(i)));
            ++slices;
            ++i;
        }
        if (slices > 4)
            error(QStringLiteral("border-image takes at most 4 slice widths, not %1").arg(slices));
        int modes = 0;
        // All that follows the slices is taken for a tile mode, so a number after the first mode
        // is reported as an unknown one.
        for (; i < terms.size(); ++i, ++modes)
            keyword(terms.at(i), words({"stretch", "repeat", "round"}), QStringLiteral("tile mode"),
                    QStringLiteral("the engine stretches"));
        if (modes > 2)
            error(QStringLiteral("border-image takes at most 2 tile modes, not %1").arg(modes));
    }

    void background(const QStringList &terms)
    {
        if (terms.contains(QStringLiteral(","))) {
            count(terms, 1, 4);
            return;
        }
        // The parts may come in any order, so each term is judged by itself. What is neither a url
        // nor one of the known words is handed to brush(), and a misspelt "no-repeat" is therefore
        // reported as an unknown colour.
        for (const QString &term : terms) {
            const QString lower = term.toLower();
            if (isUrl(term))
                url(term);
            else if (lower == QLatin1String("none") || repeats().contains(lower) || alignments().contains(lower)
                     || lower == QLatin1String("scroll") || lower == QLatin1String("fixed"))
                continue;
            else
                brush(term);
        }
    }

    // A reference, not a copy: the declaration has to outlive the Checker. checkValue() sees to
    // that by using a temporary Checker within one expression.
    const ValueDeclaration &m_d;
    QList<Finding> m_findings;
};

} // namespace

ValueType valueTypeOf(const QString &property)
{
    // Filled on the first call and shared by later ones. A property that is not in it gets
    // ValueType::Unchecked, for which run() reports nothing.
    static const QHash<QString, ValueType> table = [] {
        QHash<QString, ValueType> result;
        for (const PropertyType &entry : propertyTypes)
            result.insert(QLatin1String(entry.property), entry.type);
        return result;
    }();
    // The engine matches property names regardless of case.
    return table.value(property.toLower(), ValueType::Unchecked);
}

QList<Finding> checkValue(const ValueDeclaration &declaration)
{
    // Qt's scanner ends an unclosed string at the line's end; the engine
    // then skips to the next ';' and so drops, without a word, the
    // declaration and the one after it in the rule.
    QChar quote;
    // Follows the quotes through the value. A backslash skips the character after it, so an
    // escaped quote does not end the string, and in "it's" written in double quotes the apostrophe
    // neither opens nor closes one.
    for (int i = 0; i < declaration.value.size(); ++i) {
        const QChar c = declaration.value.at(i);
        if (c == QLatin1Char('\\'))
            ++i;
        else if (quote.isNull() && (c == QLatin1Char('"') || c == QLatin1Char('\'')))
            quote = c;
        else if (c == quote)
            quote = QChar();
    }
    // Has to be settled before the Checker runs: termsOf() gives no terms for an open quote, and
    // run() would return without a finding.
    if (!quote.isNull()) {
        return QList<Finding>() << makeFinding(
                   Severity::Error, QLatin1String(valueCheck), declaration.file, declaration.line,
                   QStringLiteral("the string opened with %1 is not closed on this line; "
                                  "Qt's engine drops this declaration%2")
                       .arg(quote)
                       .arg(declaration.laterProperties.isEmpty()
                                ? QString()
                                : QStringLiteral(" and the next one (%1)").arg(declaration.laterProperties.first())));
    }
    return Checker(declaration).run();
}

QList<Finding> checkValues(const SheetText &text)
{
    QList<Finding> findings;
    for (const SheetKit::Rule &rule : text.sheet.rules) {
        for (int i = 0; i < rule.declarations.size(); ++i) {
            const SheetKit::Declaration &written = rule.declarations.at(i);
            if (written.property.isEmpty() || written.value.isEmpty())
                continue; // the form check reports it
            // Made anew for each declaration, because the loop below appends to laterProperties.
            ValueDeclaration declaration;
            declaration.property = written.property;
            declaration.value = written.value;
            declaration.file = text.name;
            declaration.line = written.line;
            declaration.selectors = rule.selectors;
            // Keeps the order of the rule. checkValue() names the first entry as the declaration
            // lost along with an unclosed string, so that entry has to be the one that follows
            // directly.
            for (int j = i + 1; j < rule.declarations.size(); ++j)
                declaration.laterProperties.append(rule.declarations.at(j).property.toLower());
            findings += checkValue(declaration);
        }
    }
    return findings;
}

void foldEngineMessages(QList<Finding> *findings)
{
    const QString enginePrefix = QStringLiteral("Qt's engine: ");
    // Runs from the end because removeAt(i) moves only the entries behind i, which have been
    // visited by then.
    for (int i = findings->size() - 1; i >= 0; --i) {
        // A copy, since the entry is removed from the list in the loop below. Findings without a
        // line are passed over in the next test, as nothing ties them to one declaration.
        const Finding engine = findings->at(i);
        if (engine.check != QLatin1String("engine") || engine.line <= 0 || !engine.message.startsWith(enginePrefix))
            continue;
        for (int j = 0; j < findings->size(); ++j) {
            Finding &value = (*findings)[j];
            // Only an error takes in the engine's message. If the line has nothing but warnings
            // from the value check, the engine's finding stays as an entry of its own.
            if (value.check == QLatin1String(valueCheck) && value.severity == Severity::Error
                && value.file == engine.file && value.line == engine.line) {
                value.message += QStringLiteral(" (Qt says: %1)").arg(engine.message.mid(enginePrefix.size()));
                findings->removeAt(i);
                // Needed right after the removal: the engine's finding is gone from the list and
                // must not be joined to a second error on the same line.
                break;
            }
        }
    }
}

} // namespace SkinCheck
