#pragma once
// The print window on the real main window: the printed documents' drawing
// program, no printer installed, the documents folder in the scratch stores;
// and the window opened as the print command opens it.
#include "mainwindow/main_form_fixture.h"
#include "platform/printer.h"
#include "print/print_job.h"
#include "print/print_window.h"
#include "print_documents.h"

#include <QDir>
#include <functional>

namespace pf::test {

// The main window with the printed documents' drawing program, no printer
// installed, the documents folder in the scratch stores.
struct WindowFixture {
    FormFixture f;
    explicit WindowFixture(int16_t language = 1) : f(language) {
        WriteMissingGoalPictures(f.stores.home());
        ClearGoalPictures();
        DefaultDrawingSizes();
        SetRichTextFontResolver([](const QString& name) {
            const QString face = FontAlias(name);
            return face.isEmpty() ? name : face;
        });
        SetTestPrinters(QList<Printer>{});
        gPaths.DocumentsDir = f.stores.root() + "/Documents";
        gLastUsedExpDir.clear();
        gLineState.PenScale = 1;
        gPreviewing = false;
        gQuickPreview = 0;
        gPractHeaderOn = gPractHeaderBoxes = gHeadSectOn = 0;
    }
    ~WindowFixture() {
        SetPrintItemHook({});
        SetTestPrinters(std::nullopt);
        SetRichTextFontResolver({});
        BlockTableSheet::Hide();
    }
    QStringList Pdfs() const {
        return QDir(gPaths.DocumentsDir + "/Puckforge Export").entryList({"*.pdf"}, QDir::Files, QDir::Name);
    }
};

// Opens the window for `item` as the print command does and lets `driver` act.
inline void OpenPrintWindow(int16_t item, const std::function<void(PrintOptions&)>& driver) {
    ChoosePrintRequest(QString());
    gPrintItem = item;
    ScriptWindow([driver](QDialog& d) { driver(static_cast<PrintOptions&>(d)); });
    ShowPrintOptions();
}

}  // namespace pf::test
