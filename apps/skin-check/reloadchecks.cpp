/*
 * Checks style sheet text without the engine and merges what the engine said into findings that
 * know their line. checkSheetText() yields property and value errors; foldReloadFindings() matches
 * engine messages without a line to such findings, drops the ones it can place and keeps the rest,
 * then runs the brace and loss passes. withTreeOnlyUrls() stands apart: it points resource
 * references in a sheet at files of a source tree.
 */
#include "reloadchecks.h"

#include "bracecheck.h"
#include "sheetchecks.h"
#include "valuechecks.h"
#include "vocabulary.h"

#include <skinsourcetree.h>

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>

namespace SkinCheck {

namespace {

const char propertyCheck[] = "property";
const char enginePrefix[] = "Qt's engine: ";

// Words of a value-check message that belong to a message Qt prints
// while it reads the value.
QStringList valueWordsFor(const QString &engineMessage)
{
    // An empty result, for a message not known here, makes foldReloadFindings() leave that message
    // alone.
    if (engineMessage.contains(QLatin1String("fromRgb")))
        return QStringList() << QStringLiteral("rgb");
    if (engineMessage.contains(QLatin1String("fromHsv")))
        return QStringList() << QStringLiteral("hsv");
    if (engineMessage.contains(QLatin1String("fromHsl")))
        return QStringList() << QStringLiteral("hsl");
    if (engineMessage.contains(QLatin1String("QGradient")))
        return QStringList() << QStringLiteral("stop");
    if (engineMessage.contains(QLatin1String("parseHexColor")))
        return QStringList() << QStringLiteral("is not a colour");
    if (engineMessage.contains(QLatin1String("parseColorValue")))
        return QStringList() << QStringLiteral("alpha");
    return QStringList();
}

} // namespace

QList<Finding> checkSheetText(const SheetText &text)
{
    QList<Finding> findings;
    for (const SheetKit::Rule &rule : text.sheet.rules) {
        for (const SheetKit::Declaration &declaration : rule.declarations) {
            // A qproperty- name sets a property of the widget itself, so the engine's own
            // vocabulary cannot judge it.
            if (declaration.property.isEmpty() || declaration.property.startsWith(QLatin1String("qproperty-"))
                || Vocabulary::isProperty(declaration.property))
                continue;
            QString message = QStringLiteral("Qt's engine knows no property %1 and ignores the declaration")
                                  .arg(declaration.property);
            const QString near = Vocabulary::nearest(declaration.property, Vocabulary::properties());
            if (!near.isEmpty())
                message += QStringLiteral(" (did you mean '%1'?)").arg(near);
            findings.append(
                makeFinding(Severity::Error, QLatin1String(propertyCheck), text.name, declaration.line, message));
        }
    }
    for (const Finding &finding : checkValues(text)) {
        if (finding.severity == Severity::Error)
            findings.append(finding);
    }
    return findings;
}

void foldReloadFindings(QList<Finding> *findings, const QList<SheetText> &sheets)
{
    const QString prefix = QLatin1String(enginePrefix);
    // Backwards, because removeAt(i) shifts only the entries after i, which have been visited.
    for (int i = findings->size() - 1; i >= 0; --i) {
        const Finding engine = findings->at(i);
        if (engine.check != QLatin1String("engine") || engine.line > 0 || !engine.message.startsWith(prefix))
            continue;
        const QString said = engine.message.mid(prefix.size());
        // "Unknown property colr": the property check names its line.
        if (said.startsWith(QLatin1String("Unknown property "))) {
            // "Unknown property " is 17 characters long, so "Unknown property colr" gives "colr".
            const QString name = said.mid(17).section(QLatin1Char(' '), 0, 0);
            for (const Finding &finding : *findings) {
                // The blanks around the name keep "color" from matching a finding about
                // "border-color". They rely on the wording of the message in checkSheetText().
                if (finding.check == QLatin1String(propertyCheck)
                    && finding.message.contains(QStringLiteral(" %1 ").arg(name))) {
                    // The loop has to end right after this, as the removal invalidates its
                    // iterators.
                    findings->removeAt(i);
                    break;
                }
            }
            continue;
        }
        const QStringList words = valueWordsFor(said);
        for (int j = 0; j < findings->size() && !words.isEmpty(); ++j) {
            Finding &value = (*findings)[j];
            bool fits = false;
            for (const QString &word : words)
                fits = fits || value.message.contains(word);
            if (value.check != QLatin1String("value") || value.severity != Severity::Error || !fits)
                continue;
            // The message is extended before the removal, which may move the entry that value
            // refers to.
            value.message += QStringLiteral(" (Qt says: %1)").arg(said);
            findings->removeAt(i);
            break;
        }
    }
    foldBraceProblems(findings, sheets);
    locateSheetLosses(findings, sheets);
}

// Replaces an engine error that has no line by what checkForm() finds in the text of the same
// sheet. If it finds nothing, the error stays as it is.
void locateSheetLosses(QList<Finding> *findings, const QList<SheetText> &sheets)
{
    for (int i = findings->size() - 1; i >= 0; --i) {
        const Finding lost = findings->at(i);
        // A loss that says its cause (UTF-16, a comment never closed) is
        // located already.
        if (lost.check != QLatin1String("engine") || lost.line > 0 || lost.severity != Severity::Error
            || lost.message.endsWith(QLatin1Char(')')))
            continue;
        for (const SheetText &text : sheets) {
            if (text.name != lost.file)
                continue;
            // The text out of form (a ';' missing, a line mangled) is where
            // the engine stopped making sense of it.
            QList<Finding> causes = checkForm(text);
            if (causes.isEmpty())
                break;
            // Only the first cause carries the engine's message, so the loss is told once.
            causes.first().message += QStringLiteral("; %1").arg(lost.message);
            findings->removeAt(i);
            // Inserting from last to first at the same index keeps their order: for causes a and
            // b, b goes to i, then a takes i and pushes b to i + 1.
            for (int c = causes.size() - 1; c >= 0; --c)
                findings->insert(i, causes.at(c));
            break;
        }
    }
}

QString withTreeOnlyUrls(const QString &sheet, const QString &directory, const QStringList &keep)
{
    // Group 1 is the quote, if there is one, which must come again at the end. Group 2 is the
    // path, which begins with ":/" or "qrc:/".
    static const QRegularExpression url(QStringLiteral("url\\(\\s*([\"']?)((?:qrc)?:/[^)\"']*)\\1\\s*\\)"));
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = url.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += sheet.mid(last, match.capturedStart() - last);
        last = match.capturedEnd();
        const QString reference = match.captured(2);
        // Drops "qrc" but keeps the colon: "qrc:/a.png" becomes ":/a.png".
        const QString resource = reference.startsWith(QLatin1String("qrc:")) ? reference.mid(3) : reference;
        const QString file = SkinSourceTree::filePath(directory, resource);
        // keep is compared with the reference as written, so "qrc:/a.png" and ":/a.png" are
        // different entries there. A reference for which filePath() gives nothing also stays as it
        // was.
        if (keep.contains(reference) || file.isEmpty())
            result += match.captured(0);
        else
            result += QStringLiteral("url(\"%1\")").arg(file);
    }
    // The text after the last reference. With no match, last is still 0 and this is the whole
    // sheet.
    result += sheet.mid(last);
    return result;
}

} // namespace SkinCheck
