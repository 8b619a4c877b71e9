#include "practice/section_layout.h"

#include "model/practice_tables.h"
#include "practice/practice_sections.h"
#include "practice/section_table.h"

#include <algorithm>

namespace pf {

namespace {

int16_t PositionOf(int16_t section) { return int16_t((section - 1) % kSectionsPerPage + 1); }

bool IsSequenceCode(int16_t code) { return code >= kSectFirstSeq && code <= kSectLastSeqCode; }

SectionBlock GapBlock(int16_t code) {
    SectionBlock gap;
    gap.kind = code == kSectFiller ? BlockKind::Filler : code == kSectBlank ? BlockKind::Blank : BlockKind::Empty;
    gap.code = code;
    gap.free = true;
    return gap;
}

// The code of the gap sections ahead of a block that does not fit where it stands.
int16_t GapCodeAhead(const SectionBlock& b, int16_t firstGap, bool blankFirst) {
    if (b.sequence > 0 || (b.sequence < 0 && b.code > kSectFirstSeq)) return kSectFiller;
    if (b.sequence == 0) return blankFirst ? kSectBlank : kSectFiller;
    return firstGap;
}

int FillerRun(const std::vector<SectionBlock>& blocks, size_t i) {
    int run = 0;
    while (i + run < blocks.size() && blocks[i + run].kind == BlockKind::Filler) ++run;
    return run;
}

}  // namespace

int16_t SectionsOfSize(int16_t size) { return size <= 1 ? 1 : size <= 3 ? 2 : 3; }

SectionLayout::SectionLayout(const SectionTable& table, bool headerOn) {
    for (int16_t s = 1; s <= kMaxSections;) {
        SectionBlock b;
        b.source = s;
        b.code = table.Code(s);
        int16_t taken = 1;
        if (s == 1 && headerOn) {
            b.kind = BlockKind::Header;
            b.codes.push_back(b.code);
            while (taken < kSectionsPerPage && table.Code(int16_t(1 + taken)) > kSectLastSeqCode &&
                   table.Code(int16_t(1 + taken)) != kSectBlank)
                b.codes.push_back(table.Code(int16_t(1 + taken++)));
            b.span = b.taken = taken;
        } else if (IsSequenceCode(b.code)) {
            b.kind = BlockKind::Sequence;
            b.span = SectionsOfSize(table.Size(s));
            while (taken < b.span && s + taken <= kMaxSections && table.Code(int16_t(s + taken)) == kSectCovered)
                ++taken;
            b.taken = taken;
        } else if (b.code == kSectCovered || b.code == kSectFiller) {
            b.kind = BlockKind::Filler;
            b.code = kSectFiller;
            b.free = true;
        } else if (b.code == kSectBlank) {
            b.kind = BlockKind::Blank;
            b.free = true;
        } else {
            b.kind = BlockKind::Empty;
            b.free = b.code == kSectEmpty && table.HeaderEmpty(s);
        }
        blocks_.push_back(b);
        s = int16_t(s + taken);
    }
    // A practice that does not fit (a damaged file) keeps its sections as read.
    LaidSections laid;
    std::vector<SectionBlock> read = blocks_;
    if (Lay(read, laid, kSectEmpty, true)) {
        Take(std::move(read), laid);
        return;
    }
    for (int16_t s = 1; s <= kMaxSections; ++s) laid_[size_t(s)] = {s, table.Code(s), -1};
    Take(blocks_, laid_);
}

void SectionLayout::Take(std::vector<SectionBlock> blocks, const LaidSections& laid) {
    blocks_ = std::move(blocks);
    laid_ = laid;
    starts_.clear();
    int16_t s = 1;
    for (SectionBlock& b : blocks_) {
        starts_.push_back(s);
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
    return block >= 0 && block < Blocks() ? starts_[size_t(block)] : int16_t(kMaxSections + 1);
}

int16_t SectionLayout::SectionOfAdded(int k) const {
    for (int i = 0, seen = 0; i < Blocks(); ++i)
        if (blocks_[size_t(i)].sequence >= 0 && seen++ == k) return starts_[size_t(i)];
    return 0;
}

namespace {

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
            if (PositionOf(int16_t(s)) + FillerRun(blocks, i) - 1 < kSectionsPerPage) continue;
        } else if (PositionOf(int16_t(s)) + b.span - 1 > kSectionsPerPage) {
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

}  // namespace

// The laid blocks with empty sections up to section 30, and what each section
// holds; false when they run past section 30.
bool SectionLayout::Lay(std::vector<SectionBlock>& blocks, LaidSections& laid, int16_t firstGap,
                        bool blankFirst) const {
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

namespace {

// Whether no block that stood before the edit lands ahead of where it stood.
bool NothingMovesForward(const std::vector<SectionBlock>& laid) {
    int16_t s = 1;
    for (const SectionBlock& b : laid) {
        if (b.was > 0 && b.kind != BlockKind::Filler && s < b.was) return false;
        s = int16_t(s + b.span);
    }
    return true;
}

}  // namespace

bool SectionLayout::Insert(int at, std::vector<SectionBlock> added, bool blankFirst) {
    at = std::clamp(at, 0, Blocks());
    std::vector<SectionBlock> work = blocks_;
    const size_t behind = size_t(at) + added.size();
    for (SectionBlock& b : added) b.was = 0;
    work.insert(work.begin() + at, added.begin(), added.end());
    // The free room behind takes what is pushed back, one free block after
    // the other, as long as nothing moves ahead of where it stood.
    for (size_t j = behind; j < work.size();) {
        if (!work[j].free || work[j].was == 0) {
            ++j;
            continue;
        }
        std::vector<SectionBlock> without = work;
        without.erase(without.begin() + std::ptrdiff_t(j));
        if (NothingMovesForward(LaidBlocks(without, kSectBlank, blankFirst))) work = std::move(without);
        else ++j;
    }
    LaidSections laid;
    if (!Lay(work, laid, kSectBlank, blankFirst)) return false;
    Take(std::move(work), laid);
    return true;
}

void WriteLaidSections(SectionTable& table, const LaidSections& laid) {
    std::array<int16_t, 31> sourceOf{};
    for (int16_t s = 1; s <= kMaxSections; ++s) sourceOf[size_t(s)] = laid[size_t(s)].source;
    table.Rearrange(sourceOf);
    for (int16_t s = 1; s <= kMaxSections; ++s)
        if (table.Code(s) != laid[size_t(s)].code) table.SetCode(s, laid[size_t(s)].code);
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
        int16_t before = int16_t(s - 1);
        while (before >= 1 && (t.Code(before) == kSectCovered || t.Code(before) == kSectFiller)) --before;
        if (!IsSequenceCode(t.Code(before)) || t.Code(before) >= code)
            return At(s) + QString(": sequence %1 follows no earlier sequence of its drill").arg(code);
    }
    for (int16_t o = 1; o < span; ++o)
        if (s + o > kMaxSections || t.Code(int16_t(s + o)) != kSectCovered)
            return At(int16_t(s + o)) + QString(": the sequence of %1 should cover it").arg(At(s));
    s = int16_t(s + span);
    return {};
}

}  // namespace

QString SectionRuleBreak(const SectionTable& t, bool headerOn) {
    int16_t s = 1;
    if (headerOn) {
        ++s;
        while (s <= kSectionsPerPage && (t.Code(s) == kSectCovered || t.Code(s) == kSectFiller)) ++s;
    }
    while (s <= kMaxSections) {
        const int16_t code = t.Code(s);
        if (IsSequenceCode(code)) {
            if (QString broken = SequenceBreak(t, s); !broken.isEmpty()) return broken;
            continue;
        }
        if (code == kSectCovered) return At(s) + ": a covered section below no sequence";
        if (code == kSectFiller)
            for (int16_t f = int16_t(s + 1); PositionOf(f) != 1; ++f)
                if (t.Code(f) != kSectFiller) return At(s) + ": a filler that does not reach the end of its page";
        if (code != kSectEmpty && code != kSectFiller && code != kSectBlank)
            return At(s) + QString(": unknown content code %1").arg(code);
        if (!IsSequenceCode(code) && t.Size(s) != 0)
            return At(s) + QString(": size class %1 without a sequence").arg(t.Size(s));
        ++s;
    }
    return {};
}

}  // namespace pf
