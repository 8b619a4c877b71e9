/*
 * Writes and reads the nine header lines of the text exchange form, and encodes text for older
 * programs. Writer and reader must keep the same line order, since a value is known by its
 * position alone.
 */
#include "exchange/exchange_text.h"

#include "core/text_codec.h"
#include "exchange/exchange_header.h"
#include "model/number_text.h"
#include "model/preference_store.h"
#include "model/text_lines.h"
#include "model/text_out.h"
#include "practice/practice_text.h"

namespace pf {

void WriteExchangeTextHeader(TextOut& out, const ExchangeTextHeader& header) {
    out.Plain(kTextSignature);
    out.Plain(header.kind);
    out.Plain(kTextFormatVersion);
    out.Int(header.count);
    out.Plain(header.name);
    out.Plain(header.sixth);
    out.Plain(kProgramVersion);
    out.Plain(FileDate(header.when));
    out.Plain(FileTime(header.when));
}

bool ReadExchangeTextHeader(TextLines& in, ExchangeTextHeader& header) {
    header = ExchangeTextHeader{};
    header.signature = in.ReadLine();
    if (!IsTextExchangeSignature(header.signature)) return false;
    header.kind = in.ReadLine();
    header.version = float(in.ReadNumberLine());
    if (header.version < 2.1f) return true;
    header.count = in.ReadInt16Line();
    header.name = in.ReadLine();
    header.sixth = in.ReadLine();
    for (int line = 7; line <= 9; ++line) in.ReadLine();
    return true;
}

QByteArray EncodeOlderText(const QString& text) {
    QByteArray bytes;
    return EncodeWindows1252(text, bytes) ? bytes : EncodeFileText(text);
}

}  // namespace pf
