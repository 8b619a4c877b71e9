// The tips file TIPOFDAY.TXT of the program folder as the tip-of-the-day
// window reads it and steps through it. The first two bytes are the tip number
// the settings keep from the last run; the rest is the file.
#include "harness_support.h"

#include "core/text_codec.h"
#include "model/preference_store.h"
#include "prefs/tip_of_day.h"

#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace pf;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    fuzz::StartInput();
    SaveOnePref("CurrentTip", int16_t(data[0] | data[1] << 8));
    const QByteArray file = fuzz::Bytes(data + 2, size - 2);
    fuzz::WriteFile(TipsFilePath(), file);
    TipOfDay tip;
    for (int i = 0; i < 3; ++i) tip.cmdNextTip_Click();
    // A file of tips that each show text always shows one, whatever number
    // the settings kept.
    const QStringList tips = TipsOfText(DecodeFileText(file));
    const bool allShowText = !tips.isEmpty() && std::all_of(tips.begin(), tips.end(), [](const QString& t) {
        return !t.contains('\t') && !t.trimmed().isEmpty();
    });
    if (allShowText && tip.TextBox->toPlainText().isEmpty()) {
        std::fprintf(stderr, "a tips file of %d tips shows none\n", int(tips.size()));
        std::abort();
    }
    tip.cmdOK_Click();
    return 0;
}
