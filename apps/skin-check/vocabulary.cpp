/*
 * Supplies the word lists of Qt style sheets and answers questions about them: whether a name is
 * known, what a shorthand property stands for, whether two properties touch the same setting,
 * whether a set of states can hold at once, and which known word is closest to a misspelt one.
 * Pseudo-states and subcontrols are passed through from SheetKit, while the property names come
 * from the two tables here. Shorthands are expanded into lower-case longhand names, and the
 * overlap test rests on comparing those expansions. The only state kept is two constant lists,
 * each built on first use, so the calls may come in any order.
 */
#include "vocabulary.h"

#include <selector.h>

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QVector>

#include <algorithm>

namespace SkinCheck {
namespace Vocabulary {

namespace {

QStringList listOf(const char *const *words, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QLatin1String(words[i]));
    return list;
}

// N is deduced from the array, so a table needs neither a terminator nor a separate count, and
// entries can be added or removed freely. It works for real arrays only, not for a pointer to the
// first word.
template <int N> QStringList listOf(const char *const (&words)[N])
{
    return listOf(words, N);
}

// The reference's list of properties.
const char *const referenceProperties[] = {
    "alternate-background-color",
    "background",
    "background-color",
    "background-image",
    "background-repeat",
    "background-position",
    "background-attachment",
    "background-clip",
    "background-origin",
    "border",
    "border-top",
    "border-right",
    "border-bottom",
    "border-left",
    "border-color",
    "border-top-color",
    "border-right-color",
    "border-bottom-color",
    "border-left-color",
    "border-image",
    "border-radius",
    "border-top-left-radius",
    "border-top-right-radius",
    "border-bottom-right-radius",
    "border-bottom-left-radius",
    "border-style",
    "border-top-style",
    "border-right-style",
    "border-bottom-style",
    "border-left-style",
    "border-width",
    "border-top-width",
    "border-right-width",
    "border-bottom-width",
    "border-left-width",
    "bottom",
    "button-layout",
    "color",
    "dialogbuttonbox-buttons-have-icons",
    "font",
    "font-family",
    "font-size",
    "font-style",
    "font-weight",
    "gridline-color",
    "height",
    "icon",
    "icon-size",
    "image",
    "image-position",
    "left",
    "lineedit-password-character",
    "lineedit-password-mask-delay",
    "margin",
    "margin-top",
    "margin-right",
    "margin-bottom",
    "margin-left",
    "max-height",
    "max-width",
    "messagebox-text-interaction-flags",
    "min-height",
    "min-width",
    "opacity",
    "padding",
    "padding-top",
    "padding-right",
    "padding-bottom",
    "padding-left",
    "paint-alternating-row-colors-for-empty-area",
    "position",
    "right",
    "selection-background-color",
    "selection-color",
    "show-decoration-selected",
    "spacing",
    "subcontrol-origin",
    "subcontrol-position",
    "titlebar-show-tooltips-on-buttons",
    "widget-animation-duration",
    "text-align",
    "text-decoration",
    "top",
    "width",
};

// Read by the engine although the reference does not list them: CSS
// properties of its parser and the style hints it looks up by name.
const char *const furtherProperties[] = {
    "outline",
    "outline-color",
    "outline-offset",
    "outline-radius",
    "outline-style",
    "outline-width",
    "outline-top-left-radius",
    "outline-top-right-radius",
    "outline-bottom-left-radius",
    "outline-bottom-right-radius",
    "font-variant",
    "letter-spacing",
    "line-height",
    "text-indent",
    "text-transform",
    "text-underline-style",
    "vertical-align",
    "white-space",
    "word-spacing",
    "float",
    "list-style",
    "list-style-type",
    "page-break-after",
    "page-break-before",
    "-qt-background-role",
    "-qt-style-features",
    "-qt-block-indent",
    "-qt-list-indent",
    "-qt-list-number-prefix",
    "-qt-list-number-suffix",
    "-qt-paragraph-type",
    "-qt-table-type",
    "-qt-user-state",
    "activate-on-singleclick",
    "alignment",
    "arrow-keys-navigate-into-children",
    "combobox-list-mousetracking",
    "combobox-popup",
    "dither-disable-text",
    "etch-disabled-text",
    "mdi-fill-space-on-maximize",
    "menu-scrollable",
    "menubar-altkey-navigation",
    "menubar-separator",
    "mouse-tracking",
    "scrollbar-contextmenu",
    "scrollbar-leftclick-absolute-position",
    "scrollbar-middleclick-absolute-position",
    "scrollbar-roll-between-buttons",
    "scrollbar-scroll-when-pointer-leaves-control",
    "scrollview-frame-around-contents",
    "spinbox-click-autorepeat-rate",
    "spincontrol-disable-on-bounds",
    "tabbar-elide-mode",
    "tabbar-prefer-no-arrows",
    "titlebar-no-border",
    "toolbutton-popup-delay",
    "backward-icon",
    "cd-icon",
    "computer-icon",
    "desktop-icon",
    "dialog-apply-icon",
    "dialog-cancel-icon",
    "dialog-close-icon",
    "dialog-discard-icon",
    "dialog-help-icon",
    "dialog-no-icon",
    "dialog-ok-icon",
    "dialog-open-icon",
    "dialog-reset-icon",
    "dialog-save-icon",
    "dialog-yes-icon",
    "directory-closed-icon",
    "directory-icon",
    "directory-link-icon",
    "directory-open-icon",
    "dockwidget-close-icon",
    "downarrow-icon",
    "dvd-icon",
    "file-icon",
    "file-link-icon",
    "filedialog-contentsview-icon",
    "filedialog-detailedview-icon",
    "filedialog-end-icon",
    "filedialog-infoview-icon",
    "filedialog-listview-icon",
    "filedialog-new-directory-icon",
    "filedialog-parent-directory-icon",
    "filedialog-start-icon",
    "floppy-icon",
    "forward-icon",
    "harddisk-icon",
    "home-icon",
    "leftarrow-icon",
    "messagebox-critical-icon",
    "messagebox-information-icon",
    "messagebox-question-icon",
    "messagebox-warning-icon",
    "network-icon",
    "rightarrow-icon",
    "titlebar-contexthelp-icon",
    "titlebar-maximize-icon",
    "titlebar-menu-icon",
    "titlebar-minimize-icon",
    "titlebar-normal-icon",
    "titlebar-shade-icon",
    "titlebar-unshade-icon",
    "trash-icon",
    "uparrow-icon",
};

// The reference's names come first. A search that keeps the first of several equal matches, as
// nearest() does, therefore prefers them to the further names.
QStringList allProperties()
{
    return listOf(referenceProperties) + listOf(furtherProperties);
}

// Shared by the border, margin and padding expansions. The spelling goes straight into the
// property names built from it, and the order is the order of the names returned.
const char *const sides[] = {"top", "right", "bottom", "left"};
const char *const corners[] = {"top-left", "top-right", "bottom-right", "bottom-left"};
const char *const edgeParts[] = {"color", "style", "width"};

// An empty side or part means no restriction. With both empty the result is 4 sides times 3 parts,
// 12 names from border-top-color to border-left-width; side "top" alone gives 3, part "color"
// alone gives 4. A side or part not in the tables gives an empty list. The comparison is
// case-sensitive, so callers pass lower case.
QStringList borderLonghands(const QString &side, const QString &part)
{
    QStringList result;
    for (const char *s : sides) {
        if (!side.isEmpty() && side != QLatin1String(s))
            continue;
        for (const char *p : edgeParts) {
            if (!part.isEmpty() && part != QLatin1String(p))
                continue;
            result.append(QStringLiteral("border-%1-%2").arg(QLatin1String(s), QLatin1String(p)));
        }
    }
    return result;
}

// Groups of states no widget has two of at once. In the first groups every
// widget has one of the states, so negating all of them matches nothing.
const int completeGroups = 2;

// The order matters: statesCompatible() takes the first completeGroups entries as the ones where
// some state must hold. A new group goes after those, unless every widget has one of its states,
// in which case it joins them and the constant grows with it. States are in lower case because the
// lookup is done with lowered names.
const QVector<QStringList> &exclusiveGroups()
{
    static const QVector<QStringList> groups = {
        QStringList() << QStringLiteral("enabled") << QStringLiteral("disabled"),
        QStringList() << QStringLiteral("horizontal") << QStringLiteral("vertical"),
        QStringList() << QStringLiteral("checked") << QStringLiteral("unchecked") << QStringLiteral("indeterminate"),
        QStringList() << QStringLiteral("on") << QStringLiteral("off"),
        QStringList() << QStringLiteral("first") << QStringLiteral("middle") << QStringLiteral("last")
                      << QStringLiteral("only-one"),
        QStringList() << QStringLiteral("open") << QStringLiteral("closed"),
        QStringList() << QStringLiteral("top") << QStringLiteral("bottom") << QStringLiteral("left")
                      << QStringLiteral("right"),
        QStringList() << QStringLiteral("exclusive") << QStringLiteral("non-exclusive"),
        QStringList() << QStringLiteral("minimized") << QStringLiteral("maximized"),
    };
    return groups;
}

// Levenshtein distance ignoring case, computed with two rows instead of a full table. Once row i
// is done, entry j is the cost of turning the first i letters of a into the first j letters of b.
// Swapped neighbours count as two edits, so "tpo" to "top" gives 2.
int editDistance(const QString &a, const QString &b)
{
    QVector<int> previous(b.size() + 1), current(b.size() + 1);
    // Row 0: turning an empty string into j letters takes j insertions. If a is empty the loop
    // below does not run and this row already holds the answer, b.size().
    for (int j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int cost = a.at(i - 1).toLower() == b.at(j - 1).toLower() ? 0 : 1;
            // The cheapest of dropping a letter of a, inserting a letter of b, and replacing one
            // by the other, which is free when they match.
            current[j] = std::min(std::min(previous[j] + 1, current[j - 1] + 1), previous[j - 1] + cost);
        }
        // The finished row becomes previous, which is why the result is read from there and not
        // from current. The old row is overwritten in the next round.
        std::swap(previous, current);
    }
    return previous[b.size()];
}

} // namespace

