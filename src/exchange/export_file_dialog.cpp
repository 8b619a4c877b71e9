/*
 * Asks the user where an exported file goes and hands back a full path, or an empty one on cancel.
 * Both entry points run the same loop: find a start folder, show the save dialog, remember the
 * chosen folder, check the name, and ask before an existing file is replaced. A refused type or a
 * declined replacement goes round again; an accepted path or a cancel ends the loop. The
 * remembered folders are globals updated inside the loop, so the next round opens where the user
 * just was.
 */
#include "exchange/export_file_dialog.h"

#include "app/help_key.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "core/program_files.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"
#include "platform/folders.h"

#include <QFileInfo>
#include <QStringList>

namespace pf {

namespace {

QString Documents() { return gPaths.DocumentsDir.isEmpty() ? DocumentsFolder() : gPaths.DocumentsDir; }
bool FolderExists(const QString& folder) { return !folder.isEmpty() && QFileInfo(folder).isDir(); }

// The remembered folder if it still exists, else the kind's default folder
// under the documents folder, else the documents folder; a fallback is remembered.
QString StartFolder(QString& remembered, const QString& defaultName) {
    // The fallback is put into the caller's global only. It reaches the stored preferences when a
    // file is chosen and RememberFolder saves that file's folder.
    if (!FolderExists(remembered)) {
        const QString fallback = Documents() + "/" + defaultName;
        remembered = FolderExists(fallback) ? fallback : Documents();
    }
    return remembered;
}

// The folder of a chosen file, with its separator, remembered at once.
void RememberFolder(const QString& path, QString& remembered, const QString& preference) {
    // "C:/Exports/week.pfe" gives "C:/Exports/". A path without a slash gives an empty folder,
    // which StartFolder replaces by a fallback the next time.
    remembered = path.left(path.lastIndexOf('/') + 1);
    SaveOnePrefStr(preference, remembered);
}

bool ReplaceExisting(const QString& path, const QString& title) {
    return MsgBox(Tr("Ce fichier existe déjà, voulez-vous l'écraser ?",
                     "This file already exists, do you want to replace it ?"),
                  vbOKCancel | vbExclamation, title) == vbOK;
}

struct ExportKind {
    const char* extension;
    const char* french;
    const char* english;
};
// ExpGetFilename picks a row by its position: exchange file, backup, collection. The order must
// stay in step with the index it computes.
const ExportKind kExportKinds[] = {
    {"pfe", "Choisissez l'endroit et le nom à donner au fichier d'exportation",
     "Choose a folder and a name for the export file."},
    {"pfa", "Choisissez l'endroit et le nom à donner au fichier Archive", "Choose a folder and a name for the backup file."},
    {"pfe", "Choisissez l'endroit et le nom à donner au fichier.",
     "Choose a folder and a name for the drill collection file."},
};

struct PictureKind {
    const char* extension;  // the default; mode 3 takes the caller's
    QStringList accepted;
    const char* french;
    const char* english;
};
const PictureKind& PictureKindOf(int16_t mode) {
    // Static because callers keep the returned reference; a plain local table would be gone on
    // return.
    static const PictureKind kinds[] = {
        {"jpg", {"bmp", "jpg", "jpeg"}, "Choisissez l'endroit et le nom à donner au fichier image.",
         "Choose a folder and a name for the image file."},
        {"bmp", {"bmp", "jpg", "jpeg", "gif", "png", "tif", "tiff", "psd"},
         "Choisissez l'endroit et le nom à donner au fichier.", "Choose a folder and a name for the file."},
        {"", {"bmp", "jpg", "psd", "gif", "png", "tif", "pcx", "wbm"},
         "Choisissez l'endroit et le nom à donner au fichier.", "Choose a folder and a name for the image file."},
    };
    // The rows do not stand at their mode numbers: mode 2 takes row 1, mode 3 takes row 2, and
    // mode 1 or an unknown mode takes the JPEG row 0.
    return kinds[mode == kLogoFile ? 1 : mode == kPictureOfFormat ? 2 : 0];
}

// The refusal of a file type, naming the types the dialog takes instead.
QString UnsupportedTypeMessage(const QStringList& accepted) {
    // join puts its separator only between the items, so the first dot is added by hand: bmp, jpg,
    // jpeg become ".bmp, .jpg, .jpeg".
    const QString types = "." + accepted.join(", .");
    return Tr(QString::fromUtf8("Ce type de fichier n'est pas supporté.\rTypes acceptés : ") + types,
              "This file type is not supported.\rTypes accepted: " + types);
}

QString PictureFilter(int16_t mode, const QString& extension) {
    // The closing "|" leaves the pattern empty, so for "png" DialogFilter answers "Types (.png)
    // (*)".
    if (mode == kPictureOfFormat) return DialogFilter("Types (." + extension + ")|");
    if (mode == kLogoFile)
        return DialogFilter(Tr("Tous les fichiers compatibles", "All compatible files") +
                            "|*.bmp;*.jpg;*.jpeg;*.gif;*.psd;*.png;*.tif;*.tiff|"
                            "Bitmap(*.bmp)|*.bmp|JPEG(*.jpg;*.jpeg)|*.jpg;*.jpeg|Photoshop(*.psd)|*.psd|"
                            "GIF(*.gif)|*.gif|PNG(*.png)|*.png|TIFF(*.tif;*.tiff)|*.tif;*.tiff");
    return DialogFilter("JPEG(*.jpg;*.jpeg)|*.jpg;*.jpeg|Bitmap(*.bmp)|*.bmp");
}

}  // namespace

QString DialogFilter(const QString& pairs) {
    // Names stand at even places and patterns at odd ones: "JPEG|*.jpg;*.jpeg|Bitmap|*.bmp"
    // becomes "JPEG (*.jpg *.jpeg);;Bitmap (*.bmp)". Qt wants blanks between patterns and ";;"
    // between filters.
    const QStringList parts = pairs.split('|');
    QStringList filters;
    for (int i = 0; i < parts.size(); i += 2) {
        const QString name = parts[i];
        QString pattern = i + 1 < parts.size() ? parts[i + 1] : QString();
        // A "|" after a complete last pair, or an empty input, yields a part with neither name nor
        // pattern; it must not become a filter of its own.
        if (name.isEmpty() && pattern.isEmpty()) continue;
        // A pair without a pattern (a format the caller names) lists every file.
        pattern = pattern.isEmpty() ? QStringLiteral("*") : QString(pattern).replace(';', ' ');
        filters << name + " (" + pattern + ")";
    }
    return filters.join(";;");
}

// "C:/my.files/week 1.old.pfe" in mode 0 becomes "C:/my.files/WEEK 1.OLD.PFE". The dot is sought
// in the name alone, so "C:/my.files/week" counts as having none and only gains ".pfe", its case
// kept.
QString ForceExportExtension(const QString& path, int16_t mode) {
    const bool backup = mode == kExportBackup;
    const qsizetype slash = path.lastIndexOf('/');
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf('.');
    if (dot < 0) return path + (backup ? ".pfa" : ".pfe");
    return folder + name.left(dot).trimmed().toUpper() + (backup ? ".PFA" : ".PFE");
}

void ExpGetFilename(QString& path, int16_t mode) {
    ProcTrace trace("ExpGetFilename");
    path.clear();
    const ExportKind& kind = kExportKinds[mode == kExportBackup ? 1 : mode == kExportCollection ? 2 : 0];
    const QString extension = QString::fromLatin1(kind.extension);
    const QString filter = "." + extension + " (*." + extension + ")";
    const QString title = Tr(QString::fromUtf8(kind.french), QString::fromUtf8(kind.english));
    const HelpPageScope help(mode == kExportBackup ? "backups.html#backup" : "exchange.html#export");
    for (;;) {
        const QString folder = StartFolder(gLastUsedExpDir, "Puckforge Export");
        const QString chosen = GetExportFileName(title, folder, filter, extension);
        if (chosen.isEmpty()) return;
        // Remembered before the replacement question, so that declining reopens the dialog in the
        // folder just chosen.
        RememberFolder(chosen, gLastUsedExpDir, "LastUsedExpDir");
        const QString target = ForceExportExtension(chosen, mode);
        // The test is on the final name: "week.txt" is written as "WEEK.PFE", and it is that file
        // which would be overwritten.
        if (!QFileInfo::exists(target) || ReplaceExisting(target, Tr("Exportation", "Exporting"))) {
            path = target;
            return;
        }
    }
}

void ExpImageGetFilename(QString& path, int16_t mode, const QString& extension) {
    ProcTrace trace("ExpImageGetFilename");
    path.clear();
    const PictureKind& kind = PictureKindOf(mode);
    // Pictures of the drill page, of any format, go where pictures went last; logos where logos did.
    const bool pictures = mode != kLogoFile;
    // A reference to the global itself, so StartFolder and RememberFolder change the right one of
    // the two without further cases.
    QString& remembered = pictures ? gLastUsedImageDir : gLastUsedLogoDir;
    const QString defaultExtension = mode == kPictureOfFormat ? extension : QString::fromLatin1(kind.extension);
    const QString title = Tr(QString::fromUtf8(kind.french), QString::fromUtf8(kind.english));
    const HelpPageScope help(mode == kLogoFile ? "logos.html" : mode == kPictureOfFormat ? "picture-export.html#plus"
                                                                                       : "picture-export.html#quick");
    for (;;) {
        const QString folder = StartFolder(remembered, pictures ? "Puckforge Images" : "Puckforge Logos");
        const QString chosen = GetExportFileName(title, folder, PictureFilter(mode, extension), defaultExtension);
        if (chosen.isEmpty()) return;
        // A path without a dot gives itself, which no list takes.
        const QString typed = chosen.mid(chosen.lastIndexOf('.') + 1).trimmed();
        RememberFolder(chosen, remembered, pictures ? "LastUsedImageDir" : "LastUsedLogoDir");
        // A dot in a folder name alone does not pass: "/my.files/plan" gives "files/plan", which
        // is in no list. The folder is already remembered, so the dialog returns there after the
        // message.
        if (!kind.accepted.contains(typed)) {
            MsgBox(UnsupportedTypeMessage(kind.accepted), vbOKOnly | vbExclamation,
                   Tr("Fichier: .", "File type: .") + typed);
            continue;
        }
        // Unlike an exchange file, a picture keeps the name exactly as chosen; nothing is appended
        // or capitalised.
        if (!QFileInfo::exists(chosen) || ReplaceExisting(chosen, Tr("Fichier: ", "File: ") + chosen)) {
            path = chosen;
            return;
        }
    }
}

}  // namespace pf
