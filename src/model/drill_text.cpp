#include "model/drill_text.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/globals.h"
#include "core/program_end.h"
#include "model/preference_store.h"
#include "model/bank_tables.h"
#include "model/drill_file.h"
#include "model/file_container.h"
#include "model/drill_store.h"
#include "model/logo_lock_values.h"
#include "model/number_text.h"
#include "core/text_codec.h"
#include "platform/dialogs.h"
#include "platform/file_save.h"
#include "platform/folders.h"
#include "platform/progress_window.h"
#include "core/run_time_error.h"
#include "model/template_size.h"
#include "model/text_out.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringBuilder>

#include <cstdlib>
#include <vector>

namespace pf {

namespace {

constexpr QStringView kCrLf = u"\r\n";

// --- Writing ---

void WriteSheetParts(TextOut& out, int s, bool bankNumbers, int16_t cat1, int16_t cat2) {
    HashClearSlotLock(s);
    for (int item = 1; item <= kRinkInfoItems; ++item) out.Plain(gRinkInfo[s][item]);
    for (int row = 1; row <= kFieldRows; ++row) {
        for (int col = 0; col < kFieldIntCols; ++col) out.Int(gFieldInts[s][row][col]);
        for (int item = 0; item <= 3; ++item) out.Plain(gFieldStrs[s][row][item]);
        QString text = gFieldStrs[s][row][kFieldText];
        if (bankNumbers && row == kRowCategory1) text = NumText(cat1);
        if (bankNumbers && row == kRowCategory2) text = NumText(cat2);
        out.Long(text);
        out.Plain(gFieldStrs[s][row][5]);
        out.Plain(gFieldStrs[s][row][6]);
        for (int col = 0; col < kFieldRuleCols; ++col) out.Int(gFieldRules[s][row][col]);
    }
}

}  // namespace

void WriteDrawingParts(TextOut& out, int s) {
    for (int k = 1; k <= kMaxLines; ++k) {
        if (gLines[s][k][kLineType] == 0) continue;
        for (int col = 0; col <= kLineLastWritten; ++col) {
            // A record always ends with its mark, at column 75 at the latest.
            const int16_t value = col == kLineLastWritten ? kEndMark : gLines[s][k][col];
            out.Int(value);
            if (value == kEndMark) break;
        }
    }
    out.Int(kEndMark);
    int written = 0;
    for (int k = 1; k <= kMaxLines; ++k) {
        if (gLines[s][k][kLineType] == 0) continue;
        out.Long(gFreeLinePoints[s][k]);
        ++written;
    }
    for (; written < kMaxLines; ++written) out.Long(QString());
    for (int k = 1; k <= kMaxObjects; ++k) {
        if (k > 4 && gObjects[s][k][kObjType] == 0) continue;
        for (int col = 0; col < kObjectCols; ++col) out.Int(gObjects[s][k][col]);
    }
    out.Int(kEndMark);
    for (int t = 1; t <= kMaxObjectTexts; ++t)
        for (int item = 0; item < kObjectTextItems; ++item) out.Plain(gObjectTexts[s][t][item]);
}

namespace {

int SequenceCount(int first) {
    // A drill has 1 to 9 sequences and cannot run past the last slot.
    const int n = std::clamp<int>(gFieldInts[first][0][kHeaderSequences], 1, kMaxSequences);
    return std::min(n, kLastSlot - first + 1);
}

// --- Reading ---

// A drill text that fails its checks; the message names what was wrong.
struct DrillTextError {
    QString what;
};

class TextIn {
public:
    explicit TextIn(const QString& text) : text_(text) {}

