#pragma once
// The documents the page tests and the print benchmark compose: a drill of
// three sequences (every line kind with every end, objects with letters, text
// objects, zones, goals, a logo, a formatted description with a picture, ruled
// notes) and a practice of 30 sections with its header boxes, logos and
// table; and the print job's walk of their pages, item by item through the
// page composer.
#include "core/edit_state.h"
#include "core/language.h"
#include "app/help_links.h"
#include "core/views.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "platform/folders.h"
#include "platform/rich_text_render.h"
#include "print/print_drill.h"
#include "print/print_sheet_view.h"
#include "print/print_state.h"
#include "print_fixture.h"
#include "render/goal_pictures.h"
#include "render/goals.h"
#include "render/rink_options.h"
#include "sheet/practice_table.h"
#include "test_support.h"

#include <QBuffer>
#include <QPainter>
#include <QPrinter>

namespace pf::test {

constexpr int16_t kDrillSlot = 31;

inline void DocLine(int slot, int n, int16_t type, int16_t end, int16_t width, int32_t color,
                    std::initializer_list<int16_t> points) {
    auto& l = gLines[slot][n];
    l.fill(0);
    l[kLineType] = type;
    l[kLineEndType] = end;
    l[kLineWidth] = width;
    l[kLineRed] = int16_t(color & 0xFF);
    l[kLineGreen] = int16_t((color >> 8) & 0xFF);
    l[kLineBlue] = int16_t((color >> 16) & 0xFF);
    int c = kLineFirstPoint;
    for (int16_t v : points) l[c++] = v;
    l[c] = kEndMark;
}

inline void DocObject(int slot, int n, int16_t type, int16_t x, int16_t y, int16_t size, int32_t color,
                      int16_t c1 = 0, int16_t c2 = 0) {
    auto& o = gObjects[slot][n];
    o.fill(0);
    o[kObjType] = type;
    o[kObjX] = x;
    o[kObjY] = y;
    o[kObjSize] = size;
    o[kObjRed] = int16_t(color & 0xFF);
    o[kObjGreen] = int16_t((color >> 8) & 0xFF);
    o[kObjBlue] = int16_t((color >> 16) & 0xFF);
    o[kObjChar1] = c1;
    o[kObjChar2] = c2;
}

inline void DocText(int slot, int n, int16_t record, int16_t x, int16_t y, const QString& text, int32_t color,
                    int16_t points, bool bold) {
    DocObject(slot, n, kObjText, x, y, 1, color);
    auto& o = gObjects[slot][n];
    o[kObjBold] = bold ? 1 : 0;
    o[kObjItalic] = 0;
    o[kObjUnderline] = 0;
    o[kObjTextNo] = record;
    o[kObjFontSize] = int16_t(points * 100);
    gObjectTexts[slot][record] = {"Arial", text, ""};
}

inline QString WavyList(int x0, int y0, int count, int step, int amplitude) {
    QString text;
    for (int k = 0; k < count; ++k)
        text += QString::number(x0 + k * step) + ',' + QString::number(y0 + (k % 4 < 2 ? 0 : amplitude)) + ',';
    return text;
}

// A sheet field: label at (lx, ly), box at (bx, by) of w by h.
inline void DocField(int slot, int row, const QString& label, int16_t lx, int16_t ly, const QString& text, int16_t bx,
                     int16_t by, int16_t w, int16_t h, int16_t size = 9, bool bold = false, int16_t border = 0) {
    auto& f = gFieldInts[slot][row];
    f.fill(0);
    f[kLabelVisible] = label.isEmpty() ? 0 : 1;
    f[kLabelLeft] = lx;
    f[kLabelTop] = ly;
    f[kLabelFontSize] = 9;
    f[kLabelBold] = 1;
    f[kLabelBlue] = 128;
    f[kBoxVisible] = -1;
    f[kBoxLeft] = bx;
    f[kBoxTop] = by;
    f[kBoxFontSize] = size;
    f[kTextBold] = bold ? 1 : 0;
    f[kBoxWidth] = w;
    f[kBoxHeight] = h;
    f[kBoxBorderStyle] = border;
    auto& s = gFieldStrs[slot][row];
    s[kLabelFontName] = "Arial";
    s[kLabelCaption] = label;
    s[kBoxFontName] = "Arial";
    s[kFieldText] = text;
}

// A small picture of the description, in RTF as a rich text box writes a pasted one.
inline QString DescriptionPicture() {
    QImage img(48, 24, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::darkBlue, 2));
    p.drawEllipse(QRect(2, 2, 20, 20));
    p.fillRect(QRect(26, 4, 18, 16), QColor(0, 140, 0));
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return QString("{\\pict\\pngblip\\picw48\\pich24\\picwgoal720\\pichgoal360 %1}").arg(QString::fromLatin1(png.toHex()));
}

