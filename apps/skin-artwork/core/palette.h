// The roles several pictures share (the glyph grey, the accent and its
// states, ...). Each names a role of the generator's table (core/roles.cpp)
// and reads as the exact text the skin's palette gives it.
#ifndef ARTWORK_PALETTE_H
#define ARTWORK_PALETTE_H

#include "core/roles.h"

namespace palette {

// Glyphs and frames: the grey of line glyphs; the light grey of frames and
// of disabled glyphs (the layout editor writes it in lower case).
constexpr artwork::Role glyph("glyph");
constexpr artwork::Role lightGrey("lightGrey");
constexpr artwork::Role lightGreyLowerCase("lightGreyLowerCase");

// The accent red of checked marks, radio dots and focused frames, and its
// states.
constexpr artwork::Role accent("accent");
constexpr artwork::Role accentHover("accentHover");
constexpr artwork::Role accentPressed("accentPressed");
constexpr artwork::Role accentGlow("accentGlow");
constexpr artwork::Role accentBevel("accentBevel");
constexpr artwork::Role accentEdgeLight("accentEdgeLight");
constexpr artwork::Role accentEdgeDark("accentEdgeDark");

// The red focused field (combo box, line edit, spin box): border, rims, glow
// and pressed look.
constexpr artwork::Role redFieldBorderTop("redFieldBorderTop");
constexpr artwork::Role redFieldRimOuter("redFieldRimOuter");
constexpr artwork::Role redFieldRimInner("redFieldRimInner");
constexpr artwork::Role redFieldGlow("redFieldGlow");
constexpr artwork::Role redFieldPressedBorderTop("redFieldPressedBorderTop");
constexpr artwork::Role redFieldPressedRimTop("redFieldPressedRimTop");
constexpr artwork::Role redFieldPressedRim("redFieldPressedRim");
constexpr artwork::Role redSpinFaceTop("redSpinFaceTop");
constexpr artwork::Role redSpinFaceBottom("redSpinFaceBottom");

// The dark red of selected buttons, tabs and tree rows, and the pale face
// beside it.
constexpr artwork::Role selectedRedTop("selectedRedTop");
constexpr artwork::Role selectedRedBottom("selectedRedBottom");
constexpr artwork::Role paleFace("paleFace");
constexpr artwork::Role paleTabEdge("paleTabEdge");
constexpr artwork::Role timePillRed("timePillRed");

// Status and file-type colours.
constexpr artwork::Role success("success");
constexpr artwork::Role warning("warning");
constexpr artwork::Role documentBlue("documentBlue");
constexpr artwork::Role presentationOrange("presentationOrange");
constexpr artwork::Role eventOrange("eventOrange");
constexpr artwork::Role clockHand("clockHand");

// Raised faces, frames and glyph greys of single controls.
constexpr artwork::Role headerArrowGrey("headerArrowGrey");
constexpr artwork::Role buttonFaceMiddle("buttonFaceMiddle");
constexpr artwork::Role calendarFrameTop("calendarFrameTop");
constexpr artwork::Role raisedFaceTop("raisedFaceTop");
constexpr artwork::Role raisedFaceBottom("raisedFaceBottom");
constexpr artwork::Role headerGroundMiddle("headerGroundMiddle");
constexpr artwork::Role scheduleTitleMiddle("scheduleTitleMiddle");
constexpr artwork::Role darkPanelMiddle("darkPanelMiddle");
constexpr artwork::Role filterFrame("filterFrame");
constexpr artwork::Role filterFrameDark("filterFrameDark");
constexpr artwork::Role volumeThumbDark("volumeThumbDark");
constexpr artwork::Role volumeThumbLight("volumeThumbLight");
constexpr artwork::Role switchTrackEdge("switchTrackEdge");
constexpr artwork::Role iconPageEdge("iconPageEdge");
constexpr artwork::Role iconBlueEdge("iconBlueEdge");
constexpr artwork::Role iconBlueFill("iconBlueFill");
constexpr artwork::Role cameraBody("cameraBody");

} // namespace palette

#endif
