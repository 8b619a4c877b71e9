#pragma once
// The practice import from the older text form of exchange files: versions 2.1
// to 4.1 read section by section, the 2.0x form converted onto the last used
// practice template. The practice lands in slots 1 to 30 and the practice
// header, unsaved.
#include <QString>

namespace pf {

class TextLines;

// The most sections a practice holds.
constexpr int kMaxImportSections = 30;

// Reads the practice of the text file into the practice sheet and shows it;
// false when the file was refused (the refusal was shown).
bool ImpImportPract_V3(const QString& path);
// The rest of a 2.0x file, after its version line.
void ImpPract20X(TextLines& in);

}  // namespace pf