inline QString DescriptionRtf() {
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
           "{\\colortbl;\\red0\\green0\\blue0;\\red200\\green0\\blue0;}"
           "\\pard\\plain\\f0\\fs20\\b Objectif:\\b0  sortir la rondelle de la zone en trois passes.\\par "
           "\\cf2\\i Points cl\\'e9s:\\i0\\cf1  t\\'eate haute, passe sur la palette.\\par "
           "\\f1\\fs24 Variante: le d\\'e9fenseur lance.\\par " +
           DescriptionPicture() + "\\par }";
}

// The sheet of a drill sequence: categories and title in the top band, the
// rink box, the description, the ruled notes and a rule line.
inline void DocSheet(int slot, int sequence) {
    for (int row = 0; row <= kFieldRows; ++row) gFieldInts[slot][row].fill(0), gFieldRules[slot][row].fill(0);
    for (auto& s : gFieldStrs[slot]) s.fill(QString());
    gFieldInts[slot][0][kHeaderContent] = int16_t(sequence);
    gFieldInts[slot][0][kHeaderSequences] = 3;
    gFieldInts[slot][0][kHeaderSize] = 1;
    DocField(slot, 1, "Catégorie:", 8, 6, "Attaque", 80, 6, 150, 16, 10, true);
    DocField(slot, 2, "Sous-catégorie:", 250, 6, "Sortie de zone", 350, 6, 150, 16, 10, true);
    DocField(slot, 3, "", 0, 0, QString("Breakout à trois, séquence %1").arg(sequence), 8, 22, 440, 20, 12, true);
    gFieldInts[slot][3][kTextAlignment] = 2;
    DocField(slot, 4, "Durée:", 8, 268, "10 minutes", 60, 268, 120, 16);
    DocField(slot, 10, "Description", 465, 34, DescriptionRtf(), 465, 48, 320, 190, 9, false, 1);
    DocField(slot, 19, "Notes", 465, 246, "", 465, 260, 320, 70, 10, false, 1);
    gFieldRules[slot][4][kRuleVisible] = 1;
    gFieldRules[slot][4][kRuleX1] = 8;
    gFieldRules[slot][4][kRuleY1] = 290;
    gFieldRules[slot][4][kRuleX2] = 440;
    gFieldRules[slot][4][kRuleY2] = 290;
    gFieldInts[slot][1][28] = 1;  // alignments already set
    auto& ri = gRinkInfo[slot];
    for (auto& item : ri) item = "0";
    ri[kInfoBoxLeft] = "8";
    ri[kInfoBoxTop] = "48";
    ri[kInfoBoxWidth] = "447";
    ri[kInfoBoxHeight] = "212";
    ri[kInfoRescaleWidth] = "447";
    ri[kInfoRescaleHeight] = "212";
    ri[kInfoSurfacePicture] = "RinkColor.bmp";
    ri[kInfoLeftGoalX] = "24";
    ri[kInfoLeftGoalY] = "96";
    ri[kInfoRightGoalX] = "369";
    ri[kInfoRightGoalY] = "96";
    ri[16] = "1";
    ri[kInfoOptions] = RinkOptionsText(RinkOptions{.SmallRink = 0, .FullRightLeft = 1});
}

inline void DocGoals(int slot) {
    DocObject(slot, 1, kObjGoalLeft, 24, 96, 1, 0);
    DocObject(slot, 2, kObjGoalRight, 369, 96, 1, 0);
}

