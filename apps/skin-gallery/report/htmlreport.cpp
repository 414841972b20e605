/*
 * Turns the collected cells and changes into a folder with one HTML page, its style sheet and its
 * pictures. ReportContent gathers the cells through addCell(), which needs the rule and image
 * changes to be in place, and answers questions about them. Page::build() joins the sections into
 * one string and, while doing so, hands the pictures they refer to over to the PictureWriter.
 * writeHtmlReport() drives it: earlier files go first, then the page is built in memory, and only
 * then are the paths planned and the files written. A comparison of two skins and a style guide of
 * one share the header and the family table and differ in the sections after them.
 */
#include "htmlreport.h"

#include "picturewriter.h"

#include <safeoutput.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include <algorithm>

namespace {

// Written into the page's generator tag and searched for by holdsReport(). With another text here,
// reports already on disk would no longer be recognised as reports.
const char kGenerator[] = "skin-gallery review report";
// Lists of differing files up to this long are shown unfolded.
const int kOpenListLength = 10;
// What a page lists at most, so its size follows the number of cells and
// not that times the number of changed rules: the rules and images beside
// one cell, the rules in the list of differences, the lines of one rule,
// the findings of applying one skin.
const int kRulesPerCell = 12;
// Applied only while the page is written: addCell() shortens a cell's list of rules but keeps its
// list of images whole.
const int kImagesPerCell = 12;
// Rules are listed by index from 0, so the last one with an anchor of its own is rule-399.
const int kListedRules = 400;
// Removed and added lines share this limit, and the removed ones come first: a rule with 24
// removed lines shows none of its added ones.
const int kLinesPerRule = 24;
// Counts for each skin by itself, as the header gives each its own folded list.
const int kListedFindings = 200;
// Holds for the uses of one colour in the palette and for those of one image in the catalogue.
const int kListedUses = 50;
// The report's own list of the files it wrote, so the next run into the
// folder deletes those and nothing else.
const char kManifestName[] = ".skin-report-files";

// Quotes are escaped as well as angle brackets and ampersands, so the result also fits inside a
// double-quoted attribute.
QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// Without a plural form an "s" is added for counts other than one: 1 gives "1 rule", 0 gives "0
// rules". Words that do not follow this pass their plural, such as "family" and "families". The
// "s" goes to the end of the phrase, so the noun has to come last in it.
QString counted(int count, const char *singular, const char *plural = nullptr)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? singular : (plural ? plural : singular)))
        + (count != 1 && !plural ? QStringLiteral("s") : QString());
}

// A relative path as the path of a URL: '#', '?', '%' and line breaks are
// parts of the name there, not of the URL's syntax.
QString urlOf(const QString &relative)
{
    // Slashes are left alone because they separate folders: "images/a b#1.png" becomes
    // "images/a%20b%231.png". The result can hold a percent sign followed by digits, which a later
    // arg() call on a string containing it would read as a place marker.
    return QString::fromLatin1(QUrl::toPercentEncoding(relative, "/"));
}

// The prefix keeps a family's id apart from the fixed ids of the page, such as "palette", "images"
// and "summary". The name is not escaped here; callers do that.
QString anchorOf(const QString &family)
{
    return QStringLiteral("family-") + family;
}

