// The fixed places of the palette, practice and import controls, as data.
#include "workarea/control_positions.h"

#include "model/number_text.h"
#include "core/run_time_error.h"

namespace pf {

using enum LayoutControl;

namespace {

// Joins the hand-placed controls with the three computed grids in one list. An entry with three
// numbers leaves width and height at -1, so the control keeps its own size. RinkLogoBut is listed
// under index 0, not -1, and has to be looked up that way.
std::vector<ControlPlace> BuildPlaces() {
    std::vector<ControlPlace> p = {
        // Practice controls.
        {PractLoad, -1, 570, 5}, {PractHeaderBut, -1, 570, 40}, {PractSaveDrill, -1, 570, 75},
        {PractLoadTempl, -1, 677, 5}, {PractInsert, -1, 677, 40}, {PractRemove, -1, 677, 75},
        {PrevPageBut, -1, 410, 10}, {NextPageBut, -1, 410, 30},
        {PrevSectBut, -1, 415, 55}, {NextSectBut, -1, 415, 85},
        {PrevPageLabel, -1, 445, 12}, {NextPageLabel, -1, 445, 32},
        {PrevSectLabel, -1, 445, 64}, {NextSectLabel, -1, 445, 91},
        {HeadSectOn, -1, 600, 110},
        {PageLabel, -1, 290, 0}, {SectionLabel, -1, 290, 20},
        {Section, 1, 310, 45}, {Section, 2, 310, 70}, {Section, 3, 310, 95},
        {PractTitleLabel, -1, 35, 30, 200}, {PractTitle, -1, 35, 45, 200},
        {ImpPractStop, -1, 625, 105}, {ImpSavePractBut, -1, 625, 70},
        // Mode area, editing commands, text entry and modify box.
        {ModeLabel, -1, 35, 2, 200}, {MessageBox, -1, 10, 25, 250, 90},
        {DispOptions, -1, 102, 116}, {RinkLogoBut, 0, 275, 22},
        {FreeHandBut, -1, 322, 22}, {LineModeBut, -1, 322, 48},
        {ModSelection, -1, 285, 74}, {EraseText, -1, 275, 102}, {EraseRinkBut, -1, 312, 102},
        {LineModeBox, -1, 503, 1}, {EnterTextLabel, -1, 480, 0}, {Text1, -1, 585, 0, 200, 24},
        {OrientationSelect, -1, 598, 20}, {ModifyBox, -1, 345, 0, 445, 135},
        {PlusLarge, -1, 380, 45}, {MoinsLarge, -1, 380, 73},
        {ModLabel, -1, 30, 30},  // twips, inside ModifyBox
        // Line ends.
        {LineEnd, 1, 488, 30}, {LineEnd, 2, 488, 50}, {LineEnd, 3, 512, 50},
        {LineEnd, 4, 488, 110}, {LineEnd, 5, 488, 70}, {LineEnd, 6, 512, 70},
        {LineEnd, 7, 488, 90},
        // Objects.
        {Object, 1, 648, 33}, {Object, 2, 669, 33}, {Object, 3, 599, 58},
        {Object, 4, 599, 75}, {Object, 5, 648, 51}, {Object, 6, 648, 69},
        {Object, 7, 648, 87}, {Object, 8, 622, 42}, {Object, 9, 622, 58},
        {Object, 10, 622, 75}, {Object, 11, 669, 51}, {Object, 12, 669, 69},
        {Object, 13, 669, 87}, {Object, 14, 599, 42}, {Object, 15, 602, 110},
        {Object, 16, 647, 105},
        // Drill-import review (in ButtonBox2).
        {ImpPrev, -1, 425, 73}, {ImpSaveDrill, -1, 525, 73}, {ImpStop, -1, 525, 105},
        {ImpSkip, -1, 645, 73},
    };
    // Adds 22 + 18 + 12 = 52 entries. The loop bounds must stay within the ranges the three
    // functions accept, since an index outside them throws and the list would not be built.
    for (int16_t i = 1; i <= 22; ++i) p.push_back(LineSelectPlace(i));
    for (int16_t i = 0; i <= 17; ++i) p.push_back(LettrePlace(i));
    for (int16_t i = 1; i <= 12; ++i) p.push_back(ColorPickPlace(i));
    return p;
}

}  // namespace

// Indexes 1 to 21 fill three columns and seven rows, left to right and then down: 8 gives column
// (8 - 1) % 3 = 1 and row (8 - 1) / 3 = 2, so left 407, top 52. Index 22 stands apart from the
// grid and is returned first; its row would be 7, past the end of kTops.
ControlPlace LineSelectPlace(int16_t i) {
    if (i == 22) return {LineSelect, 22, 602, 93};
    static constexpr int kLefts[3] = {369, 407, 445};
    static constexpr int kTops[7] = {22, 37, 52, 67, 82, 98, 113};
    if (i < 1 || i > 22) throw RunTimeError::SubscriptOutOfRange();
    return {LineSelect, i, kLefts[(i - 1) % 3], kTops[(i - 1) / 3]};
}

// The grid runs down its columns, not across: 1 to 6 at left 716, then 0 and 7 to 11 at 739, then
// 12 to 17 at 762. Index 14 gets kTops[2], so top 64.
ControlPlace LettrePlace(int16_t i) {
    static constexpr int kTops[6] = {32, 48, 64, 80, 96, 112};
    if (i < 0 || i > 17) throw RunTimeError::SubscriptOutOfRange();
    if (i >= 1 && i <= 6) return {Lettre, i, 716, kTops[i - 1]};
    if (i == 0) return {Lettre, 0, 739, kTops[0]};
    // Index 0 holds the top of this column, so 7 starts one row lower, at kTops[1] = 48.
    if (i <= 11) return {Lettre, i, 739, kTops[i - 6]};
    return {Lettre, i, 762, kTops[i - 12]};
}

// Two columns with odd indexes on the left, 15 pixels between rows. Indexes 5 and 6 share row 2,
// at top 39 + 30 = 69, with lefts 550 and 565.
ControlPlace ColorPickPlace(int16_t i) {
    if (i < 1 || i > 12) throw RunTimeError::SubscriptOutOfRange();
    return {ColorPick, i, i % 2 == 1 ? 550 : 565, 39 + 15 * ((i - 1) / 2)};
}

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<ControlPlace>& FixedControlPlaces() {
    static const std::vector<ControlPlace> places = BuildPlaces();
    return places;
}

const std::vector<LinePlace>& FixedLinePlaces() {
    static const std::vector<LinePlace> lines = {
        {LineLines, 0, 469, 107, 474, 107}, {LineLines, 1, 470, 31, 474, 31},
        {LineLines, 2, 473, 107, 473, 31},  {LineLines, 3, 473, 78, 495, 78},
        {LineLines, 4, 482, 40, 495, 40},   {LineLines, 5, 482, 40, 482, 120},
        {LineLines, 6, 482, 120, 496, 120},
        {ObjLine, 0, 687, 42, 697, 42},     {ObjLine, 1, 697, 42, 697, 96},
        {ObjLine, 2, 686, 96, 698, 96},     {ObjLine, 3, 697, 75, 709, 75},
        {ObjLine, 4, 719, 40, 709, 40},     {ObjLine, 5, 719, 119, 708, 119},
        {ObjLine, 6, 709, 119, 709, 40},
        {Line3, -1, 270, 0, 270, 250},
    };
    return lines;
}

// Both control and index must match. Asking for Object without an index therefore throws, as do
// the toggles and the text-format controls, which are not in the list.
ControlPlace FixedPlace(LayoutControl control, int16_t index) {
    for (const ControlPlace& p : FixedControlPlaces())
        if (p.control == control && p.index == index) return p;
    throw RunTimeError::SubscriptOutOfRange();
}

// The partners' places are looked up rather than repeated, so a change to the palette carries over
// to the toggles. LineSelect 7 and 10 are the first buttons of their rows, at (369, 52) and (369,
// 67).
const std::vector<TogglePartner>& TogglePartners() {
    static const std::vector<TogglePartner> toggles = {
        {BackSkateToggle, LineSelectPlace(7)},
        {WithPuckToggle, LineSelectPlace(10)},
        {ConeTireToggle, FixedPlace(Object, 4)},
    };
    return toggles;
}

const std::vector<LayoutControl>& ButtonBoxColoured() {
    static const std::vector<LayoutControl> controls = {
        TextConfigFrame, Bold, Italic, Underline, TextFontLabel, TextSizeLabel, TextColorLabel,
        EnterTextLabel, HeadSectOn, PractTitleLabel,
    };
    return controls;
}

// A toggle 12 wide beside a partner at 369 goes to 356: it covers 356 to 367 and leaves pixel 368
// free.
int ToggleLeft(int partnerLeft, int toggleWidth) { return partnerLeft - toggleWidth - 1; }

// Any non-zero preference selects the second set of pictures. The three tool tips differ in their
// closing number, 1 to 3, and any language other than 1 gets the English text.
ToolVariant BackSkateVariant(int16_t skateReculWpuck, int16_t language) {
    const bool french = language == 1;
    ToolVariant v;
    const bool second = skateReculWpuck != 0;
    v.pictures = second ? std::array<int16_t, 3>{19, 20, 21} : std::array<int16_t, 3>{16, 17, 18};
    for (int k = 0; k < 3; ++k) {
        const QString style = QString::number(k + 1);
        if (second)
            v.toolTips[k] = (french ? QString::fromUtf8("Patin arrière avec rondelle - ")
                                    : QString("Skate backwards with puck - ")) + style;
        else
            v.toolTips[k] = (french ? QString::fromUtf8("Patin arrière - ") : QString("Skate backwards - ")) + style;
    }
    return v;
}

// Sets pictures alone; the tool tips stay empty, which tells the caller to keep the present ones.
ToolVariant WithPuckVariant(int16_t withPuckLine) {
    ToolVariant v;
    v.pictures = withPuckLine != 0 ? std::array<int16_t, 3>{27, 28, 29} : std::array<int16_t, 3>{24, 25, 26};
    return v;
}

// One button is concerned, so entries 1 and 2 keep their unused values.
ToolVariant ConeTireVariant(int16_t coneTireSelect, int16_t language) {
    const bool french = language == 1;
    ToolVariant v;
    if (coneTireSelect != 0) {
        v.pictures[0] = 37;
        v.toolTips[0] = french ? "Pneu" : "Tire object";
    } else {
        v.pictures[0] = 36;
        v.toolTips[0] = french ? QString::fromUtf8("Cône") : QString("Cone object");
    }
    return v;
}

// Each left is built on the one before, so a wider control pushes all that follow it. The button's
// place is in pixels, the other widths in twips. With a button at 500, 23 wide, and 15 twips per
// pixel, x is 553 and the chain starts at 8295; a name 2000 wide then puts enBanque at 10345 and
// workAreaButBox at 10975.
ToolbarChain ToolbarChainLefts(double button28Left, double button28Width, int16_t twipsPerPixelX,
                               int16_t databaseNameWidth, int16_t workAreaButBoxWidth,
                               int16_t drillSequenceBoxWidth) {
    const int16_t x = ToInt16(button28Left + button28Width + 30);
    ToolbarChain chain;
    // The 16-bit limit is reached here first on wide toolbars: at 15 twips per pixel, x = 2184
    // gives 32760, while 2185 gives 32775 and overflows.
    chain.databaseName = ToInt16(static_cast<double>(twipsPerPixelX) * x);
    chain.enBanque = ToInt16(chain.databaseName + databaseNameWidth + 50);
    chain.workAreaButBox = ToInt16(chain.enBanque + kEnBanqueWidth + 120);
    chain.drillSequenceBox = ToInt16(chain.workAreaButBox + workAreaButBoxWidth + 10);
    chain.seqOptions = ToInt16(chain.drillSequenceBox + drillSequenceBoxWidth + 10);
    return chain;
}

// For example, 75 pixels at 15 twips per pixel give 1125.
int16_t PixelsToTwips(int16_t pixels, int16_t twipsPerPixelX) {
    return ToInt16(static_cast<double>(pixels) * twipsPerPixelX);
}

std::array<int16_t, 6> WorkImgLefts() {
    std::array<int16_t, 6> lefts{};
    lefts[1] = 1;
    // Steps of 14 from 1 give 1, 15, 29, 43 and 57. Each pass writes element i + 1, so the loop
    // has to stop at 4; a fifth pass would write past the end of the array.
    for (int i = 1; i <= 4; ++i) lefts[i + 1] = static_cast<int16_t>(lefts[i] + 12 + 2);
    return lefts;
}

QString WorkAreaCaption(int16_t language) {
    if (language == 1) return "Aire de travail";
    if (language == 2) return "Work areas";
    return QString();
}

}  // namespace pf
