#include "model/drill_text.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/program_end.h"
#include "model/preference_store.h"
#include "model/bank_tables.h"
#include "model/drill_file.h"
#include "model/file_container.h"
#include "model/drill_store.h"
#include "model/logo_lock_values.h"
#include "model/number_text.h"
#include "model/rink_info_ranges.h"
#include "core/text_codec.h"
#include "platform/dialogs.h"
#include "platform/file_save.h"
#include "platform/folders.h"
#include "platform/progress_window.h"
#include "platform/shared_folder.h"
#include "core/run_time_error.h"
#include "model/template_size.h"
#include "model/text_out.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <vector>

namespace pf {

namespace {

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
    explicit TextIn(const QString& text)
        : at_(reinterpret_cast<const char16_t*>(text.constData())), end_(at_ + text.size()) {}

    // The next line without its line end; a view into the text.
    QStringView LineView() {
        if (at_ >= end_) throw DrillTextError{"the file ends too early"};
        const char16_t* lineEnd = std::find(at_, end_, u'\n');
        QStringView line(at_, lineEnd);
        if (line.endsWith(u'\r')) line.chop(1);
        at_ = lineEnd == end_ ? end_ : lineEnd + 1;
        return line;
    }
    QString Line() { return LineView().toString(); }
    [[gnu::always_inline]] int16_t Int() {
        // Most lines are one to four digits and CR LF, read here without
        // a bound check each: six characters at least are left.
        if (end_ - at_ >= 6 && Digit(at_[0]) <= 9) {
            const char16_t* p = at_ + 1;
            int magnitude = int(Digit(at_[0]));
            for (int more = 0; more < 3 && Digit(*p) <= 9; ++more) magnitude = magnitude * 10 + int(Digit(*p++));
            if (p[0] == u'\r' && p[1] == u'\n') {
                at_ = p + 2;
                return int16_t(magnitude);
            }
        }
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
            if (!PlainLength(lengthLine, length)) length = ReadInt32(lengthLine);
        } catch (const RunTimeError&) {
            throw DrillTextError{"a text length is out of range"};
        }
        if (length < 0 || length > end_ - at_) throw DrillTextError{"a text runs past the end of the file"};
        QString value(reinterpret_cast<const QChar*>(at_), length);
        at_ += length;
        if (at_ < end_) LineView();  // the rest of the line
        return value;
    }

private:
    static unsigned Digit(char16_t c) { return unsigned(c) - u'0'; }
    // A length of one to nine digits alone, as the program writes them.
    static bool PlainLength(QStringView line, int32_t& length) {
        if (line.isEmpty() || line.size() > 9) return false;
        length = 0;
        for (const QChar c : line) {
            if (Digit(c.unicode()) > 9) return false;
            length = length * 10 + int32_t(Digit(c.unicode()));
        }
        return true;
    }
    // Most lines are a whole number alone: read it in the same pass that finds
    // the line's end, as the number reader would. Anything else (a point,
    // other characters, a number out of range) is left to it, nothing consumed.
    bool PlainIntLine(int16_t& value) {
        const char16_t* p = at_;
        while (p < end_ && (*p == u' ' || *p == u'\t')) ++p;
        const bool negative = p < end_ && *p == u'-';
        if (p < end_ && (*p == u'-' || *p == u'+')) ++p;
        const char16_t* const digits = p;
        int32_t magnitude = 0;
        for (; p < end_ && char16_t(*p - u'0') <= 9; ++p) {
            magnitude = magnitude * 10 + (*p - u'0');
            if (magnitude > 32768) return false;
        }
        if (p == digits) return false;
        if (p < end_ && *p == u'\r') ++p;
        if (p < end_ && *p != u'\n') return false;
        const int32_t signedValue = negative ? -magnitude : magnitude;
        if (signedValue > INT16_MAX || signedValue < INT16_MIN) return false;
        value = int16_t(signedValue);
        at_ = p == end_ ? end_ : p + 1;
        return true;
    }

    const char16_t* at_;
    const char16_t* end_;
};

struct SequenceImage {
    std::array<QString, kRinkInfoItems + 1> info;
    std::array<std::array<int16_t, kFieldIntCols>, kFieldRows + 1> ints{};
    std::array<std::array<QString, kFieldStrItems>, kFieldRows + 1> strs;
    std::array<std::array<int16_t, kFieldRuleCols>, kFieldRows + 1> rules{};
    // The columns read of line records 1, 2, ... (up to and with the end mark).
    struct LineRecord {
        std::array<int16_t, kLineLastWritten + 1> cols{};
        int count = 0;
    };
    std::vector<LineRecord> lines;
    std::array<QString, kMaxLines + 1> points;
    std::array<bool, kMaxLines + 1> hasPoints{};
    std::vector<std::array<int16_t, kObjectCols>> objects;
    std::array<std::array<QString, kObjectTextItems>, kMaxObjectTexts + 1> texts;
    int16_t size = 0;
    // Ready for the next sequence; the lists keep their room.
    void Clear() {
        lines.clear();
        objects.clear();
        hasPoints.fill(false);
    }
};

