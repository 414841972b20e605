/*
 * Traces a message of Qt's engine back to sheet lines by bisection: pieces of the sheet go through
 * runSheet, and whether the message turns up halves the range left. linesProducing makes a Locator
 * for one call; its run() finds a rule with firstRuleSaying, narrows it to a declaration with
 * declarationSaying, then starts again behind that rule. Every probe draws the whole model, so the
 * number of says() calls sets the cost.
 */
#include "enginelocate.h"

#include "enginecheck.h"
#include "sheetchecks.h"

namespace SkinCheck {

namespace {

// Each step applies the sheet once; a message that is found in more rules
// than this is located in the first ones only.
const int maximumPlaces = 8;

class Locator
{
public:
    Locator(const QString &message, const SheetText &sheet, const WidgetModel &model,
            const std::function<QString(const QString &)> &prepare)
        : m_message(message),
          m_rules(sheet.sheet.rules),
          m_model(model),
          m_prepare(prepare),
          m_lines(sheet.bytes.split('\n'))
    {
    }

    QList<int> run()
    {
        QList<int> lines;
        int from = 0;
        while (from < m_rules.size() && lines.size() < maximumPlaces) {
            const int rule = firstRuleSaying(from);
            if (rule < 0)
                break;
            const int line = declarationSaying(rule);
            lines.append(line > 0 ? line : m_rules.at(rule).line);
            from = rule + 1;
        }
        return lines;
    }

private:
    // Compares whole messages, so m_message must have the normalised form runSheet returns.
    bool says(const QString &text) const { return runSheet(m_prepare(text), m_model).messages.contains(m_message); }

    QString lines(int first, int end) const // 1-based first, end exclusive
    {
        QString text;
        for (int i = first - 1; i < end - 1 && i < m_lines.size(); ++i)
            text += QString::fromUtf8(m_lines.at(i)) + QLatin1Char('\n');
        return text;
    }

    int ruleEnd(int rule) const { return rule + 1 < m_rules.size() ? m_rules.at(rule + 1).line : m_lines.size() + 1; }

    QString rules(int first, int last) const { return lines(m_rules.at(first).line, ruleEnd(last)); }

    // The first rule from `from` on such that the rules from `from` to it
    // make the engine say the message, or -1.
    int firstRuleSaying(int from) const
    {
        const int last = m_rules.size() - 1;
        if (!says(rules(from, last)))
            return -1;
        // The full range says the message, so the search has something to find. With rules 0 to 7
        // and the cause in 5: 0-3 is silent, low becomes 4; 0-5 speaks, high becomes 5; 0-4 is
        // silent, low becomes 5.
        int low = from, high = last;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (says(rules(from, middle)))
                high = middle;
            else
                low = middle + 1;
        }
        // Rules before it may take part; the rule alone tells.
        return low;
    }

    // Returns 0 when the rule has no declarations or does not say the message by itself; run()
    // then reports the rule's own line.
    int declarationSaying(int rule) const
    {
        const SheetKit::Rule &r = m_rules.at(rule);
        const QList<SheetKit::Declaration> &declarations = r.declarations;
        if (declarations.isEmpty())
            return 0;
        const QString head = lines(r.line, declarations.first().line);
        const auto prefix = [&](int last) {
            QString text = head;
            for (int i = 0; i <= last; ++i)
                text += lines(declarations.at(i).line, declarations.at(i).line + 1);
            // The brace closes the rule that was cut short, so that the cut itself is not what the
            // engine complains about.
            return text + QStringLiteral("}\n");
        };
        int low = 0, high = declarations.size() - 1;
        if (!says(prefix(high)))
            return 0;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (says(prefix(middle)))
                high = middle;
            else
                low = middle + 1;
        }
        return declarations.at(low).line;
    }

    const QString m_message;
    const QList<SheetKit::Rule> &m_rules;
    const WidgetModel &m_model;
    const std::function<QString(const QString &)> &m_prepare;
    const QList<QByteArray> m_lines;
};

} // namespace

QList<int> linesProducing(const QString &message, const SheetText &sheet, const WidgetModel &model,
                          const std::function<QString(const QString &)> &prepare)
{
    return Locator(message, sheet, model, prepare).run();
}

} // namespace SkinCheck