const QStringList &pseudoStates()
{
    return SheetKit::pseudoStates();
}

const QStringList &subControls()
{
    return SheetKit::subControls();
}

const QStringList &properties()
{
    // Built on the first call and kept, so the reference handed out stays valid for later callers.
    static const QStringList list = allProperties();
    return list;
}

bool isPseudoState(const QString &name)
{
    return SheetKit::isPseudoState(name);
}

bool isSubControl(const QString &name)
{
    return SheetKit::isSubControl(name);
}

bool isProperty(const QString &name)
{
    // Style sheet property names are not case-sensitive, so "Color" is found as well as "color".
    return properties().contains(name, Qt::CaseInsensitive);
}

// The result is in lower case and never empty: a name that is no shorthand here, known or not,
// comes back as its own single entry. overlaps() relies on both.
QStringList longhands(const QString &property)
{
    const QString p = property.toLower();
    if (p == QLatin1String("border"))
        return borderLonghands(QString(), QString());
    // "border-" has 7 characters, so mid(7) leaves the part: "border-color" becomes "color" and
    // yields the colour of each of the four sides.
    if (p == QLatin1String("border-color") || p == QLatin1String("border-style") || p == QLatin1String("border-width"))
        return borderLonghands(QString(), p.mid(7));
    // Only a bare side matches here. "border-top" expands to its colour, style and width, while
    // "border-top-color" falls through to the end and stands for itself.
    for (const char *s : sides) {
        const QString side = QLatin1String(s);
        if (p == QLatin1String("border-") + side)
            return borderLonghands(side, QString());
    }
    if (p == QLatin1String("border-radius")) {
        QStringList result;
        for (const char *c : corners)
            result.append(QStringLiteral("border-%1-radius").arg(QLatin1String(c)));
        return result;
    }
    if (p == QLatin1String("margin") || p == QLatin1String("padding")) {
        QStringList result;
        for (const char *s : sides)
            result.append(p + QLatin1Char('-') + QLatin1String(s));
        return result;
    }
    if (p == QLatin1String("background")) {
        return QStringList() << QStringLiteral("background-color") << QStringLiteral("background-image")
                             << QStringLiteral("background-repeat") << QStringLiteral("background-position")
                             << QStringLiteral("background-attachment");
    }
    if (p == QLatin1String("font")) {
        return QStringList() << QStringLiteral("font-family") << QStringLiteral("font-size")
                             << QStringLiteral("font-style") << QStringLiteral("font-weight");
    }
    return QStringList(p);
}

