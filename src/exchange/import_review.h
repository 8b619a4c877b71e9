#pragma once
// Stand-in for what the drill model and the import review panel use of the
// import of exchange files: the review's category names, the decision code the
// panel hands to the waiting import, and the conflict lookup.
#include <QString>
#include <cstdint>

namespace pf {

extern QString gImportCat1, gImportCat2;
// The drill of the current bank that conflicts with the imported drill shown
// (0 = none).
void ImpCheckConflit(int16_t& bankDrill, int16_t imported);

}  // namespace pf
