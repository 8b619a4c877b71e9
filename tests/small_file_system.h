#pragma once
// A small file system of its own (tmpfs) mounted over a folder, which a test
// fills to its last byte to see a full disk, and frees again. Mounting needs
// root and a system that allows it; where it cannot be mounted, Mounted() is
// false and the test stands in for it with the save fault of the file layer.
#include "platform/file_save.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QString>

#include <algorithm>
#include <map>
#include <memory>

namespace pf::test {

class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder, const QString& size = "16m") : folder_(folder) {
        QDir().mkpath(folder);
        mounted_ = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", folder}) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) QProcess::execute("umount", {"-l", folder_});
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    // Writes a filler file until no byte more goes in, then gives back
    // `leaveFree` bytes of it.
    void Fill(qint64 leaveFree = 0) {
        QFile filler(Filler());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
        if (leaveFree > 0) filler.resize(std::max<qint64>(filler.size() - leaveFree, 0));
    }
    void Free() { QFile::remove(Filler()); }
    QString Filler() const { return folder_ + "/.filler"; }

private:
    QString folder_;
    bool mounted_ = false;
};

// Every file below the folder with its bytes and every folder (as "<folder>"),
// hidden ones too, the filler of a small file system aside.
inline std::map<QString, QByteArray> EntriesBelow(const QString& folder) {
    std::map<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == ".filler") continue;
        QFile file(path);
        entries[QDir(folder).relativeFilePath(path)] =
            it.fileInfo().isDir() ? QByteArray("<folder>") : (file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return entries;
}

// The folder's content moved onto a small file system mounted over it, the
// program going on in it as before; null where none can be mounted.
inline std::unique_ptr<SmallFileSystem> OntoSmallFileSystem(const QString& folder, const QString& size = "16m") {
    const std::map<QString, QByteArray> entries = EntriesBelow(folder);
    auto disk = std::make_unique<SmallFileSystem>(folder, size);
    if (!disk->Mounted()) return nullptr;
    for (const auto& [name, bytes] : entries) {
        const QString path = folder + "/" + name;
        if (bytes == "<folder>") {
            QDir().mkpath(path);
            continue;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
    return disk;
}

// In place of a small file system: `room` saves below the folder go through,
// then each one fails as on a full disk, until SetSaveFault(nullptr).
inline void RoomForSaves(const QString& folder, int room) {
    auto saves = std::make_shared<int>(0);
    SetSaveFault([=](const QString& target) {
        if (!target.startsWith(folder + "/")) return SaveFailure::None;
        return ++*saves > room ? SaveFailure::NoSpace : SaveFailure::None;
    });
}

// One step of a sweep towards room enough: `room` times `step` bytes left free
// on the small file system, or without one `room` saves below the folder.
inline void GiveRoom(SmallFileSystem* small, const QString& folder, int room, qint64 step) {
    if (!small) return RoomForSaves(folder, room);
    small->Free();
    small->Fill(qint64(room) * step);
}

}  // namespace pf::test