    // The next line without its line end; a view into the text.
    QStringView LineView() {
        if (pos_ >= text_.size()) throw DrillTextError{"the file ends too early"};
        qsizetype end = text_.indexOf('\n', pos_);
        if (end < 0) end = text_.size();
        QStringView line = QStringView(text_).mid(pos_, end - pos_);
        if (line.endsWith('\r')) line.chop(1);
        pos_ = end + 1;
        return line;
    }
    QString Line() { return LineView().toString(); }
    int16_t Int() {
        if (int16_t value = 0; PlainIntLine(value)) return value;
        const QStringView line = LineView();
        try {
            return ReadInt16(line);
        } catch (const RunTimeError&) {
            throw DrillTextError{"a number is out of range"};
        }
    }
    QString Long() {
        const QStringView lengthLine = LineView();
        int32_t length = 0;
        try {
            length = ReadInt32(lengthLine);
        } catch (const RunTimeError&) {
            throw DrillTextError{"a text length is out of range"};
        }
        if (length < 0 || length > text_.size() - std::min(pos_, text_.size()))
            throw DrillTextError{"a text runs past the end of the file"};
        QString value = text_.mid(pos_, length);
        pos_ += length;
        if (pos_ < text_.size()) LineView();  // the rest of the line
        return value;
    }

private:
    // Most lines are a whole number alone: read it in the same pass that finds
    // the line's end, as the number reader would. Anything else (a point,
    // other characters, a number out of range) is left to it, nothing consumed.
    bool PlainIntLine(int16_t& value) {
        const QChar* text = text_.constData();
        const qsizetype n = text_.size();
        qsizetype i = pos_;
        while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
        const bool negative = i < n && text[i] == u'-';
        if (i < n && (text[i] == u'-' || text[i] == u'+')) ++i;
        const qsizetype digitsStart = i;
        int32_t magnitude = 0;
        for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            magnitude = magnitude * 10 + (text[i].unicode() - u'0');
            if (magnitude > 32768) return false;
        }
        if (i == digitsStart) return false;
        if (i < n && text[i] == u'\r') ++i;
        if (i < n && text[i] != u'\n') return false;
        const int32_t signedValue = negative ? -magnitude : magnitude;
        if (signedValue > INT16_MAX || signedValue < INT16_MIN) return false;
        value = int16_t(signedValue);
        pos_ = i + 1;
        return true;
    }

