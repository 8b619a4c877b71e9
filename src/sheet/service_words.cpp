/*
 * Matches a field's text against words set by the build and answers with a ServiceWordAction. Each
 * word is cut into short pieces at compile time, and matching walks those pieces along the text
 * without joining them. RecognizeServiceWord tests the prefix first; once it is found, the suffix
 * behind it alone decides, and the two editor words are tried just when the prefix is absent.
 * Nothing here carries out the action or keeps state between calls.
 */
#include "sheet/service_words.h"

#include "model/number_text.h"

#include <array>
#include <cmath>
#include <string_view>

#if !defined(PUCKFORGE_SERVICE_PREFIX) || !defined(PUCKFORGE_SERVICE_TRACE) ||                    \
    !defined(PUCKFORGE_SERVICE_ENGLISH) || !defined(PUCKFORGE_SERVICE_FRENCH) ||                  \
    !defined(PUCKFORGE_SERVICE_REPORT_TEST) || !defined(PUCKFORGE_SERVICE_TUTORIAL_STEP) ||       \
    !defined(PUCKFORGE_TUTORIAL_EDITOR_WORD1) || !defined(PUCKFORGE_TUTORIAL_EDITOR_WORD2)
#error "the service words must be set by the build"
#endif

namespace pf {

namespace {

// A word cut at compile time into pieces of the given lengths; the pieces are
// compared one after the other, so the whole word is never held in one string.
template <std::size_t N>
struct PiecedWord {
    // A piece holds up to 8 characters and has no terminating zero when full, so it must be read
    // together with its entry in lengths.
    std::array<std::array<char, 8>, N> pieces{};
    std::array<int, N> lengths{};
    int total = 0;
};

template <std::size_t N>
consteval PiecedWord<N> Cut(std::string_view word, std::array<int, N> lengths) {
    PiecedWord<N> cut;
    std::size_t at = 0;
    for (std::size_t i = 0; i < N; ++i) {
        cut.lengths[i] = lengths[i];
        for (int c = 0; c < lengths[i]; ++c) cut.pieces[i][c] = word[at++];
        cut.total += lengths[i];
    }
    // A throw reached during compile-time evaluation is a build error, so a word whose size
    // differs from the sum of its lengths cannot be built in. The prefix, cut as 1+1+1+2+2+1, must
    // have exactly 8 characters.
    if (at != word.size()) throw "a service word has the wrong length";
    return cut;
}

// True when `text` holds the word at `from` (0-based), piece by piece.
template <std::size_t N>
bool HoldsAt(const QString& text, qsizetype from, const PiecedWord<N>& word) {
    qsizetype at = from;
    for (std::size_t i = 0; i < N; ++i) {
        const auto piece = QLatin1StringView(word.pieces[i].data(), word.lengths[i]);
        // Past the end of the text mid() gives a shorter or empty view, so a text that is too
        // short compares unequal. Characters after the word are not looked at.
        if (QStringView(text).mid(at, word.lengths[i]) != piece) return false;
        at += word.lengths[i];
    }
    return true;
}

template <std::size_t N>
QString Joined(const PiecedWord<N>& word) {
    QString text;
    for (std::size_t i = 0; i < N; ++i) text += QLatin1StringView(word.pieces[i].data(), word.lengths[i]);
    return text;
}

constinit const auto kPrefix = Cut<6>(PUCKFORGE_SERVICE_PREFIX, {1, 1, 1, 2, 2, 1});
constinit const auto kTrace = Cut<2>(PUCKFORGE_SERVICE_TRACE, {2, 3});
constinit const auto kEnglish = Cut<1>(PUCKFORGE_SERVICE_ENGLISH, {2});
constinit const auto kFrench = Cut<1>(PUCKFORGE_SERVICE_FRENCH, {2});
constinit const auto kReportTest = Cut<3>(PUCKFORGE_SERVICE_REPORT_TEST, {2, 2, 1});
constinit const auto kTutorialStep = Cut<2>(PUCKFORGE_SERVICE_TUTORIAL_STEP, {1, 2});
// The tutorial editor words may have any length: pieces of four, the rest last.
template <std::size_t Length>
consteval auto FourCharPieces() {
    // Rounded up: a length of 10 gives n = 3 and the pieces 4, 4 and 2, while 8 gives 4 and 4.
    constexpr std::size_t n = (Length + 3) / 4;
    std::array<int, n> lengths{};
    for (std::size_t i = 0; i < n; ++i) lengths[i] = int(i + 1 < n ? 4 : Length - 4 * (n - 1));
    return lengths;
}
// sizeof counts the literal's terminating zero, hence the minus 1.
constexpr std::size_t kWord1Length = sizeof(PUCKFORGE_TUTORIAL_EDITOR_WORD1) - 1;
constexpr std::size_t kWord2Length = sizeof(PUCKFORGE_TUTORIAL_EDITOR_WORD2) - 1;
constinit const auto kEditorWord1 = Cut(PUCKFORGE_TUTORIAL_EDITOR_WORD1, FourCharPieces<kWord1Length>());
constinit const auto kEditorWord2 = Cut(PUCKFORGE_TUTORIAL_EDITOR_WORD2, FourCharPieces<kWord2Length>());

// HoldsAt alone would accept a text that merely begins with the word; the size test rules that
// out.
template <std::size_t N>
bool IsExactly(const QString& text, const PiecedWord<N>& word) {
    return text.size() == word.total && HoldsAt(text, 0, word);
}

// The step number after the suffix, read as a typed number is read; a number
// beyond every step is no step.
int16_t StepNumber(const QString& text) {
    // The number starts at 11: 8 prefix characters plus the 3 of kTutorialStep. Change this offset
    // if either length changes.
    const double step = std::nearbyint(ReadNumber(QStringView(text).mid(11)));
    // The range is tested before the cast, so 40000 becomes 0 and does not wrap to a negative
    // step.
    return step >= 1 && step <= 32767 ? int16_t(step) : 0;
}

}  // namespace

ServiceWordAction RecognizeServiceWord(const QString& text) {
    using K = ServiceWordAction::Kind;
    if (HoldsAt(text, 0, kPrefix)) {
        // Equals the total length of kPrefix and must change with it.
        constexpr qsizetype suffixAt = 8;
        // The first suffix that matches wins, so a new suffix that begins with an earlier one
        // would not be reached.
        if (HoldsAt(text, suffixAt, kTrace)) return {K::TraceOn};
        if (HoldsAt(text, suffixAt, kEnglish)) return {K::English};
        if (HoldsAt(text, suffixAt, kFrench)) return {K::French};
        if (HoldsAt(text, suffixAt, kReportTest)) return {K::ReportTest};
        if (HoldsAt(text, suffixAt, kTutorialStep)) return {K::TutorialStep, StepNumber(text)};
        return {};
    }
    if (IsExactly(text, kEditorWord1) || IsExactly(text, kEditorWord2)) return {K::TutorialEditor};
    return {};
}

QString ServicePrefixForTest() { return Joined(kPrefix); }

// The kinds without a suffix, None and TutorialEditor, give an empty string.
QString ServiceSuffixForTest(ServiceWordAction::Kind kind) {
    switch (kind) {
    case ServiceWordAction::TraceOn: return Joined(kTrace);
    case ServiceWordAction::English: return Joined(kEnglish);
    case ServiceWordAction::French: return Joined(kFrench);
    case ServiceWordAction::ReportTest: return Joined(kReportTest);
    case ServiceWordAction::TutorialStep: return Joined(kTutorialStep);
    default: return {};
    }
}

QString TutorialEditorWordForTest(int n) { return n == 1 ? Joined(kEditorWord1) : Joined(kEditorWord2); }

}  // namespace pf
