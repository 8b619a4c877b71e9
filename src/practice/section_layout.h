#pragma once
// A practice's thirty sections held as the blocks they are made of: a sequence
// with its covered sections, the practice header with the sections it takes,
// an empty section, a blank, a filler. The editing operations change the list
// of blocks and lay it out again on the pages: a block that would run across a
// page's end starts the next page behind gap sections, fillers stand only
// where they reach the end of their page, nothing goes past section 30. The
// sections are moved and their codes written from the blocks alone
// (WriteLayout); the rules of a sound layout are checked in one place,
// SectionRuleBreak.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace pf {

class SectionTable;

enum class BlockKind : uint8_t { Sequence, Header, Empty, Blank, Filler };

struct SectionBlock {
    BlockKind kind = BlockKind::Empty;
    int16_t code = 0;     // content code of its first section
    int16_t span = 1;     // sections it takes
    int16_t source = 0;   // the section it stood on, 0 for a block made by the edit
    int16_t taken = 1;    // sections of it that come from the source
    int16_t sequence = -1;  // a drill's sequence being placed: its index in the scratch slots
    int16_t was = 0;      // its first section before the edit, 0 for a block the edit adds
    bool free = false;    // room that pushed content may take
    std::vector<int16_t> codes;  // the header's sections
};

// Sections a sequence of the size class takes: 1, 2 (classes 2, 3) or 3 (class 4).
int16_t SectionsOfSize(int16_t size);

// A block of the practice header taking codes.size() sections with those
// codes; from section 1's slot when keepSlot, otherwise on an emptied one.
SectionBlock HeaderBlock(std::vector<int16_t> codes, bool keepSlot);
// An empty section, a blank or a filler made by the edit.
SectionBlock GapBlock(int16_t code);

// What a section of a laid-out practice holds: the section it comes from (its
// whole slot moves with it), or none (emptied); its content code; the drill
// sequence to be put into it.
struct LaidSection {
    int16_t source = 0;
    int16_t code = 0;
    int16_t sequence = -1;
};
using LaidSections = std::array<LaidSection, 31>;  // index 1..30

class SectionLayout {
public:
    // The blocks of the table's sections; headerOn: section 1 holds the
    // practice header. Sections that break the rules of a sound layout (a
    // practice from a file) are laid out with the least change: a filler or
    // covered section that does not reach its page's end, or an unknown code,
    // becomes an empty section; a later sequence with no earlier one becomes
    // a first; a block across a page's end starts the next page and what it
    // pushes takes the free room behind; what cannot be laid before section
    // 30 is dropped.
    SectionLayout(const SectionTable& table, bool headerOn);

    // The block that holds the section.
    int BlockAt(int16_t section) const;
    int16_t FirstSectionOf(int block) const;
    const SectionBlock& Block(int index) const { return blocks_[size_t(index)]; }
    int Blocks() const { return int(blocks_.size()); }
    // The content code the layout gives the section.
    int16_t CodeAt(int16_t section) const;
    // True when the layout differs from the table it was made of.
    bool Mended() const { return mended_; }
    // True when a block of the table could not be laid before section 30.
    bool Dropped() const { return dropped_; }
    // True when section 1 holds the practice header.
    bool HasHeader() const { return !blocks_.empty() && blocks_.front().kind == BlockKind::Header; }
    // True when the table had the practice header and the layout has not.
    bool HeaderWent() const { return header_ && !HasHeader(); }

    // Takes blocks first..last out; what follows moves forward, behind empty
    // gap sections where a block no longer fits on its page.
    bool Remove(int first, int last);
    // The same for the blocks marked gone.
    bool RemoveBlocks(const std::vector<bool>& gone);
    // Puts the blocks in front of block `at`: what follows is pushed back into
    // the free room behind, behind blank gaps where it no longer fits on its
    // page (fillers ahead of a drill's later sequence, and ahead of the new
    // drill's first sequence unless blankFirst). False when it does not fit
    // in the thirty sections: nothing changed.
    bool Insert(int at, std::vector<SectionBlock> added, bool blankFirst);
    // Blocks first..last replaced by the added blocks in one step, what
    // follows pushed back into the free room behind; false (nothing changed)
    // when it does not fit.
    bool Replace(int first, int last, std::vector<SectionBlock> added);

    // The sections as the blocks lay them out.
    const LaidSections& Laid() const { return laid_; }
    // The sections where the added blocks were laid, in order.
    int16_t SectionOfAdded(int k) const;

private:
    bool Splice(int first, int removed, std::vector<SectionBlock> added, bool blankFirst);
    bool Lay(std::vector<SectionBlock>& blocks, LaidSections& laid, int16_t firstGap, bool blankFirst) const;
    void Take(std::vector<SectionBlock> blocks, const LaidSections& laid);
    std::vector<SectionBlock> blocks_;
    std::vector<int16_t> starts_;  // first section of every block
    LaidSections laid_{};
    bool header_ = false;  // the table it was made of had the practice header
    bool mended_ = false;
    bool dropped_ = false;
};

// Writes the layout into the table: every section takes what its source held,
// the others are emptied; the codes are set, and the size class of what holds
// no sequence is 0. The practice header ends when the layout no longer has it.
void WriteLayout(SectionTable& table, const SectionLayout& layout);

// The first rule of a sound layout that the sections break, in words; empty
// when they keep them all. With a current section, it must be one the coach
// may be shown: a sequence's first section, an empty or a blank section (or
// section 1 under the practice header).
QString SectionRuleBreak(const SectionTable& table, bool headerOn, int16_t current = 0);

}  // namespace pf
