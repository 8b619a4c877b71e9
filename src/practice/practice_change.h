#pragma once
// One command's change of the practice. While a PracticeChange lives, the
// command changes the sections through its block model alone: Layout() is the
// practice's blocks, Write() moves the sections and writes their codes as the
// blocks lay them out. Keep() checks the rules of a sound layout and of the
// section shown (SectionRuleBreak) before the change stays; a change that
// breaks one, a change the command gives up (Refuse) and one never kept put
// the sections, the section shown, the header flags and the changed mark back
// as they were. A refusal tells the coach why in the command's own words.
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "practice/section_layout.h"

#include <QString>

#include <optional>

namespace pf {

// How a command names itself when it cannot be done, in the language shown:
// the title of its messages, the sentence that says it was not done, and what
// it says when what it puts in would go past section 30.
struct CommandWords {
    QString title;
    QString cannot;
    QString noRoom;
};

// What a refusal for a broken rule says, before it names the rule.
QString SectionsWouldNotKeepTheirPlaces();

// Whether Keep checks the section shown too: a practice just read has none yet.
enum class ShownSection { Checked, NotYetShown };

class PracticeChange {
public:
    explicit PracticeChange(CommandWords words);
    ~PracticeChange();
    PracticeChange(const PracticeChange&) = delete;
    PracticeChange& operator=(const PracticeChange&) = delete;

    // The practice's blocks as the sections hold them now.
    SectionLayout& Layout();
    // The sections laid out as the blocks say.
    void Write();
    // The change stays when the sections keep every rule and the section shown
    // is one the coach may be shown; otherwise everything comes back and the
    // coach is told which rule it broke. Answers whether it stayed.
    bool Keep(ShownSection shown = ShownSection::Checked);
    // Everything back as it was, the sheet shown again, and `why` told (with
    // the command's title; nothing when empty). Answers false.
    bool Refuse(const QString& why);

private:
    void PutBack();
    CommandWords words_;
    SlotsSnapshot sections_;
    int16_t current_;
    PracticeHeaderFlags header_;
    bool changed_;
    std::optional<SectionLayout> layout_;
    bool done_ = false;
};

}  // namespace pf
