#pragma once
// The main window showing the French default drill template in the first
// work area, in idle drill editing, with the description tracking changes as
// after the window's activation; helpers to reach the sheet's controls.
#include "sheet/text_format_panel.h"
#include "mainwindow/main_form_fixture.h"

#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "drills/drill_template.h"
#include "drills/sheet_record.h"
#include "mainwindow/main_form_sheet_view.h"
#include "mainwindow/main_form_texts.h"
#include "workarea/rink_services.h"
#include "model/drill_store.h"
#include "platform/flex_grid.h"
#include "platform/rich_text.h"
#include "render/goal_pictures.h"
#include "sheet/practice_table.h"
#include "sheet/text_target.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

namespace pf::test {

constexpr int16_t kFirstWorkArea = 31;

inline QString DefaultDrillTemplate(int16_t language) {
    return language == 1 ? "Patron Exerc #2_Couleur.pft" : "Drill Template #2_Color.pft";
}

struct SheetFixture : FormFixture {
    explicit SheetFixture(int16_t language = 1) : FormFixture(language) {
        WriteMissingGoalPictures(stores.home());
        gTextTarget = 0;
        CreateGridTables();
        // The 16 text colours, as start-up fills them.
        for (int i = 1; i <= 16; ++i) gTextColors[i] = TextColourNames()[i - 1].colour;
        form->show();
        QVERIFY2(QTest::qWaitForWindowExposed(form.get()), "the window shows");
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        int16_t slot = kFirstWorkArea;
        OpenDrillTempl(slot, DefaultDrillTemplate(language), TemplateUse::NewSheet, false);
        ApplyRinkDefaults(slot, true);
        Request(c_ModeIdle);
        gDescTrackChanges = true;
        gSlotModified[kFirstWorkArea] = 0;
    }
    ~SheetFixture() { gTextTarget = 0; }

    QWidget* Ctl(const QString& name) const { return form->Ctl(name); }
    QLineEdit* Field(int n) const { return qobject_cast<QLineEdit*>(Ctl(QString("tbText(%1)").arg(n))); }
    QLineEdit* Header(int n) const { return qobject_cast<QLineEdit*>(Ctl(QString("HeaderBox(%1)").arg(n))); }
    RichTextBox* Description() const { return qobject_cast<RichTextBox*>(Ctl("RTF1")); }
    QCheckBox* Check(const char* name) const { return qobject_cast<QCheckBox*>(Ctl(name)); }
    QComboBox* Combo(const char* name) const { return qobject_cast<QComboBox*>(Ctl(name)); }
    QLineEdit* SizeBox() const { return form->Text2; }
    FlexGrid* Grid() const { return qobject_cast<FlexGrid*>(Ctl("FlexGrid")); }
    QLineEdit* CellEditor() const { return qobject_cast<QLineEdit*>(Ctl("FlexTextBox")); }
    bool PanelShown() const { return !Ctl("TextConfigFrame")->isHidden(); }

    // Gives a control the focus as a click would.
    void Focus(QWidget* control) const {
        control->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    // A press on a style box of the panel, as the mouse gives it.
    void PressStyle(const char* name) const {
        QCheckBox* box = Check(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // Chooses an entry of a combo box as the user does.
    void Choose(QComboBox* combo, int index) const {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
};

inline void Shoot(QWidget& window, const QString& name) {
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) window.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

}  // namespace pf::test
