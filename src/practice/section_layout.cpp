/*
 * Reads a section table into a list of blocks, edits that list and lays it out again page by page.
 * The constructor reads and, where needed, mends; Remove, Insert and Replace each build a changed
 * copy of the list, run it through Lay and hand it to Take only when it fits, so a refused edit
 * leaves the object as it was. The table stays untouched until WriteLayout, which finds the
 * section to copy from by each block's source. SectionRuleBreak reads the table directly, without
 * any blocks.
 */
#include "practice/section_layout.h"

#include "model/practice_tables.h"
#include "practice/practice_sections.h"
#include "practice/section_table.h"

#include <algorithm>

namespace pf {

namespace {

// Taking 1 off before the remainder and adding it back keeps the last section of a page at
// kSectionsPerPage instead of 0, which the page-end tests depend on.
int16_t PositionOf(int16_t section) { return int16_t((section - 1) % kSectionsPerPage + 1); }

bool IsSequenceCode(int16_t code) { return code >= kSectFirstSeq && code <= kSectLastSeqCode; }

bool IsFillerCode(int16_t code) { return code == kSectCovered || code == kSectFiller; }

// The code of the gap sections ahead of a block that does not fit where it stands.
int16_t GapCodeAhead(const SectionBlock& b, int16_t firstGap, bool blankFirst) {
    // A later sequence belongs to the drill in front of it, and fillers are what
    // FirstOfOrphanSequences looks through. An empty or blank gap here would turn it into a first
    // sequence the next time the table is read.
    if (b.sequence > 0 || (b.sequence < 0 && b.code > kSectFirstSeq)) return kSectFiller;
    if (b.sequence == 0) return blankFirst ? kSectBlank : kSectFiller;
    return firstGap;
}

// Counts from block i on, not from the start of the run. Once LaidBlocks has laid one filler, the
// section has moved on by one and the rest of the run is shorter by one, so both still meet the
// same page end.
int FillerRun(const std::vector<SectionBlock>& blocks, size_t i) {
    int run = 0;
    while (i + run < blocks.size() && blocks[i + run].kind == BlockKind::Filler) ++run;
    return run;
}

// Whether sections s to the end of its page are all covered sections or fillers.
bool FillersToPageEnd(const SectionTable& t, int16_t s) {
    for (int16_t f = s; f <= kMaxSections; ++f) {
        if (!IsFillerCode(t.Code(f))) return false;
        if (PositionOf(f) == kSectionsPerPage) return true;
    }
    return false;
}

// The block that starts at section s, as the table holds it.
SectionBlock ReadBlock(const SectionTable& t, int16_t s, bool headerOn) {
    SectionBlock b;
    const int16_t code = t.Code(s);
    if (s == 1 && headerOn) {
        b.kind = BlockKind::Header;
        b.code = code;
        b.codes.push_back(code);
        while (b.codes.size() < size_t(kSectionsPerPage) && IsFillerCode(t.Code(int16_t(1 + b.codes.size()))))
            b.codes.push_back(t.Code(int16_t(1 + b.codes.size())));
        b.span = b.taken = int16_t(b.codes.size());
    } else if (IsSequenceCode(code)) {
        b.kind = BlockKind::Sequence;
        b.code = code;
        // span is what the size class asks for, taken what the table really has. A sequence of
        // class 4 with a single covered section below it gets span 3 and taken 2: the next block
        // is read two sections on, and Lay adds the third section without a source.
        b.span = SectionsOfSize(t.Size(s));
        while (b.taken < b.span && s + b.taken <= kMaxSections && t.Code(int16_t(s + b.taken)) == kSectCovered)
            ++b.taken;
    } else if (IsFillerCode(code) && FillersToPageEnd(t, s)) {
        b = GapBlock(kSectFiller);
    } else if (code == kSectBlank) {
        b = GapBlock(kSectBlank);
    } else {
        // Nothing loaded, a filler short of its page's end, a code of nothing.
        b = GapBlock(kSectEmpty);
        // An empty section whose section-header rows hold text is not free, so content pushed back
        // cannot swallow those texts.
        b.free = t.HeaderEmpty(s);
    }
    b.source = b.was = s;
    return b;
}

// A later sequence that follows no earlier sequence of a drill becomes a first.
void FirstOfOrphanSequences(std::vector<SectionBlock>& blocks) {
    const SectionBlock* before = nullptr;
    for (SectionBlock& b : blocks) {
        // Fillers are looked through; an empty or blank section or the header ends the drill.
        if (b.kind == BlockKind::Filler) continue;
        // The code compared with is the one already mended: of two orphans in ascending order the
        // first becomes a first sequence, and the second then finds a lower code ahead of it and
        // stays. Gaps in the numbering are accepted.
        if (b.kind == BlockKind::Sequence && b.code > kSectFirstSeq &&
            (!before || before->kind != BlockKind::Sequence || before->code >= b.code))
            b.code = kSectFirstSeq;
        before = &b;
    }
}

std::vector<SectionBlock> ReadBlocks(const SectionTable& t, bool headerOn) {
    std::vector<SectionBlock> blocks;
    for (int16_t s = 1; s <= kMaxSections;) {
        blocks.push_back(ReadBlock(t, s, headerOn));
        // Moves on by taken, which is at least 1, and not by span, so a section that lacks its
        // covered code is still read as a block of its own.
        s = int16_t(s + blocks.back().taken);
    }
    FirstOfOrphanSequences(blocks);
    return blocks;
}

// Lays the blocks on the pages from section 1: fillers stay where their run
// reaches the end of its page; a block that would run across a page's end
// starts the next page behind gap sections. Answers the blocks laid, gaps
// included, which may run past section 30.
std::vector<SectionBlock> LaidBlocks(const std::vector<SectionBlock>& blocks, int16_t firstGap, bool blankFirst) {
    std::vector<SectionBlock> out;
    int s = 1;
    auto put = [&](const SectionBlock& b) {
        out.push_back(b);
        s += b.span;
    };
    for (size_t i = 0; i < blocks.size(); ++i) {
        const SectionBlock& b = blocks[i];
        if (b.kind == BlockKind::Filler) {
            // A run that stops short of its page's end is left out filler by filler: s does not
            // move, and what remains of the run is shorter still. Where fillers are needed after
            // all, the branch below makes new ones.
            if (PositionOf(int16_t(s)) + FillerRun(blocks, i) - 1 < kSectionsPerPage) continue;
        } else if (PositionOf(int16_t(s)) + b.span - 1 > kSectionsPerPage) {
            // On a page of three sections, for example, a block of two at position 3 would reach
            // position 4, so one gap takes position 3 and the block starts the next page.
            const SectionBlock gap = GapBlock(GapCodeAhead(b, firstGap, blankFirst));
            while (PositionOf(int16_t(s)) != 1) put(gap);
        }
        put(b);
    }
    return out;
}

int SectionsTaken(const std::vector<SectionBlock>& blocks) {
    int n = 0;
    for (const SectionBlock& b : blocks) n += b.span;
    return n;
}

// Whether no block that stood before the edit lands ahead of where it stood.
bool NothingMovesForward(const std::vector<SectionBlock>& laid) {
    int16_t s = 1;
    for (const SectionBlock& b : laid) {
        if (b.was > 0 && b.kind != BlockKind::Filler && s < b.was) return false;
        s = int16_t(s + b.span);
    }
    return true;
}

// The free room from block `from` on takes what is pushed back, one free
// block after the other, as long as nothing moves ahead of where it stood.
void TakeFreeRoom(std::vector<SectionBlock>& work, size_t from, int16_t firstGap, bool blankFirst) {
    // Page ends aside, say one section is put in at 5 where sequences stood at 5 and 7 with a free
    // section at 6. They would land at 6 and 8; without the free section they land at 6 and 7, and
    // 7 is where the second stood, so the removal holds. Removing another free section further
    // back would pull what follows ahead of its old place, so that one stays.
    for (size_t j = from; j < work.size();) {
        if (!work[j].free || work[j].was == 0) {
            ++j;
            continue;
        }
        std::vector<SectionBlock> without = work;
        without.erase(without.begin() + std::ptrdiff_t(j));
        if (NothingMovesForward(LaidBlocks(without, firstGap, blankFirst))) work = std::move(without);
        else ++j;
    }
}

// Whether every section of the laid blocks holds what the table holds there.
bool LiesAsRead(const LaidSections& laid, const SectionTable& t) {
    // Comparing the source as well as the code catches a section whose code happens to match but
    // whose content would come from elsewhere or be emptied.
    for (int16_t s = 1; s <= kMaxSections; ++s)
        if (laid[size_t(s)].source != s || laid[size_t(s)].code != t.Code(s)) return false;
    return true;
}

}  // namespace

int16_t SectionsOfSize(int16_t size) { return size <= 1 ? 1 : size <= 3 ? 2 : 3; }

SectionBlock GapBlock(int16_t code) {
    SectionBlock gap;
    gap.kind = code == kSectFiller ? BlockKind::Filler : code == kSectBlank ? BlockKind::Blank : BlockKind::Empty;
    gap.code = code;
    // source and was stay 0, so Lay empties the section and TakeFreeRoom passes the block over.
    // Take sets was once the gap is placed, and a later edit may then use its room.
    gap.free = true;
    return gap;
}

SectionBlock HeaderBlock(std::vector<int16_t> codes, bool keepSlot) {
    SectionBlock b;
    b.kind = BlockKind::Header;
    b.span = int16_t(std::clamp<size_t>(codes.size(), 1, size_t(kSectionsPerPage)));
    codes.resize(size_t(b.span), kSectEmpty);
    b.code = codes.front();
    b.codes = std::move(codes);
    b.source = keepSlot ? 1 : 0;
    // Only section 1's own slot is kept; further header sections get no source and are emptied.
    b.taken = keepSlot ? 1 : 0;
    return b;
}

SectionLayout::SectionLayout(const SectionTable& table, bool headerOn) : header_(headerOn) {
    const std::vector<SectionBlock> read = ReadBlocks(table, headerOn);
    std::vector<SectionBlock> work = read;
    LaidSections laid;
    // A table that already keeps the rules is taken as it stands. A successful Lay replaces work
    // with what it laid, so the mending below starts again from read.
    if (Lay(work, laid, kSectEmpty, true) && LiesAsRead(laid, table)) {
        Take(std::move(work), laid);
        return;
    }
    mended_ = true;
    work = read;
    TakeFreeRoom(work, 0, kSectEmpty, true);
    // What does not fit before section 30 cannot be kept.
    while (!Lay(work, laid, kSectEmpty, true)) {
        while (!work.empty() && work.back().free) work.pop_back();
        // The free blocks at the end are gone by now, so this drops the rearmost block that is not
        // free before laying is tried again. An empty list lays as thirty empty sections, so the
        // loop ends.
        if (!work.empty()) work.pop_back();
        dropped_ = true;
    }
    Take(std::move(work), laid);
}

void SectionLayout::Take(std::vector<SectionBlock> blocks, const LaidSections& laid) {
    blocks_ = std::move(blocks);
    laid_ = laid;
    starts_.clear();
    int16_t s = 1;
    for (SectionBlock& b : blocks_) {
        starts_.push_back(s);
        // was is set anew for the next edit, while source goes on naming the table's section, so
        // several edits can follow one another before WriteLayout.
        b.was = s;
        s = int16_t(s + b.span);
    }
}

int SectionLayout::BlockAt(int16_t section) const {
    for (int i = Blocks() - 1; i >= 0; --i)
        if (starts_[size_t(i)] <= section) return i;
    return 0;
}

int16_t SectionLayout::FirstSectionOf(int block) const {
    // An index out of range, such as the one behind the last block, answers the section after the
    // last.
    return block >= 0 && block < Blocks() ? starts_[size_t(block)] : int16_t(kMaxSections + 1);
}

int16_t SectionLayout::CodeAt(int16_t section) const {
    return section >= 1 && section <= kMaxSections ? laid_[size_t(section)].code : int16_t(kSectEmpty);
}

int16_t SectionLayout::SectionOfAdded(int k) const {
    for (int i = 0, seen = 0; i < Blocks(); ++i)
        if (blocks_[size_t(i)].sequence >= 0 && seen++ == k) return starts_[size_t(i)];
    return 0;
}

// The laid blocks with empty sections up to section 30, and what each section
// holds; false when they run past section 30.
bool SectionLayout::Lay(std::vector<SectionBlock>& blocks, LaidSections& laid, int16_t firstGap,
                        bool blankFirst) const {
    // Works on a copy: blocks and laid are written only on success, so a caller can shorten the
    // same list and try again.
    std::vector<SectionBlock> out = LaidBlocks(blocks, firstGap, blankFirst);
    // Empty sections at the end give way to what is pushed behind.
    while (SectionsTaken(out) > kMaxSections && !out.empty() && out.back().kind == BlockKind::Empty && out.back().free)
        out.pop_back();
    if (SectionsTaken(out) > kMaxSections) return false;
    for (int n = SectionsTaken(out); n < kMaxSections; ++n) out.push_back(GapBlock(kSectEmpty));
    LaidSections sections{};
    int16_t s = 1;
    for (const SectionBlock& b : out) {
        for (int16_t o = 0; o < b.span; ++o) {
            LaidSection& at = sections[size_t(s + o)];
            const bool covered = o > 0 && b.kind == BlockKind::Sequence;
            // Sections beyond taken get source 0 and are emptied: with source 7, taken 2 and span
            // 3 the sources are 7, 8 and 0.
            at.source = b.source > 0 && o < b.taken ? int16_t(b.source + o) : 0;
            at.code = b.kind == BlockKind::Header ? b.codes[size_t(o)] : covered ? kSectCovered : b.code;
            at.sequence = o == 0 ? b.sequence : -1;
        }
        s = int16_t(s + b.span);
    }
    blocks = std::move(out);
    laid = sections;
    return true;
}

bool SectionLayout::Remove(int first, int last) {
    if (first < 0 || last < first || last >= Blocks()) return false;
    std::vector<bool> gone(blocks_.size());
    for (int i = first; i <= last; ++i) gone[size_t(i)] = true;
    return RemoveBlocks(gone);
}

bool SectionLayout::RemoveBlocks(const std::vector<bool>& gone) {
    std::vector<SectionBlock> rest;
    for (size_t i = 0; i < blocks_.size(); ++i)
        if (i >= gone.size() || !gone[i]) rest.push_back(blocks_[i]);
    LaidSections laid;
    if (!Lay(rest, laid, kSectEmpty, true)) return false;
    Take(std::move(rest), laid);
    return true;
}

bool SectionLayout::Splice(int first, int removed, std::vector<SectionBlock> added, bool blankFirst) {
    first = std::clamp(first, 0, Blocks());
    removed = std::clamp(removed, 0, Blocks() - first);
    std::vector<SectionBlock> work = blocks_;
    work.erase(work.begin() + first, work.begin() + first + removed);
    for (SectionBlock& b : added) b.was = 0;
    const size_t behind = size_t(first) + added.size();
    work.insert(work.begin() + first, added.begin(), added.end());
    // Free room is taken only behind the added blocks, and before Lay, whose limit of thirty could
    // otherwise refuse an edit that fits once the free blocks are gone.
    TakeFreeRoom(work, behind, kSectBlank, blankFirst);
    LaidSections laid;
    if (!Lay(work, laid, kSectBlank, blankFirst)) return false;
    Take(std::move(work), laid);
    return true;
}

bool SectionLayout::Insert(int at, std::vector<SectionBlock> added, bool blankFirst) {
    return Splice(at, 0, std::move(added), blankFirst);
}

bool SectionLayout::Replace(int first, int last, std::vector<SectionBlock> added) {
    if (first < 0 || last < first || last >= Blocks()) return false;
    return Splice(first, last - first + 1, std::move(added), true);
}

void WriteLayout(SectionTable& table, const SectionLayout& layout) {
    const LaidSections& laid = layout.Laid();
    if (layout.HeaderWent()) table.HeaderEnds();
    std::array<int16_t, 31> sourceOf{};
    for (int16_t s = 1; s <= kMaxSections; ++s) sourceOf[size_t(s)] = laid[size_t(s)].source;
    table.Rearrange(sourceOf);
    const int16_t header = layout.HasHeader() ? layout.Block(0).span : 0;
    for (int16_t s = 1; s <= kMaxSections; ++s) {
        // Compared after Rearrange, since a moved slot brings its old code along and the layout
        // may have given it another.
        const int16_t code = laid[size_t(s)].code;
        if (table.Code(s) != code) table.SetCode(s, code);
        if (s > header && !IsSequenceCode(code) && table.Size(s) != 0) table.SetSize(s, 0);
    }
}

namespace {

QString At(int16_t s) { return QString("section %1").arg(s); }

// The rules of one sequence's block from section s; s moves behind it.
QString SequenceBreak(const SectionTable& t, int16_t& s) {
    const int16_t code = t.Code(s);
    const int16_t span = SectionsOfSize(t.Size(s));
    if (PositionOf(s) + span - 1 > kSectionsPerPage)
        return At(s) + QString(": a sequence of size class %1 runs across the end of its page").arg(t.Size(s));
    if (code > kSectFirstSeq) {
        // Looks back over fillers and covered sections to the start of the sequence before. Codes
        // need only rise, not follow one another without a gap.
        int16_t before = int16_t(s - 1);
        while (before >= 1 && IsFillerCode(t.Code(before))) --before;
        if (!IsSequenceCode(t.Code(before)) || t.Code(before) >= code)
            return At(s) + QString(": sequence %1 follows no earlier sequence of its drill").arg(code);
    }
    for (int16_t o = 1; o < span; ++o)
        if (s + o > kMaxSections || t.Code(int16_t(s + o)) != kSectCovered)
            return At(int16_t(s + o)) + QString(": the sequence of %1 should cover it").arg(At(s));
    s = int16_t(s + span);
    return {};
}

QString ShownSectionBreak(const SectionTable& t, bool headerOn, int16_t current) {
    if (current < 1 || current > kMaxSections) return QString("the section shown, %1, is not a section").arg(current);
    const int16_t code = t.Code(current);
    if ((current == 1 && headerOn) || IsSequenceCode(code) || code == kSectEmpty || code == kSectBlank) return {};
    return At(current) + QString(": the section shown holds code %1, not a sequence's first section, an empty "
                                 "or a blank section")
                             .arg(code);
}

}  // namespace

QString SectionRuleBreak(const SectionTable& t, bool headerOn, int16_t current) {
    int16_t s = 1;
    if (headerOn) {
        ++s;
        while (s <= kSectionsPerPage && IsFillerCode(t.Code(s))) ++s;
    }
    while (s <= kMaxSections) {
        const int16_t code = t.Code(s);
        if (IsSequenceCode(code)) {
            if (QString broken = SequenceBreak(t, s); !broken.isEmpty()) return broken;
            continue;
        }
        if (code == kSectCovered) return At(s) + ": a covered section below no sequence";
        // Stricter than ReadBlock, which also takes covered codes up to the page's end as fillers;
        // here they count as a break.
        if (code == kSectFiller)
            for (int16_t f = int16_t(s + 1); PositionOf(f) != 1; ++f)
                if (t.Code(f) != kSectFiller) return At(s) + ": a filler that does not reach the end of its page";
        if (code != kSectEmpty && code != kSectFiller && code != kSectBlank)
            return At(s) + QString(": unknown content code %1").arg(code);
        if (t.Size(s) != 0) return At(s) + QString(": size class %1 without a sequence").arg(t.Size(s));
        ++s;
    }
    return current != 0 ? ShownSectionBreak(t, headerOn, current) : QString();
}

}  // namespace pf
