/*
 * Reads the tab-separated code list and converts between its entries and the picker text that
 * stands for them. TutCodeItem builds the text that the two GetSelected functions take apart from
 * the right, so the order of its parts and their dash counting must change together.
 */
#include "tutorial/tutorial_codes.h"

#include "core/run_time_error.h"
#include "model/number_text.h"
#include "model/text_lines.h"

namespace pf {

namespace {

int16_t LeadingNumber(const QString& text) { return ToInt16(ReadTypedNumber(text)); }

}  // namespace

QString TutCodeItem(const QString& description, int16_t code, int16_t subCode) {
    return description + " - " + QString::number(code) + " - " + QString::number(subCode);
}

bool ReadTutCodes(const QString& path, std::vector<TutCodeEntry>& entries, int& faultyLine) {
    faultyLine = 0;
    TextLines in;
    try {
        in = TextLines::FromFile(path);
    } catch (const RunTimeError&) {
        // faultyLine is still 0 here, which tells an unreadable file from a bad line.
        return false;
    }
    int lineNo = 0;
    while (!in.AtEnd()) {
        const QString line = in.ReadLine();
        ++lineNo;
        if (line.trimmed().isEmpty()) continue;
        const qsizetype tab1 = line.indexOf('\t');
        // A missing first tab gives -1 here too, so one test covers both tabs.
        const qsizetype tab2 = tab1 < 0 ? -1 : line.indexOf('\t', tab1 + 1);
        if (tab2 < 0) {
            faultyLine = lineNo;
            return false;
        }
        try {
            // Entries are appended to what the caller's list already holds.
            entries.push_back({LeadingNumber(line.left(tab1)), LeadingNumber(line.mid(tab1 + 1, tab2 - tab1 - 1)),
                               line.mid(tab2 + 1).trimmed()});
        } catch (const RunTimeError&) {
            faultyLine = lineNo;
            return false;
        }
    }
    return true;
}

int16_t GetSelectedCode(const QString& oneLine) {
    if (oneLine.isEmpty()) return 0;
    const qsizetype last = oneLine.lastIndexOf('-');
    if (last < 0) return LeadingNumber(oneLine);
    const qsizetype before = last > 0 ? oneLine.lastIndexOf('-', last - 1) : -1;
    // With fewer than two dashes the whole text is read as a number.
    if (before < 0) return LeadingNumber(oneLine);
    // From "Pass - 12 - 3" this takes "12 - 3", whose leading number is 12. Counting from the
    // right lets the description hold dashes of its own.
    return LeadingNumber(oneLine.mid(before + 1).trimmed());
}

int16_t GetSelectedSubCode(const QString& oneLine) {
    if (oneLine.isEmpty()) return 0;
    const qsizetype last = oneLine.lastIndexOf('-');
    if (last < 0) return LeadingNumber(oneLine);
    return LeadingNumber(oneLine.mid(last + 1).trimmed());
}

const std::vector<TutNextStepItem>& TutNextStepItems() {
    static const std::vector<TutNextStepItem> items = {
        {"Rien de spécial", 0},
        {"Entrez un # d'étape(0=terminé)", 10000},
        {"Aller au menu (#10)", 1000},
        {"Tutoriel Démo terminé", 5000},
        {"Tutoriel TERMINÉ", 9999},
    };
    return items;
}

}  // namespace pf
