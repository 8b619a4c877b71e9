/*
 * Composes the header text of an exchange file, takes it apart again and tells a file's kind.
 * Writing and reading share one item form, key, value and end mark, so a change to either side
 * must be matched in the other. Recognition tries the older text signature first and only then
 * reads the container header, relying on the same parsing as the imports.
 */
#include "exchange/exchange_header.h"

#include "core/call_trace.h"
#include "core/run_time_error.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "model/preference_store.h"
#include "practice/practice_text.h"

#include <QFile>

namespace pf {

namespace {

// Nothing is escaped, so a value must not contain the end mark: a reader would stop there.
void Item(QString& text, const QString& key, const QString& value) { text += key + value + kItemEnd; }

// Numbers of the header: blanks are passed over wherever they stand.
double Number(const QString& header, const QString& key, double absent) {
    // The absent value stands in only for an item that is not found; an item present with an empty
    // value still goes to ReadTypedNumber.
    QString value;
    return HeaderItem(header, key, value) ? ReadTypedNumber(value) : absent;
}
// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while 40000 raises the overflow
// error.
int16_t Integer(const QString& header, const QString& key) { return ToInt16(Number(header, key, 0)); }

QString Text(const QString& header, const QString& key) {
    QString value;
    return HeaderItem(header, key, value) ? value : QString();
}

}  // namespace

// Only contents 1 and 5 are tested for, so every other value gets 4.1.
QString ExportVersionOf(int16_t content) {
    return content == kExchangeDrills || content == kExchangeCollection ? QStringLiteral("4")
                                                                         : QStringLiteral("4.1");
}

// A drill header for 3 drills begins Content=1@?@ExportVer=4@?@NumOf=3@?@, and a collection puts
// NumSpcl= straight after that count.
QString ComposeExchangeHeader(const ExchangeHeader& h) {
    const bool collection = h.content == kExchangeCollection;
    QString text;
    Item(text, "Content=", QString::number(h.content));
    Item(text, "ExportVer=", ExportVersionOf(h.content));
    Item(text, "NumOf=", QString::number(h.numOf));
    if (collection) Item(text, "NumSpcl=", QString::number(h.numSpcl));
    Item(text, "PractName=", h.practName);
    if (collection) Item(text, "CollectNumber=", QString::number(h.collectNumber));
    Item(text, "ProgVerNum=", kProgramVersion);
    Item(text, "Date=", FileDate(h.when));
    Item(text, "Time=", FileTime(h.when));
    return text;
}

// The results are assigned one after another, so an overflow in NumOf= leaves content and
// exportVersion already changed and the rest untouched. After an error a caller should use none of
// them.
void GetImportFileInfo(const QString& header, int16_t& content, float& exportVersion, int16_t& count,
                       QString& practName, QString& date) {
    ProcTrace trace("GetImportFileInfo");
    content = Integer(header, "Content=");
    // As a float, 4.1 is slightly below the double 4.1, so compare this result with a float
    // constant.
    exportVersion = float(Number(header, "ExportVer=", 4));
    count = Integer(header, "NumOf=");
    practName = Text(header, "PractName=");
    date = Text(header, "Date=");
}

void GetCollectFileInfo(const QString& header, int16_t& content, float& exportVersion, int16_t& count,
                        int16_t& specialCount, QString& practName, int16_t& collectNumber, QString& date) {
    ProcTrace trace("GetCollectFileInfo");
    GetImportFileInfo(header, content, exportVersion, count, practName, date);
    specialCount = Integer(header, "NumSpcl=");
    collectNumber = Integer(header, "CollectNumber=");
}

// The match is exact, case included, so the caller trims the line ending first.
bool IsTextExchangeSignature(const QString& firstLine) {
    return firstLine == QLatin1String("Puckforge - Export") || firstLine == QLatin1String("Volunder - Export");
}

int16_t RecogniseExchangeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QString first = QString::fromLatin1(file.readLine()).trimmed();
    if (IsTextExchangeSignature(first)) {
        const QByteArray kind = file.readLine().trimmed();
        if (kind == "DRILL") return kExchangeDrills;
        if (kind == "PRACTICE") return kExchangePractice;
        if (kind == "TEMPLATE") return kExchangeDrillTemplate;
        if (kind == "PRACTEMP") return kExchangePracticeTemplate;
        // A text signature settles the form: an unknown kind line gives 0 without the file being
        // tried as a container.
        return 0;
    }
    // Closed before ContainerHeaderText is given the same path.
    file.close();
    int16_t content = 0, numOf = 0;
    float exportVersion = 0;
    QString name, date;
    try {
        GetImportFileInfo(ContainerHeaderText(path), content, exportVersion, numOf, name, date);
    } catch (const RunTimeError&) {
        return 0;  // a number beyond the 16-bit range: not a header this program wrote
    }
    // A missing Content= reads as 0 and falls outside the range, as does any number above 5.
    return (content >= kExchangeDrills && content <= kExchangeCollection) ? content : 0;
}

}  // namespace pf
