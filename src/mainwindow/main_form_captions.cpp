// The main window's texts and faces in its language, applied when the window
// is created: menu captions, control captions, the text panel's title,
// tooltips, the buttons' pictures, and the colour and font lists.
#include "mainwindow/main_form.h"

#include "core/language.h"
#include "core/program_files.h"
#include "mainwindow/button_pictures.h"
#include "mainwindow/main_form_texts.h"
#include "mainwindow/main_form_tooltips.h"
#include "platform/fit_caption.h"
#include "sheet/sheet_helpers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace pf {

namespace {

// A caption wider than its control is drawn in a smaller font rather than cut.
void FitCaption(QWidget* control) {
    QFont font = control->font();
    while (control->sizeHint().width() > control->width() && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        control->setFont(font);
    }
}

}  // namespace

void MainForm::ApplyCaptions() {
    for (const auto& [name, action] : menus_.asKeyValueRange()) {
        const QString caption = MenuCaption(name, gLanguage);
        if (!caption.isEmpty() || gLanguage != 2 || name != "mnuTransferPract") action->setText(caption);
    }
    for (const CaptionText& row : CaptionTexts()) {
        const char* text = gLanguage == 2 ? row.english : row.french;
        if (!text) continue;
        QWidget* w = Ctl(QString::fromLatin1(row.control));
        const QString caption = QString::fromUtf8(text);
        if (auto* label = qobject_cast<QLabel*>(w)) label->setText(caption);
        else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(caption);
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) FitCaption(*w);
        else if (auto* frame = qobject_cast<QFrame*>(w)) frame->setProperty("caption", caption);
        if (QString(row.control) == "TextConfigFrame") ShowTextPanelTitle(caption);
    }
}

// The text panel's title, bold, left of the panel's close button; a title
// longer than that room is drawn smaller rather than cut under the button.
void MainForm::ShowTextPanelTitle(const QString& caption) {
    auto* title = static_cast<QLabel*>(controls_.value("TextConfigFrameCaption"));
    if (!title) {
        title = new QLabel(Ctl("TextConfigFrame"));
        title->setObjectName("TextConfigFrameCaption");
        controls_.insert(title->objectName(), title);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
    }
    title->setText(caption);
    title->setGeometry(4, 1, Ctl("TextConfgExit")->x() - 4 - 2, 13);
    FitCaption(*title);
}

void MainForm::ApplyTooltips() {
    for (const auto& [name, w] : controls_.asKeyValueRange()) {
        const QString tip = ControlTooltip(name, gLanguage);
        if (!tip.isEmpty()) w->setToolTip(tip);
    }
    for (const auto& [n, action] : toolbarButtons_.asKeyValueRange()) {
        const QString tip = ControlTooltip(QString("Toolbar1(%1)").arg(n), gLanguage);
        if (!tip.isEmpty()) action->setToolTip(tip);
    }
}

// The faces of the palette and panel buttons, in the window's language: the
// drawn faces first, then the English pictures of the templates' picture
// folder when there.
void MainForm::ApplyEnglishPictures() {
    for (const auto& [name, w] : controls_.asKeyValueRange()) {
        auto* button = qobject_cast<QToolButton*>(w);
        if (!button) continue;
        const QPixmap face = ButtonPicture(name, gLanguage, w->width(), w->height());
        if (!face.isNull()) button->setIcon(face);
    }
    if (gLanguage != 2) return;
    for (const EnglishPicture& row : EnglishPictures()) {
        auto* button = qobject_cast<QToolButton*>(Ctl(QString::fromLatin1(row.control)));
        if (!button) continue;
        QPixmap face;
        if (*row.file) {
            face.load(QString(gPaths.TemplatesBmpDir + QString::fromLatin1(row.file)).replace('\\', '/'));
            if (face.isNull()) face = ButtonPicture(row.control, 2, button->width(), button->height());
        } else {
            const QList<QPixmap>& list = QString(row.imageList) == "MiscImageList" ? MiscImageList : WorkButImgList;
            face = list.value(row.imageIndex);
        }
        if (!face.isNull()) button->setIcon(face);
    }
}

void MainForm::Form_Initialize() {
    Ctl("PrevPageLabel")->setStyleSheet("color: rgb(128,128,128);");
    Ctl("NextPageLabel")->setStyleSheet("color: rgb(128,128,128);");
    Ctl("PrevSectLabel")->setStyleSheet("color: black;");
    Ctl("NextSectLabel")->setStyleSheet("color: rgb(255,0,0);");
    for (int n = 1; n <= 16; ++n) {
        const ColourName& c = TextColourNames()[n - 1];
        ColorNames[n] = QString::fromUtf8(gLanguage == 2 ? c.english : c.french);
    }
    ApplyCaptions();
    for (const char* name : {"PrevPageLabel", "NextPageLabel", "PrevSectLabel", "NextSectLabel", "HeadSectOn"})
        FitCaption(Ctl(name));
    ApplyTooltips();
    ApplyEnglishPictures();
    for (int n = 1; n <= 12; ++n) Ctl(QString("Lettre(%1)").arg(n))->setProperty("letter", LetterCaption(n, gLanguage));
    if (gLanguage == 2) {
        dropDown10_->clear();
        dropDown10_->addAction(QString::fromUtf8(kExportDrillsEn));
        dropDown10_->addAction(QString::fromUtf8(kExportPracticeEn));
        Menu("mnuGuide")->setVisible(false);
        Menu("mnuGuide")->setEnabled(false);
        static_cast<QLabel*>(Ctl("PractTitle"))->clear();
    }
    for (const char* name : {"Section(1)", "Section(2)", "Section(3)", "LeftArrow", "RightArrow"})
        CursorHand(Ctl(name));
    TextColorCombo->clear();
    for (int n = 1; n <= 16; ++n)
        TextColorCombo->addItem(ImageList3.value(n), ColorNames[n], QString("id%1").arg(n));
    TextColorCombo->setCurrentIndex(TextColorCombo->findData("id1"));
    // The open list shows each colour's whole name, wider than the box where it must.
    TextColorCombo->view()->setMinimumWidth(TextColorCombo->view()->sizeHintForColumn(0) + 4);
    FontList->clear();
    FontList->addItems(QFontDatabase::families());
}

}  // namespace pf