// Players with letters, pucks, a pile, cones, a tire, an X and text objects.
inline void DocObjects(int slot, int16_t y0) {
    DocObject(slot, 3, kObjCircle, 60, y0, 1, 0x0000FF, 'D');
    DocObject(slot, 4, kObjCircleWhite, 110, y0, 2, 0xFF0000, 'L', 'W');
    DocObject(slot, 5, kObjTriangle, 160, y0, 1, 0x00A000, 'C');
    DocObject(slot, 6, kObjTriangleWhite, 210, y0, 2, 0x800080, 'R', 'W');
    DocObject(slot, 7, kObjCross, 250, y0, 2, 0x0000C0);
    DocObject(slot, 8, kObjPuck, 280, y0, 1, 0);
    DocObject(slot, 9, kObjPuckPile, 310, y0, 1, 0);
    DocObject(slot, 10, kObjCone, 340, y0, 2, 0);
    DocObject(slot, 11, kObjTire, 370, y0, 1, 0);
    DocObject(slot, 12, kObjCircle, 400, y0, 3, 0x00C0C0, '1', '2');
    DocText(slot, 13, 5, 150, 196, "Sortie de zone: D à AG, passe et tir", 0x000080, 9, true);
    DocText(slot, 14, 6, 20, 12, "Zone", 0x004080, 8, false);
}

