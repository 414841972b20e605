// The generator's colours by role. Every colour a picture draws with is a
// role of the table in roles.cpp (name, derivation from the palette's base
// colours, use); a skin's palette.json gives it explicitly or the
// derivation makes it. Pictures name roles where they draw:
//
//   fill(image, 0, 0, 9, 9, rgb(role("tab.tab.face")));
//   s.add(svg::path(d).fill(palette::glyph));   // a role several files share
#ifndef ARTWORK_ROLES_H
#define ARTWORK_ROLES_H

#include "skinpalette.h"

#include <QColor>
#include <QString>

namespace artwork {

// Every role the generator draws with, in table order.
const skinpalette::RoleTable &artworkRoles();

// Resolves every role of the table against `palette`; until this has
// succeeded no picture can be drawn. Unknown roles of the palette are not
// checked here (other consumers declare roles of their own).
bool usePalette(const skinpalette::SkinPalette &palette, QList<skinpalette::PaletteError> *errors);

// The exact text of a role in the palette in use ("#666667", "#cccccc",
// "rgba(0, 0, 0, 0.102)"); the pointer stays valid until the next
// usePalette(). A name outside the table is a programming error and stops
// the program with its name.
const char *role(const char *name);
QColor roleColour(const char *name);

// A role named once and used in several places (core/palette.h).
class Role
{
public:
    constexpr explicit Role(const char *name) : m_name(name) { }
    const char *name() const { return m_name; }
    operator const char *() const { return role(m_name); }
    operator QString() const { return QString::fromLatin1(role(m_name)); }

private:
    const char *m_name;
};

// The direction of a bevel: a raised face is lit from above (lighter at the
// top), a pressed one from below. The rule orders a face's two ends by
// lightness whatever the palette made of them, so a raised face stays raised
// in a dark skin.
enum class Relief { Raised, Pressed };
// `a` and `b` in the order the rule wants them (top first).
QPair<QColor, QColor> bevelEnds(Relief relief, const QColor &a, const QColor &b);
// True when the rule turns a face drawn from `top` to `bottom` upside down;
// a face of several bands mirrors its rows as a whole then.
bool bevelReversed(Relief relief, const QColor &top, const QColor &bottom);

} // namespace artwork

#endif
