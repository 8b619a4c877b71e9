/*
 * Moves the sheet through the sections of a practice, three to a page, and works out the small
 * page map beside it. A paging command goes through Navigation, checks its limit, may warn about
 * empty sections, stores the section shown, selects the new one and redraws. Storing has to come
 * before selecting, because it works on gCurrentSection. The map and arrow functions calculate
 * from the section codes and template sizes, and ShowPageSectArrow hands their results to the
 * view.
 */
#include "practice/practice_navigation.h"

#include "core/views.h"
#include "sheet/sheet_view.h"
#include "practice/practice_view.h"
#include "workarea/work_area_redisplay.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "drills/drill_save.h"
#include "drills/sheet_display.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "model/template_size.h"
#include "model/preference_store.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "practice/empty_section.h"
#include "practice/practice_header_box.h"
#include "practice/practice_sections.h"
#include "practice/skip_pract_sect.h"
#include "sheet/description.h"
#include "sheet/text_target.h"
#include "tutorial/tutorial_player.h"
#include "model/slot_shown.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// Pictures of MiscImageList that the page map shows.
enum MapPicture : int16_t {
    // The values are positions in gMiscImageList and must agree with its order. 0 is left out
    // because it stands for no picture.
    kHeaderThird = 6, kFilledThird = 7, kEmptyThird = 8, kFilledHalf = 9, kEmptyHalf = 10,
    kFilledTwoThirds = 11, kFilledPage = 12, kHeaderPage = 22,
};

bool Free(int16_t s) { return PractSectEmpty(s); }

// The page map sizes a section by the height of its sheet template, also for
// a practice whose sections carry no size of their own (the older layout).
int16_t MapSize(int16_t s) {
    if (s < 1 || s > kMaxSections) return 0;
    // The height comes from text, so it is clamped to the int16_t range before the conversion.
    const double height = std::clamp(ReadNumber(gRinkInfo[s][kInfoTemplateHeight]), -32768.0, 32767.0);
    return GetTemplSize(ToInt16(height));
}

// Answers true to go on. The choice to go on always is kept both in the global, which
// WarnAboutEmpty reads, and in the preferences.
bool AskEmptySectionWarning(int16_t warning) {
    const EmptySectionChoice choice = ShowSkipPractSect(warning);
    QCoreApplication::processEvents();
    if (choice == EmptySectionChoice::Stay) return false;
    if (choice == EmptySectionChoice::GoOnAlways) {
        gPractgSkipSect = 1;
        SaveOnePref("PractgSkipSect", 1);
    }
    return true;
}

bool WarnAboutEmpty() { return gPractgSkipSect != 1 && !gPractImportReview; }

void StoreShownSection() {
    // A local copy is passed, so the call cannot change gCurrentSection through its argument.
    int16_t section = gCurrentSection;
    StoreDisplayedArray(section);
}

bool Skipped(int16_t code) { return code == kSectCovered || code == kSectFiller; }

// The section Next section shows: the next one, over covered sections and
// fillers (at most two); 0 when only such sections follow up to section 30.
int16_t NextShownSection(int16_t section) {
    // From section 4 with 5 and 6 covered, s goes 5, 6, 7 and the answer is 7. From 28 with 29 and
    // 30 covered, s stops at 30 and the answer is 0.
    int16_t s = int16_t(section + 1);
    for (int i = 0; i < 2 && s < kMaxSections && Skipped(SectCode(s)); ++i) ++s;
    return s <= kMaxSections && !Skipped(SectCode(s)) ? s : int16_t(0);
}

// Back over covered sections and fillers: at most twice, never below section 1.
void StepBackOverCovered() {
    // Two steps are enough to get from the third section of a page to its first, the furthest a
    // covered section can lie from the start of a full-page item.
    for (int i = 0; i < 2 && gCurrentSection > 1 && Skipped(SectCode(gCurrentSection)); ++i)
        SelectSection(int16_t(gCurrentSection - 1));
}

// Expects gCurrentSection to be final, after any step back over covered sections.
void ShowReachedSection() {
    ShowSection(gCurrentSection);
    ShowTempSectionMess(gCurrentSection, 200);
    MarkDescriptionUnchanged();
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
}

