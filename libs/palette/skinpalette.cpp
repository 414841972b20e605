/*
 * Reads a skin's palette from JSON and turns the roles a program declares into colour text. load()
 * and parse() check the "base" and "roles" sections and keep the values as written, with
 * scanKeys() supplying the line numbers for errors. ResolvedRoles::resolve() then asks the palette
 * for each declared role: a colour given in the file is taken as it is, otherwise the role's
 * derivation is worked out from the base colours by Expression. parse() stops at the first fault,
 * while checkDeclared() and ResolvedRoles::resolve() collect them all. parse() accepts any role
 * name, so callers that want unknown ones reported must call checkDeclared().
 */
#include "skinpalette.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace skinpalette {

QString PaletteError::toString() const
{
    if (file.isEmpty())
        return message;
    if (line > 0)
        return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message);
    return QStringLiteral("%1: %2").arg(file, message);
}

// Accepts only the forms tested below: short hex such as #FFF and other colour names are refused.
// When it returns false, *colour is untouched; ResolvedRoles::colour() relies on that.
bool parseColour(const QString &text, QColor *colour)
{
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    static const QRegularExpression rgba(QStringLiteral(
        "^rgba\\(\\s*(\\d{1,3})\\s*,\\s*(\\d{1,3})\\s*,\\s*(\\d{1,3})\\s*,\\s*(\\d+(?:\\.\\d+)?|\\.\\d+)\\s*\\)$"));
    if (hex.match(text).hasMatch()) {
        *colour = QColor(text);
        return true;
    }
    if (text == QLatin1String("transparent")) {
        *colour = QColor(0, 0, 0, 0);
        return true;
    }
    if (text == QLatin1String("black")) {
        *colour = QColor(0, 0, 0);
        return true;
    }
    const QRegularExpressionMatch m = rgba.match(text);
    if (!m.hasMatch())
        return false;
    const int r = m.captured(1).toInt(), g = m.captured(2).toInt(), b = m.captured(3).toInt();
    const double a = m.captured(4).toDouble();
    // The pattern lets through any number of up to three digits, such as 300, so the range is
    // tested here.
    if (r > 255 || g > 255 || b > 255)
        return false;
    // The sheets give alpha as a fraction, and once as 255 for opaque stops.
    int alpha;
    // A value up to 1 is a fraction: 0.5 gives 127.5, rounded to 128, and 1 gives 255. Above 1
    // only 255 itself is accepted, so 2 or 128 is refused.
    if (a <= 1.0)
        alpha = int(std::lround(a * 255.0));
    else if (a == 255.0)
        alpha = 255;
    else
        return false;
    *colour = QColor(r, g, b, alpha);
    return true;
}

// Writes a form that parseColour() reads back to the same colour. Three decimals are enough for
// that: alpha 128 becomes 0.502, and 0.502 * 255 is 128.01, which rounds to 128 again.
QString colourText(const QColor &colour)
{
    if (colour.alpha() == 255)
        return colour.name(QColor::HexRgb).toUpper();
    QString a = QString::number(colour.alpha() / 255.0, 'f', 3);
    // Alpha 51 gives "0.200" and ends as "0.2"; alpha 0 gives "0.000", shrinks to "0." and then
    // loses the point. The zero before the point is never reached, since the point stops the loop.
    while (a.endsWith(QLatin1Char('0')))
        a.chop(1);
    if (a.endsWith(QLatin1Char('.')))
        a.chop(1);
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(a);
}

// The closed list of base names: parse() refuses any other in "base", and derivations can refer to
// no other. A palette need not give them all; a missing one is an error only when a derivation
// uses it.
const QVector<BaseSpec> &baseColours()
{
    static const QVector<BaseSpec> bases = {
        {"ground", "panel ground behind controls: tab bars, headers, paging bars"},
        {"surface", "ground of inputs, menus, dialogs and raised control faces"},
        {"text", "primary text and the glyphs drawn like text"},
        {"textSecondary", "secondary text, line glyphs and inactive marks"},
        {"border", "frames of buttons, dialogs and inputs"},
        {"disabled", "disabled text and glyphs"},
        {"accent", "the brand colour: checked marks, selections, focused frames, filled tracks"},
        {"onAccent", "text and glyphs drawn on the accent"},
        {"link", "links and information marks"},
        {"success", "success and valid-input marks"},
        {"warning", "warning marks"},
        {"darkPanel", "the dark side menu and video-area grounds"},
        {"shadow", "the colour shadows are drawn in (at low opacity)"},
        {"highlight", "the colour highlights and bevel light edges are drawn in"},
        {"overlay", "the colour of hover and press overlays (at low opacity)"},
    };
    return bases;
}

