/*
 * Runs style sheets through Qt's own engine and turns its messages, and its silent losses, into
 * findings. checkEngine gives each sheet to runSheet alone and then all of them joined, and keeps
 * the messages seen alone so that the joined run does not repeat them. Silent loss shows through a
 * probe label: a rule for it is appended to the sheet, and if its colour does not arrive,
 * something before it swallowed the rest. sheetLossFindings then looks for the rule at fault.
 * runSheet replaces the application's style sheet and leaves it empty, so a QApplication must
 * exist.
 */
#include "enginecheck.h"

#include "enginelocate.h"
#include "filechecks.h"
#include "messagecapture.h"
#include "skinfilereading.h"
#include "sheetchecks.h"
#include "widgetmodel.h"

#include <QtCore/QScopedPointer>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace SkinCheck {

namespace {

const char engineCheck[] = "engine";
const char probeName[] = "skinCheckProbe";
const char probeColour[] = "#123457";
// Matched as a prefix, since Qt follows it with different words for an application's sheet and a
// widget's.
const char parseFailure[] = "Could not parse";

// The id selector outweighs rules by type or class, so a sheet that colours all labels does not
// hide the probe's colour.
QString probeRule()
{
    return QStringLiteral("\nQLabel#%1 {\n  color: %2;\n}").arg(QLatin1String(probeName), QLatin1String(probeColour));
}

bool isParseFailure(const QString &message)
{
    return message.startsWith(QLatin1String(parseFailure));
}

// What the engine says about the probe label (a property it lacks, say)
// it says about the sheet's own widgets too; the probe is not the user's.
QStringList withoutBaseline(const QStringList &messages, const QStringList &baseline)
{
    QStringList result;
    for (const QString &message : messages) {
        if (!baseline.contains(message) && !result.contains(message) && !message.contains(QLatin1String(probeName)))
            result.append(message);
    }
    return result;
}

QStringList referencesOf(const QList<SheetText> &sheets)
{
    QStringList references;
    for (const SheetText &sheet : sheets) {
        for (const SheetKit::Rule &rule : sheet.sheet.rules) {
            for (const SheetKit::Declaration &declaration : rule.declarations) {
                for (const QString &reference : SheetKit::urlTargets(declaration.value)) {
                    // An empty reference would be contained in every message, and
                    // reportedElsewhere would then drop them all.
                    if (!reference.isEmpty() && !references.contains(reference))
                        references.append(reference);
                }
            }
        }
    }
    return references;
}

// The engine's debug line about an unknown property, and Qt's complaints
// about an image a sheet names, repeat what the declaration and reference
// checks report with a line number (or allow).
bool reportedElsewhere(const QString &message, const QStringList &references)
{
    if (message.startsWith(QLatin1String("Unknown property")))
        return true;
    for (const QString &reference : references) {
        if (message.contains(reference))
            return true;
    }
    return false;
}

QString ruleText(const QList<QByteArray> &lines, int first, int end)
{
    QByteArray text;
    for (int i = first; i < end && i < lines.size(); ++i) {
        text += lines.at(i);
        text += '\n';
    }
    return QString::fromUtf8(text);
}

} // namespace

EngineRun runSheet(const QString &sheet, const WidgetModel &model)
{
    EngineRun run;
    // Placed under the model's root so that it is styled as part of the same tree; the scoped
    // pointer deletes it on return.
    QScopedPointer<QLabel> probe(new QLabel(QStringLiteral("probe"), model.root()));
    probe->setObjectName(QLatin1String(probeName));
    {
        MessageCapture capture;
        qApp->setStyleSheet(withholdUnreadableUrls(sheet) + probeRule());
        for (QWidget *widget : model.widgets())
            widget->ensurePolished();
        probe->ensurePolished();
        // Renders the widgets, so that messages given only while drawing are caught as well.
        model.root()->grab();
        run.messages = withoutBaseline(capture.messages(), model.baselineMessages());
    }
    // Has to be read before the reset below, which takes the probe's colour away again.
    run.probeReached = probe->palette().color(probe->foregroundRole()) == QColor(QLatin1String(probeColour));
    {
        MessageCapture quiet;
        qApp->setStyleSheet(QString());
    }
    return run;
}

// Puts the sheet on a throwaway label instead of the application, so the model's widgets are not
// restyled for each piece tried. The label is never shown and must be polished by hand.
QStringList parseMessages(const QString &sheet)
{
    MessageCapture capture;
    QLabel spare;
    spare.setStyleSheet(withholdUnreadableUrls(sheet));
    spare.ensurePolished();
    return capture.messages();
}

QList<int> unparsableRuleLines(const SheetText &text)
{
    QList<int> lines;
    const QList<QByteArray> all = text.bytes.split('\n');
    const QList<SheetKit::Rule> &rules = text.sheet.rules;
    for (int i = 0; i < rules.size(); ++i) {
        const int first = rules.at(i).line - 1;
        const int end = i + 1 < rules.size() ? rules.at(i + 1).line - 1 : all.size();
        for (const QString &message : parseMessages(ruleText(all, first, end))) {
            if (isParseFailure(message)) {
                lines.append(rules.at(i).line);
                break;
            }
        }
    }
    return lines;
}

// The probe test of runSheet on a label of its own, leaving the application's sheet and the model
// alone.
bool readsToTheEnd(const QString &sheet)
{
    MessageCapture quiet;
    QLabel probe(QStringLiteral("probe"));
    probe.setObjectName(QLatin1String(probeName));
    probe.setStyleSheet(withholdUnreadableUrls(sheet) + probeRule());
    probe.ensurePolished();
    return probe.palette().color(probe.foregroundRole()) == QColor(QLatin1String(probeColour));
}

