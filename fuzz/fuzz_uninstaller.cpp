// What the uninstaller reads: the first byte chooses the install manifest (the
// list of installed files it deletes) or the machine-wide settings store (the
// installation folder and the administrator test). The manifest must never
// name a file outside its installation; an installation folder the store
// names is believed only where it holds a manifest; a value the uninstaller
// writes reads back, and the values it did not write stay as they were.
#include "repeatable_run.h"
#include "scratch_folder.h"
#include "uninstaller/installation.h"
#include "uninstaller/uninstall_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace pf::uninstall;

namespace {

QString prefix;

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) std::abort();
}

void Manifest(const QByteArray& bytes) {
    WriteFile(ManifestPath(prefix), bytes);
    const QString root = QDir::cleanPath(prefix) + "/";
    for (const QString& path : ManifestFiles(prefix)) {
        if (!path.startsWith(root) || QDir::cleanPath(path) != path) {
            std::fprintf(stderr, "the manifest names a file outside the installation: %s\n", qUtf8Printable(path));
            std::abort();
        }
    }
    CheckInstallation(prefix);
}

QString Value(const QString& name) {
    const pf::RegReading read = RegRetrieve(kMachineProductKey, name);
    return read.status + ":" + read.value;
}

void Store(const QByteArray& bytes) {
    WriteFile(ProgramFolder() + "/HKEY_LOCAL_MACHINE.reg", bytes);
    const QString installDir = Value("InstallDir"), name = Value("ProductName");
    // Whatever the store names, the installation found holds a manifest.
    const pf::RegReading named = RegRetrieve(kMachineProductKey, "InstallDir");
    const QString found = FindInstallation(ProgramFolder(), named.value, named.ok());
    if (!found.isEmpty() && !QFileInfo(ManifestPath(found)).isFile()) {
        std::fprintf(stderr, "an installation without a manifest was believed: %s\n", qUtf8Printable(found));
        std::abort();
    }
    const bool admin = CheckAdmin();
    if (admin && (Value("TestItem") != "OK:55" || Value("InstallDir") != installDir || Value("ProductName") != name)) {
        std::fprintf(stderr, "the administrator test changed the store: %s %s %s\n", qUtf8Printable(Value("TestItem")),
                     qUtf8Printable(Value("InstallDir")), qUtf8Printable(Value("ProductName")));
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    pf::fuzz::FixQtRandomness();
    const QString scratch = pf::fuzz::ClaimScratchFolder();
    new QCoreApplication(*argc, *argv);
    prefix = scratch + "/prefix";
    SetProgramFolder(scratch + "/program");
    QDir().mkpath(prefix + "/bin");
    QDir().mkpath(ProgramFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] % 2 == 0) Manifest(rest);
    else Store(rest);
    return 0;
}
