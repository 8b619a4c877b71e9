#pragma once
// The hidden service words a single-line sheet field recognises when it loses
// the focus: two words that open the tutorial editor, and a service prefix
// followed by a suffix that switches the diagnostic trace or the language,
// tests the error report or starts the tutorial at a step. The words are build
// settings, kept in pieces and joined only to be compared.
#include <QString>
#include <cstdint>

namespace pf {

struct ServiceWordAction {
    enum Kind { None, TraceOn, English, French, ReportTest, TutorialStep, TutorialEditor };
    Kind kind = None;
    // The step number after the tutorial-step suffix; 0 when none was given or
    // when it is beyond every step number.
    int16_t step = 0;
};

// What the text of a field asks for (compared case-sensitively, exactly).
ServiceWordAction RecognizeServiceWord(const QString& text);

// The words as the build set them, for tests: the prefix, the five suffixes
// (trace, English, French, report test, tutorial step) and the two tutorial
// editor words.
QString ServicePrefixForTest();
QString ServiceSuffixForTest(ServiceWordAction::Kind kind);
QString TutorialEditorWordForTest(int n);

}  // namespace pf
