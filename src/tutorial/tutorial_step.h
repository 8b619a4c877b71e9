#pragma once
// A tutorial script: numbered steps kept in a text file, one record of 58 value
// lines a step after a header line. The player reads one step at a time into
// element 1 of the work steps; the editor reads and writes whole files of 500 steps.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pf {

class TextLines;

constexpr int kTutFileSteps = 500;   // a file holds steps 1..500
constexpr int kTutMenuStep = 10;     // the tutorial menu, never read from the file
constexpr int kTutIntroStep = 100;   // the introduction tutorial
constexpr int kTutValuesPerStep = 58;
constexpr int kTutLongestText = 32767;  // the reader takes the text's length as a 16-bit number
extern const char* const kTutFileHeader;  // "Puckforge Tutorial file"

struct TutorialStep {
    int16_t Allow1Code = 0, Allow1SubCode = 0, Allow2Code = 0, Allow2SubCode = 0;
    bool BoxVisible = false;
    int16_t BoxLeft = 0, BoxTop = 0, GBLarg = 0, GBHaut = 0;
    int32_t SpareLong1 = 0;
    int16_t BTLarg = 0, BTHaut = 0;
    int32_t SpareLong2 = 0;
    int16_t Position = 0;  // 1 upper left, 2 upper right, 3 lower left, 4 lower right, 5 centred
    QString BoxText;       // rich text
    bool ButBack = false, ButCont = false, ButCancel = false, ButMenu = false;
    int16_t ButOffset = 0;
    bool Line1Visi = false;
    int16_t Line1X1 = 0, Line1Y1 = 0, Line1X2 = 0, Line1Y2 = 0, Line1Width = 0;
    bool Line2Visi = false;
    int16_t Line2X1 = 0, Line2Y1 = 0, Line2X2 = 0, Line2Y2 = 0, Line2Width = 0;
    int16_t WaitFor1Code = 0, WaitFor1SubCode = 0, WaitFor2Code = 0, WaitFor2SubCode = 0;
    int16_t EntryInfo = 0, NextStepInfo = 0;
    int16_t SoundOn = 0, CancelRout = 0;
    // The five link lines of the text: shown (a check-box state), the line's
    // place in the text (twips) and the step it leads to.
    std::array<int16_t, 5> MenuButVisi{}, MenuButLine{}, MenuButGoTo{};

    bool operator==(const TutorialStep&) const = default;
};

// The step tables: the work steps the player and the editor show (the player
// uses element 1), and the editor's copies of its two files.
struct TutorialTables {
    std::vector<TutorialStep> gTutSteps, gTutFile1Steps, gTutFile2Steps;
};
TutorialTables& TutTables();

// Start-up: the work steps 0..2.
void CreateTutSteps();
// Steps 0..500, every value cleared.
void ClearTutTable(std::vector<TutorialStep>& table);

// The values a fresh step receives; the awaited sub-codes and the links stay.
void SetDefaultStep(TutorialStep& step);
// Element `index` of the work steps takes the default values (nothing when the
// table has no such element).
void TutGetDefault(int16_t index);

// One record read from its 58 lines: numbers by the leading-number rule, true
// only for "True" or "Vrai", the text by its length. A missing line or a number
// beyond its field raises a run-time error; `valuesRead` then counts the values
// read before it.
void ReadTutorialRecord(TextLines& in, TutorialStep& step, int& valuesRead);
// The record's 58 lines, each ended by CR LF.
void WriteTutorialRecord(QString& out, const TutorialStep& step);

// Reads records 1 up to `step` of gPaths.TutorialFile into element 1 of the work
// steps. error := 0, or 1 when the file ends before the step, 2 when it cannot
// be read or a record is damaged. A step of 0 or less reads nothing.
void TutGetstep(int16_t step, int16_t& error);
// The number of steps a script holds.
int16_t TutStepCount();

// The editor's files. Reading fills steps 1..500 of `table` (which must hold
// them) and stops at the first value that cannot be read: false, with the step
// and the count of its values read before the failure.
struct TutorialReadFailure {
    int step = 0;
    int valuesRead = 0;
    QString reason;
};
bool ReadTutorialFile(const QString& path, std::vector<TutorialStep>& table, TutorialReadFailure& failure);
// The header line and steps 1..500 of the table.
QByteArray TutorialFileBytes(const std::vector<TutorialStep>& table);
// The first step 1..500 whose text is too long for the reader; 0 when none.
int TutStepWithTooLongText(const std::vector<TutorialStep>& table);

}  // namespace pf
