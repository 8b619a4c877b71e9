#include "core/language.h"

namespace pf {

int16_t gLanguage = 1;

}  // namespace pf