    const QString& text_;
    qsizetype pos_ = 0;
};

struct SequenceImage {
    std::array<QString, kRinkInfoItems + 1> info;
    std::array<std::array<int16_t, kFieldIntCols>, kFieldRows + 1> ints{};
    std::array<std::array<QString, kFieldStrItems>, kFieldRows + 1> strs;
    std::array<std::array<int16_t, kFieldRuleCols>, kFieldRows + 1> rules{};
    std::vector<std::vector<int16_t>> lines;        // columns read of records 1, 2, ...
    std::array<QString, kMaxLines + 1> points;
    std::array<bool, kMaxLines + 1> hasPoints{};
    std::vector<std::array<int16_t, kObjectCols>> objects;
    std::array<std::array<QString, kObjectTextItems>, kMaxObjectTexts + 1> texts;
    int16_t size = 0;
};

bool KnownLineType(int16_t type) { return (type >= 1 && type <= 10) || (type >= 51 && type <= 60); }

void ReadLines(TextIn& in, SequenceImage& seq) {
    for (int k = 1;; ++k) {
        const int16_t first = in.Int();
        if (first == kEndMark) return;
        if (k > kMaxLines) throw DrillTextError{"more than 50 lines in a sequence"};
        std::vector<int16_t> record{first};
        for (int col = 1; col <= kLineLastWritten; ++col) {
            record.push_back(in.Int());
            if (record.back() == kEndMark) break;
        }
        if (record.back() != kEndMark) throw DrillTextError{"a line is not closed by its 9999 mark"};
        if (record.size() <= kLineEndType) throw DrillTextError{"a line record is damaged"};
        if (!KnownLineType(record[kLineType])) throw DrillTextError{"a line has an unknown type"};
        if (record[kLineEndType] < 0 || record[kLineEndType] > 6)
            throw DrillTextError{"a line has an unknown end"};
        seq.lines.push_back(std::move(record));
    }
}

// Point lists: one text of decimal numbers, each followed by "," (a rescaled
// drawing may hold fractions such as ".5").
bool WellFormedPoints(const QString& points) {
    static const QRegularExpression list(
        QStringLiteral(R"(^(\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*,)*$)"));
    return list.match(points).hasMatch();
}

void ReadPointLists(TextIn& in, SequenceImage& seq, int slot, bool erased) {
    auto typeOf = [&](int k) -> int16_t {
        if (k <= int(seq.lines.size())) return seq.lines[k - 1][kLineType];
        return erased ? 0 : gLines[slot][k][kLineType];
    };
    auto take = [&](int k, const QString& points) {
        if (!WellFormedPoints(points)) throw DrillTextError{"a free-hand line has damaged points"};
        seq.points[k] = points;
        seq.hasPoints[k] = true;
    };
    for (int k = 1; k <= kMaxLines; ++k) {
        const QString points = in.Long();
        if (!points.isEmpty()) {
            take(k, points);
            continue;
        }
        if (typeOf(k) < kFirstFreeHandType) continue;
        // A free-hand line without points takes the next list that has some.
        const int target = k;
        bool found = false;
        while (!found && k < kMaxLines) {
            const QString next = in.Long();
            ++k;
            if (!next.isEmpty()) {
                take(target, next);
                found = true;
            }
        }
        if (!found) return;
    }
}

void ReadObjects(TextIn& in, SequenceImage& seq) {
    for (int k = 1; k <= kMaxObjects; ++k) {
        const int16_t first = in.Int();
        if (first == kEndMark) return;
        std::array<int16_t, kObjectCols> record{};
        record[0] = first;
        for (int col = 1; col < kObjectCols; ++col) record[col] = in.Int();
        if (record[kObjType] < 0 || record[kObjType] > kObjTire) throw DrillTextError{"an object has an unknown type"};
        if (record[kObjType] == kObjText && (record[kObjTextNo] < 0 || record[kObjTextNo] > kMaxObjectTexts))
            throw DrillTextError{"a text object names a missing text"};
        seq.objects.push_back(record);
    }
    if (in.Int() != kEndMark) throw DrillTextError{"more than 100 objects in a sequence"};
}

void ReadSequence(TextIn& in, SequenceImage& seq, int slot, bool erased) {
    for (int item = 1; item <= kRinkInfoItems; ++item) seq.info[item] = in.Line();
    try {
        int16_t height = ReadInt16(seq.info[kInfoTemplateHeight]);
        seq.size = GetTemplSize(height);
    } catch (const RunTimeError&) {
        throw DrillTextError{"the sheet height is out of range"};
    }
    for (int row = 1; row <= kFieldRows; ++row) {
        for (int col = 0; col < kFieldIntCols; ++col) seq.ints[row][col] = in.Int();
        for (int item = 0; item <= 3; ++item) seq.strs[row][item] = in.Line();
        seq.strs[row][kFieldText] = in.Long();
        seq.strs[row][5] = in.Line();
        seq.strs[row][6] = in.Line();
        for (int col = 0; col < kFieldRuleCols; ++col) seq.rules[row][col] = in.Int();
    }
    ReadLines(in, seq);
    ReadPointLists(in, seq, slot, erased);
    ReadObjects(in, seq);
    for (int t = 1; t <= kMaxObjectTexts; ++t)
        for (int item = 0; item < kObjectTextItems; ++item) seq.texts[t][item] = in.Line();
}

void PutSequence(const SequenceImage& seq, int o, int q, int n, int first, int16_t logoState) {
    for (int item = 1; item <= kRinkInfoItems; ++item) gRinkInfo[o][item] = seq.info[item];
    gRinkInfo[o][kInfoLogoState] = NumText(int(logoState));
    if (o != first) gLogoImages[o] = gLogoImages[first];
    gFieldInts[o][0][kHeaderContent] = int16_t(q);
    gFieldInts[o][0][kHeaderSequences] = int16_t(n);
    gFieldInts[o][0][kHeaderSize] = seq.size;
    for (int row = 1; row <= kFieldRows; ++row) {
        gFieldInts[o][row] = seq.ints[row];
        for (int item = 0; item < kFieldStrItems; ++item) gFieldStrs[o][row][item] = seq.strs[row][item];
        gFieldRules[o][row] = seq.rules[row];
    }
    for (size_t i = 0; i < seq.lines.size(); ++i)
        for (size_t col = 0; col < seq.lines[i].size(); ++col) gLines[o][i + 1][col] = seq.lines[i][col];
    for (int k = 1; k <= kMaxLines; ++k)
        if (seq.hasPoints[k]) gFreeLinePoints[o][k] = seq.points[k];
    for (size_t i = 0; i < seq.objects.size(); ++i) gObjects[o][i + 1] = seq.objects[i];
    for (int t = 1; t <= kMaxObjectTexts; ++t)
        for (int item = 0; item < kObjectTextItems; ++item) gObjectTexts[o][t][item] = seq.texts[t][item];
}

void ShowReadingError() {
    const QString french = QString("Une erreur s'est produite pendant le chargement de l'exercice. L'exercice ") +
                           "ne peut être chargé. " + "\r\n" +
                           "Cliquez OK pour continuer quand même avec Puckforge " +
                           "ou cliquez Annuler pour terminé Puckforge.";
    const QString english = QString("An error has occured while reading the Drill. ") +
                            "The Drill can not be loaded. " + "\r\n" +
                            "Click OK to continue with Puckforge anyway " + "or click Cancel to end Puckforge.";
    const int answer = MsgBox(Tr(french, english), vbCritical | vbOKCancel,
                              Tr("Erreur de chargement", "Reading error"));
    if (answer == vbCancel) {
        dbgProcOut();
        EndProgram();
    }
}

QString ReadWorkingText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw DrillTextError{"the drill text cannot be opened"};
    return DecodeFileText(file.readAll());
}

}  // namespace

