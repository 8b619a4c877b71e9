#pragma once
// Paging through a practice plan: the next and previous page and section
// commands with their labels, the page arrows and labels, the page map, the
// placeholder of an empty section and the empty-section warning.
#include <array>
#include <cstdint>

namespace pf {

void NextPageBut_Click();
void NextPageLabel_Click();
void NextSectBut_Click();
void NextSectLabel_Click();
void PrevPageBut_Click();
void PrevPageLabel_Click();
void PrevSectBut_Click();
void PrevSectLabel_Click();

// The three pictures of the page map of the section's page: height (0 hidden)
// and MiscImageList picture of Section(1..3), index 0 unused.
struct PageMap {
    std::array<int16_t, 4> height{};
    std::array<int16_t, 4> picture{};
};
PageMap PageMapOf(int16_t section);
// The top of the page arrows for a section.
int16_t ArrowTop(int16_t section);
// Places the page arrows; unless arrowsOnly also the labels and the page map.
void ShowPageSectArrow(int16_t section, bool arrowsOnly);
// Prints the placeholder of an empty section or sequence on the sheet;
// withHint adds that a sequence is loaded before the next one.
void showSectionEmpy(int16_t slot, bool withHint);

}  // namespace pf
