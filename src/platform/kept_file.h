#pragma once
// A file as it stood before a command replaced it, kept while the command may
// still have to be undone: a second name of the same file (a hard link) beside
// it, so keeping it takes no room on the disk, however full. Where the file
// system has no such names, its bytes are kept in memory instead.
#include <QByteArray>
#include <QString>

namespace pf {

class KeptFile {
public:
    // Keeps `path` as it stands now; nothing is kept when there is no file.
    explicit KeptFile(const QString& path);
    // The second name goes: the file that replaced the kept one stays.
    ~KeptFile();
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    // Puts the kept file back in place of whatever replaced it (where there was
    // none, removes what took its place); false when it could not (the bytes
    // kept in memory found no room, or the file could not be read to be kept).
    bool PutBack();

private:
    enum class How { NoFile, SecondName, Bytes, NotKept };
    QString path_;
    How how_ = How::NoFile;
    QString second_;    // the second name
    QByteArray bytes_;  // the bytes, where no second name could be made
};

}  // namespace pf
