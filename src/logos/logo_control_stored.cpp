// The logo manager's six stored logos: their boxes, and their menu's store, load and delete.
#include "logos/logo_control_window.h"

#include "core/language.h"
#include "logos/stored_logos.h"
#include "model/timed_wait.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/picture_files.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>

namespace pf {

// Redraws the boxes, with an empty picture for an empty slot. If slots 1 and 4 are full, the
// editor loads 1, then 4, and keeps 4; with none full it is left alone.
void LogoControl::CheckStoredLogo() {
    for (int n = 0; n < kStoredLogoSlots; ++n) {
        QLabel* box = LogoStore[size_t(n)];
        const QImage thumb = StoredLogoThumbnail(n, box->size());
        box->setPixmap(thumb.isNull() ? QPixmap() : QPixmap::fromImage(thumb));
        // The editor shows the last full slot's logo until the last logo replaces it.
        if (!thumb.isNull()) {
            editor_.LoadPicture(ReadPictureFile(StoredLogoPath(n)));
            ShowWorkingLogo();
            ResetSliders();
        }
    }
}

// The slot is kept in storeIndex_ because popup returns at once and the menu's commands run later.
// An empty slot offers storing but not loading or deleting.
void LogoControl::LogoStoreClicked(int slot, const QPoint& global) {
    storeIndex_ = slot;
    const bool full = StoredLogoFull(slot);
    mnuLogoStoreLoad->setEnabled(full);
    mnuLogoStoreDelete->setEnabled(full);
    mnuLogoStoreHere->setEnabled(true);
    mnuLogoStore->popup(global);
}

void LogoControl::StoreHere() {
    if (!StoreLogo(storeIndex_, editor_.Current())) {
        MsgBox(Tr("Impossible d'enregistrer le logo dans le dossier du programme.",
                  "The logo could not be stored in the program folder."),
               vbExclamation);
        return;
    }
    // The message is painted on PictureHolder, so the logo is hidden until ShowWorkingLogo brings
    // it back.
    ActualLogo->hide();
    QPixmap face(PictureHolder->size());
    face.fill(QColor(0xE0, 0xE0, 0xE0));
    {
        // The block ends the painter before face is passed on as a pixmap. drawText takes a
        // baseline, so adding the ascent puts the text's top near 90.
        QPainter p(&face);
        p.setPen(Qt::black);
        p.setFont(QFont("Arial", 12, QFont::Bold));
        p.drawText(40, 90 + p.fontMetrics().ascent(), Tr(QString::fromUtf8("Logo enregistré !"), "Logo stored !"));
    }
    WaitInterval(200);
    PictureHolder->setPixmap(face);
    QLabel* box = LogoStore[size_t(storeIndex_)];
    box->setPixmap(QPixmap::fromImage(StoredLogoThumbnail(storeIndex_, box->size())));
    Beep();
    // Keeps the message up for a moment before the holder is cleared.
    WaitInterval(700);
    PictureHolder->setPixmap(QPixmap());
    ShowWorkingLogo();
}

void LogoControl::LoadStored() {
    if (!editor_.LoadFile(StoredLogoPath(storeIndex_))) {
        MsgBox(Tr(QString::fromUtf8("Le logo enregistré à cet endroit ne peut être lu."),
                  "The logo stored in this location cannot be read."),
               vbExclamation);
        return;
    }
    WaitInterval(400);
    ShowWorkingLogo();
    // The sliders go back so that they match the newly loaded picture.
    ResetSliders();
}

void LogoControl::DeleteStored() {
    const int answer =
        MsgBox(Tr(QString::fromUtf8("Êtes-vous certain de vouloir effacer le logo enregistré à cet endroit ?"),
                  "Are you sure you want to delete the logo stored in this location ?"),
               vbQuestion | vbOKCancel, Tr("EFFACER logo - Confirmation", "DELETE logo"));
    // Past this point the stored logo and its box are cleared; the logo in the editor stays.
    if (answer != vbOK) return;
    LogoStore[size_t(storeIndex_)]->setPixmap(QPixmap());
    DeleteStoredLogo(storeIndex_);
}

}  // namespace pf