void Limit(const QString& english, const QString& french) {
    if (gLanguage == 1) MsgBox(french, vbExclamation, "Message");
    else MsgBox(english, vbExclamation, "Notice");
}

// Every paging command runs trapped: an error is reported and the command ends.
void Navigation(int16_t tutCode, const std::function<void()>& move) {
    // A refusal by CheckTutOK ends the command before anything changes. CheckTextBoxExit runs
    // before move, and so before the section is stored.
    GuardedStep([&] {
        if (!CheckTutOK(tutCode, 0)) return;
        CheckTextBoxExit();
        move();
    });
}

// The picture of the page map's list, or none to keep the one shown.
QImage PageMapPicture(int16_t picture) {
    if (picture > 0 && picture < kMiscPictures) return gMiscImageList[size_t(picture)];
    return QImage();
}

}  // namespace

void NextPageBut_Click() {
    ProcTrace trace("NextPageBut_Click");
    Navigation(65, [] {
        // Sections 28 to 30 form the last page. From 27 the move still lands on 30.
        if (gCurrentSection >= 28) {
            Limit("Maximum number of pages for a practice.", "Nombre maximal de pages pour une séance d'entraînement.");
            return;
        }
        if (WarnAboutEmpty()) {
            bool empty = false;
            // Looks at the shown section and the two after it, leaving section 1 out. The limit
            // above keeps k at 29 or less.
            for (int16_t k = gCurrentSection; k <= gCurrentSection + 2; ++k)
                if (k != 1 && SectCode(k) == kSectEmpty) empty = true;
            if (empty && !AskEmptySectionWarning(SectCode(gCurrentSection) == kSectEmpty ? 3 : 2)) return;
        }
        StoreShownSection();
        // Keeps the position on the page: 5 leads to 8, and if 8 is covered by an item starting at
        // 7, the step back ends on 7.
        SelectSection(int16_t(gCurrentSection + 3));
        StepBackOverCovered();
        ShowReachedSection();
    });
}

void NextPageLabel_Click() { NextPageBut_Click(); }

void NextSectBut_Click() {
    ProcTrace trace("NextSectBut_Click");
    Navigation(66, [] {
        // The last sections may be the lower part of the sequence shown.
        const int16_t next = gCurrentSection >= kMaxSections ? int16_t(0) : NextShownSection(gCurrentSection);
        // Tested before the warning, so nobody is asked about a move that cannot be made.
        if (next == 0) {
            Limit("Maximum number of sections for a practice.",
                  "Nombre maximal de sections pour une séance d'entraînement.");
            return;
        }
        if (WarnAboutEmpty() && SectCode(gCurrentSection) == kSectEmpty && !AskEmptySectionWarning(1)) return;
        StoreShownSection();
        SelectSection(next);
        ShowReachedSection();
    });
}

void NextSectLabel_Click() { NextSectBut_Click(); }

void PrevPageBut_Click() {
    ProcTrace trace("PrevPageBut_Click");
    Navigation(73, [] {
        // Sections 1 to 3 are the first page, with no page before it.
        if (gCurrentSection < 4) {
            Beep();
            return;
        }
        StoreShownSection();
        SelectSection(int16_t(gCurrentSection - 3));
        StepBackOverCovered();
        ShowReachedSection();
    });
}

void PrevPageLabel_Click() {
    ProcTrace trace("PrevPageLabel_Click");
    if (!CheckTutOK(73, 0)) return;
    PrevPageBut_Click();
}

void PrevSectBut_Click() {
    ProcTrace trace("PrevSectBut_Click");
    Navigation(74, [] {
        if (gCurrentSection < 2) {
            Beep();
            return;
        }
        StoreShownSection();
        SelectSection(int16_t(gCurrentSection - 1));
        // Lands on the start of a larger item: from 7 with a full-page item at 4, the selection
        // goes 6, 5, 4.
        StepBackOverCovered();
        ShowReachedSection();
    });
}

void PrevSectLabel_Click() { PrevSectBut_Click(); }