// The images of a drill's sequences while its text is read. One set is kept
// from read to read, so that a read asks for no large blocks of memory (the
// allocator would gather its freed small blocks at each); a read begun while
// it is taken gets its own.
class SequenceImages {
public:
    explicit SequenceImages(int n) {
        static std::array<SequenceImage, kMaxSequences> kept;
        static bool taken = false;
        if (!taken) {
            images_ = kept.data();
            taken_ = &taken;
            taken = true;
        } else {
            own_ = std::make_unique<std::array<SequenceImage, kMaxSequences>>();
            images_ = own_->data();
        }
        for (int q = 0; q < n; ++q) images_[q].Clear();
    }
    ~SequenceImages() {
        if (taken_) *taken_ = false;
    }
    SequenceImages(const SequenceImages&) = delete;
    SequenceImages& operator=(const SequenceImages&) = delete;
    SequenceImage& operator[](int q) { return images_[q]; }

private:
    SequenceImage* images_ = nullptr;
    bool* taken_ = nullptr;
    std::unique_ptr<std::array<SequenceImage, kMaxSequences>> own_;
};

bool KnownLineType(int16_t type) { return (type >= 1 && type <= 10) || (type >= 51 && type <= 60); }

void ReadLines(TextIn& in, SequenceImage& seq) {
    for (int k = 1;; ++k) {
        const int16_t first = in.Int();
        if (first == kEndMark) return;
        if (k > kMaxLines) throw DrillTextError{"more than 50 lines in a sequence"};
        if (seq.lines.empty()) seq.lines.reserve(kMaxLines);
        SequenceImage::LineRecord record;
        record.cols[record.count++] = first;
        while (record.count <= kLineLastWritten) {
            const int16_t value = in.Int();
            record.cols[record.count++] = value;
            if (value == kEndMark) break;
        }
        if (record.cols[record.count - 1] != kEndMark) throw DrillTextError{"a line is not closed by its 9999 mark"};
        if (record.count <= kLineEndType) throw DrillTextError{"a line record is damaged"};
        if (!KnownLineType(record.cols[kLineType])) throw DrillTextError{"a line has an unknown type"};
        if (record.cols[kLineEndType] < 0 || record.cols[kLineEndType] > 6)
            throw DrillTextError{"a line has an unknown end"};
        seq.lines.push_back(record);
    }
}

