#pragma once
// The event-code list of the tutorial editor (TutCodes.txt in the program
// folder): one entry a line, the event code, a tab, the sub-code, a tab and a
// description. The editor's pickers show an entry as "description - code -
// sub-code" and read a pair back from behind the text's last two dashes.
#include <QString>
#include <cstdint>
#include <vector>

namespace pf {

struct TutCodeEntry {
    int16_t code = 0;
    int16_t subCode = 0;
    QString description;
};

// "description - code - sub-code".
QString TutCodeItem(const QString& description, int16_t code, int16_t subCode);

// Reads the list. Empty lines are passed over; a line without its two tabs, or
// a number beyond 16 bits, stops the reading: false, with the line's number
// and the entries read before it.
bool ReadTutCodes(const QString& path, std::vector<TutCodeEntry>& entries, int& faultyLine);

// The event code and the sub-code a picker's text names; an empty text names
// 0. A number beyond 16 bits raises the overflow run-time error.
int16_t GetSelectedCode(const QString& oneLine);
int16_t GetSelectedSubCode(const QString& oneLine);

// The fixed items of the next-step picker, in the order they are added.
struct TutNextStepItem {
    const char* description;  // UTF-8
    int16_t value;
};
const std::vector<TutNextStepItem>& TutNextStepItems();

}  // namespace pf
