/*
 * Makes a command's edits to the sections all stay or all go. Construction records the state,
 * Layout() and Write() may then alternate, and Keep() or Refuse() settles the outcome. With
 * neither, the destructor puts everything back without a redisplay or message.
 */
#include "practice/practice_change.h"

#include "core/language.h"
#include "model/slot_shown.h"
#include "platform/dialogs.h"
#include "practice/section_table.h"
#include "workarea/work_area_redisplay.h"

namespace pf {

QString SectionsWouldNotKeepTheirPlaces() {
    return Tr("Les sections de la séance ne garderaient pas leur place",
              "The practice's sections would not keep their places");
}

PracticeChange::PracticeChange(CommandWords words)
    : words_(std::move(words)),
      sections_(1, kMaxSections),
      current_(gCurrentSection),
      header_(PracticeHeaderFlagsNow()),
      changed_(gPracticeChanged != 0) {}

PracticeChange::~PracticeChange() {
    if (!done_) PutBack();
}

SectionLayout& PracticeChange::Layout() {
    // Built on the first call and then reused, so edits gather in one model until Write().
    if (!layout_) layout_.emplace(StoreSections{}, gPractHeaderOn == 1);
    return *layout_;
}

void PracticeChange::Write() {
    StoreSections table;
    WriteLayout(table, Layout());
    // Dropped so that the next Layout() reads the sections as just written.
    layout_.reset();
}

bool PracticeChange::Keep(ShownSection shown) {
    // 0 stands for no section shown yet.
    const int16_t current = shown == ShownSection::Checked ? gCurrentSection : int16_t(0);
    const QString broken = SectionRuleBreak(StoreSections{}, gPractHeaderOn == 1, current);
    if (broken.isEmpty()) {
        done_ = true;
        return true;
    }
    return Refuse(words_.cannot + kCr + SectionsWouldNotKeepTheirPlaces() + " (" + broken + ").");
}

bool PracticeChange::Refuse(const QString& why) {
    PutBack();
    // Stops the destructor from putting everything back a second time.
    done_ = true;
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    if (!why.isEmpty()) MsgBox(why, vbExclamation, words_.title);
    return false;
}

void PracticeChange::PutBack() {
    sections_.Restore();
    layout_.reset();
    ShowSection(current_);
    SetPracticeHeaderFlags(header_);
    if (changed_) MarkPracticeChanged();
    else MarkPracticeUnchanged();
}

}  // namespace pf
