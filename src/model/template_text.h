#pragma once
// Reading the text of a drill template: the three header lines, the rink
// information by format version, and the sheet rows in the text form, the
// container form or the older form of the formats before 2.14. The loader
// (OpenDrillTempl) applies what it reads to a slot.
#include "model/rink_info_ranges.h"
#include "model/text_lines.h"

#include <QString>
#include <array>
#include <cstdint>

namespace pf {

// Format-version boundaries, compared in single precision.
constexpr float kTemplOldForm = 2.14f;     // below: the older form
constexpr float kTemplCountedText = 2.5f;  // from: counted field texts, 15 rink lines
constexpr float kTemplOwnGoals = 2.6f;     // from: the template's own goal positions
constexpr float kTemplFullRinkInfo = 4.0f; // from: 25 rink lines
constexpr float kTemplNewest = 4.1f;       // above: made by a newer version

enum class TemplateForm { Text, Container };

struct TemplateHeader {
    QString marker;
    double programVersion = 0;
    float formatVersion = 0;
};

// One SheetField row as the template gives it.
struct TemplateRow {
    std::array<int16_t, 31> ints{};
    std::array<QString, 7> strs;
    std::array<int16_t, 6> rules{};
};

using RinkInfoItems = std::array<QString, 31>;  // items 0..30

TemplateHeader ReadTemplateHeader(TextLines& in);
// Items 1 onwards of the rink information of a template of format 2.14 or later;
// the items it does not fill keep their values (the staging slot holds "0").
// A number out of its item's range raises the overflow error.
void ReadTemplateRinkInfo(TextLines& in, float version, RinkInfoItems& items);
// One row of a template of format 2.14 or later.
void ReadTemplateRow(TextLines& in, float version, TemplateForm form, TemplateRow& row);
// One row of the older form: 32 lines; `fileText` gets the field's text line.
void ReadOldTemplateRow(TextLines& in, int rowNumber, TemplateRow& row, QString& fileText);
// The decimal text of a number as the template loader stores it ("0012" -> "12").
QString NumericItemText(const QString& line);

// Rink kind and default goals from the surface picture name of the older forms.
// False (nothing set) for any other picture.
bool ApplyOldPictureDefaults(RinkInfoItems& items);

}  // namespace pf
