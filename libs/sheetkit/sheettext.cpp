/*
 * Reads a style sheet line by line into rules and declarations while holding it to a strict
 * layout. Each line first goes through a check of its raw bytes and then, without trailing blanks,
 * through a small state machine that knows whether it stands between rules, in a selector list or
 * in a rule body. A problem is recorded and reading goes on, so one pass reports many problems and
 * still yields rules. The selector texts are kept as written and are parsed only when
 * parsedSelectors() is called.
 */
#include "sheettext.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

namespace SheetKit {

namespace {

const char byteOrderMark[] = "\xEF\xBB\xBF";

class Reader
{
public:
    explicit Reader(const QString &file) { m_sheet.file = file; }

    Sheet read(const QByteArray &text);

private:
    // A selector line ending in ',' leads to InSelectors and one ending in '{' to InBody; a
    // closing brace leads back to BetweenRules.
    enum State { BetweenRules, InSelectors, InBody };

    void report(int line, const QString &message, int column = 1)
    {
        Problem problem = {m_sheet.file, line, column, message};
        m_sheet.problems.append(problem);
    }

    void checkCharacters(int line, const QByteArray &raw);
    void readLine(int line, const QString &text);
    void readSelector(int line, const QString &text);
    void readDeclaration(int line, const QString &text);
    void closeRule(int line);

    Sheet m_sheet;
    State m_state = BetweenRules;
    Rule m_rule;
};

Sheet Reader::read(const QByteArray &text)
{
    QByteArray body = text;
    if (body.startsWith(byteOrderMark)) {
        report(1, QStringLiteral("starts with a byte-order mark"));
        // The array's size counts its terminating zero, so one is taken off to remove exactly the
        // three bytes of the mark.
        body.remove(0, int(sizeof byteOrderMark) - 1);
    }
    // An empty text gives no rules and no problem, apart from a byte-order mark reported above.
    if (body.isEmpty())
        return m_sheet;

    QList<QByteArray> lines = body.split('\n');
    // The text must end right at its last character. A final line end makes split() return an
    // extra empty item, which is removed so that it is not reported as a blank line too.
    if (body.endsWith('\n')) {
        lines.removeLast();
        report(lines.size(), QStringLiteral("line end after the last closing brace"));
    }

    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        checkCharacters(line, lines.at(i));
        // The layout is judged without trailing blanks and carriage returns,
        // which are reported once above.
        QByteArray trimmed = lines.at(i);
        while (!trimmed.isEmpty() && (trimmed.endsWith(' ') || trimmed.endsWith('\t') || trimmed.endsWith('\r')))
            trimmed.chop(1);
        // Latin-1 turns each byte into one character, so columns counted in the text agree with
        // the byte columns of checkCharacters(). UTF-8 would shift them after a non-ASCII byte.
        readLine(line, QString::fromLatin1(trimmed));
    }

