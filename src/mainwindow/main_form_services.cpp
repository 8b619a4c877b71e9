// The main window's services and the typed views of its controls, installed
// for the code below the window (core/views.h).
#include "mainwindow/main_form_services.h"

#include "app/instruction_view.h"
#include "banks/bank_list_view.h"
#include "core/views.h"
#include "editor/palette_view.h"
#include "mainwindow/main_form.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/rich_text.h"
#include "practice/practice_view.h"
#include "sheet/sheet_view.h"
#include "tutorial/tutorial_box_form.h"
#include "tutorial/tutorial_view.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace pf {

namespace {

template <class W = QWidget>
W* Find(const QString& name) {
    return gMainForm ? gMainForm->Find<W>(name) : nullptr;
}

template <class W = QWidget>
W* Element(const char* name, int n) {
    return Find<W>(QString("%1(%2)").arg(QLatin1String(name)).arg(n));
}

class MainFormSheet : public SheetView {
public:
    QFrame* Sheet() override { return gMainForm ? gMainForm->DrillBox : nullptr; }
    QLabel* Overlay() override { return gMainForm ? gMainForm->DrillBox2 : nullptr; }
    QScrollBar* ScrollBar() override { return gMainForm ? gMainForm->VScroll : nullptr; }
    PictureBox* RinkBox() override { return Find<PictureBox>("RinkBox(1)"); }
    QLabel* MadeWith() override { return Find<QLabel>("MadeWith"); }
    RichTextBox* Description() override { return Find<RichTextBox>("RTF1"); }
    QWidget* Field(int n) override { return Element("tbText", n); }
    QLabel* FieldLabel(int n) override { return Element<QLabel>("lbText", n); }
    QLineEdit* HeaderBox(int n) override { return Element<QLineEdit>("HeaderBox", n); }
    QListWidget* CategoryList(int n) override { return Element<QListWidget>("CatList", n); }
    QLabel* CategoryArrow(int n) override { return Element<QLabel>("CatArrow", n); }
    QLabel* Logo(HeaderLogo side) override {
        return Find<QLabel>(side == HeaderLogo::Left ? "LeftImage" : "RightImage");
    }
    FlexGrid* PracticeTable() override { return Find<FlexGrid>("FlexGrid"); }
    QLineEdit* CellEditor() override { return Find<QLineEdit>("FlexTextBox"); }
    void ClsDrillBox() override {
        if (gMainForm) gMainForm->ClsDrillBox();
    }
    void PrintOnDrillBox(const QString& text, int y, int pointSize) override {
        if (gMainForm) gMainForm->PrintOnDrillBox(text, y, pointSize);
    }
    void PrintOnOverlay(int x, int y, const QString& fontName, int pointSize, const QString& text) override {
        if (gMainForm) gMainForm->PrintOnOverlay(x, y, fontName, pointSize, text);
    }
};

class MainFormTextPanel : public TextPanelView {
public:
    QWidget* Part(PanelPart part) override {
        static const char* const kNames[] = {
            "TextConfigFrame", "TextConfigFrameCaption", "TextConfgExit", "TextFontLabel", "FontList",
            "TextSizeLabel",   "Text2",  "UpDown1", "Bold", "Italic", "Underline", "TextColorLabel",
            "TextColorCombo",
        };
        return Find(QLatin1String(kNames[int(part)]));
    }
    QComboBox* FontList() override { return gMainForm ? gMainForm->FontList : nullptr; }
    QLineEdit* SizeBox() override { return gMainForm ? gMainForm->Text2 : nullptr; }
    QCheckBox* StyleBox(TextStyle style) override {
        return Find<QCheckBox>(style == TextStyle::Bold     ? "Bold"
                               : style == TextStyle::Italic ? "Italic"
                                                            : "Underline");
    }
    QComboBox* ColorCombo() override { return gMainForm ? gMainForm->TextColorCombo : nullptr; }
};

class MainFormPalette : public PaletteView {
public:
    QWidget* ButtonBox() override { return gMainForm ? gMainForm->ButtonBox : nullptr; }
    QLineEdit* RinkTextEntry() override { return gMainForm ? gMainForm->Text1 : nullptr; }
    PictureBox* ToolSample() override { return Find<PictureBox>("ModeBox"); }
    QWidget* ToolSampleBack() override { return Find("ModeBoxBack"); }
    PictureBox* DragPicture() override { return Find<PictureBox>("OLEPicture"); }
    QWidget* ModifyButton() override { return Find("ModSelection"); }
    QWidget* OrientationPanel() override { return Find("OrientationSelect"); }
    QWidget* OrientationClose() override { return Find("OrientationX"); }
    QLabel* OrientationLabel() override { return Find<QLabel>("OrientationLabel"); }
    QLabel* OrientationImage(int goal) override {
        static const char* const kNames[] = {"OrientationLeft", "OrientationRight", "OrientationTop",
                                             "OrientationBottom"};
        return goal >= 1 && goal <= 4 ? Find<QLabel>(QLatin1String(kNames[goal - 1])) : nullptr;
    }
    void SetupColorPicks(int16_t row, int16_t button) override {
        if (gMainForm) gMainForm->SetupColorPicks(row, button);
    }
    void PaintColorPicks() override {
        if (gMainForm) gMainForm->PaintColorPicks();
    }
    void ShowDrawModeBox(bool freeHand) override {
        if (gMainForm) gMainForm->ShowDrawModeBox(freeHand);
    }
};

class MainFormInstructions : public InstructionView {
public:
    QPlainTextEdit* Instructions() override { return gMainForm ? gMainForm->MessageBox : nullptr; }
    QPlainTextEdit* ImportInstructions() override { return gMainForm ? gMainForm->ImpMessageBox : nullptr; }
    QWidget* ImportInstructionFrame() override { return Find("ImpMessBox"); }
};

class MainFormBankList : public BankListView {
public:
    QComboBox* BankList() override { return gMainForm ? gMainForm->DatabaseName : nullptr; }
};

class MainFormPractice : public PracticeView {
public:
    QLabel* PageLabel() override { return Find<QLabel>("PageLabel"); }
    QLabel* SectionLabel() override { return Find<QLabel>("SectionLabel"); }
    QLabel* PageMapSection(int n) override { return Element<QLabel>("Section", n); }
    QLabel* PageMapArrow(PageArrow side) override {
        return Find<QLabel>(side == PageArrow::Left ? "LeftArrow" : "RightArrow");
    }
    QWidget* LoadDrillButton() override { return Find("LoadDrillInSeq"); }
    QWidget* LoadTemplateButton() override { return Find("LoadTemplInSeq"); }
    QLabel* PracticeTitle() override { return Find<QLabel>("PractTitle"); }
    QCheckBox* SectionHeaderBox() override { return Find<QCheckBox>("HeadSectOn"); }
};

class MainFormTutorial : public TutorialView {
public:
    TutorialBoxForm* Box() override { return Find<TutorialBoxForm>("TutorialBox"); }
};

}  // namespace

