#include "render/render_mainwindow_standin.h"

#include "app/standin_log.h"
#include "mainwindow/work_area_services_standin.h"
#include "model/drill_store_mainwindow_standin.h"

namespace pf {

void ApplyRinkDefaults(int16_t slot, int16_t redisplay) {
    LogStandIn(QString("ApplyRinkDefaults %1 %2").arg(slot).arg(redisplay));
    if (redisplay) {
        gCurrentSlot = slot;
        RedisplayWorkArea(1, 0, 1);
    }
}

void ShowRinkOptionsForm() { LogStandIn("RinkOptionsForm"); }

}  // namespace pf
