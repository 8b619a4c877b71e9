#pragma once
// Fixed places of the controls of the main window's lower panels, the chain of
// bank and sequence controls on the toolbar, and the toolbar pieces of the main
// window's set-up. The places do not follow the window's size.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pf {

// The main window's controls that the layout places, dresses or measures, by
// their given names; an element of a control array goes with its index. The
// window maps each to its widget, so a control it lacks cannot be named here.
enum class LayoutControl : uint8_t {
    // Practice controls.
    PractLoad, PractHeaderBut, PractSaveDrill, PractLoadTempl, PractInsert, PractRemove,
    PrevPageBut, NextPageBut, PrevSectBut, NextSectBut, PrevPageLabel, NextPageLabel, PrevSectLabel, NextSectLabel,
    HeadSectOn, PageLabel, SectionLabel, Section, PractTitleLabel, PractTitle, ImpPractStop, ImpSavePractBut,
    // Mode area, editing commands, text entry and modify box.
    ModeLabel, MessageBox, DispOptions, Line3, RinkLogoBut, FreeHandBut, LineModeBut, ModSelection, EraseText,
    EraseRinkBut, LineModeBox, EnterTextLabel, Text1, OrientationSelect, ModifyBox, PlusLarge, MoinsLarge, ModLabel,
    // The text-format panel.
    TextConfigFrame, Bold, Italic, Underline, TextFontLabel, TextSizeLabel, TextColorLabel,
    // The drawing palette and its frame lines.
    LineSelect, LineEnd, Object, Lettre, ColorPick, BackSkateToggle, WithPuckToggle, ConeTireToggle, LineLines, ObjLine,
    // The drill-import review (in ButtonBox2).
    ImpSkip, ImpPrev, ImpStop, ImpSaveDrill,
    // The practice sheet's page arrows and the up-down control of the sequence indicator.
    LeftArrow, RightArrow, DrillSequenceUpDown,
};

// The toolbar's children of the bank and sequence chain.
enum class ToolbarChild : uint8_t { DatabaseName, EnBanque, WorkAreaButBox, DrillSequenceBox, SeqOptions };

// A control's place in its container (pixels; ModLabel in twips). Width and
// height are set only when not -1.
struct ControlPlace {
    LayoutControl control;
    int16_t index = -1;  // element of a control array, -1 for a single control
    int left = 0, top = 0;
    int width = -1, height = -1;
};
struct LinePlace {
    LayoutControl control;
    int16_t index = -1;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Every fixed place of PositionButtons but the three toggles (which follow their
// partners) and the frame lines.
const std::vector<ControlPlace>& FixedControlPlaces();
// The frame lines LineLines(0..6), ObjLine(0..6) and the separator Line3.
const std::vector<LinePlace>& FixedLinePlaces();
// Looks a control up in FixedControlPlaces; a control not listed raises error 9.
ControlPlace FixedPlace(LayoutControl control, int16_t index = -1);

// A toggle button and the palette button whose row it heads.
struct TogglePartner {
    LayoutControl toggle;
    ControlPlace partner;
};
// BackSkateToggle with LineSelect(7), WithPuckToggle with LineSelect(10),
// ConeTireToggle with Object(4).
const std::vector<TogglePartner>& TogglePartners();
// The text-format panel, its check boxes and labels and three more controls
// that take the button panel's background colour.
const std::vector<LayoutControl>& ButtonBoxColoured();

// The grids, by index.
ControlPlace LineSelectPlace(int16_t i);  // 1..22
ControlPlace LettrePlace(int16_t i);      // 0..17
ControlPlace ColorPickPlace(int16_t i);   // 1..12

// A toggle sits left of its partner, one pixel apart, at the partner's top.
int ToggleLeft(int partnerLeft, int toggleWidth);

// The variant of a palette tool that a preference selects.
struct ToolVariant {
    std::array<int16_t, 3> pictures{};  // MiscImageList pictures of the three buttons (0 unused)
    std::array<QString, 3> toolTips;    // empty: left as they are
};
ToolVariant BackSkateVariant(int16_t skateReculWpuck, int16_t language);  // LineSelect(7..9)
ToolVariant WithPuckVariant(int16_t withPuckLine);                         // LineSelect(10..12)
ToolVariant ConeTireVariant(int16_t coneTireSelect, int16_t language);     // Object(4): first entry

// Lefts of the toolbar chain, in twips.
struct ToolbarChain {
    int16_t databaseName = 0, enBanque = 0, workAreaButBox = 0, drillSequenceBox = 0, seqOptions = 0;
};
constexpr int16_t kEnBanqueWidth = 510;
constexpr int16_t kEnBanqueHeight = 330;
constexpr int16_t kChainTop = 40;
constexpr int16_t kSeqOptionsTop = 20, kSeqOptionsHeight = 400, kSeqOptionsWidth = 220;
// The chain anchored on the right edge of toolbar button 28 (pixels) plus 30;
// a 16-bit overflow raises error 6 before anything is placed.
ToolbarChain ToolbarChainLefts(double button28Left, double button28Width, int16_t twipsPerPixelX,
                               int16_t databaseNameWidth, int16_t workAreaButBoxWidth,
                               int16_t drillSequenceBoxWidth);

// The main window's set-up of the toolbar boxes.
constexpr int16_t kWorkAreaButBoxPixels = 75;
constexpr int16_t kDrillSequenceBoxPixels = 45;
int16_t PixelsToTwips(int16_t pixels, int16_t twipsPerPixelX);  // 16-bit product
std::array<int16_t, 6> WorkImgLefts();  // WorkImg 1..5 (0 unused); their Top is 11
constexpr int16_t kWorkImgTop = 11;
// "Aire de travail" / "Work areas"; empty for any other language.
QString WorkAreaCaption(int16_t language);

}  // namespace pf
