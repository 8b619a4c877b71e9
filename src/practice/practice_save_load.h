#pragma once
// Saving the practice plan in memory into its practice file and the practice
// index, and loading a practice file, a container template, the import stash
// or the text of a version-3 practice into memory.
#include "practice/practice_text.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

namespace pf {

inline const QString kImportStashFile = QStringLiteral("ImpPracTmp.tth");

// The interactive save, which asks for a title when the practice has none;
// content 0 a practice, 4 a template. The practice file is written first,
// then the index row; a save that fails leaves the index as it was and the
// practice marked changed. Answers whether the practice was saved.
bool PractSavePractice(int16_t content = 0);
// The save of a practice listed in the index: no window, no flag changes;
// false for a practice the index does not list.
bool PractSaveListedPractice();
// The save into the import stash (kImportStashFile).
bool PractStashPractice();

// Where a practice load reads from besides the index, and how much it takes.
struct PractLoadFrom {
    bool stash = false;       // the import stash
    bool headerOnly = false;  // section 1, the header and the table alone
};
// Loads practice `row` of the index (path empty, not from.stash), the import
// stash or the container at path. With conversion 1 the index file is a bare practice
// text; conversion comes back 0 when that read failed. A practice that cannot
// be read, or was made by a newer version, is not loaded: a full load then
// leaves a new untitled practice, a header load leaves the practice as it was.
// Answers whether the practice was loaded.
bool PractLoadPract(int16_t row, int16_t& conversion, const QString& path, PractLoadFrom from = {});

// Rows 21..25 of section 2 from the language's default file when the practice
// brings none (or holds one section), then, outside a header load, those rows
// with empty texts in every section after the model section up to 30.
void FillSectionHeaders(int16_t sections, bool headerOnly);

// A practice file read into memory without touching the practice: its text
// and its pictures.
struct LoadedPractice {
    PracticeText text;
    QImage left, right;
    bool sectionLogosRead = false;
    std::array<QImage, 31> sectionLogos;
};
enum class ReadResult { Ok, Unreadable, Newer };
// Reads a practice container (a practice file or a container template).
ReadResult ReadPracticeContainer(const QString& path, bool headerOnly, LoadedPractice& out);
ReadResult ParseLoadedText(const QString& text, bool withTable, PracticeText& out);
// The loading-error or newer-version message of a read that failed.
void ShowReadFailure(ReadResult result);
// What was read becomes the practice in memory (header-only: section 1, the
// header boxes and strings, the logos and the table).
void ApplyLoadedPractice(const LoadedPractice& loaded, bool headerOnly);

// The practice file of index row k in the program folder.
QString PracticeFilePath(const QString& fileName);
// A practice file of the layout before 2.5: a bare text whose first line is its version.
bool IsOldPracticeText(const QString& path);

}  // namespace pf
