#pragma once
// Stand-in for what the drill model uses of the import of exchange files: the
// import review's category names and the reader of a container header's items.
#include <QString>
#include <cstdint>

namespace pf::exchange_standin {

extern QString gImportCat1, gImportCat2;

// "Content=", "ExportVer=", "NumOf=", "PractName=", "Date=" of a container
// header; a missing key or "@?@" gives 0, 4 or "".
void GetImportFileInfo(const QString& header, int16_t& content, float& exportVersion, int16_t& count,
                       QString& practName, QString& date);

}  // namespace pf::exchange_standin