// Point lists: one text of decimal numbers, each followed by "," (a rescaled
// drawing may hold fractions such as ".5"), blanks allowed around a number and
// one line end after the last: the pattern
// ^(\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*,)*$ read in one pass.
class PointsReader {
public:
    explicit PointsReader(QStringView text) : text_(text) {}
    bool WellFormed() {
        while (at_ < text_.size() && !(at_ == text_.size() - 1 && text_[at_] == u'\n'))
            if (!PlainItem() && !Item()) return false;
        return true;
    }

private:
    static bool IsBlank(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
    bool Is(char16_t c) const { return at_ < text_.size() && text_[at_] == c; }
    bool IsDigit() const { return at_ < text_.size() && text_[at_] >= u'0' && text_[at_] <= u'9'; }
    void Blanks() {
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    }
    qsizetype Digits() {
        const qsizetype from = at_;
        while (IsDigit()) ++at_;
        return at_ - from;
    }
    bool Sign() {
        if (Is(u'-') || Is(u'+')) ++at_;
        return true;
    }
    // Most items are digits and their comma alone.
    bool PlainItem() {
        const qsizetype from = at_;
        if (Digits() > 0 && Is(u',')) {
            ++at_;
            return true;
        }
        at_ = from;
        return false;
    }
    // A number and its comma.
    bool Item() {
        Blanks();
        Sign();
        if (Digits() > 0) {
            if (Is(u'.')) ++at_;
            Digits();
        } else if (Is(u'.')) {
            ++at_;
            if (Digits() == 0) return false;
        } else {
            return false;
        }
        if (Is(u'e') || Is(u'E')) {
            ++at_;
            Sign();
            if (Digits() == 0) return false;
        }
        Blanks();
        if (!Is(u',')) return false;
        ++at_;
        return true;
    }

    QStringView text_;
    qsizetype at_ = 0;
};

bool WellFormedPoints(const QString& points) { return PointsReader(points).WellFormed(); }

void ReadPointLists(TextIn& in, SequenceImage& seq, int slot, bool erased) {
    auto typeOf = [&](int k) -> int16_t {
        if (k <= int(seq.lines.size())) return seq.lines[k - 1].cols[kLineType];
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
    if (!RinkInfoOutOfRange(seq.info).isEmpty()) throw DrillTextError{"a number of the rink information is out of range"};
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

// The sequence into slot o; its texts move into the slot.
void PutSequence(SequenceImage& seq, int o, int q, int n, int first, int16_t logoState) {
    for (int item = 1; item <= kRinkInfoItems; ++item) gRinkInfo[o][item] = std::move(seq.info[item]);
    gRinkInfo[o][kInfoLogoState] = NumText(int(logoState));
    if (o != first) gLogoImages[o] = gLogoImages[first];
    gFieldInts[o][0][kHeaderContent] = int16_t(q);
    gFieldInts[o][0][kHeaderSequences] = int16_t(n);
    gFieldInts[o][0][kHeaderSize] = seq.size;
    for (int row = 1; row <= kFieldRows; ++row) {
        gFieldInts[o][row] = seq.ints[row];
        for (int item = 0; item < kFieldStrItems; ++item) gFieldStrs[o][row][item] = std::move(seq.strs[row][item]);
        gFieldRules[o][row] = seq.rules[row];
    }
    for (size_t i = 0; i < seq.lines.size(); ++i)
        std::copy_n(seq.lines[i].cols.begin(), seq.lines[i].count, gLines[o][i + 1].begin());
    for (int k = 1; k <= kMaxLines; ++k)
        if (seq.hasPoints[k]) gFreeLinePoints[o][k] = std::move(seq.points[k]);
    for (size_t i = 0; i < seq.objects.size(); ++i) gObjects[o][i + 1] = seq.objects[i];
    for (int t = 1; t <= kMaxObjectTexts; ++t)
        for (int item = 0; item < kObjectTextItems; ++item) gObjectTexts[o][t][item] = std::move(seq.texts[t][item]);
}

void ShowReadingError() {
    const QString french = QString("Une erreur s'est produite pendant le chargement de l'exercice. L'exercice ") +
                           "ne peut être chargé. " + "\r\n" +
                           "Cliquez OK pour continuer quand même avec Puckforge " +
                           "ou cliquez Annuler pour terminer Puckforge.";
    const QString english = QString("An error has occurred while reading the Drill. ") +
                            "The Drill can not be loaded. " + "\r\n" +
                            "Click OK to continue with Puckforge anyway " + "or click Cancel to end Puckforge.";
    const int answer = MsgBox(Tr(french, english), vbCritical | vbOKCancel,
                              Tr("Erreur de chargement", "Reading error"));
    if (answer == vbCancel) {
        dbgProcOut();
        EndProgram();
    }
}

}  // namespace

QString LongTextLines(const QString& text) {
    TextOut out;
    out.Long(text);
    return out.Text();
}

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

bool WriteDrillFile(int16_t first, const QString& target, const DrillFileKind& kind, QByteArray* text) {
    ProcTrace trace("WriteDrillFile");
    const QString workingFile = SlotWorkingFile(first, "Dr");
    QByteArray bytes;
    const bool textWritten = GuardedStep([&] {
        MakeFolders(DrillDBFolder());
        bytes = EncodeFileText(ComposeDrillText(first, kind.bankNumbers, kind.templateVariant));
        // A working copy: the drill file is packed from these bytes, not from
        // it, so a full scratch folder leaves none and the drill is still written.
        KeepWorkingCopy(workingFile, bytes);
    });
    // Without this drill's text no file is packed.
    if (!textWritten) return false;
    bool packed = false;
    GuardedStep([&] {
        int16_t logoState = SlotLogoState(first);
        packed = Zip_CreateDrillFile(first, bytes, logoState, false, false, target, kind.content);
    });
    if (packed && text) *text = std::move(bytes);
    return packed;
}

bool WriteDrill(int16_t first, int16_t row, int16_t exportNo, DrillTextForm form) {
    ProcTrace trace("WriteDrill");
    const bool asTemplate = form == DrillTextForm::Template;
    QString target;
    int16_t content = kContentDrill;
    GuardedStep([&] {
        CheckSlot(first);
        target = DrillFilePath(row, exportNo);
        if (exportNo != 0) MakeFolders(QFileInfo(target).absolutePath());
        // An exchange file's drills carry their package content kind (1 for the
        // special sections of a collection); a bank's drills are plain drills.
        if (exportNo != 0) content = asTemplate ? kContentDrillTemplate : gFieldInts[first][0][kHeaderPackageKind];
    });
    if (target.isEmpty()) return false;
    return WriteDrillFile(first, target, {exportNo == 0, asTemplate, content});
}

namespace {

// Reads the n sequences of a drill text for slots first.., every check made,
// and hands them to use(sequences, n): the lines of a sequence after the first
// are read over those of its slot, or over none when `emptySlots`. Raises what
// is wrong.
template <class Use>
void ReadSequences(const QString& text, int16_t first, bool emptySlots, ReadProgress progress, const Use& use) {
    CheckSlot(first);
    TextIn in(text);
    for (int i = 0; i < 4; ++i) in.Line();
    const int16_t n = in.Int();
    if (n < 1 || n > kMaxSequences) throw DrillTextError{"a drill has 1 to 9 sequences"};
    if (first + n - 1 > kLastSlot) throw DrillTextError{"the drill runs past the last slot"};
    int32_t percent = 20;
    if (progress == ReadProgress::Shown) SetProgress(percent);
    SequenceImages sequences(n);
    const int last = first + n - 1;
    for (int q = 1; q <= n; ++q) {
        const int o = first + q - 1;
        percent = int32_t(double(o) / last * 100 + 10);
        if (progress == ReadProgress::Shown) SetProgress(percent);
        ReadSequence(in, sequences[q - 1], o, emptySlots || o == first);
    }
    use(sequences, n);
}

// "" when `read` ran through, else what it raised.
template <class Read>
QString WhatFails(const Read& read) {
    try {
        read();
        return QString();
    } catch (const RunTimeError& error) {
        return "error " + QString::number(error.number());
    } catch (const DrillTextError& error) {
        return error.what;
    } catch (const std::bad_alloc&) {
        return "out of memory";
    }
}

}  // namespace

QString ReadDrillText(const QString& text, int16_t first, int16_t logoState, ReadProgress progress) {
    ProcTrace trace("ReadDrillText");
    return WhatFails([&] {
        ReadSequences(text, first, false, progress, [&](SequenceImages& sequences, int n) {
            // The whole text passed its checks: only now do the slots change.
            EraseRink(first);
            for (int q = 1; q <= n; ++q) PutSequence(sequences[q - 1], first + q - 1, q, n, first, logoState);
        });
    });
}

QString CheckDrillText(const QString& text, int16_t first) {
    return WhatFails([&] { ReadSequences(text, first, true, ReadProgress::Hidden, [](SequenceImages&, int) {}); });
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
    return ReadDrillFile(path, first, progress);
}

bool ReadDrillFile(const QString& path, int16_t first, ReadProgress progress) {
    // The logo is put back when the text is refused, so a refused file changes nothing.
    const QImage logoBefore = gLogoImages[first];
    // A working copy that found no room on the disk is the caller's to tell, as a full disk.
    const FullDiskLeftToCaller* caller = FullDiskLeftToCaller::Current();
    const bool fullBefore = caller && caller->Met();
    int16_t logoState = 0;
    bool tooNew = false;
    std::optional<QByteArray> unpacked;  // the bytes of Ar<first>Dr.tth
    Zip_UnzipOneDrill(first, path, logoState, tooNew, &unpacked);
    if (tooNew) return false;

    if (progress == ReadProgress::Shown) ShowProgress(Tr("Chargement de l'exercice...", "Loading drill..."));
    QString failure;
    try {
        if (!unpacked) throw DrillTextError{"the drill text cannot be opened"};
        // The text is read into the slots' own strings: its memory serves the next read.
        static QString text;
        DecodeFileTextInto(*unpacked, text);
        failure = ReadDrillText(text, first, logoState, progress);
    } catch (const DrillTextError& error) {
        failure = error.what;
    } catch (const std::bad_alloc&) {
        failure = "out of memory";
    }
    if (!failure.isEmpty()) {
        MarkStep("ReadDrill: " + failure);
        gLogoImages[first] = logoBefore;
        if (progress == ReadProgress::Shown) CloseProgress();
        const bool fullDisk = caller && caller->Met() && !fullBefore;
        if (!ReadingQuietly() && !fullDisk) ShowReadingError();
        return false;
    }
    if (progress == ReadProgress::Shown) CloseProgress();
    return true;
}

}  // namespace pf