// Sequence 1: skating, pass, shot and side step with every end; a zone.
// Sequence 2: backward, with the puck (both styles) with every end; curves
// with every end at either point. Sequence 3: every free-hand kind with
// every end, two zones and a logo.
inline void FillPrintedDrill() {
    for (int seq = 1; seq <= 3; ++seq) {
        const int slot = kDrillSlot + seq - 1;
        DocSheet(slot, seq);
        for (auto& l : gLines[slot]) l.fill(0);
        for (auto& t : gFreeLinePoints[slot]) t.clear();
        for (auto& o : gObjects[slot]) o.fill(0);
        for (auto& t : gObjectTexts[slot]) t = {};
        DocGoals(slot);
    }
    int n = 1;
    const int16_t kinds1[] = {1, 2, 5, 6};
    for (int k = 0; k < 4; ++k)
        for (int16_t end = 0; end <= 6; ++end, ++n) {
            const int16_t x = int16_t(50 + end * 50), y = int16_t(30 + k * 40);
            DocLine(kDrillSlot, n, kinds1[k], end, int16_t(1 + end % 3), 0x101010 * (k + 1), {x, y, int16_t(x + 20), int16_t(y + 12), int16_t(x + 36), y});
        }
    DocLine(kDrillSlot, n++, 8, 0, 30, 0x80FFFF, {300, 20, 400, 20});
    DocObjects(kDrillSlot, 185);

    n = 1;
    const int16_t kinds2[] = {3, 4, 9, 10};
    for (int k = 0; k < 4; ++k)
        for (int16_t end = 0; end <= 6; ++end, ++n) {
            const int16_t x = int16_t(50 + end * 50), y = int16_t(25 + k * 30);
            DocLine(kDrillSlot + 1, n, kinds2[k], end, int16_t(1 + end % 3), 0x000000 + 0x300000 * k, {x, y, int16_t(x + 40), y});
        }
    for (int16_t e : {0, 1, 2, 3, 4, 5, 101, 102, 103, 104, 105}) {
        const int i = n - 29;
        const int16_t x = int16_t(40 + i * 36), y = 150;
        DocLine(kDrillSlot + 1, n++, 7, e, 2, 0x0000A0, {x, y, int16_t(x + 30), y, int16_t(x + 15), int16_t(y - 14)});
    }
    DocObjects(kDrillSlot + 1, 180);

    n = 1;
    const int16_t kinds3[] = {51, 52, 53, 54, 56, 59, 60};
    for (int k = 0; k < 7; ++k)
        for (int16_t end = 0; end <= 6; ++end, ++n) {
            DocLine(kDrillSlot + 2, n, kinds3[k], end, int16_t(1 + (k + end) % 3), 0x202020 * (k % 4), {});
            gLines[kDrillSlot + 2][n][kLineFirstPoint] = kEndMark;
            gFreeLinePoints[kDrillSlot + 2][n] = WavyList(40 + end * 55, 22 + k * 22, 5, 10, 4);
        }
    DocLine(kDrillSlot + 2, n++, 8, 0, 24, 0xFFC080, {60, 190, 160, 190});
    DocObjects(kDrillSlot + 2, 185);
    // A logo on the last sequence.
    QImage logo(40, 24, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.fillRect(QRect(4, 4, 32, 16), QColor(200, 30, 30));
    p.end();
    gLogoImages[kDrillSlot + 2] = logo;
    gRinkInfo[kDrillSlot + 2][kInfoLogoState] = "1";
    gRinkInfo[kDrillSlot + 2][kInfoLogoX] = "200";
    gRinkInfo[kDrillSlot + 2][kInfoLogoY] = "90";
}

// The practice table's picture: a grid of the practice's blocks.
inline QImage BlockTablePicture() {
    QImage img(300, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    for (int r = 0; r <= 4; ++r) p.drawLine(0, r * 29, 299, r * 29);
    for (int c = 0; c <= 3; ++c) p.drawLine(c * 99, 0, c * 99, 116);
    p.drawText(QRect(0, 0, 99, 29), Qt::AlignCenter, "Bloc");
    p.drawText(QRect(99, 0, 99, 29), Qt::AlignCenter, "Durée");
    p.drawText(QRect(198, 0, 99, 29), Qt::AlignCenter, "Objectif");
    p.end();
    return img;
}

// The sheet as the composer asks it for the practice table's picture: the
// grid of blocks while it is shown, the view installed before it after.
class BlockTableSheet : public PrintSheetView {
public:
    QImage PracticeTablePicture() override { return BlockTablePicture(); }
    static void Show() {
        if (InstalledView<PrintSheetView>() == &One()) return;
        Before() = InstalledView<PrintSheetView>();
        InstallView<PrintSheetView>(&One());
    }
    static void Hide() {
        if (InstalledView<PrintSheetView>() == &One()) InstallView<PrintSheetView>(Before());
    }

private:
    static BlockTableSheet& One() {
        static BlockTableSheet sheet;
        return sheet;
    }
    static PrintSheetView*& Before() {
        static PrintSheetView* before = nullptr;
        return before;
    }
};

// Section 1 is the header (36 boxes, some shown; two logos; the table); the
// sections 2 to 30 hold the drill's sequences in turn, with section headers.
inline void FillPrintedPractice() {
    FillPrintedDrill();
    for (int s = 2; s <= kMaxSections; ++s) {
        MoveDrillFromToArray(int16_t(kDrillSlot + (s - 2) % 3), int16_t(s));
        gFieldInts[s][0][kHeaderContent] = int16_t(s);
        DocField(s, 21, "Section", 8, 4, QString::number(s), 70, 4, 40, 16, 10, true);
        DocField(s, 22, "Temps:", 130, 4, QString("%1 min").arg(5 + s % 4 * 5), 180, 4, 60, 16);
        for (int row = 1; row <= 3; ++row) gFieldInts[s][row][kBoxVisible] = 0, gFieldInts[s][row][kLabelVisible] = 0;
    }
    // The header: no rink, its own boxes.
    const int h = 1;
    DocSheet(h, 1);
    gRinkInfo[h][kInfoBoxWidth] = "0";
    gRinkInfo[h][kInfoBoxHeight] = "0";
    for (int row = 1; row <= kFieldRows; ++row) gFieldInts[h][row][kBoxVisible] = 0, gFieldInts[h][row][kLabelVisible] = 0;
    gPractHeaderOn = 1;
    gPractHeaderBoxes = 1;
    gHeadSectOn = 1;
    for (int b = 1; b <= kHeaderBoxes; ++b) {
        gHeaderBoxInts[b].fill(0);
        gHeaderBoxStrs[b] = {"", "", ""};
    }
    const struct { int16_t x, y, w, h, size, bold; const char* text; } boxes[] = {
        {200, 20, 380, 24, 16, 1, "Séance du mardi: sortie de zone"},
        {200, 52, 180, 18, 10, 0, "Équipe: Pee-wee A"},
        {400, 52, 180, 18, 10, 0, "Entraîneur: M. Tremblay"},
        {200, 76, 380, 18, 10, 0, "Objectif: transitions rapides"},
    };
    int b = 1;
    for (const auto& box : boxes) {
        auto& ints = gHeaderBoxInts[b];
        ints[1] = -1;
        ints[3] = box.x;
        ints[4] = box.y;
        ints[5] = box.size;
        ints[6] = box.bold;
        ints[11] = 96;
        ints[12] = box.w;
        ints[13] = box.h;
        ints[14] = 1;
        gHeaderBoxStrs[b][1] = "Arial";
        gHeaderBoxStrs[b][2] = QString::fromUtf8(box.text);
        ++b;
    }
    QImage left(80, 80, QImage::Format_RGB32), right(80, 80, QImage::Format_RGB32);
    left.fill(QColor(20, 60, 160));
    right.fill(QColor(180, 20, 20));
    gLeftImage = left;
    gRightImage = right;
    const QString pictures[] = {"", "20", "20", "80", "80", "Yes", "690", "20", "80", "80", "Yes"};
    for (int i = 1; i <= 10; ++i) gHeaderPictures[i] = pictures[i];
    gGrid.Config.fill(0);
    gGrid.Config[1] = 1;
    gGrid.Config[2] = 240;
    gGrid.Config[3] = 110;
    gGrid.Config[4] = 120;
    gGrid.Config[5] = 300;
    BlockTableSheet::Show();
}

// The composer's program: the shipped files, the goal pictures, the faces of
// the Windows font names, default margins, the drawing sizes.
struct PrintWorkspace {
    ScratchStores stores;
    PrintWorkspace() {
        InstallProgramFolder();
        WriteMissingGoalPictures(stores.home());
        ClearGoalPictures();
        CreateDrillStore();
        CreateHeaderTables();
        DefaultDrawingSizes();
        SetRichTextFontResolver([](const QString& name) {
            const QString face = FontAlias(name);
            return face.isEmpty() ? name : face;
        });
        gLanguage = 1;
        gLineState.PenScale = 1;
        gPreviewing = false;
        gQuickPreview = 0;
        gPractHeaderOn = gPractHeaderBoxes = gHeadSectOn = 0;
        BlockTableSheet::Hide();
    }
    ~PrintWorkspace() {
        SetRichTextFontResolver({});
        BlockTableSheet::Hide();
        gEditState = c_ModeIdle;
    }
};

// The print job's walk of the drill's pages from its first sequence.
inline void PrintDrillPages(int16_t firstSlot, ContentMode content, PageCanvas& page) {
    PageMarginsScope margins(StoredPageMargins());  // as the job holds them
    PrintRun().gPrintOptions.Content = content;
    int16_t pages = 0, sequences = 0, onPage = 0, first = 0;
    GetNumOfPages(firstSlot, pages, sequences, 0, onPage, first);
    const EditState mode = gEditState;
    gEditState = c_ModePrintDrill;
    if (sequences == 1) {
        gPrintItem = firstSlot;
        PrintDrill(0, false, PageEnd::EndDoc, content, page);
    } else {
        for (int16_t p = 1; p <= pages; ++p) {
            GetNumOfPages(firstSlot, pages, sequences, p, onPage, first);
            for (int k = 1; k <= onPage; ++k) {
                gPrintItem = int16_t(first + k - 1);
                const PageEnd end = k < onPage ? PageEnd::None : p == pages ? PageEnd::EndDoc : PageEnd::NewPage;
                PrintDrill(int16_t(k), false, end, content, page);
            }
        }
    }
    gEditState = mode;
}

// Three sections a page, the header first when it is on.
inline void PrintPracticePages(int16_t lastSection, PageCanvas& page) {
    PageMarginsScope margins(StoredPageMargins());  // as the job holds them
    const int pages = (lastSection - 1) / 3 + 1;
    gEditState = c_ModePrintPractice;
    gPrintItem = 1;
    for (int p = 1; p <= pages; ++p)
        for (int k = 1; k <= 3; ++k) {
            const bool header = k == 1 && gPrintItem == 1 && gPractHeaderOn != 0;
            const PageEnd end = k < 3 ? PageEnd::None : p == pages ? PageEnd::EndDoc : PageEnd::NewPage;
            PrintDrill(int16_t(k), header, end, ContentMode::Sheet, page);
            ++gPrintItem;
        }
    gEditState = c_ModePractice;
}

// A PDF printer on a Letter page in portrait.
inline void SetUpPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
}

}  // namespace pf::test
