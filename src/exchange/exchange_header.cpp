#include "exchange/exchange_header.h"

#include "core/call_trace.h"
#include "model/file_container.h"

namespace pf {

void GetImportFileInfo(const QString& header, int16_t& content, float& exportVersion, int16_t& count,
                       QString& practName, QString& date) {
    ProcTrace trace("GetImportFileInfo");
    content = HeaderNumberItem(header, "Content=", 0);
    exportVersion = float(HeaderNumber(header, "ExportVer=", 4));
    count = HeaderNumberItem(header, "NumOf=", 0);
    if (!HeaderItem(header, "PractName=", practName)) practName.clear();
    if (!HeaderItem(header, "Date=", date)) date.clear();
}

}  // namespace pf
