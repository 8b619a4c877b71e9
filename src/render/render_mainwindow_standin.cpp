/*
 * Logs both calls; the rink defaults call also makes the slot current before it redisplays the
 * work area.
 */
#include "render/render_mainwindow_standin.h"

#include "app/standin_log.h"
#include "mainwindow/main_form_work_area.h"
#include "model/change_guard.h"
#include "model/drill_save.h"
#include "model/drill_store.h"
#include "model/drill_template.h"
#include "model/template_list.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"

namespace pf {

void ApplyRinkDefaults(int16_t slot, int16_t redisplay) {
    LogStandIn(QString("ApplyRinkDefaults %1 %2").arg(slot).arg(redisplay));
    gCurrentSlot = slot;
    if (redisplay) RedisplayWorkArea(1, 0, 1);
}

// Writes a log entry only, so callers continue at once without any options having changed.
void ShowRinkOptionsForm() { LogStandIn("RinkOptionsForm"); }

}  // namespace pf