PageMap PageMapOf(int16_t section) {
    // The first section of the page: page 3 gives p = 7, so the map covers 7 to 9.
    const int16_t p = int16_t(3 * (CalcPageNum(section) - 1) + 1);
    PageMap m;
    m.height = {0, 27, 27, 27};
    m.picture = {0, 0, 0, 0};
    auto byFree = [&](int i, int16_t s) { m.picture[i] = Free(s) ? kEmptyThird : kFilledThird; };
    // The second and third pictures when the first leaves them to the sections behind.
    auto rest = [&] {
        // An item of two thirds starting at the second section takes the space of two pictures, so
        // the third gets height 0.
        if (MapSize(int16_t(p + 1)) == 3) {
            m.height[2] = 50;
            m.picture[2] = kFilledTwoThirds;
            m.height[3] = 0;
        } else {
            byFree(2, int16_t(p + 1));
            byFree(3, int16_t(p + 2));
        }
    };
    // The header pictures are used just on the first page, and while the header is on.
    const bool header = p == 1 && gPractHeaderOn == 1;
    if (!Free(p)) {
        switch (MapSize(p)) {
            case 4:
                // One picture fills the page; the other two are hidden.
                m.height = {0, 75, 0, 0};
                m.picture[1] = header ? kHeaderPage : kFilledPage;
                break;
            case 3:
                m.height[1] = 50;
                m.picture[1] = kFilledTwoThirds;
                m.height[2] = 0;
                byFree(3, int16_t(p + 2));
                break;
            case 2:
                // Two halves of 37 replace the three thirds, and section p + 1 decides whether the
                // lower one is filled.
                m.height = {0, 37, 37, 0};
                m.picture[1] = kFilledHalf;
                m.picture[2] = Free(int16_t(p + 1)) ? kEmptyHalf : kFilledHalf;
                break;
            case 1:
                m.picture[1] = header ? kHeaderThird : kFilledThird;
                rest();
                break;
            // An unknown size leaves the picture numbers at 0, for which PageMapPicture returns a
            // null image.
            default: break;
        }
    } else if (MapSize(int16_t(p + 1)) == 2) {
        // The first section is free but a half-page item starts at the second: empty half above,
        // filled half below.
        m.height = {0, 37, 37, 0};
        m.picture[1] = kEmptyHalf;
        m.picture[2] = kFilledHalf;
    } else {
        m.picture[1] = kEmptyThird;
        rest();
    }
    return m;
}

int16_t ArrowTop(int16_t section) {
    const int16_t position = CalcSectNum(section);
    if (position == 2) return 67;
    if (position == 3) return 92;
    const std::optional<double> scrolled = View<SheetBoxView>().ScrolledPart();
    if (!scrolled) return 42;
    // For the first position the arrows follow the scrolling: a scrolled part of 0 gives 42, 0.5
    // gives 67 and 1 gives 92, the same tops as the fixed positions.
    const double y = std::nearbyint(*scrolled * 50 + 42);
    return int16_t(std::max(0.0, y));
}

void ShowPageSectArrow(int16_t section, bool arrowsOnly) {
    ProcTrace trace("ShowPageSectArrow");
    PracticeView& w = View<PracticeView>();
    w.PlacePageMapArrows(ArrowTop(section));
    // Lets the arrows be moved without working out the page map again.
    if (arrowsOnly) return;
    w.ShowPageAndSection(CalcPageNum(section), CalcSectNum(section));
    const PageMap map = PageMapOf(section);
    for (int i = 1; i <= 3; ++i) w.SetPageMapSection(i, map.height[i], PageMapPicture(map.picture[i]));
}

void showSectionEmpy(int16_t slot, bool withHint) {
    ProcTrace trace("showSectionEmpy");
    HideVScrollBar();
    ClearDisplay();
    const EmptySectionView view = ShowSectionEmpty(slot, withHint, gEditState, gLanguage);
    // The sheet is wiped before the lines are printed, so no earlier text remains under the
    // placeholder.
    View<SheetPrintedTextView>().ClsDrillBox();
    for (const PlaceholderLine& line : view.lines)
        View<SheetPrintedTextView>().PrintOnDrillBox(line.text, line.y, line.pointSize);
    if (view.loadButtonsVisible) View<PracticeView>().ShowLoadButtons();
}

}  // namespace pf
