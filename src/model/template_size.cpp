/*
 * Tests rising upper bounds in turn, so 575 gives 2 and 576 gives 3.
 */
#include "model/template_size.h"

namespace pf {

int16_t GetTemplSize(int16_t value) {
    if (value <= 400) return 1;
    if (value <= 575) return 2;
    if (value <= 700) return 3;
    return 4;
}

}  // namespace pf
