/*
 * Turns the style sheets and images of a skin rendering into lists a report can print: rules,
 * differences between two skins, colours and the places an image is used. readRules() flattens the
 * sheets into one list, and compareRules(), paletteOf() and usesOfImage() work on such lists. They
 * rely on declarations and declarationLines running in parallel, index by index. compareImages()
 * takes the renderings themselves and compares bytes. Nothing is kept between calls except
 * compiled patterns.
 */
#include "sheetfacts.h"

#include <sheettext.h>
#include <sheeturls.h>

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>

namespace {

// "qrc:/images/a.png" becomes ":/images/a.png": cutting three characters keeps the colon. This
// gives both spellings one form, the one usesOfImage() looks up.
QString normalizedUrl(const QString &url)
{
    return url.startsWith(QLatin1String("qrc:/")) ? url.mid(3) : url;
}

// The key under which compareRules() pairs rules. The selectors keep their order, so "A, B" and
// "B, A" are different rules and show up as one removed and one added.
QString ruleKey(const SheetRule &rule)
{
    return rule.file + QLatin1Char('\n') + rule.selectors.join(QLatin1Char('\n'));
}

QString located(const QString &file, int line, const QString &text)
{
    // One arg() call: a name holding "%1" stays as it is.
    return QStringLiteral("%1:%2: %3").arg(file, QString::number(line), text);
}

// Three selectors A, B and C read "A (+2)"; a single one stands as it is.
QString selectorSummary(const QStringList &selectors)
{
    if (selectors.isEmpty())
        return QString();
    return selectors.size() == 1
        ? selectors.first()
        : QStringLiteral("%1 (+%2)").arg(selectors.first(), QString::number(selectors.size() - 1));
}

// Properties whose value may name a colour by a word ("white"); elsewhere
// a word is a font, a style or an enumerator.
bool takesColourNames(const QString &property)
{
    // Matched as substrings, so "border-top-color" and "selection-background-color" are covered
    // too. The comparison is case sensitive, which is why paletteOf() passes the property in lower
    // case.
    for (const char *part : {"color", "background", "border", "outline", "selection", "gridline"}) {
        if (property.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

// Colours as the engine reads them in a value: #hex, rgb()/rgba(), and,
// where `names` is set, the colour names it knows, as whole words.
QList<QPair<QString, QColor>> coloursIn(const QString &value, bool names)
{
    // The rgb()/rgba() branch takes the whole call including its brackets, so its contents are not
    // matched again as separate tokens.
    static const QRegularExpression pattern(QStringLiteral("#[0-9a-fA-F]{3,8}\\b|rgba?\\([^)]*\\)|\\b[a-zA-Z]+\\b"));
    QList<QPair<QString, QColor>> result;
    QString rest = value;
    // Words inside url(...) are paths, not colours.
    static const QRegularExpression urls(QStringLiteral("url\\([^)]*\\)"));
    // Without this a path such as url(:/red/a.png) would count as a use of red.
    rest.replace(urls, QStringLiteral(" "));
    QRegularExpressionMatchIterator it = pattern.globalMatch(rest);
    while (it.hasNext()) {
        const QString token = it.next().captured(0);
        QColor colour;
        if (token.startsWith(QLatin1Char('#'))) {
            colour = QColor(token);
        } else if (token.startsWith(QLatin1String("rgb"), Qt::CaseInsensitive)) {
            const int open = token.indexOf(QLatin1Char('('));
            // Takes what stands between the brackets. A call with fewer than three parts leaves
            // the colour invalid, and it is dropped below.
            const QStringList parts = token.mid(open + 1, token.size() - open - 2).split(QLatin1Char(','));
            if (parts.size() >= 3) {
                // A percentage is scaled to 0..255: "20%" gives 51 and "100%" gives 255. Other
                // text is read as an integer.
                auto channel = [](const QString &text) {
                    const QString t = text.trimmed();
                    return t.endsWith(QLatin1Char('%')) ? qRound(t.left(t.size() - 1).toDouble() * 2.55) : t.toInt();
                };
                colour = QColor(channel(parts.at(0)), channel(parts.at(1)), channel(parts.at(2)));
                if (parts.size() >= 4) {
                    const QString a = parts.at(3).trimmed();
                    // The engine reads an alpha below 1 as a fraction, else as 0..255.
                    const double alpha = a.toDouble();
                    // "0.2" gives 51 and "128" gives 128. The dot decides as well as the value:
                    // "1.0" is a fraction and gives 255, while "1" gives 1.
                    colour.setAlpha(a.contains(QLatin1Char('.')) || alpha < 1 ? qRound(alpha * 255) : int(alpha));
                }
            }
        } else if (names
                   && (token.compare(QLatin1String("transparent"), Qt::CaseInsensitive) == 0
                       || QColor::isValidColor(token))) {
            colour = QColor(token);
        }
        // Drops tokens that named no colour, such as "solid", and channels out of range. The token
        // is kept beside the colour so the palette can show how the sheet spells it.
        if (colour.isValid())
            result.append(qMakePair(token, colour));
    }
    return result;
}

} // namespace

// Rules come out in the order of the sheets and, within a sheet, in the order the parser gives.
// compareRules() depends on that order to number rules that share a key.
QList<SheetRule> readRules(const SkinRendering &rendering)
{
    QList<SheetRule> rules;
    for (const SkinSheet &sheet : rendering.sheets) {
        for (const SheetKit::Rule &formRule : SheetKit::read(sheet.text, sheet.name).rules) {
            SheetRule rule;
            rule.file = sheet.name;
            rule.line = formRule.line;
            rule.selectors = formRule.selectors;
            for (const SheetKit::Declaration &declaration : formRule.declarations) {
                // Text and line number are appended together to keep the two lists in step.
                // paletteOf() and usesOfImage() later split the text at its first colon to get the
                // property back.
                rule.declarations.append(declaration.property + QStringLiteral(": ") + declaration.value);
                rule.declarationLines.append(declaration.line);
                for (const QString &url : SheetKit::urlTargets(declaration.value))
                    rule.urls.append(normalizedUrl(url));
            }
            rules.append(rule);
        }
    }
    return rules;
}

QString RuleChange::title() const
{
    // Shows the line in the skin after; a removed rule has 0 there and falls back to its line in
    // the skin before.
    return QStringLiteral("%1:%2 %3")
        .arg(file, QString::number(afterLine ? afterLine : beforeLine), selectorSummary(selectors));
}

// Lists changed and added rules in the order of `after`, followed by removed ones in the order of
// `before`. Rules with equal declarations are left out, even when their line numbers moved.
QList<RuleChange> compareRules(const QList<SheetRule> &before, const QList<SheetRule> &after)
{
    // The n-th rule of a file with a selector list pairs with the n-th of
    // the other side.
    auto index = [](const QList<SheetRule> &rules) {
        // Maps a key to the positions of its rules in ascending order, so entry n is the n-th
        // occurrence.
        QHash<QString, QList<int>> byKey;
        for (int i = 0; i < rules.size(); ++i)
            byKey[ruleKey(rules.at(i))].append(i);
        return byKey;
    };
    const QHash<QString, QList<int>> beforeByKey = index(before);
    const QHash<QString, QList<int>> afterByKey = index(after);

    QList<RuleChange> changes;
    QHash<QString, int> seen;
    for (int i = 0; i < after.size(); ++i) {
        const SheetRule &rule = after.at(i);
        const QString key = ruleKey(rule);
        // Counts occurrences from 0. If a key occurs twice before and three times after, the third
        // has n = 2, finds no partner among two matches and is reported as added.
        const int n = seen[key]++;
        const QList<int> matches = beforeByKey.value(key);
        RuleChange change;
        change.file = rule.file;
        change.afterLine = rule.line;
        change.selectors = rule.selectors;
        if (n >= matches.size()) {
            change.kind = RuleChange::Added;
            for (int d = 0; d < rule.declarations.size(); ++d)
                change.addedLines.append(located(rule.file, rule.declarationLines.at(d), rule.declarations.at(d)));
            changes.append(change);
            continue;
        }
        const SheetRule &old = before.at(matches.at(n));
        // Compares texts and their order, not line numbers.
        if (old.declarations == rule.declarations)
            continue;
        change.beforeLine = old.line;
        // Each side lists the declarations whose text the other lacks. A changed value therefore
        // appears twice, as the old line removed and the new line added.
        for (int d = 0; d < old.declarations.size(); ++d) {
            if (!rule.declarations.contains(old.declarations.at(d)))
                change.removedLines.append(located(old.file, old.declarationLines.at(d), old.declarations.at(d)));
        }
        for (int d = 0; d < rule.declarations.size(); ++d) {
            if (!old.declarations.contains(rule.declarations.at(d)))
                change.addedLines.append(located(rule.file, rule.declarationLines.at(d), rule.declarations.at(d)));
        }
        // Order can matter, since a later declaration can override an earlier one. The lists are
        // unequal but neither side has a text of its own, so this line keeps the change from
        // showing up empty.
        if (change.removedLines.isEmpty() && change.addedLines.isEmpty())
            change.addedLines.append(QStringLiteral("%1:%2: the same declarations in another order")
                                         .arg(rule.file, QString::number(rule.line)));
        changes.append(change);
    }
    // The counts so far belong to `after`; the second pass numbers the rules of `before` from 0
    // again.
    seen.clear();
    for (int i = 0; i < before.size(); ++i) {
        const SheetRule &rule = before.at(i);
        const QString key = ruleKey(rule);
        const int n = seen[key]++;
        // Occurrences with a partner were dealt with in the first pass. With three before and one
        // after, n = 0 is paired, and n = 1 and n = 2 are removed.
        if (n < afterByKey.value(key).size())
            continue;
        RuleChange change;
        change.kind = RuleChange::Removed;
        change.file = rule.file;
        change.beforeLine = rule.line;
        change.selectors = rule.selectors;
        for (int d = 0; d < rule.declarations.size(); ++d)
            change.removedLines.append(located(rule.file, rule.declarationLines.at(d), rule.declarations.at(d)));
        changes.append(change);
    }
    return changes;
}

QSize imageSize(const QByteArray &bytes, const QString &fileName)
{
    // QBuffer needs a non-const array to point at, and this one must outlive the reader.
    QByteArray data(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // The file ending in lower case names the format, "Tab.SVG" giving "svg". Without a dot the
    // format is empty and the reader goes by the content. size() asks for the declared size
    // without decoding the whole picture here.
    QImageReader reader(&buffer, dot < 0 ? QByteArray() : fileName.mid(dot + 1).toLower().toLatin1());
    return reader.size();
}

QList<ImageChange> compareImages(const SkinRendering &before, const SkinRendering &after)
{
    // Points into before.images, which is not changed while the pointers are in use.
    QHash<QString, const SkinImage *> old;
    for (const SkinImage &image : before.images)
        old.insert(image.resourcePath, &image);
    QList<ImageChange> changes;
    for (const SkinImage &image : after.images) {
        // take() also removes the entry, so what is left in `old` after this loop exists only in
        // the skin before. A path it does not hold yields a null pointer, which marks the image as
        // added.
        const SkinImage *previous = old.take(image.resourcePath);
        if (previous && previous->bytes == image.bytes)
            continue;
        ImageChange change;
        change.kind = previous ? RuleChange::Changed : RuleChange::Added;
        change.resourcePath = image.resourcePath;
        change.afterSize = imageSize(image.bytes, image.resourcePath);
        if (previous)
            change.beforeSize = imageSize(previous->bytes, image.resourcePath);
        changes.append(change);
    }
    for (const SkinImage &image : before.images) {
        if (!old.contains(image.resourcePath))
            continue;
        ImageChange change;
        change.kind = RuleChange::Removed;
        change.resourcePath = image.resourcePath;
        change.beforeSize = imageSize(image.bytes, image.resourcePath);
        changes.append(change);
    }
    // Mixes added, changed and removed images into one list by path.
    std::sort(changes.begin(), changes.end(),
              [](const ImageChange &a, const ImageChange &b) { return a.resourcePath < b.resourcePath; });
    return changes;
}

QList<ColourUse> paletteOf(const QList<SheetRule> &rules)
{
    QList<ColourUse> palette;
    // Index into `palette` by colour value including alpha: "#ffffff" and "white" share one entry,
    // while a half transparent white gets its own.
    QHash<QRgb, int> byColour;
    for (const SheetRule &rule : rules) {
        for (int d = 0; d < rule.declarations.size(); ++d) {
            const QString &declaration = rule.declarations.at(d);
            // The first colon ends the property name; later ones, as in a gradient or a url, stay
            // in the value.
            const int colon = declaration.indexOf(QLatin1Char(':'));
            const QString property = declaration.left(colon);
            for (const auto &found : coloursIn(declaration.mid(colon + 1), takesColourNames(property.toLower()))) {
                const QRgb key = found.second.rgba();
                if (!byColour.contains(key)) {
                    byColour.insert(key, palette.size());
                    palette.append(ColourUse{found.second, QStringList(), QStringList()});
                }
                // Fetched after the append above, which could move the entries and leave an
                // earlier reference dangling.
                ColourUse &use = palette[byColour.value(key)];
                if (!use.written.contains(found.first))
                    use.written.append(found.first);
                // Adds one line per occurrence, so a gradient that names a colour twice counts as
                // two uses.
                use.uses.append(QStringLiteral("%1:%2  %3  %4")
                                    .arg(rule.file, QString::number(rule.declarationLines.at(d)),
                                         selectorSummary(rule.selectors), property));
            }
        }
    }
    // Most used colours first; the stable sort keeps equally used ones in the order in which the
    // sheets first name them.
    std::stable_sort(palette.begin(), palette.end(),
                     [](const ColourUse &a, const ColourUse &b) { return a.uses.size() > b.uses.size(); });
    return palette;
}

// Expects the path in the ":/" form that readRules() stores, because the first test compares it
// with the normalized targets.
QStringList usesOfImage(const QList<SheetRule> &rules, const QString &resourcePath)
{
    QStringList uses;
    for (const SheetRule &rule : rules) {
        if (!rule.urls.contains(resourcePath))
            continue;
        for (int d = 0; d < rule.declarations.size(); ++d) {
            // Dropping ":/" leaves "images/a.png", which is found in a declaration written with
            // ":/images/a.png" as well as with "qrc:/images/a.png".
            if (rule.declarations.at(d).contains(resourcePath.mid(2))) {
                uses.append(QStringLiteral("%1:%2  %3  %4")
                                .arg(rule.file, QString::number(rule.declarationLines.at(d)),
                                     selectorSummary(rule.selectors),
                                     rule.declarations.at(d).section(QLatin1Char(':'), 0, 0)));
            }
        }
    }
    return uses;
}