QWidget* MainFormServices::Window() { return gMainForm; }

void MainFormServices::AreaSetupMode(int16_t request) {
    if (gMainForm) gMainForm->AreaSetupMode(request);
}

void MainFormServices::dbmessage(int16_t code, int16_t bank) {
    if (gMainForm) gMainForm->dbmessage(code, bank);
}

void MainFormServices::Form_Resize() {
    if (gMainForm) gMainForm->Form_Resize();
}

void MainFormServices::SetAddInsSize() {
    if (gMainForm) gMainForm->SetAddInsSize();
}

void MainFormServices::SetMenuCaption(WindowMenu item, const QString& caption) {
    if (gMainForm) gMainForm->Menu(item == WindowMenu::DescLine ? "mnuDescLine" : "mnuFlexCellResize")->setText(caption);
}

void MainFormServices::AreaTemplateMenu() {
    if (gMainForm) gMainForm->AreaTemplateMenu();
}

void MainFormServices::ShowDrillCollections(const QStringList& captions) {
    if (gMainForm) gMainForm->ShowDrillCollections(captions);
}

void MainFormServices::ShowPopUpMenu(PopUpMenu which) {
    if (!gMainForm) return;
    if (QMenu* menu = gMainForm->PopUpMenu(which == PopUpMenu::Description ? "mnuRTFPopUp" : "mnuFlexPopUp"))
        menu->popup(QCursor::pos());
}

void InstallMainFormServices() {
    static MainFormServices services;
    static MainFormSheet sheet;
    static MainFormTextPanel panel;
    static MainFormPalette palette;
    static MainFormInstructions instructions;
    static MainFormBankList bankList;
    static MainFormPractice practice;
    static MainFormTutorial tutorial;
    InstallMainWindowServices(&services);
    InstallView<SheetView>(&sheet);
    InstallView<TextPanelView>(&panel);
    InstallView<PaletteView>(&palette);
    InstallView<InstructionView>(&instructions);
    InstallView<BankListView>(&bankList);
    InstallView<PracticeView>(&practice);
    InstallView<TutorialView>(&tutorial);
}

}  // namespace pf
