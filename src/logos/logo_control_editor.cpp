// The logo manager's editor box and file operations: the logo shown, loaded, saved to a file.
#include "logos/logo_control_window.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "core/program_files.h"
#include "exchange/export_file_dialog.h"
#include "logos/logo_targets.h"
#include "model/drill_store.h"
#include "model/preference_store.h"
#include "model/timed_wait.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/picture_files.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSlider>

#include <algorithm>

namespace pf {

// Call it after each change to the editor's logo; it brings the picture and the two size values up
// to date. Without a logo it only hides the label.
void LogoControl::ShowWorkingLogo() {
    const QImage& logo = editor_.Current();
    if (logo.isNull()) {
        ActualLogo->hide();
        return;
    }
    ActualLogo->setPixmap(QPixmap::fromImage(logo));
    // Centres the logo by integer halves: one 101 wide starts 50 pixels left of the middle. A logo
    // wider than the box gets a negative left and is cut off evenly at both sides.
    ActualLogo->setGeometry(kEditorSide / 2 - logo.width() / 2, kEditorSide / 2 - logo.height() / 2, logo.width(),
                            logo.height());
    ActualLogo->show();
    WidthVal->setText(QString::number(logo.width()));
    HeightVal->setText(QString::number(logo.height()));
}

void LogoControl::ResetSliders() {
    // The range is set before the value, since a slider forces its value into the range it has at
    // that moment. A width position above 100 is shown as 100.
    ScaleSlider->setRange(10, 100);
    ScaleSlider->setValue(std::min(editor_.WidthPosition(), 100));
    BrightSlider->setValue(50);
    ContrastSlider->setValue(50);
}

void LogoControl::LoadFileImage() {
    ProcTrace trace("mnuLoadFileImage_Click");
    // The empty text needs its own test: QDir takes an empty path as the current directory, which
    // exists. The fallback is the logo folder if there is one, else the documents folder.
    if (!QDir(gLastUsedLogoDir).exists() || gLastUsedLogoDir.isEmpty()) {
        const QString logos = gPaths.DocumentsDir + "/Puckforge Logos";
        gLastUsedLogoDir = QDir(logos).exists() ? logos : gPaths.DocumentsDir;
    }
    const QString filter =
        Tr("Tous les fichiers compatibles", "All compatible files") +
        " (*.bmp *.png *.jpg *.jpeg *.gif *.psd *.wbmp *.wbm *.pcx *.tif *.tiff);;Bitmap (*.bmp);;"
        "JPEG (*.jpg *.jpeg);;GIF/PNG (*.png *.gif);;Photoshop (*.psd);;" +
        Tr("Autres", "Others") + " (*.wbmp *.wbm *.pcx *.tif *.tiff)";
    const QString path = GetOpenFileName(Tr("Charger une image ", "Load an image"), gLastUsedLogoDir, filter);
    if (path.isEmpty()) return;
    // The folder is remembered before the picture is read, so the next attempt starts there even
    // if this file fails.
    gLastUsedLogoDir = QFileInfo(path).absolutePath() + "/";
    SaveOnePrefStr("LastUsedLogoDir", gLastUsedLogoDir);
    if (!editor_.LoadFile(path)) {
        MsgBox(Tr(QString::fromUtf8("Cette image ne peut être lue : ") + QFileInfo(path).fileName(),
                  "This picture cannot be read: " + QFileInfo(path).fileName()),
               vbExclamation, Tr("Charger une image ", "Load an image"));
        return;
    }
    WaitInterval(400);
    ShowWorkingLogo();
    ResetSliders();
}

// Replaces the working logo with the one on a target. If the target has none, it returns without a
// message and the editor keeps its logo.
void LogoControl::LoadFromTarget(LogoTarget target) {
    QImage picture;
    if (target == LogoTarget::Surface) {
        if (SlotLogoState(gCurrentSlot) == 0) return;
        picture = gLogoImages[size_t(gCurrentSlot)];
    } else {
        picture = HeaderLogoPicture(target);
    }
    if (picture.isNull()) return;
    editor_.LoadPicture(picture);
    ShowWorkingLogo();
    ResetSliders();
}

void LogoControl::SaveToFile() {
    QString path;
    ExpImageGetFilename(path, 2, QString());
    if (path.isEmpty()) return;
    // Writes the logo as edited so far, not as it was loaded. The editor is left unchanged whether
    // or not the writing succeeds.
    if (!WritePictureFile(path, editor_.Current()))
        MsgBox(Tr("Impossible d'enregistrer l'image dans ce fichier : ", "The picture could not be saved to this file: ") +
                   path,
               vbExclamation);
}

}  // namespace pf
