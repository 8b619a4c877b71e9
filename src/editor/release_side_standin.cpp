// TEMPORARY: the release side of the editor until its own files define these
// (each definition here goes when its real one lands).
#include "editor/editor_state.h"

#include "core/call_trace.h"
#include "core/main_window_services.h"
#include "model/number_text.h"
#include "platform/dialogs.h"

#include <QLabel>

namespace pf {

void RinkBox_MouseUp(int16_t, int16_t, int16_t, float, float) {}

void RinkBox_OLEDrag() {}

}  // namespace pf
