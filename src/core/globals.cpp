#include "core/globals.h"

namespace pf {

QString gTempStr;
double gTmpVarA = 0;
double gTmpVarB = 0;

float gLastRunVersion = 0;
bool gImportPending = false;

int16_t gDialogCode = 0;
QString gDialogText;

}  // namespace pf
