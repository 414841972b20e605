// The colours the generator draws with more than once, named by role. Each
// is the exact text the SVG writer puts into a file (letter case included)
// and that rgb() reads; renaming one changes no byte of output, changing
// its value changes every picture that uses it.
#ifndef ARTWORK_PALETTE_H
#define ARTWORK_PALETTE_H

namespace palette {

// Glyphs and frames: the grey of line glyphs; the light grey of frames and
// of disabled glyphs (the layout editor writes it in lower case).
constexpr char glyph[] = "#666667";
constexpr char lightGrey[] = "#CCCCCC";
constexpr char lightGreyLowerCase[] = "#cccccc";

// Plain white and black.
constexpr char white[] = "#FFFFFF";
constexpr char black[] = "#000000";

// The accent red of checked marks, radio dots and focused frames, and its
// states.
constexpr char accent[] = "#F5252C";
constexpr char accentHover[] = "#F6464C";
constexpr char accentPressed[] = "#D13237";
constexpr char accentGlow[] = "#CB2B2B";
constexpr char accentBevel[] = "#F1D9D9";
constexpr char accentEdgeLight[] = "#DE3F3F";
constexpr char accentEdgeDark[] = "#B91111";

// The red focused field (combo box, line edit, spin box): border, rims, glow
// and pressed look.
constexpr char redFieldBorderTop[] = "#DB3C3C";
constexpr char redFieldRimOuter[] = "#EFD9D9";
constexpr char redFieldRimInner[] = "#F7EFEF";
constexpr char redFieldGlow[] = "#DA6057";
constexpr char redFieldPressedBorderTop[] = "#BC1414";
constexpr char redFieldPressedRimTop[] = "#D9A0A0";
constexpr char redFieldPressedRim[] = "#DDA9A9";
constexpr char redSpinFaceTop[] = "#FCF7F7";
constexpr char redSpinFaceBottom[] = "#EDD0D0";

// The dark red of selected buttons, tabs and tree rows, and the pale face
// beside it.
constexpr char selectedRedTop[] = "#8F3939";
constexpr char selectedRedBottom[] = "#7C2525";
constexpr char paleFace[] = "#F0EFEF";
constexpr char paleTabEdge[] = "#BCBABA";
constexpr char timePillRed[] = "#761B1B";

// Status and file-type colours.
constexpr char success[] = "#34D14E";
constexpr char warning[] = "#FFCC00";
constexpr char documentBlue[] = "#3984D1";
constexpr char presentationOrange[] = "#E88C00";
constexpr char eventOrange[] = "#C5712D";
constexpr char clockHand[] = "#FF0505";

// Raised faces, frames and glyph greys of single controls.
constexpr char headerArrowGrey[] = "#807F83";
constexpr char buttonFaceMiddle[] = "#EDEDEE";
constexpr char calendarFrameTop[] = "#908F8F";
constexpr char raisedFaceTop[] = "#F9F6F6";
constexpr char raisedFaceBottom[] = "#C8C6C6";
constexpr char headerGroundMiddle[] = "#DDDDDE";
constexpr char scheduleTitleMiddle[] = "#D0D1D2";
constexpr char darkPanelMiddle[] = "#343C45";
constexpr char filterFrame[] = "#A8A6A6";
constexpr char filterFrameDark[] = "#706F6F";
constexpr char volumeThumbDark[] = "#646262";
constexpr char volumeThumbLight[] = "#959494";
constexpr char switchTrackEdge[] = "#CACAD2";
constexpr char iconPageEdge[] = "#B5B4B4";
constexpr char iconBlueEdge[] = "#91B6DA";
constexpr char iconBlueFill[] = "#C9E2F0";
constexpr char cameraBody[] = "#5B5A5A";

// Neutral greys of faces, rims, shadows and ramps, named by their level
// (greyF6 is #F6F6F6): the same level serves unrelated parts.
constexpr char greyFD[] = "#FDFDFD";
constexpr char greyFC[] = "#FCFCFC";
constexpr char greyFB[] = "#FBFBFB";
constexpr char greyFA[] = "#FAFAFA";
constexpr char greyF6[] = "#F6F6F6";
constexpr char greyF5[] = "#F5F5F5";
constexpr char greyF4[] = "#F4F4F4";
constexpr char greyF3[] = "#F3F3F3";
constexpr char greyF2[] = "#F2F2F2";
constexpr char greyF0[] = "#F0F0F0";
constexpr char greyEF[] = "#EFEFEF";
constexpr char greyED[] = "#EDEDED";
constexpr char greyEC[] = "#ECECEC";
constexpr char greyE7[] = "#E7E7E7";
constexpr char greyE6[] = "#E6E6E6";
constexpr char greyE5[] = "#E5E5E5";
constexpr char greyE4[] = "#E4E4E4";
constexpr char greyE2[] = "#E2E2E2";
constexpr char greyE0[] = "#E0E0E0";
constexpr char greyDF[] = "#DFDFDF";
constexpr char greyDE[] = "#DEDEDE";
constexpr char greyDC[] = "#DCDCDC";
constexpr char greyDB[] = "#DBDBDB";
constexpr char greyDA[] = "#DADADA";
constexpr char greyD9[] = "#D9D9D9";
constexpr char greyD8[] = "#D8D8D8";
constexpr char greyD3[] = "#D3D3D3";
constexpr char greyD1[] = "#D1D1D1";
constexpr char greyD0[] = "#D0D0D0";
constexpr char greyCE[] = "#CECECE";
constexpr char greyCA[] = "#CACACA";
constexpr char greyC9[] = "#C9C9C9";
constexpr char greyC8[] = "#C8C8C8";
constexpr char greyC6[] = "#C6C6C6";
constexpr char greyC4[] = "#C4C4C4";
constexpr char greyC3[] = "#C3C3C3";
constexpr char greyBF[] = "#BFBFBF";
constexpr char greyBE[] = "#BEBEBE";
constexpr char greyBC[] = "#BCBCBC";
constexpr char greyBA[] = "#BABABA";
constexpr char greyB9[] = "#B9B9B9";
constexpr char greyB8[] = "#B8B8B8";
constexpr char greyB7[] = "#B7B7B7";
constexpr char greyB6[] = "#B6B6B6";
constexpr char greyB4[] = "#B4B4B4";
constexpr char greyB3[] = "#B3B3B3";
constexpr char greyB0[] = "#B0B0B0";
constexpr char greyAA[] = "#AAAAAA";
constexpr char greyA6[] = "#A6A6A6";
constexpr char greyA5[] = "#A5A5A5";
constexpr char greyA3[] = "#A3A3A3";
constexpr char greyA1[] = "#A1A1A1";
constexpr char grey9D[] = "#9D9D9D";
constexpr char grey9C[] = "#9C9C9C";
constexpr char grey9A[] = "#9A9A9A";
constexpr char grey99[] = "#999999";
constexpr char grey96[] = "#969696";
constexpr char grey95[] = "#959595";
constexpr char grey8F[] = "#8F8F8F";
constexpr char grey8C[] = "#8C8C8C";
constexpr char grey83[] = "#838383";
constexpr char grey7F[] = "#7F7F7F";
constexpr char grey7D[] = "#7D7D7D";
constexpr char grey7A[] = "#7A7A7A";
constexpr char grey78[] = "#787878";
constexpr char grey71[] = "#717171";
constexpr char grey6F[] = "#6F6F6F";
constexpr char grey6E[] = "#6E6E6E";
constexpr char grey6C[] = "#6C6C6C";
constexpr char grey66[] = "#666666";
constexpr char grey5E[] = "#5E5E5E";
constexpr char grey5B[] = "#5B5B5B";
constexpr char grey54[] = "#545454";
constexpr char grey52[] = "#525252";
constexpr char grey50[] = "#505050";
constexpr char grey48[] = "#484848";
constexpr char grey3A[] = "#3A3A3A";
constexpr char grey37[] = "#373737";
constexpr char grey36[] = "#363636";
constexpr char grey33[] = "#333333";
constexpr char grey31[] = "#313131";
constexpr char grey2E[] = "#2E2E2E";
constexpr char grey2B[] = "#2B2B2B";
constexpr char grey28[] = "#282828";
constexpr char grey27[] = "#272727";
constexpr char grey26[] = "#262626";
constexpr char grey1E[] = "#1E1E1E";
constexpr char grey1D[] = "#1D1D1D";
constexpr char grey1A[] = "#1A1A1A";
constexpr char grey19[] = "#191919";
constexpr char grey10[] = "#101010";
constexpr char grey0B[] = "#0B0B0B";

} // namespace palette

#endif
