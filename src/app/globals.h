#pragma once
// Start-up globals that every part of the program reads.
#include <QString>
#include <cstdint>

namespace pf {

extern int16_t gLanguage;  // 1 French (the default), 2 English
extern bool gBusy;         // raised while the window reconfigures, redraws, prints...
extern QString gTempStr;   // status of the last registry write, among other scratch uses
extern double gTmpVarA;    // two scratch values the error report prints
extern double gTmpVarB;

inline bool IsFrench() { return gLanguage == 1; }
// The French or the English text, by the current language.
inline const QString& Tr(const QString& french, const QString& english) {
    return gLanguage == 1 ? french : english;
}

}  // namespace pf
