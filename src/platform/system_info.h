#pragma once
// Platform, version and build of the operating system, for the error report.
#include <QString>

namespace pf {

QString OsPlatform();  // "Linux"
QString OsVersion();   // the distribution's version, or the kernel's
QString OsBuild();     // the kernel version

}  // namespace pf