// Names the rules that fail when parsed alone. If the parse failed but no single rule does, or the
// probe was missed without a parse message, one finding covers the whole sheet, with a likely
// reason where the bytes show one.
QList<Finding> sheetLossFindings(const SheetText &sheet, bool parseFailed, bool readToTheEnd)
{
    QList<Finding> findings;
    const auto add = [&](int line, const QString &message) {
        findings.append(makeFinding(Severity::Error, QLatin1String(engineCheck), sheet.name, line, message));
    };
    if (parseFailed) {
        const QList<int> lines = unparsableRuleLines(sheet);
        for (int line : lines)
            add(line,
                QStringLiteral("Qt's engine cannot parse this rule: it stops reading the sheet here and drops "
                               "this rule and every rule after it"));
        if (!lines.isEmpty())
            return findings;
    } else if (readToTheEnd) {
        return findings;
    }
    QString message = parseFailed ? QStringLiteral("Qt's engine cannot parse the sheet and drops all of it")
                                  : QStringLiteral("Qt's engine silently loses what follows the sheet: a rule "
                                                   "appended after its end has no effect");
    const QByteArray &bytes = sheet.bytes;
    // The search for the closing mark starts two bytes further on, so that the star of the opening
    // is not taken as part of it.
    const int comment = bytes.lastIndexOf("/*");
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.contains('\0'))
        message += QStringLiteral(" (it is not UTF-8 text: it holds NUL bytes, as UTF-16 does)");
    else if (comment >= 0 && bytes.indexOf("*/", comment + 2) < 0)
        message +=
            QStringLiteral(" (the comment opened on line %1 is never closed)").arg(bytes.left(comment).count('\n') + 1);
    add(0, message);
    return findings;
}

// sizeLimit is compared with the bytes as read, before prepare changes the text. The joined run
// follows the order of the list.
QList<Finding> checkEngine(const QList<SheetText> &sheets, const WidgetModel &model,
                           const std::function<QString(const QString &)> &prepare, int sizeLimit)
{
    QList<Finding> findings;
    const auto add = [&](const QString &file, int line, const QString &message) {
        findings.append(makeFinding(Severity::Error, QLatin1String(engineCheck), file, line, message));
    };

    const auto megabytes = [](qint64 bytes) { return QString::number(double(bytes) / (1024 * 1024), 'f', 1); };
    const QString tooLarge = QStringLiteral("%1 MB, more than the %2 MB Qt's engine is given at once (it needs about "
                                            "twenty times that in memory); Qt's engine has not checked %3");

    const QStringList references = referencesOf(sheets);
    QStringList seenAlone;
    QString joined;
    QStringList names;
    qint64 joinedSize = 0;
    for (const SheetText &sheet : sheets) {
        // Counts oversized sheets too: the total never falls back below the limit, so the joined
        // run is refused rather than made without them.
        joinedSize += sheet.bytes.size();
        if (sheet.bytes.size() > sizeLimit) {
            add(sheet.name, 0, tooLarge.arg(megabytes(sheet.bytes.size()), megabytes(sizeLimit), QStringLiteral("it")));
            continue;
        }
        names.append(sheet.name);
        const QString text = prepare(QString::fromUtf8(sheet.bytes));
        if (joinedSize <= sizeLimit)
            joined += text;
        else
            joined = QString(); // not run joined
        if (sheet.bytes.isEmpty())
            continue;

        const EngineRun run = runSheet(text, model);
        bool parseFailed = false;
        for (const QString &message : run.messages) {
            // Stored before the filters, so that the joined run skips this message whatever became
            // of it here.
            seenAlone.append(message);
            if (reportedElsewhere(message, references))
                continue;
            if (isParseFailure(message)) {
                parseFailed = true;
                continue;
            }
            const QList<int> lines = linesProducing(message, sheet, model, prepare);
            for (int line : lines)
                add(sheet.name, line, QStringLiteral("Qt's engine: %1").arg(message));
            // No line was found for the message, so it is given for the whole sheet instead of
            // being lost.
            if (lines.isEmpty())
                add(sheet.name, 0, QStringLiteral("Qt's engine: %1").arg(message));
        }
        findings += sheetLossFindings(sheet, parseFailed, run.probeReached);
    }

    // A single sheet joined with nothing would only repeat its own run.
    if (sheets.size() > 1 && joinedSize > sizeLimit) {
        add(QStringLiteral("joined sheets"), 0,
            QStringLiteral("the sheets joined are ")
                + tooLarge.arg(megabytes(joinedSize), megabytes(sizeLimit), QStringLiteral("them joined")));
    } else if (sheets.size() > 1) {
        const EngineRun run = runSheet(joined, model);
        const QString label = QStringLiteral("joined sheets");
        bool parseFailed = false;
        for (const QString &message : run.messages) {
            // A parse failure that a sheet already gave alone is skipped here too, so that the
            // wording below, that each parses alone, holds.
            if (reportedElsewhere(message, references) || seenAlone.contains(message))
                continue;
            if (isParseFailure(message))
                parseFailed = true;
            else
                add(label, 0,
                    QStringLiteral("Qt's engine, on %1 joined in this order: %2")
                        .arg(names.join(QLatin1Char(' ')), message));
        }
        if (parseFailed)
            add(label, 0,
                QStringLiteral("Qt's engine cannot parse %1 joined in this order, although each parses alone")
                    .arg(names.join(QLatin1Char(' '))));
        else if (!run.probeReached)
            add(label, 0,
                QStringLiteral("Qt's engine silently loses what follows the joined sheets %1")
                    .arg(names.join(QLatin1Char(' '))));
    }
    return findings;
}

} // namespace SkinCheck
