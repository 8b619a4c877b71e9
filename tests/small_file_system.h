#pragma once
// A small file system of its own (tmpfs) mounted over a folder, which a test
// fills to its last byte to see a full disk, and frees again. Mounting needs
// root and a system that allows it; where it cannot be mounted, Mounted() is
// false and the test stands in for it with the save fault of the file layer.
#include <QByteArray>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <algorithm>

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

}  // namespace pf::test
