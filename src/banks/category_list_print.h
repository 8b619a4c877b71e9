#pragma once
// ListPrint: the whole category table as one editable text (every category #1
// and, indented, its categories #2 with the number of drills filed under each
// pair in all banks), its font, and its printing on the program's printer, or
// into a PDF file where no printer is set up.
#include "platform/window_support.h"

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPainter;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

namespace pf {

// The list text in the current language, every line ended by CR LF; the
// counts read from every bank's catalogue now.
QString CategoryListText();
// Where the list goes when no printer is set up.
QString CategoryListPdfPath();

class ListPrint : public FormWindow {
public:
    explicit ListPrint(QWidget* owner);

    QLabel* LegendeLabel = nullptr;
    QPushButton* PrintItBut = nullptr;
    QPushButton* FontBut = nullptr;
    QPlainTextEdit* Text_Box = nullptr;
    QPushButton* CloseBut = nullptr;

    // The print font, from loading to unloading.
    QFont PrintFont() const { return printFont_; }
    QColor PrintColour() const { return printColour_; }

    void Form_Load();
    void Form_Activate() override;
    void FontBut_Click();
    void PrintItBut_Click();
    // Prints the text as the box holds it; into the PDF file when the current
    // printer is not installed. Tells the user where the list went, or why it
    // could not be printed (naming the file or the printer); true when printed.
    bool PrintList();

private:
    // The lines of the text, a new page where one is full.
    void DrawList(QPainter& painter, QPrinter& printer) const;

    QFont printFont_;
    QColor printColour_;
    bool built_ = false;
};

// Shows the window modally, without an owner (the category editor's button).
void ShowListPrint();

}  // namespace pf