namespace {

int lineAt(const QByteArray &text, int offset)
{
    return int(text.left(qMax(0, offset)).count('\n')) + 1;
}

// Where every key of the two-level object lies: (section, key) -> line,
// and the first key given twice in one object.
struct KeyLines
{
    QHash<QString, int> sections;
    QHash<QString, QHash<QString, int>> keys;
    QString duplicate;
    int duplicateLine = 0;
};

// A second, light pass over the text, needed because QJsonObject keeps neither the position of a
// key nor the fact that it was given twice. It does no checking of its own and expects text that
// QJsonDocument has already accepted.
KeyLines scanKeys(const QByteArray &text)
{
    KeyLines result;
    // Its depth tells what a key is. In {"base": {"text": "#112233"}} the outer brace pushes an
    // empty name, so "base" is read at depth 1 and is a section; its brace pushes "base", so
    // "text" is read at depth 2 and filed under it. Deeper keys are not recorded.
    QStringList stack; // the key that opened each open object
    QString pendingKey;
    int line = 1;
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\n') {
            ++line;
        } else if (c == '{') {
            stack.append(pendingKey);
            pendingKey.clear();
        } else if (c == '}') {
            if (!stack.isEmpty())
                stack.removeLast();
        } else if (c == '"') {
            const int startLine = line;
            QByteArray raw;
            // Reads the whole string, so that braces inside it do not disturb the stack. A
            // backslash is copied together with the character after it, so an escaped quote does
            // not end the string. Afterwards i stands on the closing quote.
            for (++i; i < text.size() && text.at(i) != '"'; ++i) {
                if (text.at(i) == '\\' && i + 1 < text.size())
                    raw.append(text.at(i++));
                raw.append(text.at(i));
            }
            // Looks ahead with an index of its own: the line breaks it passes are still to be
            // counted by the outer loop.
            int j = i + 1;
            while (j < text.size()
                   && (text.at(j) == ' ' || text.at(j) == '\t' || text.at(j) == '\r' || text.at(j) == '\n'))
                ++j;
            // Only a string followed by a colon is a key; any other is a value and is passed over.
            if (j < text.size() && text.at(j) == ':') {
                // The key with its escapes undone, as QJsonObject holds it.
                const QString key = QJsonDocument::fromJson("[\"" + raw + "\"]").array().at(0).toString();
                pendingKey = key;
                if (stack.size() == 1) {
                    // Only the first repeated key is kept, with the line of its second appearance,
                    // as parse() reports one fault.
                    if (result.sections.contains(key) && result.duplicate.isEmpty()) {
                        result.duplicate = key;
                        result.duplicateLine = startLine;
                    }
                    result.sections.insert(key, startLine);
                } else if (stack.size() == 2) {
                    // The top of the stack is the name of the section this key is in. The same
                    // name in both sections is no duplicate, because each has its own table.
                    QHash<QString, int> &keys = result.keys[stack.last()];
                    if (keys.contains(key) && result.duplicate.isEmpty()) {
                        result.duplicate = key;
                        result.duplicateLine = startLine;
                    }
                    keys.insert(key, startLine);
                }
            }
        }
    }
    return result;
}

bool isBaseName(const QString &name)
{
    for (const BaseSpec &b : baseColours())
        if (name == QLatin1String(b.name))
            return true;
    return false;
}

