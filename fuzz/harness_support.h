#pragma once
// What every fuzzing harness shares: the program set up once as it runs for a
// user (offscreen), in a scratch program folder with its own settings stores,
// every dialog answered by its default button; a run-time error that reaches
// the error report ends the run as a finding.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace pf::fuzz {

// Once, from LLVMFuzzerInitialize: the application object, the program folder
// filled from the shipped data, the drill store, the scripted dialogs.
void SetUpProgram(int* argc, char*** argv);

// A broken rule of a harness: `what` is printed, then the harness's account
// of the input (SetFindingReport), and the run ends as a finding. A run-time
// error reaching the error report ends it the same way.
[[noreturn]] void Finding(const QString& what);
void SetFindingReport(std::function<void()> report);

// Before each input: forgets the dialogs and errors of the input before.
void StartInput();
// Message boxes and error reports of the current input.
int MessagesOfInput();
int ErrorReportsOfInput();

// The practice plans' part of the set-up as the start does it: the practice
// index and templates where the program keeps them, the French shipped
// practice template as the last one used, no minimum waits, and ending the
// program (a Cancel of a reading error) made a no-op.
void SetUpPractices();
// Before each input that reads a practice: no practice in memory, the index
// empty.
void ResetPractice();

QByteArray Bytes(const uint8_t* data, size_t size);
// Writes the bytes as a file (the folder is made); a failure ends the run.
void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// Packs files as a container the way the program writes one: a "data" header,
// then the files, AES under the container password.
void WriteContainer(const QString& target, const QString& header, const QStringList& members);
// The same archive without encryption, which the readers take as well: many
// times faster to write and read, as each encrypted entry costs a key
// derivation both ways.
void WritePlainContainer(const QString& target, const QString& header, const QStringList& members);

// Draws one slot on a rink picture the way the work area draws it, at that
// rink scale.
void DrawSlot(int16_t slot, float rinkScale);
// Draws the drill read into slots first onwards, sequence by sequence, on a
// rink picture the way the work area draws it; rinkScale gives a sequence's
// rink scale before it is drawn. Run-time errors are reported at each step.
void DrawDrillSequences(int16_t first, const std::function<float(int16_t slot)>& rinkScale);

// The scratch folder of a harness, below the program folder (made, empty).
QString FreshFolder(const QString& name);

}  // namespace pf::fuzz
