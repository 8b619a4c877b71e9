/*
 * Turns the lines of a template into a header, rink items and sheet rows. The readers share one
 * TextLines cursor and take their lines in a fixed sequence, so a line too many or too few shifts
 * the values after it. The header must be read first, because its format version decides how many
 * rink lines follow and how the long text of a row is stored.
 */
#include "model/template_text.h"

#include "core/run_time_error.h"
#include "model/number_text.h"
#include "model/rink_info_ranges.h"

#include <QLocale>
#include <cmath>

namespace pf {

TemplateHeader ReadTemplateHeader(TextLines& in) {
    TemplateHeader header;
    header.marker = in.ReadLine();
    header.programVersion = in.ReadNumberLine();
    // Narrowed to float to match the version constants: a double 4.1 is slightly greater than 4.1f
    // and would count as above kTemplNewest.
    header.formatVersion = float(in.ReadNumberLine());
    return header;
}

QString NumericItemText(const QString& line) {
    return QLocale::c().toString(ReadNumber(line), 'g', 15);
}

bool ApplyOldPictureDefaults(RinkInfoItems& items) {
    const QString& picture = items[5];
    QString kind;
    if (picture == "RinkColor.bmp" || picture == "RinkBW.bmp") kind = "1";
    else if (picture == "RinkColor2.bmp" || picture == "RinkBW2.bmp") kind = "2";
    else return false;
    items[16] = kind;
    items[8] = "22";
    items[9] = "96";
    items[10] = "371";
    items[11] = "96";
    return true;
}

void ReadTemplateRinkInfo(TextLines& in, float version, RinkInfoItems& items) {
    for (int i = 1; i <= 4; ++i) items[i] = in.ReadLine();
    items[5] = in.ReadLine();
    if (version < kTemplCountedText) {
        // Only five lines exist below 2.5, so items 6 and 7 get fixed values. With an unknown
        // picture name, items 8 to 11 and 16 keep what the caller put there.
        items[6] = "401";
        items[7] = "212";
        ApplyOldPictureDefaults(items);
    } else {
        const int last = version < kTemplFullRinkInfo ? 20 : 30;
        for (int i = 6; i <= last; ++i) items[i] = in.ReadLine();
        // Formats from 2.5 up to 2.6 do hold lines for items 8 to 11. They are read above to keep
        // the cursor in step, then replaced here.
        if (version < kTemplOwnGoals) {
            items[8] = "22";
            items[9] = "96";
            items[10] = "371";
            items[11] = "96";
        }
    }
    // The box is held to its range as the file gives it, before it is
    // written again as the decimal text of its number.
    RequireRinkInfoInRange(items);
    for (int i = 1; i <= 4; ++i) items[i] = NumericItemText(items[i]);
}

void ReadTemplateRow(TextLines& in, float version, TemplateForm form, TemplateRow& row) {
    const bool container = form == TemplateForm::Container;
    if (container) row.ints[0] = in.ReadInt16Line();
    for (int c = 1; c <= 27; ++c) {
        // The text form keeps the label's font size as its value and one half:
        // its whole part is the size written, whichever way the half would round.
        if (!container && c == 5) row.ints[c] = ToInt16(std::floor(in.ReadNumberLine()));
        else row.ints[c] = in.ReadInt16Line();
    }
    if (container) {
        // These lines are read only to move past them; the row has ints 28 to 30, but they are
        // left as they were.
        for (int c = 28; c <= 30; ++c) in.ReadLine();
        row.strs[0] = NumericItemText(in.ReadLine());
    }
    for (int s = 1; s <= 3; ++s) row.strs[s] = in.ReadLine();
    // A counted text may span lines, and taking just its first line would leave the rest to be
    // read as rules.
    row.strs[4] = version < kTemplCountedText ? in.ReadLine() : in.ReadLongText();
    if (container) {
        in.ReadLine();
        in.ReadLine();
        row.rules[0] = in.ReadInt16Line();
    }
    for (int c = 1; c <= 5; ++c) row.rules[c] = in.ReadInt16Line();
}

void ReadOldTemplateRow(TextLines& in, int rowNumber, TemplateRow& row, QString& fileText) {
    // One line fills two columns here and in the next step, which is why the loops below skip 12
    // and 13.
    row.ints[1] = row.ints[12] = in.ReadInt16Line();
    row.ints[2] = row.ints[13] = in.ReadInt16Line();
    for (int c = 3; c <= 11; ++c) row.ints[c] = in.ReadInt16Line();
    for (int c = 14; c <= 24; ++c) row.ints[c] = in.ReadInt16Line();
    row.ints[25] = in.ReadInt16Line();
    row.strs[1] = in.ReadLine();
    // The caption line is taken for every row, even where it is dropped, so that the next line is
    // still the one for strs[3].
    const QString caption = in.ReadLine();
    row.strs[2] = rowNumber <= 10 ? caption : QString();  // later rows have no caption
    row.strs[3] = in.ReadLine();
    fileText = in.ReadLine();
    for (int c = 1; c <= 5; ++c) row.rules[c] = in.ReadInt16Line();
}

}  // namespace pf
