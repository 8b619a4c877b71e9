/*
 * Stores each preference as text in the registry and turns it back into a number or string on
 * reading. A 16-bit preference passes a range check, so a stored text that fails it counts as
 * missing. GetOnePref and GetOnePrefStr write the default back when they find no usable value,
 * while ReadOnePref and ReadOnePrefStr leave the registry as it is. Window positions take their
 * own path, because twips can exceed 16 bits.
 */
#include "model/preference_store.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "model/number_text.h"
#include "platform/registry.h"

#include <QLocale>

namespace pf {

const QString kUserPrefsKey = "HKEY_CURRENT_USER\\Software\\Puckforge\\UserPrefs\\";
const QString kUserProductKey = "HKEY_CURRENT_USER\\Software\\Puckforge\\";
const QString kMachineProductKey = "HKEY_LOCAL_MACHINE\\Software\\Puckforge\\";
const QString kProgramVersion = "4.17";

namespace {

RegReading ReadUserPref(const QString& name) { return RegRetrieve(kUserPrefsKey, name); }

void WriteUserPref(const QString& name, const QString& text) { RegAdd(kUserPrefsKey, name, text); }

struct WindowPosNames {
    QString left;
    QString top;
};

// Builds the two value names of a window from its 1-based number: window 2 gives
// "OuvrirExerciceCompLeft" and "OuvrirExerciceCompTop". The names are registry keys of existing
// settings, so changing a spelling loses the stored position.
WindowPosNames OpenWindowNames(int16_t window) {
    static const char* const kWindows[] = {"OuvrirExercice", "OuvrirExerciceComp", "OuvrirListAll",
                                           "OuvrirListAllComp"};
    if (window < 1 || window > 4) return {};
    const QString base = QString::fromLatin1(kWindows[window - 1]);
    return {base + "Left", base + "Top"};
}

}  // namespace

namespace {
// A stored number beyond the 16 bits of an integer preference counts as no
// value: it could only raise an overflow in whatever read it.
bool ReadStoredInt16(const QString& name, int16_t& value) {
    const RegReading read = ReadUserPref(name);
    return read.ok() && ReadInt16Within(read.value, value);
}
}  // namespace

// An unusable stored value is replaced as well as a missing one: with "40000" stored and a default
// of 5, the caller gets 5 and the registry then holds "5".
void GetOnePref(const QString& name, int16_t& value, int16_t defaultValue) {
    ProcTrace trace("GetOnePref");
    if (ReadStoredInt16(name, value)) return;
    WriteUserPref(name, QString::number(defaultValue));
    value = defaultValue;
}

void ReadOnePref(const QString& name, int16_t& value, int16_t defaultValue) {
    ProcTrace trace("ReadOnePref");
    if (!ReadStoredInt16(name, value)) value = defaultValue;
}

bool ReadOnePrefStr(const QString& name, QString& value) {
    ProcTrace trace("ReadOnePref");
    const RegReading read = ReadUserPref(name);
    if (!read.ok()) return false;
    value = read.value;
    return true;
}

void GetOnePrefStr(const QString& name, QString& value, const QString& defaultValue) {
    ProcTrace trace("GetOnePref");
    const RegReading read = ReadUserPref(name);
    if (read.ok()) {
        value = read.value;
        return;
    }
    // The stored copy is trimmed by SaveOnePrefStr, while the caller gets defaultValue exactly as
    // passed.
    SaveOnePrefStr(name, defaultValue);
    value = defaultValue;
}

void SaveOnePref(const QString& name, int16_t value) {
    ProcTrace trace("SaveOnePref");
    WriteUserPref(name, QString::number(value));
}

void SaveOnePrefStr(const QString& name, const QString& value) {
    ProcTrace trace("SaveOnePrefStr");
    WriteUserPref(name, value.trimmed());
}

// Goes through the string form, so only a missing value is written. A stored "abc" with fallback
// 300 returns 300 and stays "abc" in the registry, unlike in GetOnePref.
int GetPositionPref(const QString& name, int fallback) {
    QString text;
    GetOnePrefStr(name, text, QString::number(fallback));
    return int(ReadWholeNumber(text, -10000000, 10000000).value_or(fallback));
}

void GetOpenWinPos(int16_t window, float& left, float& top) {
    ProcTrace trace("GetOpenWinPos");
    const WindowPosNames names = OpenWindowNames(window);
    const RegReading leftRead = ReadUserPref(names.left);
    // The left value decides for both: when it is missing, top is reset to 0 too, even if one was
    // stored.
    if (!leftRead.ok()) {
        WriteUserPref(names.left, "0");
        WriteUserPref(names.top, "0");
        left = 0;
        top = 0;
        return;
    }
    left = float(ReadNumber(leftRead.value));
    top = float(ReadNumber(ReadUserPref(names.top).value));  // a missing top reads "-", which is 0
}

void SaveOpenWinPos(int16_t window, float left, float top) {
    ProcTrace trace("SaveOpenWinPos");
    const WindowPosNames names = OpenWindowNames(window);
    WriteUserPref(names.left, SettingNumber(left));
    WriteUserPref(names.top, SettingNumber(top));
}

// Finds out by trying: it writes a test value under the machine key and looks at the answer. The
// value is not removed afterwards.
void CheckAdmin(int16_t& result) {
    ProcTrace trace("CheckAdmin");
    result = RegAdd(kMachineProductKey, "TestItem", "55") == "OK" ? -1 : 0;
}

// Takes the digits by place, so "4.17" and "4,17" both give "4" and "17" whatever the locale's
// separator. This relies on a one-digit major version. The number is written here separately from
// kProgramVersion, so the two must be changed together.
QString GetVersionTag() {
    const QString version = QLocale().toString(4.17, 'f', 2);  // "0.00" in the user's format
    QString tag = version.left(1);
    if (gLanguage == 1) tag += "F";
    else if (gLanguage == 2) tag += "E";
    return tag + version.mid(2, 2);
}

}  // namespace pf
