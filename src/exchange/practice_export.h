#pragma once
// The practice exports: a saved practice plan (or, from "Export as template",
// a practice template) packed as an exchange file, or written in the older
// text form of exchange files. What is exported is the practice file as last
// saved, never the practice on screen.
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace pf {

// The oldest practice text that can be exported.
constexpr float kOldestExportablePractice = 2.1f;

// An exchange file of a practice plan, or asTemplate of a practice template.
// The practice is chosen in the practice list, whose text-format button hands
// over to ExpPract_v3.
void ExpPract(bool asTemplate);
// The practice of index row `row` as an exchange text file of kind PRACTICE,
// version 3.1.
void ExpPract_v3(int16_t row);

// The exchange text of a practice text (PrTmp.tth) whose format is `version`:
// the 9 header lines, the 36 header boxes, the 10 header pictures and the
// sections, in the 3.1 layout, dated `when`. Raises "Input past end of file"
// when the practice text ends early; nothing is then written.
QString PracticeExchangeText(const QString& practiceText, float version, const QDateTime& when);

}  // namespace pf
