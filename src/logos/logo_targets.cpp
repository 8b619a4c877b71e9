/*
 * Works out which logo commands the displayed slot allows and carries out applying and deleting on
 * the surface and the header sides. A surface logo is repeated over a run of slots that starts at
 * the given one, so its functions loop up to LastCovered; a header logo exists once per side and
 * is reached through the items that Side returns. Pictures, positions and lock values live in
 * global tables shared with the rest of the program, and the changes made here end by marking the
 * drill or the practice as changed. The locks are not tested here: a caller must have settled them
 * before it applies or deletes.
 */
#include "logos/logo_targets.h"

#include "core/edit_state.h"
#include "core/language.h"
#include "core/program_files.h"
#include "logos/picture_ops.h"
#include "model/drill_changes.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "model/logo_lock_values.h"
#include "model/practice_tables.h"
#include "practice/practice_button_captions.h"

#include <algorithm>

namespace pf {

namespace {

// Item numbers into gHeaderPictures plus the side's picture, so that one function body serves both
// sides. The picture pointer leads to the global image itself, and writing through it replaces
// that image.
struct SideItems {
    int x, y, width, height, present, lock, check;
    QImage* picture;
};

SideItems Side(LogoTarget side) {
    if (side == LogoTarget::Left)
        return {kHeaderLeftX, kHeaderLeftY, kHeaderLeftWidth, kHeaderLeftHeight, kHeaderLeftPresent,
                kHeaderLeftLock, kHeaderLeftLockCheck, &gLeftImage};
    return {kHeaderRightX, kHeaderRightY, kHeaderRightWidth, kHeaderRightHeight, kHeaderRightPresent,
            kHeaderRightLock, kHeaderRightLockCheck, &gRightImage};
}

double Info(int16_t slot, int item) { return ReadNumber(gRinkInfo[slot][item]); }

// A slot has a usable rink when its content code is neither 0 nor above 90 and both box sides
// exceed 2.
bool RinkPresent(int16_t slot) {
    const int16_t code = gFieldInts[slot][0][kHeaderContent];
    return code != 0 && code <= 90 && Info(slot, kInfoBoxWidth) > 2 && Info(slot, kInfoBoxHeight) > 2;
}

int16_t LastCovered(int16_t slot) {
    // The run includes the slot itself: slot 3 with 4 sequences ends at 3 + 4 - 1 = 6. The cap
    // keeps the loops inside the slot tables.
    return int16_t(std::min<int>(slot + CoveredSlotCount(slot) - 1, kSlotCount - 1));
}

// A slot that holds a sequence changed with its logo; the empty sequences of
// the work area take the logo too, for a sequence added later, but hold no
// drill to save, so they are not marked.
void MarkChanged(int16_t slot) {
    if (slot >= 0 && slot < kSlotCount && gFieldInts[slot][0][kHeaderContent] != 0) MarkDrillChanged(slot);
    // Tested apart from the slot's content, so the practice is marked even when the slot holds no
    // sequence.
    if (gEditState == c_ModePractice || LogoPracticeMode(slot)) MarkPracticeChanged();
}

}  // namespace

bool LogoPracticeMode(int16_t slot) { return slot == 1 && gPractHeaderOn != 0; }

bool HeaderAreaExists(LogoTarget side) {
    const SideItems s = Side(side);
    return ReadNumber(gHeaderPictures[s.x]) > 2 && ReadNumber(gHeaderPictures[s.y]) > 2;
}

// Presence goes by the text item, not by the image, which may still hold a deleted logo.
bool HeaderLogoPresent(LogoTarget side) { return !gHeaderPictures[Side(side).present].isEmpty(); }

QImage HeaderLogoPicture(LogoTarget side) { return *Side(side).picture; }

LogoCommands AvailableLogoCommands(int16_t slot) {
    LogoCommands c;
    const bool rink = RinkPresent(slot);
    const bool logo = SlotLogoState(slot) != 0;
    if (LogoPracticeMode(slot)) {
        c.loadSurface = c.deleteSurface = rink && logo;
        // On a practice header, applying and moving ask only for a rink; loading and deleting also
        // need a logo there.
        c.applySurface = c.moveSurface = rink;
        // Each side is judged on its own, so a header may offer a logo on one side and keep the
        // commands of the other off.
        if (HeaderAreaExists(LogoTarget::Left)) {
            c.applyLeft = true;
            c.loadLeft = c.deleteLeft = HeaderLogoPresent(LogoTarget::Left);
        }
        if (HeaderAreaExists(LogoTarget::Right)) {
            c.applyRight = true;
            c.loadRight = c.deleteRight = HeaderLogoPresent(LogoTarget::Right);
        }
        return c;
    }
    // Outside the practice header, loading, applying and deleting need content code 1. Moving does
    // without that condition and works on any slot with a rink and a logo.
    const bool first = gFieldInts[slot][0][kHeaderContent] == 1;
    c.loadSurface = c.deleteSurface = first && rink && logo;
    c.applySurface = first && rink;
    c.moveSurface = logo && rink;
    return c;
}

QString WhyNoHeaderLogo(int16_t slot, LogoTarget side) {
    if (!LogoPracticeMode(slot))
        return Tr(QString::fromUtf8("Seulement sur l'entête d'une séance d'entraînement : affichez l'entête de la "
                                    "séance pour y placer un logo."),
                  "Only on a practice plan's header: show the practice plan's header to put a logo on it.");
    // The order matters: the slot is tested first, so the missing area is blamed only when the
    // practice header is really displayed.
    if (HeaderAreaExists(side)) return {};
    const bool right = side == LogoTarget::Right;
    const auto name = [](const char* file) { return QString::fromUtf8(file).chopped(4); };  // without ".pft"
    return Tr(QString::fromUtf8("Pas de place pour un logo du côté %1 de cet entête : « %2 » en charge un qui en a "
                                "une, comme « %3 ».")
                  .arg(right ? "DROIT" : "GAUCHE", QString::fromUtf8(kLoadHeaderWords.french),
                       name(kDefPractTemplateFrench)),
              QString("This header has no place for a logo on its %1 side: \"%2\" loads one that has, such as "
                      "\"%3\".")
                  .arg(right ? "RIGHT" : "LEFT", kLoadHeaderWords.english, name(kDefPractTemplateEnglish)));
}

int16_t CoveredSlotCount(int16_t slot) {
    if (gEditState == c_ModeIdle) return 9;
    // The clamp makes a count of 0 cover at least the slot itself.
    return std::clamp<int16_t>(gFieldInts[slot][0][kHeaderSequences], 1, 9);
}

void ApplyLogoToSurface(const QImage& logo, const LockChoice& lock, int16_t slot) {
    // Read once, before the loop stores new states, and from the starting slot alone; this answer
    // decides for all covered slots whether the logo is centred.
    const bool firstLogo = SlotLogoState(slot) == 0;
    const LockValues values = SurfaceLockValues(lock);
    for (int16_t s = slot; s <= LastCovered(slot); ++s) {
        gLogoImages[size_t(s)] = logo;
        // Each slot is centred in its own box: a box 600 wide and a logo 100 wide give 600 / 2 -
        // 100 / 2 = 250.
        if (firstLogo)
            PlaceRinkLogo(s, NumText(Info(s, kInfoBoxWidth) / 2 - logo.width() / 2.0),
                          NumText(Info(s, kInfoBoxHeight) / 2 - logo.height() / 2.0));
        ShowRinkLogo(s, values.state, values.check);
        MarkChanged(s);
    }
}

void ApplyLogoToHeader(LogoTarget side, const QImage& logo, const LockChoice& lock) {
    // The result has the size of the header area, not that of the logo, since the area's width and
    // height are passed on as the picture size.
    const SideItems s = Side(side);
    *s.picture = CentredOnWhite(logo, RoundHalfEven(ReadNumber(gHeaderPictures[s.width])),
                                RoundHalfEven(ReadNumber(gHeaderPictures[s.height])));
    const LockValues values = HeaderLockValues(lock);
    gHeaderPictures[s.present] = "Yes";
    gHeaderPictures[s.lock] = values.state;
    gHeaderPictures[s.check] = values.check;
    MarkPracticeChanged();
}

int16_t OtherSlotsWithLogo(int16_t slot) {
    int16_t n = 0;
    // Counting starts after the slot itself and stays within the run that a whole-drill delete
    // would clear, so the number matches what such a delete affects.
    for (int16_t s = int16_t(slot + 1); s <= LastCovered(slot); ++s)
        if (SlotLogoState(s) != 0) ++n;
    return n;
}

void DeleteSurfaceLogo(int16_t slot, bool wholeDrill) {
    const int16_t last = wholeDrill ? LastCovered(slot) : slot;
    for (int16_t s = slot; s <= last; ++s) {
        RemoveRinkLogo(s);
        MarkChanged(s);
    }
}

void DeleteHeaderLogo(LogoTarget side) {
    const SideItems s = Side(side);
    // The image stays in memory; clearing this item is what makes HeaderLogoPresent answer false.
    // The lock is reset with it, so that the next logo on this side does not meet the old
    // password.
    gHeaderPictures[s.present].clear();
    gHeaderPictures[s.lock] = "0";
    gHeaderPictures[s.check].clear();
    MarkPracticeChanged();
}

}  // namespace pf
