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
    // How many changed cells each rule change and image change reaches.
    QVector<int> ruleReach, imageReach;
    qint64 renderMs = 0;

    // Adds a cell, counting what its trace reaches, and keeps of the trace
    // only the rules the page lists beside it.
    void addCell(ReportCell cell);

    bool comparing() const { return before != nullptr; }
    int changedCells() const;
    QStringList changedFamilies() const;
    bool differs() const;
    // The errors applying the skin found (a sheet Qt's engine drops, an image
    // host code draws that is gone), as "file:line: error: ..." lines.
    QStringList errors() const;
    QString summary(const QString &directory) const; // the one line for stdout, errors first
};

// Writes index.html, report.css and the pictures into the directory, which
// must exist. Stops at the first file that cannot be written and says why.
// Files the report may not take apart are refused or left alone: links in
// the directory are not followed, and of an earlier report only the files
// it listed as its own are deleted.
bool writeHtmlReport(const ReportContent &content, const QString &directory, QString *error);

// The name of the report's page, and the marker that tells a directory
// holds an earlier report (which may be replaced).
QString reportIndexName();
bool holdsReport(const QString &directory);
// The names the report writes in its directory (files and folders).
QStringList reportEntryNames();

#endif