    const int last = lines.size();
    // Selectors that never got a body are dropped, while an open rule is kept with the
    // declarations read so far.
    if (m_state == InSelectors) {
        report(last, QStringLiteral("selector list without a rule body"));
    } else if (m_state == InBody) {
        report(last, QStringLiteral("rule is not closed"));
        m_sheet.rules.append(m_rule);
    }
    return m_sheet;
}

// Reports each kind of offending byte once per line, at its first column: a line with three tabs
// gives one problem.
void Reader::checkCharacters(int line, const QByteArray &raw)
{
    // Columns of the first offending byte of each kind, 0 for none.
    int tab = 0, carriageReturn = 0, nonAscii = 0, control = 0;
    for (int i = 0; i < raw.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(raw.at(i));
        int *seen = nullptr;
        if (c == '\t')
            seen = &tab;
        else if (c == '\r')
            seen = &carriageReturn;
        else if (c >= 0x80)
            seen = &nonAscii;
        else if (c < 0x20 || c == 0x7f)
            seen = &control;
        if (seen && *seen == 0)
            *seen = i + 1;
    }
    if (tab)
        report(line, QStringLiteral("tab character"), tab);
    if (carriageReturn)
        report(line, QStringLiteral("carriage return (line ends must be LF only)"), carriageReturn);
    if (nonAscii)
        report(line, QStringLiteral("non-ASCII byte"), nonAscii);
    if (control)
        report(line, QStringLiteral("control character"), control);
    if (raw.endsWith(' ') || raw.endsWith('\t')) {
        // Walks back to the first blank of the trailing run: in "a;" followed by two blanks it
        // stops at 2, and column 3 is reported.
        int blank = raw.size();
        while (blank > 0 && (raw.at(blank - 1) == ' ' || raw.at(blank - 1) == '\t'))
            --blank;
        report(line, QStringLiteral("trailing blank"), blank + 1);
    }
    // An opening mark is preferred; a lone closing mark is looked for so that the last line of a
    // longer comment is reported as well.
    const int comment = raw.contains("/*") ? raw.indexOf("/*") : raw.indexOf("*/");
    if (comment >= 0)
        report(line, QStringLiteral("comment"), comment + 1);
}

void Reader::readLine(int line, const QString &text)
{
    if (text.isEmpty()) {
        report(line, QStringLiteral("blank line"));
        return;
    }

    switch (m_state) {
    case BetweenRules:
    case InSelectors:
        if (text == QLatin1String("}")) {
            report(line,
                   m_state == BetweenRules ? QStringLiteral("closing brace without a rule")
                                           : QStringLiteral("closing brace after a selector list without '{'"));
            // Going back to BetweenRules discards the selectors gathered so far, because the next
            // selector line starts a fresh rule.
            m_state = BetweenRules;
        } else if (text.at(0).isSpace()) {
            report(line, QStringLiteral("indented line outside a rule body (expected a selector)"));
        } else {
            readSelector(line, text);
        }
        break;

    case InBody:
        if (text == QLatin1String("}")) {
            closeRule(line);
        } else if (text.trimmed() == QLatin1String("}")) {
            // A misplaced brace is reported but still closes the rule, so that one layout slip
            // does not make the following rules look like declarations.
            report(line, QStringLiteral("closing brace must stand at the start of its line"));
            closeRule(line);
        } else if (text.endsWith(QLatin1Char('}'))) {
            // The whole line serves as the closing brace here; text in front of the brace is not
            // stored as a declaration.
            report(line, QStringLiteral("closing brace must stand alone on its line"));
            closeRule(line);
        } else if (!text.at(0).isSpace() && text.endsWith(QLatin1Char('{'))) {
            report(line, QStringLiteral("new rule begins before the previous one is closed"));
            // The old rule must be closed first: that sets BetweenRules, which makes
            // readSelector() start a new rule instead of adding to the old one.
            closeRule(line);
            readSelector(line, text);
        } else {
            readDeclaration(line, text);
        }
        break;
    }
}

void Reader::readSelector(int line, const QString &text)
{
    // Further lines of the same list skip this, so they add to the rule, whose line stays that of
    // its first selector.
    if (m_state == BetweenRules) {
        m_rule = Rule();
        m_rule.line = line;
    }

    QString selector = text;
    State next = InSelectors;
    if (text.endsWith(QLatin1String(" {"))) {
        selector.chop(2);
        next = InBody;
    } else if (text.endsWith(QLatin1Char('{'))) {
        report(line, QStringLiteral("expected one blank before '{'"));
        selector.chop(1);
        next = InBody;
    } else if (text.endsWith(QLatin1Char(','))) {
        selector.chop(1);
    } else {
        // The state stays InSelectors, so the next line is read as one more selector of the same
        // rule.
        report(line, QStringLiteral("selector line must end with ',' or ' {'"));
    }

    if (selector.trimmed().isEmpty())
        report(line, QStringLiteral("empty selector"));
    else if (selector.endsWith(QLatin1Char(' ')))
        report(line, QStringLiteral("blank before the end of the selector"));
    if (selector.contains(QLatin1Char(',')))
        report(line, QStringLiteral("more than one selector on a line"));
    if (selector.contains(QLatin1Char('{')) || selector.contains(QLatin1Char('}'))
        || selector.contains(QLatin1Char(';')))
        report(line, QStringLiteral("selector line holds '{', '}' or ';'"));

    // Stored even after a report, so a line holding "A, B" becomes one entry, and parsing that
    // entry later gives an error.
    m_rule.selectors.append(selector.trimmed());
    m_state = next;
}

void Reader::readDeclaration(int line, const QString &text)
{
    // The name must start with a letter and hold no blanks: "qproperty-icon" passes, while "color
    // : red" is reported because its property is "color" with a blank behind it.
    static const QRegularExpression propertyName(QStringLiteral("^[A-Za-z][A-Za-z0-9_-]*$"));

    int indent = 0;
    while (indent < text.size() && text.at(indent).isSpace())
        ++indent;
    // The count alone would let two tabs pass, since isSpace() accepts them, so the text is
    // compared as well.
    if (indent != 2 || !text.startsWith(QLatin1String("  ")))
        report(line, QStringLiteral("declaration must be indented by two blanks"), indent + 1);

    QString declaration = text.mid(indent);
    if (declaration.endsWith(QLatin1Char(';')))
        declaration.chop(1);
    else
        report(line, QStringLiteral("declaration does not end with ';'"), text.size() + 1);
    if (declaration.contains(QLatin1Char(';')))
        report(line, QStringLiteral("more than one declaration on a line"),
               indent + declaration.indexOf(QLatin1Char(';')) + 1);

    Declaration result = {line, indent + 1, QString(), QString()};
    // The first colon splits the line, so later ones, as in a url(), stay in the value.
    const int colon = declaration.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        report(line, QStringLiteral("expected 'property: value'"));
        result.property = declaration;
    } else {
        result.property = declaration.left(colon);
        QString value = declaration.mid(colon + 1);
        if (!result.property.contains(propertyName))
            report(line, QStringLiteral("invalid property name '%1'").arg(result.property), indent + 1);
        // In "  color:red;" the indent is 2 and the colon is at 5, which gives column 9, the place
        // right behind the colon.
        if (!value.startsWith(QLatin1Char(' ')) || value.startsWith(QLatin1String("  ")))
            report(line, QStringLiteral("expected one blank after ':'"), indent + colon + 2);
        value = value.trimmed();
        if (value.isEmpty())
            report(line, QStringLiteral("declaration without a value"));
        else if (declaration.endsWith(QLatin1Char(' ')))
            report(line, QStringLiteral("blank before ';'"), indent + declaration.size());
        result.value = value;
    }
    // A line without a colon is stored too, with its whole text as the property, so the rule does
    // not count as empty in closeRule().
    m_rule.declarations.append(result);
}

