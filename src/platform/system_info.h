#pragma once
// The operating system as the error report numbers it: a platform number, a
// version such as 5.1 and a build number, the three values a Windows
// system-information control gives.
#include <QString>

#include <cstdint>

namespace pf {

struct OsNumbers {
    int16_t platform = 0;
    float version = 0;
    int16_t build = 0;
};

// From what QSysInfo reports (kernelType, kernelVersion). Other systems have no
// numbers of that kind, so the kernel type is numbered the way .NET's PlatformID
// goes on after the Windows values (2 Windows NT, 4 Unix, which Linux and the
// BSDs report, 6 macOS), the kernel's major.minor is the version and its patch
// level the build ("6.1.0-18-amd64" gives 4, 6.1, 0). A part that cannot be read
// is 0; a build beyond 16 bits is 32767.
OsNumbers OsNumbersOf(const QString& kernelType, const QString& kernelVersion);
// The numbers of the system the program runs on.
OsNumbers SystemOsNumbers();

}  // namespace pf
