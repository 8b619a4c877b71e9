#include "model/text_out.h"

#include "model/drill_text.h"
#include "model/number_text.h"

#include <QStringBuilder>

namespace pf {

namespace {
constexpr QStringView kCrLf = u"\r\n";
}

void TextOut::Int(int value) { text_ += QString::number(value) % kCrLf; }
void TextOut::Number(double value) { text_ += PlainNumber(value) % kCrLf; }
void TextOut::Empty() { text_ += kCrLf; }

void TextOut::Plain(const QString& value) {
    QString line = value;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace('\r', ' ');
    line.replace('\n', ' ');
    text_ += line % kCrLf;
}

void TextOut::Long(const QString& value) { text_ += LongTextLines(value); }

}  // namespace pf