QString LongTextLines(const QString& text) { return QString::number(text.size()) % kCrLf % text % kCrLf; }

void FindCategoryNumbers(const QString& category1, const QString& category2, int16_t& number1,
                         int16_t& number2) {
    number1 = 0;
    number2 = 0;
    const int count = std::min<int>(gCat1Count, kMaxCategories);
    for (int i = 1; i <= count; ++i) {
        if (gCategories[i][0].compare(category1, Qt::CaseInsensitive) == 0) {
            number1 = int16_t(i);
            break;
        }
    }
    if (number1 == 0) return;
    for (int j = 1; j <= kMaxCategories; ++j) {
        const QString& name = gCategories[number1][j];
        if (name == kCategoryEnd) break;
        if (name.compare(category2, Qt::CaseInsensitive) == 0) {
            number2 = int16_t(j);
            break;
        }
    }
}

QString ComposeDrillText(int first, bool bankNumbers, bool templateVariant) {
    CheckSlot(first);
    const int n = SequenceCount(first);
    TextOut out;
    if (templateVariant) {
        out.Plain(kTemplateTextMark);
        out.Plain(kProgramVersion);
        out.Plain(kTemplateTextVersion);
    } else {
        const QDateTime now = QDateTime::currentDateTime();
        out.Plain(kDrillTextVersion);
        out.Plain(kProgramVersion);
        out.Plain(now.toString("yyyy-MM-dd"));
        out.Plain(now.toString("HH:mm:ss"));
        out.Int(n);
    }
    int16_t cat1 = 0, cat2 = 0;
    if (bankNumbers)
        FindCategoryNumbers(gFieldStrs[first][kRowCategory1][kFieldText],
                            gFieldStrs[first][kRowCategory2][kFieldText], cat1, cat2);
    for (int s = first; s < first + n; ++s) {
        WriteSheetParts(out, s, bankNumbers, cat1, cat2);
        if (!templateVariant) WriteDrawingParts(out, s);
    }
    return out.Text();
}

QString DrillFilePath(int16_t row, int16_t exportNo) {
    if (exportNo != 0) return ScratchFolder() + QString("/PFDBEx/Dr%1.tth").arg(exportNo);
    // Both names come from catalogue files: only the program's own forms are paths.
    return BankDrillFilePath(gCurrentBank, row);
}