// A recursive-descent reader of derivation expressions.
class Expression
{
public:
    // A colour is a literal, a base name, or a function of other colours: mix(colour, colour,
    // share), alpha(colour, share), lighter(colour, percent) or darker(colour, percent).
    // colourTerm() and function() call each other, so these nest, as in alpha(mix(text, surface,
    // 0.5), 0.2).
    Expression(const QString &text, const QHash<QString, QString> &base) : m_text(text), m_base(base) { }

    // The whole text must be used up: "text surface" reads a valid colour and then fails on the
    // rest. The position is not set back, so an object serves for one evaluation.
    bool evaluate(QColor *colour, QString *message)
    {
        if (!colourTerm(colour))
            return fail(message);
        skipSpace();
        if (m_pos != m_text.size()) {
            m_message = QStringLiteral("unexpected \"%1\"").arg(m_text.mid(m_pos));
            return fail(message);
        }
        return true;
    }

private:
    // The step that failed has left its reason in m_message; this adds the full derivation to it.
    // Returns false so that callers can return it directly, and accepts a null message.
    bool fail(QString *message)
    {
        if (message)
            *message = QStringLiteral("derivation \"%1\": %2").arg(m_text, m_message);
        return false;
    }

    void skipSpace()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }

    // Moves on only when the character is there; otherwise it leaves the reason for fail() to pick
    // up.
    bool expect(QChar c)
    {
        skipSpace();
        if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        m_message = QStringLiteral("expected \"%1\"").arg(c);
        return false;
    }

    // An empty result means that no colour starts here, and colourTerm() turns it into an error.
    // The # counts as part of a word, so "#112233" comes back whole.
    QString word()
    {
        skipSpace();
        const int start = m_pos;
        if (m_pos < m_text.size() && m_text.at(m_pos).isDigit())
            return QString(); // a number where a colour belongs
        while (m_pos < m_text.size() && (m_text.at(m_pos).isLetterOrNumber() || m_text.at(m_pos) == QLatin1Char('#')))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    bool number(double *value)
    {
        skipSpace();
        const int start = m_pos;
        while (m_pos < m_text.size() && (m_text.at(m_pos).isDigit() || m_text.at(m_pos) == QLatin1Char('.')))
            ++m_pos;
        bool ok = false;
        *value = m_text.mid(start, m_pos - start).toDouble(&ok);
        if (!ok)
            m_message = QStringLiteral("expected a number at \"%1\"").arg(m_text.mid(start));
        return ok;
    }

    bool colourTerm(QColor *colour)
    {
        const QString name = word();
        if (name.isEmpty()) {
            m_message = QStringLiteral("expected a colour at \"%1\"").arg(m_text.mid(m_pos));
            return false;
        }
        // Literals come before the other cases. An rgba(...) form is not among them: its bracket
        // makes it a call, which ends as an unknown function. Inside a base colour it is fine,
        // since that is read by parseColour().
        if (name.startsWith(QLatin1Char('#')) || name == QLatin1String("transparent")
            || name == QLatin1String("black")) {
            if (!parseColour(name, colour)) {
                m_message = QStringLiteral("\"%1\" is not a colour").arg(name);
                return false;
            }
            return true;
        }
        skipSpace();
        if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('('))
            return function(name, colour);
        // Two different faults: a name that is no base colour at all, which includes the name of a
        // role, and a proper base name that this palette leaves out.
        if (!isBaseName(name)) {
            m_message = QStringLiteral("\"%1\" is not a base colour").arg(name);
            return false;
        }
        if (!m_base.contains(name)) {
            m_message = QStringLiteral("the palette gives no base colour \"%1\"").arg(name);
            return false;
        }
        // The stored text passed parseColour() when the palette was parsed.
        return parseColour(m_base.value(name), colour);
    }

    bool function(const QString &name, QColor *colour)
    {
        // colourTerm() has already seen the bracket, so this only steps over it.
        expect(QLatin1Char('('));
        QColor a, b;
        double t = 0;
        if (name == QLatin1String("mix")) {
            if (!colourTerm(&a) || !expect(QLatin1Char(',')) || !colourTerm(&b) || !expect(QLatin1Char(','))
                || !number(&t) || !expect(QLatin1Char(')')))
                return false;
            // A share of 0 gives the first colour and 1 the second: from 0 to 200 at 0.25 is 50.
            // Alpha is mixed in the same way as the other channels.
            auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
            *colour = QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                             lerp(a.alpha(), b.alpha()));
        } else if (name == QLatin1String("alpha")) {
            if (!colourTerm(&a) || !expect(QLatin1Char(',')) || !number(&t) || !expect(QLatin1Char(')')))
                return false;
            // Replaces the alpha the colour had; it does not multiply it. A share of 0.2 gives 51.
            a.setAlpha(qBound(0, int(std::lround(t * 255.0)), 255));
            *colour = a;
        } else if (name == QLatin1String("lighter") || name == QLatin1String("darker")) {
            // The number is a percentage as QColor takes it, cut to a whole one: lighter(..., 150)
            // is half as bright again, and darker(..., 200) halves the brightness.
            if (!colourTerm(&a) || !expect(QLatin1Char(',')) || !number(&t) || !expect(QLatin1Char(')')))
                return false;
            *colour = name == QLatin1String("lighter") ? a.lighter(int(t)) : a.darker(int(t));
        } else {
            m_message = QStringLiteral("unknown function \"%1\"").arg(name);
            return false;
        }
        // Shares must lie between 0 and 1; the percentages of lighter and darker have no upper
        // limit here. The test follows the calculation, so *colour may already be written when
        // this returns false and must then be ignored.
        if (t < 0 || (name != QLatin1String("lighter") && name != QLatin1String("darker") && t > 1)) {
            m_message = QStringLiteral("%1: %2 is out of range").arg(name).arg(t);
            return false;
        }
        return true;
    }

    QString m_text;
    // A reference, not a copy: the table must outlive the object. SkinPalette::evaluate() uses it
    // within a single call.
    const QHash<QString, QString> &m_base;
    int m_pos = 0;
    QString m_message;
};

} // namespace

