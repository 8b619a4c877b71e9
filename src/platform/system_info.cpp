#include "platform/system_info.h"

#include <QSysInfo>

namespace pf {

QString OsPlatform() {
    const QString kernel = QSysInfo::kernelType();
    return kernel.isEmpty() ? QStringLiteral("unknown") : kernel.left(1).toUpper() + kernel.mid(1);
}

QString OsVersion() {
    const QString product = QSysInfo::prettyProductName();
    return product.isEmpty() ? QSysInfo::kernelVersion() : product;
}

QString OsBuild() { return QSysInfo::kernelVersion(); }

}  // namespace pf