bool WriteDrill(int16_t first, int16_t row, int16_t exportNo, DrillTextForm form) {
    ProcTrace trace("WriteDrill");
    const QString workingFile = SlotWorkingFile(first, "Dr");
    const bool textWritten = GuardedStep([&] {
        // Without this drill's text no file may be packed: the old text goes first.
        QDir().mkpath(DrillDBFolder());
        if (QFile::exists(workingFile) && !QFile::remove(workingFile))
            throw RunTimeError::PermissionDenied(workingFile);
        const QByteArray bytes = EncodeFileText(ComposeDrillText(first, exportNo == 0, form == DrillTextForm::Template));
        SaveWholeFileOrRaise(workingFile, bytes);
    });
    // Packing without the text could only fail again, and report a missing
    // file in place of why the text was not written.
    if (!textWritten) return false;
    QString target;
    GuardedStep([&] {
        target = DrillFilePath(row, exportNo);
        if (exportNo != 0) QDir().mkpath(QFileInfo(target).absolutePath());
    });
    if (target.isEmpty()) return false;
    bool packed = false;
    GuardedStep([&] {
        int16_t logoState = SlotLogoState(first);
        // An exchange file's drills carry their package content kind (1 for the
        // special sections of a collection); a bank's drills are plain drills.
        int16_t content = form == DrillTextForm::Template && exportNo != 0 ? kContentDrillTemplate
                          : exportNo != 0                   ? gFieldInts[first][0][kHeaderPackageKind]
                                                            : kContentDrill;
        packed = Zip_CreateDrillFile(first, logoState, false, false, target, content);
    });
    return packed;
}

QString ReadDrillText(const QString& text, int16_t first, int16_t logoState, ReadProgress progress) {
    ProcTrace trace("ReadDrillText");
    try {
        CheckSlot(first);
        TextIn in(text);
        for (int i = 0; i < 4; ++i) in.Line();
        const int16_t n = in.Int();
        if (n < 1 || n > kMaxSequences) throw DrillTextError{"a drill has 1 to 9 sequences"};
        if (first + n - 1 > kLastSlot) throw DrillTextError{"the drill runs past the last slot"};
        int32_t percent = 20;
        if (progress == ReadProgress::Shown) SetProgress(percent);
        std::vector<SequenceImage> sequences(n);
        const int last = first + n - 1;
        for (int q = 1; q <= n; ++q) {
            const int o = first + q - 1;
            percent = int32_t(double(o) / last * 100 + 10);
            if (progress == ReadProgress::Shown) SetProgress(percent);
            ReadSequence(in, sequences[q - 1], o, o == first);
        }
        // The whole text passed its checks: only now do the slots change.
        EraseRink(first);
        for (int q = 1; q <= n; ++q) PutSequence(sequences[q - 1], first + q - 1, q, n, first, logoState);
        return QString();
    } catch (const RunTimeError& error) {
        return "error " + QString::number(error.number());
    } catch (const DrillTextError& error) {
        return error.what;
    } catch (const std::bad_alloc&) {
        return "out of memory";
    }
}

bool ReadDrill(int16_t row, int16_t first, ReadProgress progress, int16_t exportNo) {
    ProcTrace trace("ReadDrill");
    QString path;
    if (!GuardedStep([&] {
            CheckSlot(first);
            path = DrillFilePath(row, exportNo);
        }))
        return false;
    if (!QFileInfo::exists(path) || QFileInfo(path).isDir()) {
        if (ReadingQuietly()) return false;
        MsgBox(Tr("Erreur, fichier introuvable !", "File not found !"), vbOKOnly | vbExclamation,
               exportNo == 0 ? Tr("Chargement d'un exercice", "Loading drill file")
                             : Tr("Exportation d'un exercice", "Exporting drill file"));
        return false;
    }
    // The logo is put back when the text is refused, so a refused file changes nothing.
    const QImage logoBefore = gLogoImages[first];
    int16_t logoState = 0, tooNew = 0;
    Zip_UnzipOneDrill(first, path, logoState, tooNew);
    if (tooNew != 0) return false;

    gProgressMessage = Tr("Chargement de l'exercice...", "Loading drill...");
    if (progress == ReadProgress::Shown) ShowProgress();
    QString failure;
    try {
        failure = ReadDrillText(ReadWorkingText(SlotWorkingFile(first, "Dr")), first, logoState, progress);
    } catch (const DrillTextError& error) {
        failure = error.what;
    } catch (const std::bad_alloc&) {
        failure = "out of memory";
    }
    if (!failure.isEmpty()) {
        gStepMarker = "ReadDrill: " + failure;
        gLogoImages[first] = logoBefore;
        if (progress == ReadProgress::Shown) CloseProgress();
        if (!ReadingQuietly()) ShowReadingError();
        return false;
    }
    if (progress == ReadProgress::Shown) CloseProgress();
    return true;
}

}  // namespace pf
