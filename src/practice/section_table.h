#pragma once
// The section arithmetic of the editing operations over a table of sections,
// so that an operation can be tried on a copy of the codes and sizes before it
// touches the practice: the store's sections, or a shadow of them.
#include <array>
#include <cstdint>
#include <vector>

namespace pf {

class SectionTable {
public:
    virtual ~SectionTable() = default;
    virtual int16_t Code(int16_t s) const = 0;
    virtual int16_t Size(int16_t s) const = 0;
    // True when the texts of the section-header rows are empty.
    virtual bool HeaderEmpty(int16_t s) const = 0;
    virtual void SetCode(int16_t s, int16_t code) = 0;
    // Everything of section source into target, section-header rows included.
    virtual void Move(int16_t source, int16_t target) = 0;
    // Code and size 0, section-header texts emptied.
    virtual void Empty(int16_t s) = 0;
    // Section 1 is about to receive another section: the practice header ends.
    virtual void HeaderEnds() {}
    // Section s takes what section sourceOf[s] held (everything of it), or is
    // emptied where sourceOf[s] is 0.
    virtual void Rearrange(const std::array<int16_t, 31>& sourceOf) = 0;
};

// The practice sections of the drill store.
class StoreSections : public SectionTable {
public:
    int16_t Code(int16_t s) const override;
    int16_t Size(int16_t s) const override;
    bool HeaderEmpty(int16_t s) const override;
    void SetCode(int16_t s, int16_t code) override;
    void Move(int16_t source, int16_t target) override;
    void Empty(int16_t s) override;
    void HeaderEnds() override;
    void Rearrange(const std::array<int16_t, 31>& sourceOf) override;
};

// A copy of the codes, sizes and section-header states of sections 1..30.
class ShadowSections : public SectionTable {
public:
    ShadowSections();  // taken from the store
    int16_t Code(int16_t s) const override { return In(s) ? rows_[s].code : 0; }
    int16_t Size(int16_t s) const override { return In(s) ? rows_[s].size : 0; }
    bool HeaderEmpty(int16_t s) const override { return In(s) ? rows_[s].headerEmpty : true; }
    void SetCode(int16_t s, int16_t code) override {
        if (In(s)) rows_[s].code = code;
    }
    void SetSize(int16_t s, int16_t size) {
        if (In(s)) rows_[s].size = size;
    }
    void Move(int16_t source, int16_t target) override {
        if (In(source) && In(target)) rows_[target] = rows_[source];
    }
    void Empty(int16_t s) override {
        if (In(s)) rows_[s] = Row{};
    }
    void Rearrange(const std::array<int16_t, 31>& sourceOf) override {
        const std::array<Row, 31> before = rows_;
        for (int s = 1; s <= 30; ++s) rows_[s] = sourceOf[s] > 0 ? before[sourceOf[s]] : Row{};
    }

private:
    struct Row {
        int16_t code = 0, size = 0;
        bool headerEmpty = true;
    };
    static bool In(int16_t s) { return s >= 1 && s <= 30; }
    std::array<Row, 31> rows_{};
};

// Removes count sections at first: the sections behind move forward as far as
// each block still fits on one page; the sections at the end are emptied.
void RemoveSections(SectionTable& t, int16_t first, int16_t count, int16_t match);
// Opens count empty sections at cs by pushing content back into free room
// (codes above 90, or size 0 without section-header texts); the sections opened
// after the first become blanks. A block of two or three sections behind raises
// count (and binds the room to one page). False when no room was found, or cs
// is the last section: nothing moved.
bool OpenSections(SectionTable& t, int16_t cs, int16_t& count, int16_t& pageBound);

}  // namespace pf
