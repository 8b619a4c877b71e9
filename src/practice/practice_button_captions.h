#pragma once
// The words on the practice sheet's buttons that messages name, so that a
// message names the button the coach sees.

namespace pf {

struct ButtonWords {
    const char* french;
    const char* english;
};

inline constexpr ButtonWords kLoadDrillWords{"Charger exercice", "Load drill"};
inline constexpr ButtonWords kLoadTemplateWords{"Charger patron", "Load template"};
inline constexpr ButtonWords kLoadHeaderWords{"Charger entête", "Load header"};

}  // namespace pf
