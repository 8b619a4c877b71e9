#pragma once
// The practice's sections as the block model reads and writes them: their
// codes, size classes and section-header states, and the moves that lay them
// out again. The drill store's sections are one such table; a test may give
// another.
#include <array>
#include <cstdint>

namespace pf {

class SectionTable {
public:
    virtual ~SectionTable() = default;
    virtual int16_t Code(int16_t s) const = 0;
    virtual int16_t Size(int16_t s) const = 0;
    // True when the texts of the section-header rows are empty.
    virtual bool HeaderEmpty(int16_t s) const = 0;
    virtual void SetCode(int16_t s, int16_t code) = 0;
    virtual void SetSize(int16_t s, int16_t size) = 0;
    // Section 1 no longer holds the practice header.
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
    void SetSize(int16_t s, int16_t size) override;
    void HeaderEnds() override;
    void Rearrange(const std::array<int16_t, 31>& sourceOf) override;
};

}  // namespace pf