// If the file cannot be opened, *palette keeps its old content; from parse() on, any failure
// leaves it empty. error must not be null.
bool SkinPalette::load(const QString &path, SkinPalette *palette, PaletteError *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = PaletteError{path, 0, QStringLiteral("cannot read: %1").arg(file.errorString())};
        return false;
    }
    return parse(file.readAll(), path, palette, error);
}

bool SkinPalette::parse(const QByteArray &json, const QString &fileName, SkinPalette *palette, PaletteError *error)
{
    *palette = SkinPalette();
    auto failAt = [&](int line, const QString &message) {
        *error = PaletteError{fileName, line, message};
        return false;
    };

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failAt(lineAt(json, parseError.offset), parseError.errorString());
    if (!document.isObject())
        return failAt(1, QStringLiteral("the palette is not a JSON object"));

    // Comes after the syntax check that scanKeys() relies on. Without the duplicate test, one of
    // the two values would silently win.
    const KeyLines lines = scanKeys(json);
    if (!lines.duplicate.isEmpty())
        return failAt(lines.duplicateLine, QStringLiteral("\"%1\" is given twice").arg(lines.duplicate));

    SkinPalette result;
    result.m_file = fileName;
    const QJsonObject top = document.object();
    // QJsonObject goes through its keys in sorted order, whatever the order in the file. Neither
    // section is required, so an empty object is a valid palette without colours.
    for (auto it = top.begin(); it != top.end(); ++it) {
        const int sectionLine = lines.sections.value(it.key(), 1);
        const bool isBase = it.key() == QLatin1String("base");
        if (!isBase && it.key() != QLatin1String("roles"))
            return failAt(
                sectionLine,
                QStringLiteral("unknown section \"%1\" (a palette has \"base\" and \"roles\")").arg(it.key()));
        if (!it.value().isObject())
            return failAt(sectionLine, QStringLiteral("\"%1\" is not an object").arg(it.key()));
        const QJsonObject section = it.value().toObject();
        const QHash<QString, int> keyLines = lines.keys.value(it.key());
        // In file order, so that the first fault is the one reported.
        QStringList names = section.keys();
        std::sort(names.begin(), names.end(),
                  [&](const QString &a, const QString &b) { return keyLines.value(a) < keyLines.value(b); });
        for (const QString &name : names) {
            const int line = keyLines.value(name, sectionLine);
            const QJsonValue value = section.value(name);
            if (isBase && !isBaseName(name))
                return failAt(line, QStringLiteral("unknown base colour \"%1\"").arg(name));
            QColor colour;
            if (!value.isString() || !parseColour(value.toString(), &colour))
                return failAt(line,
                              QStringLiteral("\"%1\" is not a colour (\"#RRGGBB\", \"rgba(r, g, b, a)\", "
                                             "\"transparent\" or \"black\")")
                                  .arg(name));
            if (isBase) {
                // The text is kept, not the parsed colour. A role given as "#aabbcc" is therefore
                // handed out in just that spelling, while derived colours are written by
                // colourText() in capitals.
                result.m_base.insert(name, value.toString());
                result.m_baseOrder.append(name);
            } else {
                result.m_roles.insert(name, value.toString());
                // Kept for checkDeclared(), which runs when the JSON text is no longer at hand.
                result.m_roleLines.insert(name, line);
                result.m_roleOrder.append(name);
            }
        }
    }
    *palette = result;
    return true;
}

