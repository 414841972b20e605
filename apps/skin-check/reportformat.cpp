/*
 * Renders a finished CheckReport in two forms: indented text for people and a JSON tree for
 * programs. Both read the report without changing it and take their totals from it. The text form
 * leaves out sections that have nothing to show and can stop after the errors; the JSON form keeps
 * its arrays even when they are empty, and leaves out one block when the input is not a plugin.
 * Competing and merging rule pairs share one list in the report, and both forms split it by asking
 * conflicts() of each pair.
 */
#include "reportformat.h"

#include "skinchecker.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QTextStream>

namespace SkinCheck {

namespace {

// An empty list gives an empty array, not null, so a reader can loop over the key without testing
// it first. Order and duplicates stay as they are in the list.
QJsonArray toArray(const QStringList &list)
{
    QJsonArray array;
    for (const QString &item : list)
        array.append(item);
    return array;
}

// The line is written as stored, even when it is zero or less; the text form drops such a line in
// place().
QJsonObject toJson(const CompetingSide &side)
{
    QJsonObject object;
    object.insert(QStringLiteral("file"), side.file);
    object.insert(QStringLiteral("line"), side.line);
    object.insert(QStringLiteral("selector"), side.selector);
    object.insert(QStringLiteral("declarations"), toArray(side.declarations));
    return object;
}

QString place(const QString &file, int line)
{
    if (file.isEmpty())
        return QString();
    return line > 0 ? QStringLiteral("%1:%2").arg(file).arg(line) : file;
}

// Adds an "s" for any count but one: 1 gives "1 error", 0 gives "0 errors", 3 gives "3 errors". It
// fits only nouns whose plural takes a bare "s".
QString counted(int count, const char *noun)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(noun)).arg(count == 1 ? "" : "s");
}

} // namespace

// The errorsOnly form leaves by an early return after the findings. What is written above that
// return, the plugin steps included, appears in both forms, so a new section that errorsOnly
// should hide belongs below it.
QString formatText(const CheckReport &report, bool listHostImages, bool errorsOnly)
{
    QString text;
    QTextStream out(&text);
    out << "skin-check: " << report.input << '\n';
    if (!report.allowList.isEmpty())
        out << "allow-list: " << report.allowList << '\n';
    if (!report.hostImageList.isEmpty())
        out << "host-image list: " << report.hostImageList << '\n';

    // This asks for steps, not for a loaded library: a plugin whose file was checked is described
    // here even when it was not loaded.
    if (report.fromPlugin && !report.file.steps.isEmpty()) {
        out << "\nLibrary file, read without loading it (host: " << report.file.host.description() << ")\n";
        for (const SkinBinary::FileCheckStep &step : report.file.steps) {
            // The marks are padded to six characters so that the step names start in the same
            // column. An outcome that is neither Passed nor Failed prints as "warn".
            const char *mark = step.outcome == SkinBinary::FileCheckStep::Passed
                ? "ok    "
                : (step.outcome == SkinBinary::FileCheckStep::Failed ? "FAILED" : "warn  ");
            out << "  " << mark << ' ' << step.name << ": " << step.detail << '\n';
            for (const QString &item : step.items)
                out << "           " << item << '\n';
        }
    }

    // The contract is printed only for a library that was loaded; the JSON form writes the steps
    // in either case, beside a "loaded" key.
    if (report.fromPlugin && report.loaded) {
        out << "\nPlugin contract\n";
        for (const ContractStep &step : report.contract)
            out << "  " << (step.passed ? "ok    " : "FAILED") << ' ' << step.name << ": " << step.detail << '\n';
    }

    // Errors break the skin; they come first, not among the notes.
    const Severity order[] = {Severity::Error, Severity::Warning, Severity::Note};
    for (const Severity severity : order) {
        // A severity without findings is skipped before its heading, so no empty group is printed.
        const int count = countOf(report.findings, severity);
        if (count == 0 || (errorsOnly && severity != Severity::Error))
            continue;
        // The pointer from qPrintable lives only to the end of this statement, which is enough
        // because counted() copies the noun into its result.
        out << '\n' << counted(count, qPrintable(severityName(severity))) << '\n';
        // The whole list is walked again for each severity, which keeps the report's own order
        // within a group.
        for (const Finding &finding : report.findings) {
            if (finding.severity == severity)
                out << "  " << finding.toString() << '\n';
        }
    }
    // Warnings are still counted in this summary although their lines were held back, so the
    // reader learns that there are some. Neither text summary counts the notes.
    if (errorsOnly) {
        out << "\nSummary: " << counted(report.errorCount(), "error") << ", "
            << counted(report.warningCount(), "warning") << " (--errors-only: warnings and notes not shown)\n";
        out.flush();
        return text;
    }

    if (!report.externalReferences.isEmpty()) {
        out << "\nReferences outside the skin, allowed (" << report.externalReferences.size()
            << "; the host may supply them)\n";
        for (const ExternalReference &external : report.externalReferences)
            out << "  " << place(external.file, external.line) << ": " << external.reference << '\n';
    }

    if (report.conflictCount() > 0) {
        out << "\nRules of different files competing with equal weight (" << report.conflictCount()
            << "; the order in which the host applies the files decides)\n";
        // The list holds merging pairs too, hence the skip below. The number in the heading agrees
        // with the pairs printed only while conflictCount() and conflicts() follow the same rule.
        for (const Competition &competition : report.competitions) {
            if (!competition.conflicts())
                continue;
            out << "  weight " << competition.weight << ": " << place(competition.first.file, competition.first.line)
                << ' ' << competition.first.selector << "  <->  "
                << place(competition.second.file, competition.second.line) << ' ' << competition.second.selector
                << '\n';
            out << "      " << competition.first.file << ": "
                << competition.first.declarations.join(QStringLiteral("; ")) << '\n';
            out << "      " << competition.second.file << ": "
                << competition.second.declarations.join(QStringLiteral("; ")) << '\n';
            if (!competition.sharedClasses.isEmpty())
                out << "      both reach " << competition.sharedClasses.join(QStringLiteral(", ")) << '\n';
        }
    }
    if (report.mergeCount() > 0) {
        out << "\nThe same selector in two files without a common property (" << report.mergeCount()
            << "; their declarations merge)\n";
        // The second pass over the same list takes the pairs that the section above skipped. One
        // selector is printed for both sides, since a merging pair shares it.
        for (const Competition &competition : report.competitions) {
            if (!competition.conflicts())
                out << "  " << competition.first.selector << ": "
                    << place(competition.first.file, competition.first.line) << ", "
                    << place(competition.second.file, competition.second.line) << '\n';
        }
    }

    if (!report.hostImages.isEmpty()) {
        // The line is left open here: the branches below end it, either with a line break and the
        // list or with the hint about the option.
        out << "\nHost images (" << report.hostImages.size() << "): no sheet names them, host code draws them by path";
        if (listHostImages) {
            out << '\n';
            for (const QString &image : report.hostImages)
                out << "  " << image << '\n';
        } else {
            out << " (--list-host-images lists them)\n";
        }
    }

    out << "\nSummary: " << report.sheets.size() << " sheets, " << report.ruleCount << " rules, "
        << report.referenceCount << " references, " << report.imageCount << " images (" << report.namedImages.size()
        << " named by sheets, " << report.hostImages.size() << " host), " << report.externalReferences.size()
        << " outside references, " << report.conflictCount() << " competing pairs; "
        << counted(report.errorCount(), "error") << ", " << counted(report.warningCount(), "warning") << '\n';
    out.flush();
    return text;
}

