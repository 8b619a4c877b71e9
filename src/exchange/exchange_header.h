#pragma once
// The header of an exchange file (the "data" entry of its container): the
// items each kind carries in its fixed order, written by the exports and taken
// apart by every reader of an exchange file; and the recognition of a file's
// kind from its header or from the first lines of the older text form.
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace pf {

// "Content=" of an exchange file.
enum ExchangeContent : int16_t {
    kExchangeDrills = 1,
    kExchangePractice = 2,
    kExchangeDrillTemplate = 3,
    kExchangePracticeTemplate = 4,
    kExchangeCollection = 5,
};

// "ExportVer=" as each kind is written: 4 for drills and collections, 4.1 for
// practices and templates.
QString ExportVersionOf(int16_t content);

// What a header carries. numSpcl and collectNumber are written for collections only.
struct ExchangeHeader {
    int16_t content = kExchangeDrills;
    int16_t numOf = 0;
    int16_t numSpcl = 0;
    QString practName;
    int16_t collectNumber = 0;
    QDateTime when;
};
// The header text: each item key, value and "@?@", in the kind's order.
QString ComposeExchangeHeader(const ExchangeHeader& header);

// "Content=", "ExportVer=", "NumOf=", "PractName=" and "Date=" of a container
// header: each the text from the end of the key's first occurrence to the next
// "@?@"; numbers with blanks passed over wherever they stand, integers halves
// to even. A missing key or "@?@" gives 0, 4, 0, "" and "". A number beyond
// the 16-bit range raises the overflow error.
void GetImportFileInfo(const QString& header, int16_t& content, float& exportVersion, int16_t& count,
                       QString& practName, QString& date);
// The same for drill collections, with "NumSpcl=" and "CollectNumber=" (0 when missing).
void GetCollectFileInfo(const QString& header, int16_t& content, float& exportVersion, int16_t& count,
                        int16_t& specialCount, QString& practName, int16_t& collectNumber, QString& date);

// The first line of the older text form: "Puckforge - Export", or the other
// product's "Volunder - Export".
bool IsTextExchangeSignature(const QString& firstLine);
// The kind of an exchange file: 1 drills, 2 practice, 3 drill template, 4
// practice template, 5 drill collection; 0 when it is not an exchange file.
// The text form by its kind line, the archive form by "Content=".
int16_t RecogniseExchangeFile(const QString& path);

}  // namespace pf
