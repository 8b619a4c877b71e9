#pragma once
// The real main window over a drill library on disk: banks made as the
// program makes them and drills saved on the default template, so the bank
// windows can be driven beside the window that owns them.
#include "../mainwindow/main_form_fixture.h"
#include "bank_fixture.h"
#include "banks/open_windows.h"
#include "drills/drill_template.h"
#include "workarea/rink_services.h"
#include "render/goal_pictures.h"

#include <QApplication>

namespace pf::test {

// With PUCKFORGE_SCREENSHOT_DIR set, the window is saved as a picture to be looked at.
inline void ShootWindow(QWidget* window, const QString& name) {
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) window->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

struct BankWindowFixture {
    FormFixture f;

    explicit BankWindowFixture(int16_t language = 1) : f(language) {
        SetCatalogueClock([] { return CatalogueMoment(); });
        WriteMissingGoalPictures(f.stores.home());
        InstallDrillOpenWindows();
        CreateBankTables();
        gLastDBNum = 0;
        gDBListReady = true;
        ForgetReportedBanks();
        gBankFormsOpen.DeleteDrill = gBankFormsOpen.DBChange = gBankFormsOpen.DrillDBTransfer = gBankFormsOpen.ExportList = 0;
        QDir().mkpath(DrillDBFolder());
        f.form->show();
    }
    ~BankWindowFixture() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != f.form.get() && w->isVisible()) w->close();
        QApplication::processEvents();
        SetCatalogueClock(nullptr);
    }

    void Banks(const QStringList& names) {
        for (const QString& name : names) CreateBank(name);
        UseMainBank(1);
    }
    void UseMainBank(int16_t bank) {
        gCurrentBank = gMainBank = bank;
        GetDBDrillInfo(bank, 0);
        UpdateDBCombo();
    }
    // A drill of n sequences on the default template, saved into the current
    // bank; its first sequence has the description (rich text) given.
    void Save(const QString& cat1, const QString& cat2, const QString& title, int n = 1,
              const QString& description = QString()) {
        const QString templ = gLanguage == 1 ? "Patron Exerc #2_Couleur.pft" : "Drill Template #2_Color.pft";
        SaveOnTemplates(cat1, cat2, title, QStringList(n, templ), {description});
    }
    // The same with one sequence on each template named (files of the
    // templates folder), sequence q with descriptions[q] when there is one.
    // heights[q], when given, is the template height sequence q is saved with.
    void SaveOnTemplates(const QString& cat1, const QString& cat2, const QString& title, const QStringList& templates,
                         const QStringList& descriptions = {}, const QList<int>& heights = {}) {
        constexpr int16_t first = kFirstTransferSlot;
        const int n = int(templates.size());
        for (int q = 0; q < n; ++q) {
            int16_t slot = int16_t(first + q);
            OpenDrillTempl(slot, templates[q], TemplateUse::NewSheet, false);
            ApplyRinkDefaults(slot, false);
            if (q < heights.size()) gRinkInfo[slot][kInfoTemplateHeight] = QString::number(heights[q]);
            gFieldInts[slot][0][0] = int16_t(q + 1);
            gFieldStrs[slot][kRowCategory1][kFieldText] = cat1;
            gFieldStrs[slot][kRowCategory2][kFieldText] = cat2;
            gFieldStrs[slot][kRowTitle][kFieldText] = q == 0 ? title : QString("%1 (%2)").arg(title).arg(q + 1);
            SetLine(slot, 1, 1, 1, {60, int16_t(60 + 10 * q), 200, 120});
            SetObject(slot, 3, 9, int16_t(300 + 5 * q), 100);
        }
        for (int q = 0; q < n && q < descriptions.size(); ++q)
            gFieldStrs[first + q][kRowDescription][kFieldText] = descriptions[q];
        gFieldInts[first][0][1] = int16_t(n);
        int16_t slot = first;
        SaveDrill(slot);
        int16_t from = first, to = first + 8;
        ClearArrays(from, to, true);
    }
};

}  // namespace pf::test