// QJsonObject keeps its keys sorted, so the order of the inserts does not show in the output; the
// order inside the arrays does.
QJsonObject toJson(const CheckReport &report)
{
    QJsonObject root;
    root.insert(QStringLiteral("input"), report.input);
    root.insert(QStringLiteral("kind"), report.fromPlugin ? QStringLiteral("plugin") : QStringLiteral("source"));
    // An empty name becomes null, where the text form leaves out the line, so the key is there in
    // either case.
    root.insert(QStringLiteral("allowList"), report.allowList.isEmpty() ? QJsonValue() : QJsonValue(report.allowList));
    root.insert(QStringLiteral("hostImageList"),
                report.hostImageList.isEmpty() ? QJsonValue() : QJsonValue(report.hostImageList));

    // The "plugin" key exists only for a plugin, so a program has to look at "kind" or test for
    // the key before it reads the block.
    if (report.fromPlugin) {
        QJsonObject plugin;
        plugin.insert(QStringLiteral("file"), report.plugin.file);
        plugin.insert(QStringLiteral("iid"), report.plugin.iid);
        plugin.insert(QStringLiteral("className"), report.plugin.className);
        plugin.insert(QStringLiteral("qtVersion"), report.plugin.qtVersion);
        plugin.insert(QStringLiteral("debug"), report.plugin.debugBuild);
        plugin.insert(QStringLiteral("keys"), toArray(report.plugin.keys));
        plugin.insert(QStringLiteral("resourceRoots"), toArray(report.plugin.resourceRoots));
        QJsonArray steps;
        for (const ContractStep &step : report.contract) {
            QJsonObject object;
            object.insert(QStringLiteral("step"), step.name);
            object.insert(QStringLiteral("passed"), step.passed);
            object.insert(QStringLiteral("detail"), step.detail);
            steps.append(object);
        }
        plugin.insert(QStringLiteral("contract"), steps);
        plugin.insert(QStringLiteral("loaded"), report.loaded);
        QJsonArray fileSteps;
        for (const SkinBinary::FileCheckStep &step : report.file.steps) {
            QJsonObject object;
            object.insert(QStringLiteral("step"), step.name);
            // Three outcomes need a word, where a contract step gets by with true or false. The
            // split is the one the text form makes: what is neither Passed nor Failed becomes
            // "warning".
            object.insert(QStringLiteral("outcome"),
                          step.outcome == SkinBinary::FileCheckStep::Passed
                              ? QStringLiteral("passed")
                              : (step.outcome == SkinBinary::FileCheckStep::Failed ? QStringLiteral("failed")
                                                                                   : QStringLiteral("warning")));
            object.insert(QStringLiteral("detail"), step.detail);
            object.insert(QStringLiteral("items"), toArray(step.items));
            fileSteps.append(object);
        }
        plugin.insert(QStringLiteral("fileChecks"), fileSteps);
        plugin.insert(QStringLiteral("host"), report.file.host.description());
        plugin.insert(QStringLiteral("imports"), toArray(report.file.layout.imports));
        plugin.insert(QStringLiteral("exports"), toArray(report.file.layout.exports));
        plugin.insert(QStringLiteral("metadata"), report.file.metadata);
        root.insert(QStringLiteral("plugin"), plugin);
    }

    QJsonArray sheets;
    for (const SheetSummary &sheet : report.sheets) {
        QJsonObject object;
        object.insert(QStringLiteral("file"), sheet.file);
        object.insert(QStringLiteral("rules"), sheet.rules);
        sheets.append(object);
    }
    root.insert(QStringLiteral("sheets"), sheets);

    QJsonArray findings;
    // Findings stay in the report's order; grouping them by severity, as the text form does, is
    // left to the reader.
    for (const Finding &finding : report.findings) {
        QJsonObject object;
        object.insert(QStringLiteral("severity"), severityName(finding.severity));
        object.insert(QStringLiteral("check"), finding.check);
        object.insert(QStringLiteral("file"), finding.file);
        object.insert(QStringLiteral("line"), finding.line);
        object.insert(QStringLiteral("message"), finding.message);
        findings.append(object);
    }
    root.insert(QStringLiteral("findings"), findings);

    QJsonArray external;
    for (const ExternalReference &reference : report.externalReferences) {
        QJsonObject object;
        object.insert(QStringLiteral("file"), reference.file);
        object.insert(QStringLiteral("line"), reference.line);
        object.insert(QStringLiteral("reference"), reference.reference);
        external.append(object);
    }
    root.insert(QStringLiteral("externalReferences"), external);

    // Both arrays are filled in one pass. The conditional before append() yields the array itself
    // and not a copy, because both operands are variables of the same type, so each pair lands in
    // exactly one of them.
    QJsonArray competing, merging;
    for (const Competition &competition : report.competitions) {
        QJsonObject object;
        object.insert(QStringLiteral("weight"), competition.weight);
        object.insert(QStringLiteral("properties"), toArray(competition.properties));
        object.insert(QStringLiteral("sharedClasses"), toArray(competition.sharedClasses));
        object.insert(QStringLiteral("first"), toJson(competition.first));
        object.insert(QStringLiteral("second"), toJson(competition.second));
        (competition.conflicts() ? competing : merging).append(object);
    }
    root.insert(QStringLiteral("competing"), competing);
    root.insert(QStringLiteral("merging"), merging);
    root.insert(QStringLiteral("namedImages"), toArray(report.namedImages));
    root.insert(QStringLiteral("hostImages"), toArray(report.hostImages));

    // Repeats the totals so that a program need not measure the arrays; as in the text form, notes
    // have no count of their own.
    QJsonObject summary;
    summary.insert(QStringLiteral("errors"), report.errorCount());
    summary.insert(QStringLiteral("warnings"), report.warningCount());
    summary.insert(QStringLiteral("sheets"), report.sheets.size());
    summary.insert(QStringLiteral("rules"), report.ruleCount);
    summary.insert(QStringLiteral("references"), report.referenceCount);
    summary.insert(QStringLiteral("images"), report.imageCount);
    summary.insert(QStringLiteral("namedImages"), report.namedImages.size());
    summary.insert(QStringLiteral("hostImages"), report.hostImages.size());
    summary.insert(QStringLiteral("externalReferences"), report.externalReferences.size());
    summary.insert(QStringLiteral("competing"), report.conflictCount());
    summary.insert(QStringLiteral("merging"), report.mergeCount());
    root.insert(QStringLiteral("summary"), summary);
    return root;
}

// The result is UTF-8, as QJsonDocument writes it, indented so that people can read and compare it
// too.
QByteArray formatJson(const CheckReport &report)
{
    return QJsonDocument(toJson(report)).toJson(QJsonDocument::Indented);
}

} // namespace SkinCheck