QStringList SkinPalette::baseNames() const
{
    return m_baseOrder;
}

QStringList SkinPalette::roleNames() const
{
    return m_roleOrder;
}

// Looks for roles in the palette that none of the tables declares, such as misspelt ones. The
// opposite case, a declared role the palette lacks, is left to resolve(). Errors are added to the
// list in the palette's order.
bool SkinPalette::checkDeclared(const QList<RoleTable> &tables, QList<PaletteError> *errors) const
{
    QSet<QString> declared;
    for (const RoleTable &table : tables)
        for (const DeclaredRole &entry : table)
            declared.insert(entry.name);
    bool ok = true;
    for (const QString &role : m_roleOrder) {
        if (declared.contains(role))
            continue;
        errors->append(PaletteError{m_file, m_roleLines.value(role), QStringLiteral("unknown role \"%1\"").arg(role)});
        ok = false;
    }
    return ok;
}

bool SkinPalette::evaluate(const QString &expression, QColor *colour, QString *message) const
{
    Expression e(expression, m_base);
    return e.evaluate(colour, message);
}

// The palette's own colour wins, and the derivation is then not even read. Derivations see base
// colours only, never other roles, so roles cannot depend on each other in a circle and their
// order does not matter.
bool SkinPalette::resolve(const DeclaredRole &entry, QString *text, PaletteError *error) const
{
    if (m_roles.contains(entry.name)) {
        *text = m_roles.value(entry.name);
        return true;
    }
    QString message;
    QColor colour;
    if (entry.derivation.isEmpty())
        message = QStringLiteral("the palette gives it no colour and it has no derivation");
    else if (evaluate(entry.derivation, &colour, &message)) {
        *text = colourText(colour);
        return true;
    }
    *error = PaletteError{
        entry.place, 0, QStringLiteral("role \"%1\" cannot be resolved from %2: %3").arg(entry.name, m_file, message)};
    return false;
}

// Goes on after a failure, so that one run reports every role that cannot be resolved. *roles is
// replaced in either case and holds those that could be.
bool ResolvedRoles::resolve(const SkinPalette &palette, const RoleTable &table, ResolvedRoles *roles,
                            QList<PaletteError> *errors)
{
    ResolvedRoles result;
    bool ok = true;
    for (const DeclaredRole &entry : table) {
        QString text;
        PaletteError error;
        if (palette.resolve(entry, &text, &error)) {
            result.m_text.insert(entry.name, text);
        } else {
            errors->append(error);
            ok = false;
        }
    }
    *roles = result;
    return ok;
}

// An unknown role gives an empty text, which parseColour() refuses, so the result is an invalid
// QColor; callers can test it with isValid().
QColor ResolvedRoles::colour(const QString &role) const
{
    QColor c;
    parseColour(m_text.value(role), &c);
    return c;
}

} // namespace skinpalette
