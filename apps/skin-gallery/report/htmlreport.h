#ifndef GALLERY_REPORT_HTMLREPORT_H
#define GALLERY_REPORT_HTMLREPORT_H

#include "celldiff.h"
#include "celltrace.h"
#include "sheetfacts.h"
#include "skinrendering.h"

#include <QString>
#include <QVector>

// One cell of the report: the same state in both skins, or, in the style
// guide, in the one skin (`before` null).
struct ReportCell
{
    const RenderedCell *before = nullptr;
    const RenderedCell *after = nullptr;
    bool changed = false;
    CellDifference difference;
    CellTracer::Trace trace;
};

// What a report shows. Without `before` it is the style guide of `after`.
struct ReportContent
{
    const SkinRendering *before = nullptr;
    const SkinRendering *after = nullptr;
    QVector<ReportCell> cells;
    QList<RuleChange> ruleChanges;
    QList<ImageChange> imageChanges;
    QList<SheetRule> afterRules;
    qint64 renderMs = 0;

    bool comparing() const { return before != nullptr; }
    int changedCells() const;
    QStringList changedFamilies() const;
    bool differs() const;
    QString summary(const QString &directory) const; // the one line for stdout
};

// Writes index.html, report.css and the pictures into the directory, which
// must exist. Stops at the first file that cannot be written and says why.
bool writeHtmlReport(const ReportContent &content, const QString &directory, QString *error);

// The name of the report's page, and the marker that tells a directory
// holds an earlier report (which may be replaced).
QString reportIndexName();
bool holdsReport(const QString &directory);

#endif
