// Text objects: a free line of text on the rink with its own font, size,
// style and colour, its font name and text kept in an ObjectText record.
#include "core/call_trace.h"
#include "core/main_window_services.h"
#include "core/language.h"
#include "model/number_text.h"
#include "platform/dialogs.h"
#include "render/object_renderers.h"
#include "render/rink_fonts.h"
#include "render/surface_services.h"

namespace pf {
using namespace cols;

namespace {
constexpr int kFirstEditorText = 5;
constexpr int kLastText = 50;
// DrillBox Width / ScaleWidth, by which zoomed-in text grows: the sheet box is
// never given a scale of its own, so its texts keep their size.
const float gDrillBoxScale = 1.0f;
}  // namespace

int16_t GetNextEmptyObjString(const RinkDraw& dc) {
    ProcTrace trace("GetNextEmptyObjString");
    for (int t = kFirstEditorText; t <= kLastText; ++t)
        if (dc.slot.objectTexts[t][1].isEmpty()) return int16_t(t);
    // The message names how many text objects a drill can really hold.
    const QString count = NumText(kLastText - kFirstEditorText + 1);
    if (gLanguage == 1)
        MsgBox("Nombre maximal d'objets texte pour un exercice. (" + count + ")", vbExclamation, "Avis");
    else
        MsgBox("Maximum number of text objects for 1 drill. (" + count + ")", vbExclamation, "Notice");
    return 0;
}

void displayTextObject(RinkDraw& dc) {
    ProcTrace trace("displayTextObject");
    if (dc.box) {
        dc.box->SetDrawMode(vbCopyPen);
        dc.box->SetDrawWidth(1);
        dc.box->SetFillStyle(vbFSSolid);
    }
    ObjectRecord& o = dc.Object();
    const int16_t textNo = o[kObjTextNo];
    const bool onBox = !gPreviewing;
    const bool onSurface = gPreviewing && gQuickPreview != 0;
    if (!onBox && !onSurface) return;
    // A text number outside the table is no text: the object is dropped.
    const bool validRecord = textNo >= 0 && textNo < kObjectTextRecords;
    ObjectTextRecord* record = validRecord ? &dc.slot.objectTexts[textNo] : nullptr;
    if (!record || (*record)[1].isEmpty()) {
        if (record) {
            (*record)[0].clear();
            (*record)[1].clear();
        }
        o[kObjType] = 0;
        return;
    }
    if (o[kObjFontSize] < 100) o[kObjFontSize] = ToInt16(float(o[kObjSize]) * 100.0f);
    float points = MainWindow().Scale() * float(std::max<int16_t>(o[kObjFontSize], 2)) / 100.0f;
    const bool bold = o[kObjBold] != 0, italic = o[kObjItalic] != 0, underline = o[kObjUnderline] != 0;
    const int32_t color = ObjectColor(o);
    if (onBox) {
        BoxCanvas& box = *dc.box;
        QString face = box.State().Font.family();
        if (!(*record)[0].isEmpty()) face = CheckRinkFontName((*record)[0]);
        if (gZoomedIn != 0) points *= gDrillBoxScale == 0.0f ? 1.0f : gDrillBoxScale;
        box.SetFont(RinkFont(face, points, bold, italic, underline));
        box.SetForeColor(color);
        box.SetCurrentXY(o[kObjX], o[kObjY]);
        box.Print((*record)[1]);
        return;
    }
    ImageCanvas& sf = *dc.surface;
    const QString face = (*record)[0].isEmpty() ? sf.State().TextFont.family() : (*record)[0];
    sf.SetTextTransparent(true);
    sf.SetTextFont(RinkFont(face, points, bold, italic, underline));
    sf.SetPenColor(color);
    sf.DrawText(o[kObjX], o[kObjY], (*record)[1]);
}

}  // namespace pf
