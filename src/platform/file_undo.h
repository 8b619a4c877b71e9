#pragma once
// Putting the files of a command back as they were. While a FileUndo lives,
// what the program changes below its folder is noted as it happens: a file a
// save replaces keeps its old content under a second name beside it (a hard
// link, which takes no room on the disk), a file a save makes, a folder made,
// and a file or folder removed through RemoveUndoably, which is only renamed
// aside. Done() lets what was kept go. Undo(), and the end of a FileUndo that
// is not Done, puts each change back, the last first, by renames and
// removals alone, so a full disk does not stop it.
//
// The kept names are ".<name>.pf-undo-XXXXXX" beside the file or folder; a
// program killed during a command leaves them, and RemoveUndoLeftovers takes
// them away at the next start.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace pf {

class FileUndo {
public:
    // Notes what changes below `folder`; a FileUndo begun inside another leaves
    // the noting to the outer one (its Done and Undo then do nothing).
    explicit FileUndo(const QString& folder);
    ~FileUndo();
    FileUndo(const FileUndo&) = delete;
    FileUndo& operator=(const FileUndo&) = delete;

    // Keeps the changes.
    void Done();
    // Puts every change back; false when one could not be (the others are).
    bool Undo();

    // The FileUndo that notes changes now, null when none does.
    static FileUndo* Current();

    // Called by the file layer (through the functions below).
    void BeforeReplacing(const QString& target);
    void FolderMade(const QString& folder);
    bool Remove(const QString& path);
    bool Holds(const QString& keptPath) const;

private:
    enum class Kind { Replaced, Made, FolderMade, Removed };
    struct Change {
        Kind kind;
        QString path;
        QString kept;                      // the old file or the removed one, renamed aside
        std::optional<QByteArray> bytes;   // the old content, where no second name could be made
    };
    bool Within(const QString& path) const;
    void Forget();

    QString folder_;
    bool outer_ = false;
    std::vector<Change> changes_;
    QSet<QString> noted_;  // the paths whose state before the command is kept
};

// A save is about to put a new file in place of `target` (or to make it).
void NoteFileReplaced(const QString& target);
// A folder was made (it was not there before).
void NoteFolderMade(const QString& folder);
// Removes a file, or a folder with everything in it; under a FileUndo it is
// renamed aside until the command is done. True when it is gone.
bool RemoveUndoably(const QString& path);

// True for a name a FileUndo keeps a file or folder under.
bool IsUndoKeptName(const QString& fileName);
// Removes what killed commands kept in the folder and the folders it holds.
void RemoveUndoLeftovers(const QString& folder);

}  // namespace pf
