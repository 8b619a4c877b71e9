#include "platform/file_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

namespace pf {

bool SaveWholeFile(const QString& target, const QByteArray& bytes) {
    RemoveSaveLeftovers(target);
    QSaveFile file(target);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void RemoveSaveLeftovers(const QString& target) {
    const QFileInfo info(target);
    // Files of one kind share a folder (the drill files of a bank): a killed save of
    // a new drill leaves a name no later save takes again, so every leftover of the
    // target's kind goes. Saves run one at a time, so none of them is in progress.
    const QString suffix = info.suffix();
    const QString kind = suffix.isEmpty() ? QRegularExpression::escape(info.fileName())
                                          : ".+\\." + QRegularExpression::escape(suffix);
    const QString tail = QStringLiteral("\\.[A-Za-z0-9]{6}");
    const QRegularExpression leftover("^(" + kind + tail + "|\\." + kind + tail + "(" + tail + ")?)$");
    const QDir folder(info.absolutePath());
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (leftover.match(entry).hasMatch()) QFile::remove(folder.filePath(entry));
}

QString NewFileBeside(const QString& target) {
    const QFileInfo info(target);
    QTemporaryFile file(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
    file.setAutoRemove(false);
    if (!file.open()) return QString();
    // The new file takes the old one's permissions (a temporary file's are the owner's only).
    const QFileDevice::Permissions kept = info.exists() ? info.permissions()
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    file.setPermissions(kept);
    return file.fileName();
}

}  // namespace pf
