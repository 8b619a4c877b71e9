/*
 * Builds the category list as text and lets the user view, edit, restyle and print it.
 * CategoryListText walks the category table and looks up each pair in the counts that DrillCounts
 * gathers from the bank catalogues. ListPrint puts this text into its box on first activation, and
 * from then on the box is the source: PrintList draws what it holds, edits included. The font
 * chosen in FontBut_Click is kept in printFont_, which DrawList uses on paper, while the box gets
 * a matching one for the screen.
 */
#include "banks/category_list_print.h"

#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/program_files.h"
#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "model/bank_tables.h"
#include "model/number_text.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/print_output.h"
#include "platform/printer.h"

#include <QDir>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <cmath>

namespace pf {

namespace {

using Pair = QPair<int, int>;

// Drills under each pair of category numbers, over every named bank, drill
// collections and their special sections included; each catalogue read once.
QHash<Pair, int> DrillCounts() {
    QHash<Pair, int> counts;
    for (int b = 1; b <= gDBCount; ++b) {
        if (BankName(b).isEmpty()) continue;
        BankIndex index;
        // A non-empty answer counts as a failure: the bank adds nothing to the counts and the
        // others are still read.
        if (!ReadBankIndex(b, index).isEmpty()) continue;
        // Row 0 is passed over; drills start at row 1. A missing pair starts at 0, so two drills
        // filed under 3 and 2 leave counts[{3, 2}] at 2.
        for (size_t k = 1; k < index.rows.size(); ++k)
            ++counts[{int(ReadNumber(index.rows[k][kIndexCategory1])), int(ReadNumber(index.rows[k][kIndexCategory2]))}];
    }
    return counts;
}

QString HeaderText() { return Tr("Liste des catégories:", "List of categories:") + "\r\n\r\n"; }

}  // namespace

QString CategoryListText() {
    ProcTrace trace("CategoryListText");
    // Gathered once before the loops, so that each pair below costs a hash lookup and not a
    // reading of the catalogues.
    const QHash<Pair, int> counts = DrillCounts();
    QString text = HeaderText();
    // The bound is tested before the name, so no row past kMaxCategories is read. kCategoryEnd
    // closes the table, while an empty name is only a gap: later categories keep their numbers.
    for (int n = 1; n <= kMaxCategories && gCategories[n][0] != kCategoryEnd; ++n) {
        if (gCategories[n][0].isEmpty()) continue;
        // Category 1 needs no separating line, as the header already ends with an empty one.
        if (n != 1) text += "\r\n";
        text += gCategories[n][0] + "\r\n";
        for (int m = 1; m <= kMaxCategories && gCategories[n][m] != kCategoryEnd; ++m) {
            if (gCategories[n][m].isEmpty()) continue;
            // value() gives 0 for a pair without drills, so such a category is still listed, as "=
            // (0)".
            text += QString(7, QChar(' ')) + gCategories[n][m] + "   = (" + QString::number(counts.value({n, m})) + ")\r\n";
        }
    }
    return text;
}

QString CategoryListPdfPath() {
    const QString folder = gLastUsedExpDir.isEmpty() ? DocumentsFolder() : gLastUsedExpDir;
    // cleanPath drops the doubled slash when the folder itself ends in one. The result has forward
    // slashes, so messages pass it through toNativeSeparators.
    return QDir::cleanPath(folder + "/" + Tr(U("Liste des catégories.pdf"), "List of categories.pdf"));
}

ListPrint::ListPrint(QWidget* owner) : FormWindow(owner) {
    setObjectName("ListPrint");
    SetBorder(*this, Border::ToolWindow);
    // Sizes are in twips, 15 to the pixel: 348 by 441 pixels.
    setFixedSize(5220 / 15, 6615 / 15);
    LegendeLabel = MakeLabel(this, "LegendeLabel", Twips(120, 135, 3000, 1065));
    PrintItBut = MakeButton(this, "PrintItBut", Twips(3240, 120, 1830, 660));
    PrintItBut->setFont(WindowsFont("MS Sans Serif", 9.75));
    FontBut = MakeButton(this, "FontBut", Twips(3390, 915, 1515, 345), "Police de texte");
    Text_Box = new QPlainTextEdit(this);
    Text_Box->setObjectName("Text_Box");
    Text_Box->setGeometry(Twips(150, 1410, 4920, 4545));
    Text_Box->setFont(WindowsFont("MS Sans Serif", 9.75));
    Text_Box->setLineWrapMode(QPlainTextEdit::NoWrap);
    CloseBut = MakeButton(this, "CloseBut", Twips(2018, 6120, 1185, 375));
    CloseBut->setDefault(true);
    connect(FontBut, &QPushButton::clicked, this, [this] { FontBut_Click(); });
    connect(PrintItBut, &QPushButton::clicked, this, [this] { PrintItBut_Click(); });
    connect(CloseBut, &QPushButton::clicked, this, [this] { accept(); });
    // Comes last because it sets texts on the controls made above. The list itself waits for
    // Form_Activate.
    Form_Load();
}

void ListPrint::Form_Load() {
    const bool french = gLanguage == 1;
    setWindowTitle(french ? U("Liste des catégories") : "List of categories");
    PrintItBut->setText(french ? "Imprimer la liste" : "Print list");
    CloseBut->setText(french ? "Fermer" : "Close");
    SetCaption(LegendeLabel, french ? U("Légende:\r Catégories#1\r      Catégories#2  = (nombre d'exercices)")
                                 : "Legend:\r Category#1\r      Category#2  = (number of drills)");
    // The paper font starts as Arial 12 whatever the box shows; the two agree only after a choice
    // in FontBut_Click.
    printFont_ = QFont(QStringLiteral("Arial"));
    printFont_.setPointSize(12);
    printColour_ = Qt::black;
}

void ListPrint::Form_Activate() {
    // Activation can come again, for instance after a message box closes; rebuilding then would
    // overwrite the user's edits.
    if (built_) return;
    built_ = true;
    // The box shows lines ended by CR LF as the text holds them.
    Text_Box->setPlainText(CategoryListText().replace("\r\n", "\n"));
    ChangeDefaultDB();
}

void ListPrint::FontBut_Click() {
    ProcTrace trace("FontBut_Click");
    // The dialog works on a copy, so cancelling leaves printFont_ as it was.
    QFont chosen = printFont_;
    if (!ChooseFont(chosen, QString())) return;
    // pointSizeF is -1 for a font sized in pixels, and 8 stands in for it. The size is then
    // rounded and held within 6 to 40: 11.25 gives 11, 72 gives 40.
    double size = chosen.pointSizeF() <= 0 ? 8 : chosen.pointSizeF();
    size = std::clamp(std::nearbyint(size), 6.0, 40.0);
    chosen.setPointSize(int(size));
    printFont_ = chosen;
    QString name = chosen.family();
    QFont shown = WindowsFont(name, size, chosen.bold());
    shown.setItalic(chosen.italic());
    shown.setUnderline(chosen.underline());
    shown.setStrikeOut(chosen.strikeOut());
    Text_Box->setFont(shown);
    QPalette palette = Text_Box->palette();
    palette.setColor(QPalette::Text, printColour_);
    Text_Box->setPalette(palette);
}

void ListPrint::PrintItBut_Click() {
    // The list goes to the printer, or with none installed to its PDF file.
    const QString target = CurrentPrinter().PrintsToPdf() ? QDir::toNativeSeparators(CategoryListPdfPath())
                           : gNewPrinterName.isEmpty()    ? CurrentPrinter().DeviceName
                                                          : gNewPrinterName;
    const int answer = MsgBox(Tr("Imprimer la liste sur : ", "Print list on : ") + target,
                              vbQuestion | vbOKCancel, Tr("Impression", "Printing"));
    if (answer != vbOK) return;
    PrintList();
}

bool ListPrint::PrintList() {
    ProcTrace trace("PrintList");
    QPrinter printer(QPrinter::HighResolution);
    CurrentPrinter().ApplyTo(printer);
    PrintOutput output(printer, CategoryListPdfPath());
    try {
        output.Open();
        QPainter painter;
        BeginDocument(painter, printer);
        try {
            DrawList(painter, printer);
        } catch (...) {
            // The painter must let go of the printer before the failure is reported. Exceptions
            // other than PrintFailure go on to the caller.
            painter.end();
            throw;
        }
        EndDocument(painter, printer);
        // Inside the try, so that a PrintFailure raised while closing is reported like one raised
        // while drawing.
        output.Close();
    } catch (const PrintFailure& failure) {
        MsgBox(output.FailureMessage(failure.description()), vbExclamation, Tr("Impression", "Printing"));
        return false;
    }
    if (output.ToPdf())
        MsgBox(Tr(U("Aucune imprimante n'est installée : la liste a été enregistrée dans le fichier "),
                  "No printer is installed: the list was saved in the file ") +
                   QDir::toNativeSeparators(output.PdfTarget()),
               vbInformation, Tr("Impression", "Printing"));
    return true;
}

void ListPrint::DrawList(QPainter& painter, QPrinter& printer) const {
    QString family = printFont_.family();
    QFont font = WindowsFont(family, printFont_.pointSizeF(), printFont_.bold());
    font.setItalic(printFont_.italic());
    font.setUnderline(printFont_.underline());
    font.setStrikeOut(printFont_.strikeOut());
    painter.setFont(QFont(font, &printer));
    painter.setPen(printColour_);
    // Measured with the font bound to the printer, so line heights are in the same pixels as
    // pageHeight.
    const QFontMetrics metrics(painter.font());
    const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    int y = metrics.height();  // the line of a single carriage return
    QString text = Text_Box->toPlainText();
    // The pair goes first; replacing the lone CR before it would turn each CR LF into two line
    // ends.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    for (const QString& line : text.split('\n')) {
        if (y + metrics.height() > pageHeight) {
            NewDocumentPage(printer);
            y = 0;
        }
        // y is the top of the line, but drawText wants the baseline, hence the ascent.
        painter.drawText(0, y + metrics.ascent(), line);
        y += metrics.height();
    }
}

void ShowListPrint() {
    ListPrint window(nullptr);
    ExecModal(window);
}

}  // namespace pf
