// Rich text as drill descriptions store it: read into a document as the
// description box does, written back, read again. What a coach sees must not
// change through a save.
#include "harness_support.h"

#include "core/text_codec.h"
#include "platform/rich_text.h"

#include <QTextDocument>

#include <cstdio>
#include <cstdlib>

using namespace pf;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString rtf = DecodeFileText(fuzz::Bytes(data, size));
    RtfPlainText(rtf);
    QTextDocument document;
    ReadRtf(rtf, document);
    const QString written = WriteRtf(document);
    QTextDocument again;
    ReadRtf(written, again);
    if (DocumentPlainText(again) != DocumentPlainText(document)) {
        std::fprintf(stderr, "the text changed through a save:\n%s\n----\n%s\n",
                     qUtf8Printable(DocumentPlainText(document)), qUtf8Printable(DocumentPlainText(again)));
        std::abort();
    }
    return 0;
}