// Two properties overlap if their expansions share a name. "border-top" and "border-color" do,
// through border-top-color; "border" and "border-radius" do not, since the expansion of border
// holds no corner names.
bool overlaps(const QString &first, const QString &second)
{
    // A shortcut for equal names; the expansions would give the same answer.
    if (first.compare(second, Qt::CaseInsensitive) == 0)
        return true;
    const QStringList a = longhands(first);
    const QStringList b = longhands(second);
    for (const QString &name : a) {
        if (b.contains(name))
            return true;
    }
    return false;
}

// Tells whether one widget could be in the given states together, where a leading "!" negates a
// state. An empty list is compatible, and a state in no group can conflict only with its own
// negation.
bool statesCompatible(const QStringList &states)
{
    // Sets make repeated states count once, so "checked" written twice is not mistaken for two
    // states of one group.
    QSet<QString> positive, negative;
    for (const QString &written : states) {
        const QString state = written.toLower();
        if (state.startsWith(QLatin1Char('!')))
            negative.insert(state.mid(1));
        else
            positive.insert(state);
    }
    for (const QString &state : positive) {
        if (negative.contains(state))
            return false;
    }
    const QVector<QStringList> &groups = exclusiveGroups();
    for (int g = 0; g < groups.size(); ++g) {
        int held = 0, denied = 0;
        for (const QString &state : groups.at(g)) {
            held += positive.contains(state) ? 1 : 0;
            denied += negative.contains(state) ? 1 : 0;
        }
        // "top" with "bottom" makes held 2 and fails. "!enabled" with "!disabled" makes denied 2,
        // the size of a complete group, and fails too. "!checked", "!unchecked" and
        // "!indeterminate" together pass, because that group is not among the complete ones.
        if (held > 1 || (g < completeGroups && denied == groups.at(g).size()))
            return false;
    }
    return true;
}

// Returns the known word with the fewest edits, or a null string if none is close enough, so
// callers must allow for an empty result. On a tie the earlier entry of the list wins. A word that
// is itself in the list has distance 0 and is returned.
QString nearest(const QString &word, const QStringList &known)
{
    QString best;
    // One more than the largest distance accepted: with the strict comparison below, up to two
    // edits pass. "colr" finds "color" at distance 1, but for short words two edits reach far, as
    // from "bot" to "top".
    int bestDistance = 3;
    for (const QString &candidate : known) {
        const int distance = editDistance(word, candidate);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

} // namespace Vocabulary
} // namespace SkinCheck
