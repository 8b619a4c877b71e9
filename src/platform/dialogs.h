#pragma once
// Every message box, input box and common dialog of the program goes through
// here. The program shows the real Qt dialog; a test turns scripting on, queues
// answers, and reads back each text that was shown, so no test blocks on a
// modal window.
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

#include <cstdint>
#include <optional>

class QDialog;
class QWidget;

namespace pf {

struct PrinterDialog;

// Message box styles and answers, with the values the callers combine.
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The line break of a message's text.
inline const QString kCr = QStringLiteral("\r");

int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
// The text typed, or "" when the user cancels.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());
// The chosen path, or "" when the user cancels. `filter` in Qt's form
// ("Drills (*.pfe);;All files (*)").
QString GetOpenFileName(const QString& title, const QString& folder, const QString& filter);
QString GetSaveFileName(const QString& title, const QString& pathOrFolder, const QString& filter);
// The save dialog of the exports: it starts in `folder` with no name proposed,
// gives a name typed without extension the default one, and leaves the question
// about replacing an existing file to the caller.
QString GetExportFileName(const QString& title, const QString& folder, const QString& filter,
                          const QString& defaultSuffix);
// An Open dialog that also takes the name of a file that does not exist yet
// (the caller asks whether to create it); shown as "Open" to scripts.
QString GetOpenOrNewFileName(const QString& title, const QString& folder, const QString& filter);
QString GetFolderName(const QString& title, const QString& folder);
// False when the user cancels; `color` is left as it was then.
bool ChooseColor(QColor& color, const QString& title = QString());
bool ChooseFont(QFont& font, const QString& title = QString());
// The font dialog with effects (strike-through, underline, colour) of the
// description. It opens with the values that are set and leaves the others
// blank; on OK every value is set: the styles checked or not, the size 0 when
// its field was left empty, the name empty when none was chosen. Sizes outside
// minSize..maxSize are not offered. A scripted answer is a QVariantMap of the
// values the user changes ("name", "size", "bold", "italic", "underline",
// "strike", "color" as a colour number).
struct FontChoice {
    std::optional<QString> name;
    std::optional<double> size;
    std::optional<bool> bold, italic, underline, strikeThru;
    std::optional<int32_t> color;  // 0x00BBGGRR
    double minSize = 6, maxSize = 40;
};
bool ChooseTextFont(FontChoice& choice, const QString& title = QString());
// The printer dialog (platform/printer.h): shows the values of `dialog` and
// writes the user's choice back; false when the user cancels.
bool ChoosePrinter(PrinterDialog& dialog);

// The program's own modal windows: shown with exec(). With scripting on, the
// window is shown and the next queued window driver acts on it (clicks,
// typing, choices); a window still open afterwards is closed as by Esc, and so
// is one with no driver queued. Answers the window's result.
int ExecModal(QDialog& dialog);

// The window the dialogs are centred on (the main window once it exists) while
// no modal window is open; over a modal window they belong to it.
void SetDialogParent(QWidget* parent);
// A modeless tool window whose boxes are its own: a box or file dialog asked
// while it is the active window shows over it, and F1 in the box opens its
// help page, as over a modal window.
void OwnBoxesOf(QWidget& window);

// --- Scripting, for tests ---
struct ShownDialog {
    QString kind;    // "MsgBox", "InputBox", "Open", "Save", "Folder", "Color", "Font", "Printer"
    QString title;
    QString text;    // prompt or file filter
    int style = 0;   // message box style
    QString folder;  // the folder a file dialog starts in
};
void StartDialogScript();            // from now on no dialog is really shown
void StopDialogScript();
bool DialogScriptActive();
// Queues the next answer: an int for MsgBox, a QString for input boxes and file
// dialogs, a QColor or QFont for those dialogs, for the printer dialog a
// QVariantMap of the values the user changes ("DeviceName", "Orientation",
// "ColorMode", "PaperSize", "Duplex", "Copies", and "FromPage" with "ToPage"
// for a page range); an invalid QVariant cancels, and so does
// a file or printer dialog with no answer queued. A printer dialog with no
// answer queued but a window driver (ScriptWindow) is really shown, to it.
void ScriptAnswer(const QVariant& answer);
int PendingScriptAnswers();
// Queues the driver of the next modal window of the program (ExecModal).
void ScriptWindow(std::function<void(QDialog&)> driver);
int PendingScriptWindows();
// Queues the driver of the next input box that has no answer queued: the
// input box is really shown, the driver types and clicks in it, and the box
// answers what was typed when its OK button closed it.
void ScriptInputBox(std::function<void(QDialog&)> driver);
// Answers the dialogs asked while no answer is queued (a fuzzing harness
// chooses them as they come): given the dialog as recorded, an answer of the
// kind ScriptAnswer takes, or none to leave the dialog as with nothing
// queued. Unset by an empty function.
void SetScriptAnswerer(std::function<std::optional<QVariant>(const ShownDialog&)> answerer);
// The answers a message box of that style offers, its default first.
QList<int> MsgBoxAnswers(int style);
const QList<ShownDialog>& DialogsShown();
QStringList MessagesShown();         // the texts of every MsgBox shown, in order
void ClearDialogsShown();

}  // namespace pf
