/*
 * Gives the shared globals their starting values: French, not busy.
 */
#include "app/globals.h"

namespace pf {

int16_t gLanguage = 1;
bool gBusy = false;
QString gTempStr;
double gTmpVarA = 0;
double gTmpVarB = 0;

}  // namespace pf
