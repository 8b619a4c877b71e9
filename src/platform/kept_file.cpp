/*
 * Holds on to a file's content so that its replacement can be undone. The constructor tries a hard
 * link first and falls back to reading the bytes; the state it ends in decides what PutBack does
 * and whether the destructor has a name to remove. A hard link shares the file's content, so it
 * preserves the old bytes only when the replacement is a new file, not a write into the existing
 * one.
 */
#include "platform/kept_file.h"

#include "platform/file_save.h"
#include "platform/file_writes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <unistd.h>

namespace pf {

namespace {

const QString kKeptTag = QStringLiteral(".pf-kept-");

// The second names a killed program left beside files of the folder.
void RemoveKeptLeftovers(const QString& folder) {
    for (const QString& name : QDir(folder).entryList({"." + QString("*") + kKeptTag + "*"}, QDir::Files | QDir::Hidden))
        RemoveFile(folder + "/" + name);
}

QString SecondName(const QString& path) {
    const QFileInfo info(path);
    static const QByteArray letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString random;
    for (int k = 0; k < 6; ++k) random += QChar(letters[QRandomGenerator::global()->bounded(int(letters.size()))]);
    // The name stays in the file's own folder because a hard link cannot cross file systems.
    return info.absolutePath() + "/." + info.fileName() + kKeptTag + random;
}

}  // namespace

KeptFile::KeptFile(const QString& path) : path_(path) {
    if (!QFileInfo(path).isFile()) return;
    RemoveKeptLeftovers(QFileInfo(path).absolutePath());
    for (int attempt = 0; attempt < 10 && how_ == How::NoFile; ++attempt) {
        const QString second = SecondName(path);
        if (::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()) == 0) {
            second_ = second;
            how_ = How::SecondName;
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (how_ != How::NoFile) return;
    QFile file(path);
    // Set before the open, so a failed open or read makes PutBack return false; left at NoFile, it
    // would delete the file instead.
    how_ = How::NotKept;
    if (!file.open(QIODevice::ReadOnly)) return;
    bytes_ = file.readAll();
    if (file.error() == QFileDevice::NoError) how_ = How::Bytes;
}

KeptFile::~KeptFile() {
    if (how_ == How::SecondName) RemoveFile(second_);
}

bool KeptFile::PutBack() {
    switch (how_) {
    case How::NoFile: return RemoveFile(path_);
    case How::Bytes: return SaveWholeFile(path_, bytes_);
    case How::NotKept: return false;
    case How::SecondName: break;
    }
    if (!RenameEntry(second_, path_)) return false;
    how_ = How::NoFile;  // nothing left to remove, nor to put back
    path_.clear();
    return true;
}

}  // namespace pf
