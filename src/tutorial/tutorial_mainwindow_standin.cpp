/*
 * Lets handlers run without a tutorial: the gate refuses only while gBusy is set, modes and starts
 * are logged, and the box setup does nothing.
 */
#include "tutorial/tutorial_mainwindow_standin.h"

#include "app/globals.h"
#include "app/standin_log.h"

namespace pf {

int16_t gTutorialOn = 0;
int16_t gLastTutMode = 0;

bool CheckTutOK(int16_t code, int16_t subCode) { return !gBusy; }

void TutReturnMode(int16_t code, int16_t subCode) {
    gLastTutMode = code;
    LogStandIn(QString("TutReturnMode %1 %2").arg(code).arg(subCode));
}

void TutStart(int16_t step) { LogStandIn(QString("TutStart %1").arg(step)); }
void SetUpTutBox(int16_t step, int16_t sound) {}

}  // namespace pf
