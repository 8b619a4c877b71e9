#include "core/globals.h"

namespace pf {

QString gTempStr;
double gTmpVarA = 0;
double gTmpVarB = 0;
double gTmpVar = 0;

float gLastRunVersion = 0;
int16_t gImportPending = 0;

int16_t gDialogCode = 0;
QString gDialogText;

}  // namespace pf
