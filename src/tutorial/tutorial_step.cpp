/*
 * Turns tutorial scripts from text files into step tables and back. Walk fixes the order of a
 * record's values, and Reader and Writer give it its two directions, so a change there alters the
 * file format for both. TutGetstep reads from the top of the file to fill work step 1, while
 * ReadTutorialFile and TutorialFileBytes handle whole tables. Damaged input surfaces as a
 * RunTimeError, which the two file readers turn into an error code or a failure record.
 */
#include "tutorial/tutorial_step.h"

#include "core/call_trace.h"
#include "core/program_files.h"
#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "model/number_text.h"
#include "model/text_lines.h"
#include "tutorial/tutorial_gate.h"

#include <cmath>

namespace pf {

const char* const kTutFileHeader = "Puckforge Tutorial file";

TutorialTables& TutTables() {
    static TutorialTables tables;
    return tables;
}

namespace {

// One walk over a record's values in file order, shared by the reader and the
// writer so that the two cannot drift apart.
template <class Io>
void Walk(Io& io, TutorialStep& s) {
    io.Number(s.Allow1Code);
    io.Number(s.Allow1SubCode);
    io.Number(s.Allow2Code);
    io.Number(s.Allow2SubCode);
    io.Flag(s.BoxVisible);
    io.Number(s.BoxLeft);
    io.Number(s.BoxTop);
    io.Number(s.GBLarg);
    io.Number(s.GBHaut);
    io.Number(s.SpareLong1);
    io.Number(s.Position);
    io.Number(s.BTLarg);
    io.Number(s.BTHaut);
    io.Number(s.SpareLong2);
    io.Text(s.BoxText);  // its length line and the text: values 15 and 16
    io.Number(s.BTLarg);  // the text box's size once more; this reading stands
    io.Number(s.BTHaut);
    io.Flag(s.ButBack);
    io.Flag(s.ButCont);
    io.Flag(s.ButCancel);
    io.Flag(s.ButMenu);
    io.Number(s.ButOffset);
    io.Flag(s.Line1Visi);
    io.Number(s.Line1X1);
    io.Number(s.Line1Y1);
    io.Number(s.Line1X2);
    io.Number(s.Line1Y2);
    io.Number(s.Line1Width);
    io.Flag(s.Line2Visi);
    io.Number(s.Line2X1);
    io.Number(s.Line2Y1);
    io.Number(s.Line2X2);
    io.Number(s.Line2Y2);
    io.Number(s.Line2Width);
    io.Number(s.WaitFor1Code);
    io.Number(s.WaitFor1SubCode);
    io.Number(s.WaitFor2Code);
    io.Number(s.WaitFor2SubCode);
    io.Number(s.EntryInfo);
    io.Number(s.NextStepInfo);
    io.Number(s.SoundOn);
    io.Number(s.CancelRout);
    // The links close the record: 43 values come before them, and 5 x 3 more make 58.
    for (int k = 0; k < 5; ++k) {
        io.Number(s.MenuButVisi[size_t(k)]);
        io.Number(s.MenuButLine[size_t(k)]);
        io.Number(s.MenuButGoTo[size_t(k)]);
    }
}

struct Reader {
    TextLines& in;
    int& count;
    double Line() { return ReadTypedNumber(in.ReadLine()); }
    void Number(int16_t& v) {
        // Converted before it is counted, so a value that raises is left out of the count.
        v = ToInt16(Line());
        ++count;
    }
    void Number(int32_t& v) {
        v = ToInt32(Line());
        ++count;
    }
    void Flag(bool& v) {
        const QString line = in.ReadLine();
        // The match is exact: any other line, even "true", reads as false and raises nothing.
        v = line == "True" || line == "Vrai";
        ++count;
    }
    void Text(QString& v) {
        const double length = std::nearbyint(Line());
        // Checked before the cast to int: 32767 passes, 32768 raises.
        if (length < 0 || length > kTutLongestText) throw RunTimeError::Overflow();
        ++count;
        v = in.ReadCounted(int(length));
        ++count;
    }
};

struct Writer {
    QString& out;
    void Put(const QString& line) { out += line + "\r\n"; }
    void Number(int16_t v) { Put(QString::number(v)); }
    void Number(int32_t v) { Put(QString::number(v)); }
    void Flag(bool v) { Put(v ? "True" : "False"); }
    void Text(const QString& v) {
        // The length goes first because the text may hold line breaks, which only a counted read
        // can take back whole.
        Put(QString::number(v.size()));
        Put(v);
    }
};

}  // namespace

void CreateTutSteps() { TutTables().gTutSteps.assign(3, TutorialStep{}); }

void ClearTutTable(std::vector<TutorialStep>& table) { table.assign(kTutFileSteps + 1, TutorialStep{}); }

void SetDefaultStep(TutorialStep& s) {
    // Copied before the reset wipes the step; the fields that must stay are restored from it at
    // the end.
    const TutorialStep kept = s;
    s = TutorialStep{};
    s.Allow1Code = kTutNothingAllowed;
    s.Allow2Code = kTutNothingAllowed;
    s.BoxVisible = true;
    s.BoxLeft = 100;
    s.BoxTop = 100;
    s.GBLarg = 400;
    s.GBHaut = 200;
    s.SpareLong1 = 16777215;
    s.Position = 1;
    s.BTLarg = 300;
    s.BTHaut = 80;
    s.SpareLong2 = 13163719;
    s.BoxText = "bla bla bla !!!";
    s.ButBack = s.ButCont = s.ButCancel = s.ButMenu = true;
    s.Line1Visi = true;
    // Line1X1 keeps the 0 of the reset, so the first line runs from (0, 200) to (50, 150).
    s.Line1Y1 = 200;
    s.Line1X2 = 50;
    s.Line1Y2 = 150;
    s.Line1Width = 2;
    s.Line2Visi = true;
    s.Line2X1 = 100;
    s.Line2Y1 = 150;
    s.Line2X2 = 150;
    s.Line2Y2 = 200;
    s.Line2Width = 2;
    s.WaitFor1Code = kTutNothingAllowed;
    s.WaitFor2Code = kTutNothingAllowed;
    s.NextStepInfo = 10000;
    s.WaitFor1SubCode = kept.WaitFor1SubCode;
    s.WaitFor2SubCode = kept.WaitFor2SubCode;
    s.MenuButVisi = kept.MenuButVisi;
    s.MenuButLine = kept.MenuButLine;
    s.MenuButGoTo = kept.MenuButGoTo;
}

void TutGetDefault(int16_t index) {
    // The negative test must come first: cast to size_t, -1 would become a huge index.
    if (index < 0 || size_t(index) >= TutTables().gTutSteps.size()) return;
    SetDefaultStep(TutTables().gTutSteps[size_t(index)]);
}

void ReadTutorialRecord(TextLines& in, TutorialStep& step, int& valuesRead) {
    valuesRead = 0;
    Reader reader{in, valuesRead};
    Walk(reader, step);
}

void WriteTutorialRecord(QString& out, const TutorialStep& step) {
    Writer writer{out};
    // Walk takes a mutable step because Reader assigns to it; Writer only reads the fields, so the
    // const step stays unchanged.
    Walk(writer, const_cast<TutorialStep&>(step));
}

void TutGetstep(int16_t step, int16_t& error) {
    ProcTrace trace("TutGetstep");
    error = 0;
    if (step <= 0) return;
    if (TutTables().gTutSteps.size() < 2) CreateTutSteps();
    try {
        TextLines in = TextLines::FromFile(gPaths.TutorialFile);
        if (in.AtEnd()) {
            error = 1;
            return;
        }
        in.ReadLine();
        TutorialStep read;
        // Records vary in length with their text, so there is no jumping ahead: for step 3,
        // records 1 and 2 are read and overwritten.
        for (int i = 1; i <= step; ++i) {
            if (in.AtEnd()) {
                error = 1;
                return;
            }
            int count = 0;
            ReadTutorialRecord(in, read, count);
        }
        // Reached only after a complete read, so on error 1 or 2 the work step keeps its earlier
        // content.
        TutTables().gTutSteps[1] = read;
    } catch (const RunTimeError&) {
        // The end of the file is tested only between records, so a record cut off in the middle
        // gives 2, not 1.
        error = 2;
    }
}

int16_t TutStepCount() { return kTutFileSteps; }

bool ReadTutorialFile(const QString& path, std::vector<TutorialStep>& table, TutorialReadFailure& failure) {
    ProcTrace trace("ReadFile");
    failure = {};
    TextLines in;
    try {
        in = TextLines::FromFile(path);
        in.ReadLine();
    } catch (const RunTimeError& e) {
        // The step stays 0 here, which tells a failure of the file or its header from one in a
        // record.
        failure.reason = e.description();
        return false;
    }
    for (int i = 1; i <= kTutFileSteps && size_t(i) < table.size(); ++i) {
        int count = 0;
        try {
            // Values go straight into the table: after a failure, earlier steps are new, the
            // failing one may be partly overwritten and later ones are untouched.
            ReadTutorialRecord(in, table[size_t(i)], count);
        } catch (const RunTimeError& e) {
            failure.step = i;
            failure.valuesRead = count;
            failure.reason = e.description();
            return false;
        }
    }
    return true;
}

QByteArray TutorialFileBytes(const std::vector<TutorialStep>& table) {
    QString out = QString::fromLatin1(kTutFileHeader) + "\r\n";
    // Element 0 is not written, and a short table is filled up with blank steps, so the file still
    // holds 500 records.
    for (int i = 1; i <= kTutFileSteps; ++i)
        WriteTutorialRecord(out, size_t(i) < table.size() ? table[size_t(i)] : TutorialStep{});
    return EncodeFileText(out);
}

int TutStepWithTooLongText(const std::vector<TutorialStep>& table) {
    // Applies the same limit as Reader::Text, so a text that would make the record unreadable can
    // be found before writing.
    for (int i = 1; i <= kTutFileSteps && size_t(i) < table.size(); ++i)
        if (table[size_t(i)].BoxText.size() > kTutLongestText) return i;
    return 0;
}

}  // namespace pf
