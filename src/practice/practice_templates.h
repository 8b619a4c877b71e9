#pragma once
// Practice templates of the templates folder: a text form (first line
// "Puckforge Practice") and a container form (a practice file stored as a
// template). A template gives a practice its header sheet, the 36 header
// boxes, the logos, the practice table and the look of the section-header rows.
#include "practice/practice_text.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

namespace pf {

inline const QString kPracticeTemplateMark = QStringLiteral("Puckforge Practice");

// What a template gives, read before anything of the practice changes.
struct PracticeTemplate {
    float version = 0;
    bool fromContainer = false;
    std::array<QString, 21> headerPictures;
    int16_t section1Code = 1, section1Size = 1;
    QString section1Height;  // RinkInfo item 20 of section 1 ("" when not given)
    int16_t headerOn = 1, headerBoxes = 1, headSectOn = 1;
    PracticeTableBlock table;
    SectionRecord section1;       // rows 1..25 (and, from a container, the whole record)
    std::array<std::array<int16_t, 15>, 37> boxInts{};
    std::array<std::array<QString, 3>, 37> boxStrs;
    std::array<std::array<int16_t, 6>, 37> boxExtras{};
    bool hasSectionRows = false;  // rows 21..25 of section 2
    SectionRecord section2;
    std::optional<QImage> left, right;  // the container's logos
};

// Opens the template `name` (file name in the templates folder) in full mode,
// transfer mode or header-only mode. A missing template is reported and another
// one asked for; `name` becomes the one chosen, "" when the user cancels.
enum class PractTemplUse { Full, Transfer, HeaderOnly };
void OpenPractTempl(QString& name, PractTemplUse use);
// The text form alone.
void OpenPractTempl_v3(QString& name, PractTemplUse use);
// The picker of a header template: the title chosen, "" when cancelled.
QString GetPractHeader();
// The size class of a template's header, 1 when none is found.
int16_t GetPractHeaderSize(const QString& name);

// Reads a template without changing the practice; false (message shown) when it
// cannot be read.
bool ReadPractTemplate(const QString& name, bool headerOnly, PracticeTemplate& out);
// Whether a practice template reads whole, asked before the practice on the
// sheet gives way to a new one: false, with the message shown, when it cannot
// be read. A missing template is left to OpenPractTempl, which offers another.
bool PractTemplateReadable(const QString& name);
// The text form parsed; raises PracticeTextError.
PracticeTemplate ParsePracticeTemplateText(const QString& text, bool headerOnly);
// A template read becomes the practice's header (and, outside header-only
// mode, the look of the section-header rows): a page-sized header covers
// sections 2 and 3, what they held pushed back; a smaller one leaves them
// empty. A practice that cannot take it is refused with a message and left
// as it was; answers whether it was applied.
bool ApplyPractTemplate(const PracticeTemplate& t, PractTemplUse use);
// What the template gives section 1, the header boxes, the logos, the table
// and the section-header rows, the sections' codes left as they are.
void ApplyPractTemplateContent(const PracticeTemplate& t, PractTemplUse use);
// The path of a template file of the templates folder.
QString PractTemplatePath(const QString& name);

}  // namespace pf
