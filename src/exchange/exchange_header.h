#pragma once
// Reading the header of an exchange file: the items of the "data" entry every
// reader of an exchange file takes apart.
#include <QString>
#include <cstdint>

namespace pf {

// "Content=", "ExportVer=", "NumOf=", "PractName=" and "Date=" of a container
// header: each the text from the end of the key's first occurrence to the next
// "@?@", numbers by the leading-number rule. A missing key or "@?@" gives 0,
// 4, 0, "" and "".
void GetImportFileInfo(const QString& header, int16_t& content, float& exportVersion, int16_t& count,
                       QString& practName, QString& date);

}  // namespace pf