// Written out as report.css. The class names are those the Page methods put into the markup, so
// the two change together. Pixelated rendering keeps enlarged widgets sharp, and the checker
// pattern shows through where a picture is transparent.
const char kStyle[] = R"(body { font: 14px/1.4 sans-serif; margin: 16px 24px; color: #222; background: #fff; }
h1 { font-size: 22px; margin: 0 0 4px; } h2 { font-size: 18px; margin: 28px 0 8px; border-bottom: 1px solid #ccc; }
h3 { font-size: 14px; margin: 0 0 4px; } h4 { font-size: 13px; margin: 8px 0 2px; }
.errors { border: 2px solid #c00; padding: 0 8px; color: #900; }
.summary { font-size: 16px; font-weight: bold; } .meta, .environment { color: #555; }
table { border-collapse: collapse; } td, th { padding: 2px 10px; border-bottom: 1px solid #e4e4e4; text-align: left; }
td.count { text-align: right; } tr.changed td { font-weight: bold; }
.cell { border: 1px solid #ddd; padding: 8px 10px; margin: 10px 0; }
.cell.changed { border-color: #c0c; }
.pictures { display: flex; flex-wrap: wrap; gap: 16px; align-items: flex-start; }
figure { margin: 0; } figcaption { color: #666; font-size: 12px; }
img { image-rendering: pixelated; display: block; background: #fff; }
img.checker, .grid img { background-color: #fff;
  background-image: linear-gradient(45deg, #e8e8e8 25%, transparent 25%, transparent 75%, #e8e8e8 75%),
                    linear-gradient(45deg, #e8e8e8 25%, transparent 25%, transparent 75%, #e8e8e8 75%);
  background-size: 16px 16px; background-position: 0 0, 8px 8px; }
.grid { display: flex; flex-wrap: wrap; gap: 14px 20px; align-items: flex-start; margin: 6px 0 12px; }
.entry { border: 1px solid #e0e0e0; padding: 8px 10px; margin: 10px 0; }
pre { background: #f6f6f6; padding: 4px 8px; margin: 2px 0; white-space: pre-wrap; font-size: 12px; }
.removed { color: #a00; } .added { color: #070; } .error { color: #c00; }
.swatch { display: inline-block; width: 28px; height: 20px; border: 1px solid #888; vertical-align: middle; }
ul.uses { margin: 2px 0 6px; font-size: 12px; color: #444; }
details { margin: 8px 0; } summary { cursor: pointer; color: #444; }
)";

// The size comes from the picture times the zoom, so the file keeps its own size and the browser
// enlarges it: 30 by 20 at zoom 2 is shown as 60 by 40. The path is first encoded as a URL and
// then escaped for the attribute; callers pass it, the alternative text and the class as plain
// text.
QString imgTag(const QString &src, const QImage &image, const QString &alt, const QString &cls = QString(),
               int zoom = 1)
{
    // Concatenated: a name holding "%1" must reach the page as it is.
    return QStringLiteral("<img src=\"") + esc(urlOf(src)) + QStringLiteral("\" width=\"")
        + QString::number(image.width() * zoom) + QStringLiteral("\" height=\"")
        + QString::number(image.height() * zoom) + QStringLiteral("\" alt=\"") + esc(alt) + QLatin1Char('"')
        + (cls.isEmpty() ? QString() : QStringLiteral(" class=\"") + esc(cls) + QLatin1Char('"')) + QLatin1Char('>');
}

// Starts with a space, so it can follow a tag name or another attribute directly. The four values
// go in with one arg() call, which does not look for markers inside the values it has just
// inserted.
QString cellAttributes(const RenderedCell &cell)
{
    return QStringLiteral(" data-family=\"%1\" data-class=\"%2\" data-object=\"%3\" data-state=\"%4\"")
        .arg(esc(cell.family), esc(cell.className), esc(cell.objectName), esc(cell.state));
}

// Returns finished markup with the names already escaped; escaping it again would show the tags as
// text.
QString cellMeta(const RenderedCell &cell)
{
    QString text = QStringLiteral("class <code>%1</code>").arg(esc(cell.className));
    text += cell.objectName.isEmpty() ? QStringLiteral(", no object name")
                                      : QStringLiteral(", object name <code>%1</code>").arg(esc(cell.objectName));
    text += QStringLiteral(", state <b class=\"state\">%1</b>%2")
                .arg(esc(cell.state), cell.snapshot ? QStringLiteral(" (snapshot)") : QString());
    return text;
}

// The class and variant are joined as plain text and escaped once at the end. Class QPushButton
// with variant flat in state hover reads "QPushButton (flat) · hover".
QString cellHeading(const RenderedCell &cell)
{
    QString text = cell.className;
    if (!cell.variant.isEmpty())
        text += QStringLiteral(" (%1)").arg(cell.variant);
    return esc(text) + QStringLiteral(" \u00b7 ") + esc(cell.state);
}

// A cell without a picture shows its error text in the same place, so the figures before and after
// stay side by side. The path is not used in that case, and no file needs to exist for it.
QString pictureOrError(const RenderedCell &cell, const QString &src, const QString &caption, int zoom)
{
    QString html = QStringLiteral("<figure>");
    if (cell.image.isNull())
        html += QStringLiteral("<p class=\"error\">%1</p>").arg(esc(cell.error));
    else
        html += imgTag(src, cell.image, caption + QStringLiteral(": ") + cell.title(), QString(), zoom);
    return html + QStringLiteral("<figcaption>%1</figcaption></figure>").arg(esc(caption));
}

// A note of what a bounded list left out, or nothing.
QString leftOut(int count, const char *what)
{
    // Zero gives an empty string, so callers can append the note without a test of their own. The
    // noun is passed in the singular and counted() adds the "s".
    return count > 0
        ? QStringLiteral("<p class=\"meta left-out\">\u2026 and %1 not listed here.</p>").arg(counted(count, what))
        : QString();
}

// The counter runs on past the limit, so that it ends as the number of lines in the change. With
// 20 removed and 10 added lines, the 20 and the first 4 added ones are shown, the counter ends at
// 30 and the note says "6 more lines".
QString changeLines(const RuleChange &change)
{
    QString html = QStringLiteral("<pre>");
    int shown = 0;
    for (const QString &line : change.removedLines) {
        if (shown++ < kLinesPerRule)
            html += QStringLiteral("<span class=\"removed\">- %1</span>\n").arg(esc(line));
    }
    for (const QString &line : change.addedLines) {
        if (shown++ < kLinesPerRule)
            html += QStringLiteral("<span class=\"added\">+ %1</span>\n").arg(esc(line));
    }
    if (shown > kLinesPerRule)
        html += QStringLiteral("\u2026 %1 more\n").arg(counted(shown - kLinesPerRule, "line"));
    return html + QStringLiteral("</pre>");
}

// Changed leaves the switch and takes the return at the end, so there is a result on each path.
// With no default label, a compiler can warn when a new kind is not handled.
QString kindName(RuleChange::Kind kind)
{
    switch (kind) {
    case RuleChange::Added:
        return QStringLiteral("added");
    case RuleChange::Removed:
        return QStringLiteral("removed");
    case RuleChange::Changed:
        break;
    }
    return QStringLiteral("changed");
}

// A default QSize is invalid and reads "?", which is how an image of unknown size appears in the
// lists.
QString sizeText(const QSize &size)
{
    return size.isValid() ? QStringLiteral("%1\u00d7%2").arg(size.width()).arg(size.height()) : QStringLiteral("?");
}

// One size is enough when only the contents changed; otherwise both are given, as in "16×16 →
// 24×24". An added image has a size only on the after side and a removed one only on the before
// side, so the kind picks which to read. The result is markup and must not be escaped again.
QString imageChangeLine(const ImageChange &change)
{
    QString sizes;
    if (change.kind == RuleChange::Changed)
        sizes = change.beforeSize == change.afterSize
            ? sizeText(change.afterSize)
            : sizeText(change.beforeSize) + QStringLiteral(" \u2192 ") + sizeText(change.afterSize);
    else
        sizes = sizeText(change.kind == RuleChange::Added ? change.afterSize : change.beforeSize);
    return QStringLiteral("<code>%1</code> %2, %3").arg(esc(change.resourcePath), kindName(change.kind), sizes);
}

// Where a copy of a skin image goes in the report.
QString imageCopyPath(const QString &side, const QString &resourcePath)
{
    // The side becomes a folder, so the two versions of one resource do not overwrite each other:
    // ":/icons/a.png" for side "before" goes to "images/before/icons/a.png". A path without the
    // ":/" prefix is used as it is.
    QString relative = resourcePath.startsWith(QLatin1String(":/")) ? resourcePath.mid(2) : resourcePath;
    return QStringLiteral("images/%1/%2").arg(side, relative);
}

// The pointer leads into the rendering's own list, so it holds only while that list is left
// unchanged. Null stands both for a missing rendering and for a skin without this image, and the
// caller skips that side.
const QByteArray *bytesOf(const SkinRendering *rendering, const QString &resourcePath)
{
    if (!rendering)
        return nullptr;
    for (const SkinImage &image : rendering->images) {
        if (image.resourcePath == resourcePath)
            return &image.bytes;
    }
    return nullptr;
}

// Builds the page for one ReportContent. It keeps a reference to the content and a pointer to the
// writer, so both must outlive it. Building has a side effect: the sections queue their pictures
// with the writer as they name them, so build() is meant to run once for each writer.
class Page
{
public:
    Page(const ReportContent &content, PictureWriter *writer) : m_content(content), m_writer(writer) { }

    QString build();

private:
    // The number is padded to four digits: index 7 with suffix "-before" gives
    // "cells/0007-before.png". The index is the cell's position in the content, which is also the
    // number in its "cell-" anchor.
    QString cellFile(int index, const char *suffix) const
    {
        return QStringLiteral("cells/%1%2.png").arg(index, 4, 10, QLatin1Char('0')).arg(QLatin1String(suffix));
    }
    // Queues the picture and returns its name in one step, so a name put into the page has its
    // file. A null picture queues nothing but still returns the name; callers then show the error
    // text instead of an image.
    QString picture(int index, const char *suffix, const QImage &image)
    {
        const QString file = cellFile(index, suffix);
        if (!image.isNull())
            m_writer->add(image, file);
        return file;
    }
    QString header();
    QString familyTable();
    QString differences();
    QString changedCell(int index);
    QString plainCell(int index, bool small);
    QString familySection(const QString &family);
    QString styleGuideFamily(const QString &family);
    QString palette();
    QString imageCatalogue();

    const ReportContent &m_content;
    PictureWriter *m_writer;
};

// Opens the page with the title, the summary, the environment, the errors and the folded findings.
// The comparing() test comes before the before skin is read, as there is none in a style guide.
QString Page::header()
{
    QString html;
    const SkinRendering &after = *m_content.after;
    if (m_content.comparing()) {
        html += QStringLiteral("<h1>Skin review</h1>\n");
        // An empty directory leaves the "report in" part out of the summary, so the page does not
        // name the folder it lies in.
        html += QStringLiteral("<p class=\"summary\" id=\"summary\">%1</p>\n").arg(esc(m_content.summary(QString())));
        html += QStringLiteral("<p>Before: %1<br>After: %2</p>\n").arg(esc(m_content.before->label), esc(after.label));
    } else {
        html += QStringLiteral("<h1>Style guide</h1>\n<p class=\"summary\" id=\"summary\">%1</p>\n")
                    .arg(esc(m_content.summary(QString())));
        html += QStringLiteral("<p>Skin: %1</p>\n").arg(esc(after.label));
    }
    // Milliseconds are shown as seconds with one decimal: 2340 reads 2.3. Only a style guide has a
    // palette section, so the link to it gets no text in a comparison.
    html += QStringLiteral("<p class=\"environment\">Drawn offscreen, %1; rendering took %2 s. "
                           "<a href=\"#palette\">%3</a></p>\n")
                .arg(esc(after.environment))
                .arg(m_content.renderMs / 1000.0, 0, 'f', 1)
                .arg(m_content.comparing() ? QString() : QStringLiteral("Palette and images below."));
    // These are the errors of the after skin alone; those of the before skin are found in its
    // folded findings below.
    const QStringList errors = m_content.errors();
    if (!errors.isEmpty()) {
        html += QStringLiteral("<div class=\"errors\" id=\"errors\"><p><b>%1 applying %2</b></p><ul>\n")
                    .arg(counted(errors.size(), "error"), esc(after.label));
        for (const QString &line : errors)
            html += QStringLiteral("<li><code>%1</code></li>\n").arg(esc(line));
        html += QStringLiteral("</ul></div>\n");
    }
    // In a style guide the first pointer is null, which the loop skips along with a skin that has
    // no findings.
    const SkinRendering *sides[] = {m_content.before, &after};
    for (const SkinRendering *side : sides) {
        if (!side || side->findings.isEmpty())
            continue;
        // The cast gives both arguments of std::min the same type, as the container's size type is
        // not int in each Qt version.
        const int listed = std::min(int(side->findings.size()), kListedFindings);
        html += QStringLiteral("<details><summary>Applying %1: %2</summary><pre>%3</pre>%4</details>\n")
                    .arg(esc(side->label), counted(side->findings.size(), "finding"),
                         esc(QStringList(side->findings.mid(0, listed)).join(QLatin1Char('\n'))),
                         leftOut(side->findings.size() - listed, "finding"));
    }
    return html;
}

// Counts cells by runs of the same family: a new row starts whenever the family differs from the
// last row's. The cells of a family therefore have to be adjacent in the content, or it would get
// two rows with the same link.
QString Page::familyTable()
{
    struct Row
    {
        QString family;
        int cells;
        int changed;
    };
    QList<Row> rows;
    for (const ReportCell &cell : m_content.cells) {
        const QString &family = cell.after->family;
        if (rows.isEmpty() || rows.last().family != family)
            rows.append(Row{family, 0, 0});
        ++rows.last().cells;
        rows.last().changed += cell.changed ? 1 : 0;
    }
    // Families with the most changed cells come first. The stable sort leaves families with equal
    // counts in the order of the cells, which changedFamilies() does as well, so the table and the
    // sections agree.
    if (m_content.comparing())
        std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.changed > b.changed; });
    QString html = QStringLiteral(
                       "<table class=\"families\" id=\"families\">\n<tr><th>Family</th>%1<th>Cells</th></tr>\n")
                       .arg(m_content.comparing() ? QStringLiteral("<th>Changed cells</th>") : QString());
    for (const Row &row : rows) {
        // The family is used twice through one marker, and its text goes in with the same call as
        // the others, so a percent sign in the name stays as it is.
        html += QStringLiteral("<tr%1 data-family=\"%2\"><td><a href=\"#%3\">%2</a></td>")
                    .arg(row.changed ? QStringLiteral(" class=\"changed\"") : QString(), esc(row.family),
                         esc(anchorOf(row.family)));
        if (m_content.comparing())
            html += QStringLiteral("<td class=\"count changed-count\">%1</td>").arg(row.changed);
        html += QStringLiteral("<td class=\"count\">%1</td></tr>\n").arg(row.cells);
    }
    return html + QStringLiteral("</table>\n");
}

// Lists the changes themselves, apart from the cells they reach. The "rule-" and "image-" anchors
// made here are the targets of the links in changedCell(), and their numbers are indices into the
// lists of changes.
QString Page::differences()
{
    if (m_content.ruleChanges.isEmpty() && m_content.imageChanges.isEmpty())
        return QStringLiteral("<h2 id=\"differences\">Files</h2>\n<p>The rules of the style sheets and the images are "
                              "the same in both skins.</p>\n");
    // Read through value(), which gives 0 for an index that is not there. That is the case when no
    // cell was added, since addCell() is what sizes these lists.
    const QVector<int> &ruleReach = m_content.ruleReach;
    const QVector<int> &imageReach = m_content.imageReach;
    QString html = QStringLiteral("<h2 id=\"differences\">Files that differ</h2>\n");
    if (!m_content.ruleChanges.isEmpty()) {
        // A long list is folded, so the cells stay near the top.
        html += QStringLiteral("<details%1><summary><b>%2</b></summary>\n<ul class=\"rules\">\n")
                    .arg(m_content.ruleChanges.size() <= kOpenListLength ? QStringLiteral(" open") : QString(),
                         counted(m_content.ruleChanges.size(), "rule"));
        const int listed = std::min(int(m_content.ruleChanges.size()), kListedRules);
        for (int r = 0; r < listed; ++r) {
            const RuleChange &change = m_content.ruleChanges.at(r);
            // The number goes in first and the texts together in the last call, so a "%1" within a
            // rule's own text is not taken for a marker.
            html += QStringLiteral("<li id=\"rule-%1\"><code>%2</code> %3, reaches %4%5</li>\n")
                        .arg(r)
                        .arg(esc(change.title()), kindName(change.kind), counted(ruleReach.value(r), "changed cell"),
                             changeLines(change));
        }
        html += QStringLiteral("</ul>%1</details>\n")
                    .arg(leftOut(m_content.ruleChanges.size() - listed, "further changed rule"));
    }
    if (!m_content.imageChanges.isEmpty()) {
        html += QStringLiteral("<details%1><summary><b>%2</b></summary>\n<ul class=\"images\">\n")
                    .arg(m_content.imageChanges.size() <= kOpenListLength ? QStringLiteral(" open") : QString(),
                         counted(m_content.imageChanges.size(), "image"));
        for (int i = 0; i < m_content.imageChanges.size(); ++i) {
            const ImageChange &change = m_content.imageChanges.at(i);
            html += QStringLiteral("<li id=\"image-%1\">%2, reaches %3<div class=\"pictures\">")
                        .arg(i)
                        .arg(imageChangeLine(change), counted(imageReach.value(i), "changed cell"));
            const char *sides[] = {"before", "after"};
            const SkinRendering *renderings[] = {m_content.before, m_content.after};
            for (int s = 0; s < 2; ++s) {
                // An added image has no bytes on the before side and a removed one none on the
                // after side; only the side that has the file gets a figure.
                const QByteArray *bytes = bytesOf(renderings[s], change.resourcePath);
                if (!bytes)
                    continue;
                const QString file = imageCopyPath(QLatin1String(sides[s]), change.resourcePath);
                m_writer->addFile(*bytes, file);
                const QSize size = s == 0 ? change.beforeSize : change.afterSize;
                // Images of at most 64 pixels each way are shown four times as large: 16 by 16
                // becomes 64 by 64, while 65 by 10 keeps its size. With an unknown size no
                // dimensions are written and the browser decides.
                const int zoom = size.isValid() && size.width() <= 64 && size.height() <= 64 ? 4 : 1;
                const QString dimensions = size.isValid()
                    ? QStringLiteral(" width=\"%1\" height=\"%2\"").arg(size.width() * zoom).arg(size.height() * zoom)
                    : QString();
                html +=
                    QStringLiteral(
                        "<figure><img class=\"checker\" src=\"%1\"%2 alt=\"%3\"><figcaption>%4%5</figcaption></figure>")
                        .arg(esc(file), dimensions, esc(change.resourcePath), QLatin1String(sides[s]),
                             zoom > 1 ? QStringLiteral(", %1\u00d7").arg(zoom) : QString());
            }
            html += QStringLiteral("</div></li>\n");
        }
        html += QStringLiteral("</ul></details>\n");
    }
    return html;
}

// Writes one changed cell in full: what changed and where, the pictures side by side, and the
// rules and images that may be the cause. The index serves for the anchor and for the names of the
// picture files.
QString Page::changedCell(int index)
{
    const ReportCell &cell = m_content.cells.at(index);
    const RenderedCell &after = *cell.after;
    const QRect area = cell.difference.changedArea;
    // The names are joined on outside the arg() chain, which applies only to the last literal, so
    // their text cannot disturb the numbers. Without a measured difference the area is a default
    // QRect and reads 0,0,0,0.
    QString html = QStringLiteral("<article class=\"cell changed\" id=\"cell-%1\"").arg(index) + cellAttributes(after)
        + QStringLiteral(" data-changed-pixels=\"%1\" data-changed-area=\"%2,%3,%4,%5\">\n")
              .arg(cell.difference.changedPixels)
              .arg(area.x())
              .arg(area.y())
              .arg(area.width())
              .arg(area.height());
    html += QStringLiteral("<h3>%1</h3>\n<p class=\"meta\">%2. ").arg(cellHeading(after), cellMeta(after));
    // A cell can count as changed without a measured difference; then there are no pixels to
    // report, and the figure with the difference is left out below too.
    if (cell.difference.differs)
        html += QStringLiteral("%1 changed in %2 at (%3, %4).")
                    .arg(counted(cell.difference.changedPixels, "pixel"), sizeText(area.size()))
                    .arg(area.x())
                    .arg(area.y());
    else
        html += QStringLiteral("The state could be made in one skin only.");
    // Small widgets are shown twice their size, pixel for pixel.
    const QSize canvas = cell.before->image.size().expandedTo(after.image.size());
    // The zoom is chosen from the larger width and height of both pictures, so they are shown at
    // the same scale. Widths of 300 and 410 give a canvas of 410 and no enlargement for either. A
    // null picture has size 0 by 0 and does not affect the choice.
    const int zoom = canvas.width() <= 400 && canvas.height() <= 240 ? 2 : 1;
    html += QStringLiteral("%1</p>\n<div class=\"pictures\" data-zoom=\"%2\">")
                .arg(zoom > 1 ? QStringLiteral(" Shown at %1\u00d7.").arg(zoom) : QString())
                .arg(zoom);
    // The suffix keeps the up to three files of one cell apart; the after picture has none, the
    // same name plainCell() uses.
    html += pictureOrError(*cell.before, picture(index, "-before", cell.before->image), QStringLiteral("before"), zoom);
    html += pictureOrError(after, picture(index, "", after.image), QStringLiteral("after"), zoom);
    if (cell.difference.differs) {
        html += QStringLiteral("<figure class=\"difference\">%1<figcaption>difference</figcaption></figure>")
                    .arg(imgTag(picture(index, "-diff", cell.difference.picture), cell.difference.picture,
                                QStringLiteral("difference: ") + after.title(), QStringLiteral("difference"), zoom));
    }
    html += QStringLiteral("</div>\n<div class=\"causes\">");
    // An empty trace is not an error: tracing only looks at rules and at images that rules name,
    // so the page says what it may have missed.
    if (cell.trace.rules.isEmpty() && cell.trace.images.isEmpty()) {
        html += QStringLiteral("<p class=\"meta\">No differing rule or image could be traced to this widget "
                               "(host code may draw an image by path, or a rule reaches it through a pop-up).</p>");
    }
    if (!cell.trace.rules.isEmpty()) {
        html += QStringLiteral("<h4>Rules that reach it</h4><ul>");
        for (int r : cell.trace.rules.mid(0, kRulesPerCell)) {
            const RuleChange &change = m_content.ruleChanges.at(r);
            // Only the listed rules have an entry to link to.
            html += (r < kListedRules ? QStringLiteral("<li><a href=\"#rule-%1\"><code>%2</code></a> %3%4</li>")
                                      : QStringLiteral("<li><code>%2</code> %3%4</li>"))
                        .arg(r)
                        .arg(esc(change.title()), kindName(change.kind), changeLines(change));
        }
        // The list was already shortened by addCell(), so its length no longer tells the total;
        // ruleCount does. With 15 rules, 12 are listed and the note counts 3.
        html += QStringLiteral("</ul>")
            + leftOut(cell.trace.ruleCount - std::min(cell.trace.ruleCount, kRulesPerCell), "further rule");
    }
    if (!cell.trace.images.isEmpty()) {
        html += QStringLiteral("<h4>Images its rules name</h4><ul>");
        // Each image change has an entry in the list of differences, which has no limit, so these
        // links need no check of the index.
        for (int i : cell.trace.images.mid(0, kImagesPerCell))
            html += QStringLiteral("<li><a href=\"#image-%1\">%2</a></li>")
                        .arg(i)
                        .arg(imageChangeLine(m_content.imageChanges.at(i)));
        // Here the length of the list is the total, as addCell() does not shorten the images.
        html += QStringLiteral("</ul>")
            + leftOut(cell.trace.images.size() - std::min(int(cell.trace.images.size()), kImagesPerCell),
                      "further image");
    }
    return html + QStringLiteral("</div>\n</article>\n");
}

// Writes a cell as a single figure, for the grid of unchanged cells and for the style guide. With
// small set the caption names the class as well as the state, because that grid mixes widgets; in
// the style guide the heading of the entry has named the class already.
QString Page::plainCell(int index, bool small)
{
    const RenderedCell &cell = *m_content.cells.at(index).after;
    QString html =
        QStringLiteral("<figure class=\"cell-picture\" id=\"cell-%1\"%2>").arg(index).arg(cellAttributes(cell));
    if (cell.image.isNull())
        html += QStringLiteral("<p class=\"error\">%1</p>").arg(esc(cell.error));
    else
        html += imgTag(picture(index, "", cell.image), cell.image, cell.title());
    html += QStringLiteral("<figcaption>%1%2</figcaption></figure>")
                .arg(small ? cellHeading(cell) : esc(cell.state),
                     cell.snapshot ? QStringLiteral(" \u00b7 snapshot") : QString());
    return html;
}

// Splits the family's cells in two: changed ones are written in full and stay open, unchanged ones
// go into a folded grid. Indices are collected rather than cells, since they make the anchors and
// file names.
QString Page::familySection(const QString &family)
{
    QList<int> changed, unchanged;
    for (int i = 0; i < m_content.cells.size(); ++i) {
        if (m_content.cells.at(i).after->family == family)
            (m_content.cells.at(i).changed ? changed : unchanged).append(i);
    }
    QString html = QStringLiteral("<section class=\"family\" id=\"%1\" data-family=\"%2\">\n<h2>%2: %3</h2>\n")
                       .arg(esc(anchorOf(family)), esc(family),
                            changed.isEmpty() ? QStringLiteral("no changed cells")
                                              : counted(changed.size(), "changed cell"));
    for (int index : changed)
        html += changedCell(index);
    if (!unchanged.isEmpty()) {
        html += QStringLiteral("<details class=\"unchanged\"><summary>%1</summary><div class=\"grid\">")
                    .arg(counted(unchanged.size(), "unchanged cell"));
        for (int index : unchanged)
            html += plainCell(index, true);
        html += QStringLiteral("</div></details>\n");
    }
    return html + QStringLiteral("</section>\n");
}

// Groups neighbouring cells with the same entry class and variant under one heading. The cells of
// an entry therefore have to follow each other; one that came back later would get a second
// heading.
QString Page::styleGuideFamily(const QString &family)
{
    QString html = QStringLiteral("<section class=\"family\" id=\"%1\" data-family=\"%2\">\n<h2>%2</h2>\n")
                       .arg(esc(anchorOf(family)), esc(family));
    QString entryKey;
    for (int i = 0; i < m_content.cells.size(); ++i) {
        const RenderedCell &cell = *m_content.cells.at(i).after;
        if (cell.family != family)
            continue;
        const QString key = cell.entryClass + QLatin1Char('/') + cell.variant;
        if (key != entryKey) {
            // The key contains a slash and so is not empty once set; an empty key means that no
            // entry is open and nothing has to be closed.
            if (!entryKey.isEmpty())
                html += QStringLiteral("</div></div>\n");
            entryKey = key;
            html += QStringLiteral("<div class=\"entry\"><h3>%1</h3><p class=\"meta\">%2</p><div class=\"grid\">")
                        .arg(esc(cell.className
                                 + (cell.variant.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(cell.variant))),
                             cell.objectName.isEmpty()
                                 ? QStringLiteral("no object name")
                                 : QStringLiteral("object name <code>%1</code>").arg(esc(cell.objectName)));
        }
        html += plainCell(i, false);
    }
    // The loop closes an entry only when the next one starts, so the last is closed here. A family
    // without cells opened none.
    if (!entryKey.isEmpty())
        html += QStringLiteral("</div></div>\n");
    return html + QStringLiteral("</section>\n");
}

// Lists the colours that the after skin's rules use, each with a swatch, its spellings and the
// places that use it.
QString Page::palette()
{
    const QList<ColourUse> colours = paletteOf(m_content.afterRules);
    QString html = QStringLiteral("<section id=\"palette\"><h2>Palette: %1</h2>\n<table class=\"palette\">\n"
                                  "<tr><th></th><th>Colour</th><th>Written</th><th>Uses</th></tr>\n")
                       .arg(counted(colours.size(), "colour"));
    for (const ColourUse &colour : colours) {
        const QColor &c = colour.colour;
        // The swatch needs the alpha as a fraction, given with three significant digits: 128 of
        // 255 is written as 0.502.
        const QString css =
            QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF(), 0, 'g', 3);
        QString uses;
        for (const QString &use : colour.uses.mid(0, kListedUses))
            uses += QStringLiteral("<li><code>%1</code></li>").arg(esc(use));
        if (colour.uses.size() > kListedUses)
            uses += QStringLiteral("<li class=\"left-out\">\u2026 and %1 not listed here</li>")
                        .arg(counted(colour.uses.size() - kListedUses, "further use"));
        // Opaque colours are written as #RRGGBB and others with the alpha in front, as #AARRGGBB,
        // so half transparent red reads #80FF0000. CSS expects the alpha last, which is why the
        // swatch has its own rgba() text.
        html += QStringLiteral(
                    "<tr><td><span class=\"swatch\" style=\"background: %1\"></span></td><td><code>%2</code></td>"
                    "<td>%3</td><td><details><summary>%4</summary><ul class=\"uses\">%5</ul></details></td></tr>\n")
                    .arg(css, esc(c.alpha() == 255 ? c.name().toUpper() : c.name(QColor::HexArgb).toUpper()),
                         esc(colour.written.join(QStringLiteral(", "))), counted(colour.uses.size(), "use"), uses);
    }
    return html + QStringLiteral("</table></section>\n");
}

// Shows the images of the after skin and queues a copy of each below images/skin. An image that no
// sheet names is still listed, with a note saying so.
QString Page::imageCatalogue()
{
    const SkinRendering &after = *m_content.after;
    QString html =
        QStringLiteral("<section id=\"images\"><h2>Images: %1</h2>\n").arg(counted(after.images.size(), "file"));
    for (const SkinImage &image : after.images) {
        const QString file = imageCopyPath(QStringLiteral("skin"), image.resourcePath);
        m_writer->addFile(image.bytes, file);
        const QSize size = imageSize(image.bytes, image.resourcePath);
        const QStringList uses = usesOfImage(m_content.afterRules, image.resourcePath);
        html += QStringLiteral(
                    "<div class=\"entry image\"><h3><code>%1</code></h3><p class=\"meta\">%2 px, %3 bytes, %4</p>")
                    .arg(esc(image.resourcePath), sizeText(size), QString::number(image.bytes.size()),
                         uses.isEmpty() ? QStringLiteral("named by no sheet (host code draws it by path)")
                                        : counted(uses.size(), "use in the sheets:", "uses in the sheets:"));
        if (!uses.isEmpty()) {
            html += QStringLiteral("<ul class=\"uses\">");
            for (const QString &use : uses.mid(0, kListedUses))
                html += QStringLiteral("<li><code>%1</code></li>").arg(esc(use));
            html += QStringLiteral("</ul>")
                + leftOut(uses.size() - std::min(int(uses.size()), kListedUses), "further use");
        }
        html += QStringLiteral("<div class=\"pictures\">");
        // The three figures use one file and let the browser scale it: a 16 by 16 image is shown
        // at 16, 32 and 64 pixels.
        for (int zoom : {1, 2, 4}) {
            html += size.isValid()
                ? QStringLiteral("<figure><img class=\"checker\" src=\"%1\" width=\"%2\" height=\"%3\" "
                                 "alt=\"%4\" loading=\"lazy\"><figcaption>%5\u00d7</figcaption></figure>")
                      .arg(esc(urlOf(file)), QString::number(size.width() * zoom),
                           QString::number(size.height() * zoom), esc(image.resourcePath), QString::number(zoom))
                : QStringLiteral("<p class=\"error\">The file cannot be read as an image.</p>");
            // Bytes that cannot be read have no size at any zoom, so the loop ends after the first
            // pass and the message appears once.
            if (!size.isValid())
                break;
        }
        html += QStringLiteral("</div></div>\n");
    }
    return html + QStringLiteral("</section>\n");
}

// Puts the sections together in page order. Queuing the pictures happens along the way, so the
// writer's list of paths is complete only after this returns.
QString Page::build()
{
    // Collects each family once, in the order of the cells.
    QStringList families;
    for (const ReportCell &cell : m_content.cells) {
        if (!families.contains(cell.after->family))
            families.append(cell.after->family);
    }
    // The generator tag must stay near the top, as holdsReport() reads only the first 512 bytes of
    // the file.
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<meta name=\"generator\" content=\"%1\">\n<title>%2</title>\n"
                                  "<link rel=\"stylesheet\" href=\"report.css\">\n</head>\n<body>\n")
                       .arg(QLatin1String(kGenerator),
                            m_content.comparing() ? QStringLiteral("Skin review") : QStringLiteral("Style guide"));
    html += header();
    html += familyTable();
    if (m_content.comparing()) {
        html += differences();
        // Families with changed cells first, as in the table.
        const QStringList changed = m_content.changedFamilies();
        for (const QString &family : changed)
            html += familySection(family);
        // The remaining families have no changed cells; with the ones already written left out,
        // each family has one section and its anchor stays unique.
        for (const QString &family : families) {
            if (!changed.contains(family))
                html += familySection(family);
        }
    } else {
        for (const QString &family : families)
            html += styleGuideFamily(family);
        html += palette();
        html += imageCatalogue();
    }
    return html + QStringLiteral("</body>\n</html>\n");
}

} // namespace

// Adds a cell and counts it towards the rules and images that reach it. The lists of changes must
// be filled before the first call, because the counters take their size from them and the trace
// holds indices into them. An unchanged cell is stored but adds to no counter.
void ReportContent::addCell(ReportCell cell)
{
    // New counters start at 0 and existing ones keep their values, so repeating this for each cell
    // loses nothing.
    ruleReach.resize(ruleChanges.size());
    imageReach.resize(imageChanges.size());
    if (cell.changed) {
        // Counted before the list is shortened below; otherwise a rule beyond the twelfth of a
        // cell would miss that cell in its count.
        for (int r : cell.trace.rules)
            ++ruleReach[r];
        for (int i : cell.trace.images)
            ++imageReach[i];
        // Only as many rules as the page lists are kept. The full number stays in the trace's
        // ruleCount.
        cell.trace.rules = cell.trace.rules.mid(0, kRulesPerCell);
    }
    cells.append(cell);
}

// Counts afresh on each call, so it is right at any time between two calls of addCell().
int ReportContent::changedCells() const
{
    int count = 0;
    for (const ReportCell &cell : cells)
        count += cell.changed ? 1 : 0;
    return count;
}

// Lists the families that have a changed cell, those with the most first. A family is appended
// when it is first met, before its count is raised, and the stable sort keeps that order for equal
// counts: with counts 1, 3 and 1 the second moves to the front and the others stay in order.
QStringList ReportContent::changedFamilies() const
{
    QStringList families;
    QHash<QString, int> counts;
    for (const ReportCell &cell : cells) {
        if (!cell.changed)
            continue;
        if (!counts.contains(cell.after->family))
            families.append(cell.after->family);
        ++counts[cell.after->family];
    }
    // Most changed first.
    std::stable_sort(families.begin(), families.end(),
                     [&counts](const QString &a, const QString &b) { return counts.value(a) > counts.value(b); });
    return families;
}

// Changed rules or images count even when no cell looks different. Without a second skin the
// answer is false, whatever the cells hold.
bool ReportContent::differs() const
{
    return comparing() && (changedCells() > 0 || !ruleChanges.isEmpty() || !imageChanges.isEmpty());
}

// Picks the errors of the after skin by their text: a finding counts when it contains ": error: ".
// A change to the wording of findings would empty this list, and with it the error box and the
// start of the summary.
QStringList ReportContent::errors() const
{
    QStringList result;
    for (const QString &finding : after->findings) {
        if (finding.contains(QLatin1String(": error: ")))
            result.append(finding);
    }
    return result;
}

// Gives the result in one line of plain text, which the page header escapes itself. Errors come
// first, followed by one of three forms. A comparison with differences reads like "12 of 340 cells
// differ (Buttons, Menus); 3 rules and 1 image differ".
QString ReportContent::summary(const QString &directory) const
{
    QString text;
    const QStringList found = errors();
    // Only the first error is quoted; "first: " is added when there are more, so that a single one
    // is not announced as the first of several.
    if (!found.isEmpty())
        text = QStringLiteral("%1 applying %2 (%3%4); ")
                   .arg(counted(found.size(), "error"), after->label,
                        found.size() == 1 ? QString() : QStringLiteral("first: "), found.first());
    if (!comparing()) {
        QStringList families;
        for (const ReportCell &cell : cells) {
            if (!families.contains(cell.after->family))
                families.append(cell.after->family);
        }
        text += QStringLiteral("Style guide: %1 in %2, %3, %4")
                    .arg(counted(cells.size(), "cell"), counted(families.size(), "family", "families"),
                         counted(after->sheets.size(), "sheet"), counted(after->images.size(), "image"));
    } else if (!differs()) {
        text += QStringLiteral("No differences: %1 compared, the rules and images are the same")
                    .arg(counted(cells.size(), "cell"));
    } else {
        const QStringList families = changedFamilies();
        text += QStringLiteral("%1 of %2 differ").arg(changedCells()).arg(counted(cells.size(), "cell"));
        if (!families.isEmpty())
            text += QStringLiteral(" (%1)").arg(families.join(QStringLiteral(", ")));
        text += QStringLiteral("; %1 and %2 differ")
                    .arg(counted(ruleChanges.size(), "rule"), counted(imageChanges.size(), "image"));
    }
    if (!directory.isEmpty())
        text +=
            QStringLiteral("; report in %1").arg(QDir::toNativeSeparators(QDir(directory).filePath(reportIndexName())));
    return text;
}

QString reportIndexName()
{
    return QStringLiteral("index.html");
}

// The names at the top of the folder that a report uses. The folders "cells" and "images" match
// the paths made by cellFile() and imageCopyPath(), and the last name is the manifest, so a change
// there belongs here too.
QStringList reportEntryNames()
{
    return {reportIndexName(), QStringLiteral("report.css"), QStringLiteral("cells"), QStringLiteral("images"),
            QLatin1String(kManifestName)};
}

bool holdsReport(const QString &directory)
{
    // Only a page of our own, not one a link stands in for.
    const QString path = QDir(directory).filePath(reportIndexName());
    // The link test comes first and the file is opened last, so a link is turned down without
    // being read.
    QFile file(path);
    if (QFileInfo(path).isSymLink() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.read(512).contains(kGenerator);
}

// Writes the report and returns false as soon as a step fails, with the error pointer passed on to
// each of them.
bool writeHtmlReport(const ReportContent &content, const QString &directory, QString *error)
{
    SafeOutput::OutputFolder folder(directory, QLatin1String(kManifestName));
    // The files of an earlier report would linger beside the new ones.
    if (!folder.removeEarlier(error))
        return false;
    PictureWriter writer;
    Page page(content, &writer);
    // Has to come before writer.paths() is read below, since building the page is what queues the
    // pictures.
    const QString html = page.build();
    const QString style = QStringLiteral("report.css");
    // The plan covers the pictures, the style sheet and the page before any of them is written.
    // The page goes last: if an earlier step fails, the chain stops and no index page is written
    // that refers to files which are not there. It is stored as UTF-8, as its charset tag says.
    return folder.plan(writer.paths() << style << reportIndexName(), error) && writer.run(&folder, error)
        && folder.write(style, QByteArray(kStyle), error) && folder.write(reportIndexName(), html.toUtf8(), error);
}