void Reader::closeRule(int line)
{
    // An empty rule is reported but still added, so its selectors remain in the sheet.
    if (m_rule.declarations.isEmpty())
        report(line, QStringLiteral("rule without declarations"));
    m_sheet.rules.append(m_rule);
    m_state = BetweenRules;
}

} // namespace

QString Problem::toString() const
{
    return QStringLiteral("%1:%2:%3: %4").arg(file).arg(line).arg(column).arg(message);
}

QList<Selector> Rule::parsedSelectors() const
{
    // The result matches selectors by index; entries that fail to parse are included with their
    // error set.
    QList<Selector> result;
    for (const QString &text : selectors)
        result.append(parseSelector(text));
    return result;
}

Sheet read(const QByteArray &text, const QString &file)
{
    // A Reader gathers its state and sheet in members, so each text gets a new one.
    return Reader(file).read(text);
}

QList<Problem> check(const QByteArray &text, const QString &file)
{
    return read(text, file).problems;
}

Sheet readFile(const QString &path)
{
    // Only the file name without its directory appears in messages.
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Sheet sheet;
        sheet.file = name;
        Problem problem = {name, 0, 1, QStringLiteral("cannot be read: %1").arg(file.errorString())};
        sheet.problems.append(problem);
        return sheet;
    }
    return read(file.readAll(), name);
}

QString describe(const QList<Problem> &problems)
{
    QStringList lines;
    for (const Problem &problem : problems)
        lines.append(problem.toString());
    return lines.join(QLatin1Char('\n'));
}

} // namespace SheetKit
