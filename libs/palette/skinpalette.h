// A skin's colours: its palette.json read into base colours and explicit
// role colours, and the roles its consumers (the artwork generator, the
// sheet templates) declare, each with a derivation from the base colours.
//
//   { "base":  { "accent": "#F5252C", ... },
//     "roles": { "checkMark": "#F5252C", ... } }
//
// A role given in "roles" takes that exact text; a role missing there is
// derived from "base" by its declared derivation, an expression such as
// "accent", "mix(surface, text, 0.25)", "alpha(shadow, 0.1)",
// "lighter(surface, 110)", "darker(accent, 120)" or a colour literal.
#ifndef SKINPALETTE_H
#define SKINPALETTE_H

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace skinpalette {

// A problem with a palette or a role, at a place ("skins/x/palette.json", 12).
struct PaletteError
{
    PaletteError() { }
    PaletteError(const QString &file, int line, const QString &message) : file(file), line(line), message(message) { }

    QString file;
    int line = 0; // 0: the place has no line (a whole file, a generator place)
    QString message;
    QString toString() const;
};

// Reads a colour as the sheets write it: "#RRGGBB" (either case),
// "rgba(r, g, b, a)" with a from 0 to 1, "transparent" and "black".
bool parseColour(const QString &text, QColor *colour);
// The text form of a derived colour: "#RRGGBB" when opaque, otherwise
// "rgba(r, g, b, a)" with a as a fraction of at most three decimals.
QString colourText(const QColor &colour);

// A base colour a designer sets, with what it stands for.
struct BaseSpec
{
    const char *name;
    const char *use;
};
// The base colours a palette may give, in the order a designer reads them.
const QVector<BaseSpec> &baseColours();

// A role a consumer draws with: its name, how it is derived from the base
// colours when a palette does not give it, what it is used for, and where
// (the consumer's file or template place, for messages).
struct DeclaredRole
{
    QString name;
    QString derivation;
    QString use;
    QString place;
};
typedef QVector<DeclaredRole> RoleTable;

class SkinPalette
{
public:
    // Reads `path`. On failure *error names the file and line and the
    // palette is left empty.
    static bool load(const QString &path, SkinPalette *palette, PaletteError *error);
    // The same from bytes; `file` is the name used in messages.
    static bool parse(const QByteArray &json, const QString &file, SkinPalette *palette, PaletteError *error);

    QString file() const { return m_file; }
    QStringList baseNames() const;
    QStringList roleNames() const; // the roles the file gives explicitly
    bool hasBase(const QString &name) const { return m_base.contains(name); }
    bool hasRole(const QString &name) const { return m_roles.contains(name); }
    int lineOf(const QString &role) const { return m_roleLines.value(role); }

    // Every role of the file must be declared by one of `tables`; the
    // others are reported at their lines.
    bool checkDeclared(const QList<RoleTable> &tables, QList<PaletteError> *errors) const;

    // A role's text: the file's own, or its derivation from the base
    // colours. On failure *error names the role and the place that uses it.
    bool resolve(const DeclaredRole &entry, QString *text, PaletteError *error) const;

    // Evaluates a derivation expression over this palette's base colours.
    bool evaluate(const QString &expression, QColor *colour, QString *message) const;

private:
    QString m_file;
    QHash<QString, QString> m_base;
    QHash<QString, QString> m_roles;
    QHash<QString, int> m_roleLines;
    QStringList m_baseOrder;
    QStringList m_roleOrder;
};

// Every role of a table resolved against one palette: the text and colour
// of each role by name.
class ResolvedRoles
{
public:
    // Resolves every entry; failures are appended to *errors (all of them,
    // not only the first).
    static bool resolve(const SkinPalette &palette, const RoleTable &table, ResolvedRoles *roles,
                        QList<PaletteError> *errors);

    bool contains(const QString &role) const { return m_text.contains(role); }
    QString text(const QString &role) const { return m_text.value(role); }
    QColor colour(const QString &role) const;

private:
    QHash<QString, QString> m_text;
};

} // namespace skinpalette

#endif
