/*
 * Reduces the kernel's type and version text to three numbers. OsNumbersOf works on the texts it
 * is given, so it can be called with those of another system; SystemOsNumbers feeds it what Qt
 * reports for the running one.
 */
#include "platform/system_info.h"

#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>

namespace pf {

namespace {

constexpr int16_t kWindowsNt = 2;
constexpr int16_t kUnix = 4;
constexpr int16_t kMacOs = 6;

int16_t PlatformOf(const QString& kernelType) {
    if (kernelType == u"winnt") return kWindowsNt;
    if (kernelType == u"darwin") return kMacOs;
    return kUnix;
}

}  // namespace

OsNumbers OsNumbersOf(const QString& kernelType, const QString& kernelVersion) {
    OsNumbers numbers;
    numbers.platform = PlatformOf(kernelType.toLower());
    static const QRegularExpression parts(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const QRegularExpressionMatch m = parts.match(kernelVersion.trimmed());
    // Without a leading number only the platform is filled in; version and build stay 0.
    if (!m.hasMatch()) return numbers;
    const QString minor = m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2);
    numbers.version = (m.captured(1) + "." + minor).toFloat();
    // Limited before the cast, which would otherwise wrap: 70000 gives 32767, not 4464.
    numbers.build = int16_t(std::min<qlonglong>(m.captured(3).toLongLong(), 32767));
    return numbers;
}

OsNumbers SystemOsNumbers() { return OsNumbersOf(QSysInfo::kernelType(), QSysInfo::kernelVersion()); }

}  // namespace pf
