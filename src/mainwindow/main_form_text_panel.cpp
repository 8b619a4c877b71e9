// The text-format panel on the main window, as the sheet's texts use it: laid
// out over the palette for a sheet text, filled with the active text's look,
// and read back as the user leaves its boxes and lists.
#include "mainwindow/main_form_sheet_view.h"

#include "core/main_window_services.h"
#include "mainwindow/main_form.h"
#include "platform/fit_caption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace pf {

namespace {

QCheckBox* StyleBox(TextStyle style) {
    return WindowControl<QCheckBox>(style == TextStyle::Bold     ? "Bold"
                                    : style == TextStyle::Italic ? "Italic"
                                                                 : "Underline");
}
QComboBox* FontList() { return gMainForm ? gMainForm->FontList : nullptr; }
QLineEdit* SizeBox() { return gMainForm ? gMainForm->Text2 : nullptr; }
QComboBox* ColorCombo() { return gMainForm ? gMainForm->TextColorCombo : nullptr; }

void Place(const char* name, int leftTwips, int topTwips) {
    const QSize twips = MainWindow().TwipsPerPixel();
    if (QWidget* w = WindowControl(name)) w->move(leftTwips / twips.width(), topTwips / twips.height());
}

void SetFontListText(const QString& name) {
    QComboBox* list = FontList();
    if (!list) return;
    list->setCurrentText(name);
    list->setProperty(kShownFont, name);
    // A name longer than the box shows from its start.
    if (QLineEdit* edit = list->lineEdit()) edit->setCursorPosition(0);
}

}  // namespace

// The sheet layout of the panel, with its colour list, over the palette.
void MainFormTextPanel::ShowForSheetText() {
    QWidget* frame = WindowControl("TextConfigFrame");
    if (!frame) return;
    frame->setGeometry(5, 23, 260, 90);
    // The panel covers the palette's controls under it.
    frame->setAutoFillBackground(true);
    if (QWidget* caption = WindowControl("TextConfigFrameCaption"))
        caption->resize(frame->width() - 8, caption->height());
    Place("FontList", 40, 400);
    Place("Text2", 1750, 400);
    Place("UpDown1", 2200, 380);
    Place("Bold", 2700, 400);
    Place("Italic", 2700, 650);
    Place("Underline", 2700, 900);
    // The style boxes end inside the frame's border, their captions fitted.
    for (const char* name : {"Bold", "Italic", "Underline"})
        if (QWidget* w = WindowControl(name)) {
            w->resize(std::min(w->width(), frame->width() - 2 - w->x()), w->height());
            FitCaption(*w);
        }
    Place("TextColorCombo", 500, 900);
    Place("TextFontLabel", 300, 200);
    Place("TextSizeLabel", 1750, 200);
    Place("TextColorLabel", 800, 700);
    for (const char* name : {"TextColorCombo", "TextColorLabel"})
        if (QWidget* w = WindowControl(name)) {
            w->show();
            w->setEnabled(true);
        }
    if (QWidget* exit = WindowControl("TextConfgExit")) exit->hide();
    frame->raise();
    frame->show();
    frame->setEnabled(true);
}

void MainFormTextPanel::Hide() {
    if (QWidget* frame = WindowControl("TextConfigFrame")) {
        frame->hide();
        frame->setEnabled(false);
    }
}

// From the defaults (no style, Arial, 8 points) to the text's own.
void MainFormTextPanel::ShowContent(const PanelContent& content) {
    for (TextStyle style : {TextStyle::Bold, TextStyle::Italic, TextStyle::Underline})
        if (QCheckBox* box = StyleBox(style)) box->setChecked(false);
    SetFontListText("Arial");
    if (QLineEdit* size = SizeBox()) size->setText("8");
    if (QCheckBox* box = StyleBox(TextStyle::Bold)) box->setChecked(content.bold);
    if (QCheckBox* box = StyleBox(TextStyle::Italic)) box->setChecked(content.italic);
    if (QCheckBox* box = StyleBox(TextStyle::Underline)) box->setChecked(content.underline);
    if (!content.fontName.isEmpty()) SetFontListText(content.fontName);
    if (QLineEdit* size = SizeBox()) size->setText(content.size);
    if (QComboBox* combo = ColorCombo()) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(combo->findData(QStringLiteral("id%1").arg(content.colorEntry)));
    }
}

std::optional<bool> MainFormTextPanel::StyleChecked(TextStyle style) {
    if (QCheckBox* box = StyleBox(style)) return box->isChecked();
    return std::nullopt;
}

void MainFormTextPanel::CheckStyle(TextStyle style, bool on) {
    if (QCheckBox* box = StyleBox(style)) box->setChecked(on);
}

std::optional<QString> MainFormTextPanel::ChosenFont() {
    if (QComboBox* list = FontList()) return list->currentText();
    return std::nullopt;
}

void MainFormTextPanel::ShowFont(const QString& name) {
    if (QComboBox* list = FontList()) {
        list->setCurrentText(name);
        list->setProperty(kShownFont, name);
    }
}

QStringList MainFormTextPanel::FontNames() {
    QStringList names;
    if (QComboBox* list = FontList())
        for (int i = 0; i < list->count(); ++i) names << list->itemText(i);
    return names;
}

std::optional<QString> MainFormTextPanel::SizeText() {
    if (QLineEdit* size = SizeBox()) return size->text();
    return std::nullopt;
}

void MainFormTextPanel::SetSizeText(const QString& text) {
    if (QLineEdit* size = SizeBox()) size->setText(text);
}

int MainFormTextPanel::ChosenColorEntry() {
    QComboBox* combo = ColorCombo();
    return combo ? combo->currentIndex() + 1 : 0;
}

}  // namespace pf
