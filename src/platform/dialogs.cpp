/*
 * Asks the user through Qt's message, input, file, colour, font and printer dialogs, or answers in
 * the user's place while scripting is on. A call first records what it asks, then either takes a
 * scripted answer or opens a Qt dialog over the window BoxOwner picks. Recording comes first
 * because the answerer is handed the latest record. Under scripting, queued drivers can also act
 * on a dialog that is really open, through ExecModal or InputBox. The flag, the queues and the
 * record are plain variables shared by the whole file, with no lock, so calls belong on the GUI
 * thread.
 */
#include "platform/dialogs.h"

#include "core/error_report.h"
#include "platform/printer.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <deque>
#include <optional>

namespace pf {

namespace {

// Until the program installs its report window, an error is shown in a message box.
ErrorChoice ReportInMessageBox(const ErrorInfo& info) {
    // The style has no button bits, so the box offers OK alone and its answer can be ignored. The
    // description and the trace go into one arg call, which fills both places in a single pass: a
    // "%3" inside the description stays as text.
    MsgBox(QString("Error %1: %2\n\n%3").arg(info.number).arg(info.description, info.trace.join(" > ")),
           vbCritical);
    return ErrorChoice::Continue;
}
// Nothing reads this constant; it exists so that the call runs while the program's globals are
// initialised.
[[maybe_unused]] const bool kMessageBoxReportRegistered = SetFallbackErrorReport(ReportInMessageBox);

bool scripting = false;
// One queue serves the different kinds of dialog, in the order they are asked, so one dialog more
// than a test expects shifts the answers of those after it.
std::deque<QVariant> answers;
std::deque<std::function<void(QDialog&)>> windowDrivers;
// Filled with scripting off as well.
QList<ShownDialog> shown;
std::function<std::optional<QVariant>(const ShownDialog&)> answerer;
// A QPointer turns null when its window is destroyed, and the boxes then simply have no parent.
QPointer<QWidget> dialogParent;
QList<QPointer<QWidget>> boxOwners;  // the modeless windows whose boxes are their own

// A box belongs to the window it is asked from: the modal window open (the
// print window, the preferences...), or the active one of the modeless
// windows that own their boxes (the logo manager), otherwise the main window.
// It shows over that window, and F1 in it opens that window's help page.
QWidget* BoxOwner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* active = QApplication::activeWindow();
    // The test for null comes first because a window destroyed since the last OwnBoxesOf call
    // still has its entry here.
    for (const QPointer<QWidget>& owner : std::as_const(boxOwners))
        if (owner && owner == active && owner->isVisible()) return owner;
    return dialogParent.data();
}

void Record(const QString& kind, const QString& title, const QString& text, int style = 0,
            const QString& folder = QString()) {
    shown.append(ShownDialog{kind, title, text, style, folder});
}

// Next scripted answer: the queued one, else the answerer's for the dialog
// just recorded; an empty optional when there is none.
std::optional<QVariant> TakeAnswer() {
    // Callers must Record first, or the answerer would be given the previous dialog. An invalid
    // QVariant is still an answer, a cancel, while the empty optional says that nobody answered;
    // InputBox treats the two differently.
    if (answers.empty()) return answerer && !shown.isEmpty() ? answerer(shown.constLast()) : std::nullopt;
    QVariant v = answers.front();
    answers.pop_front();
    return v;
}

// The low three bits choose the set: vbYesNo + vbQuestion is 36, and 36 & 7 is 4. The order of
// each list matters, since DefaultAnswer counts in it.
QList<int> ButtonsOf(int style) {
    switch (style & 7) {
        case vbOKCancel: return {vbOK, vbCancel};
        case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
        case vbYesNo: return {vbYes, vbNo};
        case vbRetryCancel: return {vbRetry, vbCancel};
        default: return {vbOK};
    }
}

// An index past the last button falls back to the first: vbYesNo with vbDefaultButton3 asks for
// index 2 of two buttons and gives vbYes.
int DefaultAnswer(int style) {
    const QList<int> buttons = ButtonsOf(style);
    const int index = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    return buttons.value(index, buttons.front());
}

// Qt draws and names the buttons, in the program's language (qt_language.h).
QMessageBox::StandardButton StandardButtonOf(int answer) {
    switch (answer) {
        case vbCancel: return QMessageBox::Cancel;
        case vbAbort: return QMessageBox::Abort;
        case vbRetry: return QMessageBox::Retry;
        case vbIgnore: return QMessageBox::Ignore;
        case vbYes: return QMessageBox::Yes;
        case vbNo: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QString DialogTitle(const QString& title) { return title.isEmpty() ? QStringLiteral("Puckforge") : title; }

}  // namespace

QList<int> MsgBoxAnswers(int style) {
    QList<int> buttons = ButtonsOf(style);
    // DefaultAnswer picks from the same list, so indexOf finds it. The others keep their order:
    // vbYesNoCancel with vbDefaultButton2 gives No, Yes, Cancel.
    buttons.move(buttons.indexOf(DefaultAnswer(style)), 0);
    return buttons;
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    Record("MsgBox", title, prompt, style);
    if (scripting) {
        const auto answer = TakeAnswer();
        // A box with no answer and one with an invalid answer both give the default button, as if
        // Enter had been pressed.
        return answer && answer->isValid() ? answer->toInt() : DefaultAnswer(style);
    }
    QMessageBox box(BoxOwner());
    box.setWindowTitle(DialogTitle(title));
    box.setText(prompt);
    // The icon is a number within these bits, not a set of flags: vbExclamation, 48, contains the
    // bits of both vbCritical (16) and vbQuestion (32), so the whole field has to be compared.
    const int icon = style & 0x70;
    box.setIcon(icon == vbCritical      ? QMessageBox::Critical
                : icon == vbQuestion    ? QMessageBox::Question
                : icon == vbExclamation ? QMessageBox::Warning
                : icon == vbInformation ? QMessageBox::Information
                                        : QMessageBox::NoIcon);
    // The box reports the button clicked as a pointer; this map leads back to the number the
    // caller expects.
    QMap<QAbstractButton*, int> answerOf;
    const int defaultAnswer = DefaultAnswer(style);
    for (int answer : ButtonsOf(style)) {
        QPushButton* button = box.addButton(StandardButtonOf(answer));
        answerOf[button] = answer;
        if (answer == defaultAnswer) box.setDefaultButton(button);
        // Esc and the window's close button act as Cancel, or as the only button there is. For the
        // other sets, the choice of an escape button is left to Qt.
        if (answer == vbCancel || ButtonsOf(style).size() == 1) box.setEscapeButton(button);
    }
    box.exec();
    // The fallback serves a box that closed without one of its buttons: Cancel when it was
    // offered, otherwise the default.
    return answerOf.value(box.clickedButton(), ButtonsOf(style).contains(vbCancel) ? vbCancel : defaultAnswer);
}

namespace {

// Kept apart from windowDrivers because input boxes do not go through ExecModal, so neither kind
// takes a driver meant for the other.
std::deque<std::function<void(QDialog&)>> inputBoxDrivers;

// An input box as a Windows program shows it: the prompt wrapped to the box's
// width, broken at its carriage returns, the answer below, OK and Cancel.
class InputBoxDialog : public QDialog {
public:
    InputBoxDialog(const QString& prompt, const QString& title, const QString& defaultText)
        : QDialog(BoxOwner()) {
        // A driver is handed a plain QDialog; the object names let it find the label and the field
        // with findChild.
        setObjectName("InputBox");
        setWindowTitle(DialogTitle(title));
        auto* label = new QLabel(PromptLines(prompt));
        label->setObjectName("Prompt");
        label->setWordWrap(true);
        // Without this QLabel guesses the format and would draw a prompt that looks like HTML as
        // rich text.
        label->setTextFormat(Qt::PlainText);
        label->setFixedWidth(kPromptWidth);
        edit_ = new QLineEdit(defaultText);
        edit_->setObjectName("Answer");
        // Selected, so that typing replaces the default text at once.
        edit_->selectAll();
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label);
        layout->addWidget(edit_);
        layout->addWidget(buttons);
        // The box takes the size its layout asks for, so a longer prompt makes it taller, and the
        // user cannot resize it.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
    QString Answer() const { return edit_->text(); }

private:
    static constexpr int kPromptWidth = 420;
    // A carriage return alone, or with its line feed, ends a line of the prompt.
    static QString PromptLines(QString prompt) {
        // Pairs have to go first: replacing the lone returns first would leave two line breaks for
        // each "\r\n".
        prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        prompt.replace(QChar('\r'), QChar('\n'));
        return prompt;
    }
    QLineEdit* edit_;
};

}  // namespace

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    Record("InputBox", title, prompt);
    if (scripting) {
        if (const auto answer = TakeAnswer()) return answer->isValid() ? answer->toString() : QString();
        // With neither an answer nor a driver, the box counts as accepted unchanged.
        if (inputBoxDrivers.empty()) return defaultText;
    }
    InputBoxDialog box(prompt, title, defaultText);
    if (!scripting) return box.exec() == QDialog::Accepted ? box.Answer() : QString();
    box.setModal(true);
    box.show();
    // Lets the box be laid out and painted before the driver acts on it.
    QCoreApplication::processEvents();
    // Taken off the queue before it runs, so that an input box opened by the driver itself gets
    // the next driver.
    const auto driver = std::move(inputBoxDrivers.front());
    inputBoxDrivers.pop_front();
    driver(box);
    QCoreApplication::processEvents();
    // A driver that leaves the box open has not answered it, which counts as a cancel.
    if (box.isVisible()) box.reject();
    return box.result() == QDialog::Accepted ? box.Answer() : QString();
}

namespace {
// Makes the record itself, so callers must not Record as well. The filter is kept as the record's
// text; no answer and an invalid one both give the empty path of a cancel.
QString ScriptedPath(const QString& kind, const QString& title, const QString& filter) {
    Record(kind, title, filter);
    const auto answer = TakeAnswer();
    return answer && answer->isValid() ? answer->toString() : QString();
}
}  // namespace

QString GetOpenFileName(const QString& title, const QString& folder, const QString& filter) {
    // A test that queues a window driver and no answer acts on the dialog itself.
    if (scripting && (!answers.empty() || windowDrivers.empty())) return ScriptedPath("Open", title, filter);
    // Reached with scripting off, or with only a driver queued. In that second case ExecModal adds
    // a "Window" record after this "Open" one.
    Record("Open", title, filter);
    QFileDialog dialog(BoxOwner(), DialogTitle(title), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

QString GetSaveFileName(const QString& title, const QString& pathOrFolder, const QString& filter) {
    if (scripting) return ScriptedPath("Save", title, filter);
    Record("Save", title, filter);
    // Qt's function itself asks before replacing an existing file.
    return QFileDialog::getSaveFileName(BoxOwner(), DialogTitle(title), pathOrFolder, filter);
}

QString GetExportFileName(const QString& title, const QString& folder, const QString& filter,
                          const QString& defaultSuffix) {
    // ScriptedPath is not used here because the folder is recorded too, and a scripted path must
    // pass through the suffix rule below like a typed one.
    Record("Save", title, filter, 0, folder);
    QString path;
    if (scripting) {
        const auto answer = TakeAnswer();
        path = answer && answer->isValid() ? answer->toString() : QString();
    } else {
        QFileDialog dialog(BoxOwner(), DialogTitle(title), folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().constFirst();
    }
    // As the common dialog does: a name typed without extension gets the default one.
    const QString name = path.mid(path.lastIndexOf('/') + 1);
    // Only the name after the last slash is searched for a dot: with the suffix "txt", "/a.b/list"
    // becomes "/a.b/list.txt", while "/a.b/list.csv" stays. An empty path is a cancel and must
    // stay empty.
    if (!path.isEmpty() && !defaultSuffix.isEmpty() && !name.contains('.')) path += "." + defaultSuffix;
    return path;
}

QString GetOpenOrNewFileName(const QString& title, const QString& folder, const QString& filter) {
    if (scripting) return ScriptedPath("Open", title, filter);
    Record("Open", title, filter);
    QFileDialog dialog(BoxOwner(), DialogTitle(title), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile is what lets a name through that is not on the disk; ExistingFile would refuse it.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

QString GetFolderName(const QString& title, const QString& folder) {
    if (scripting) return ScriptedPath("Folder", title, QString());
    Record("Folder", title, QString());
    return QFileDialog::getExistingDirectory(BoxOwner(), DialogTitle(title), folder);
}

bool ChooseColor(QColor& color, const QString& title) {
    Record("Color", title, QString());
    if (scripting) {
        const auto answer = TakeAnswer();
        if (!answer || !answer->isValid()) return false;
        color = answer->value<QColor>();
        return true;
    }
    const QColor chosen = QColorDialog::getColor(color, BoxOwner(), DialogTitle(title));
    // Qt reports a cancel as an invalid colour, so it is tested before the caller's colour is
    // overwritten.
    if (!chosen.isValid()) return false;
    color = chosen;
    return true;
}

bool ChooseFont(QFont& font, const QString& title) {
    Record("Font", title, QString());
    if (scripting) {
        const auto answer = TakeAnswer();
        if (!answer || !answer->isValid()) return false;
        font = answer->value<QFont>();
        return true;
    }
    // On a cancel getFont still returns a usable font, so only this flag tells the two outcomes
    // apart.
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, BoxOwner(), DialogTitle(title));
    if (ok) font = chosen;
    return ok;
}

namespace {

// The lowest byte is red: 0xFF8000 gives red 0, green 128, blue 255. ToNumber packs them back in
// the same order and drops any transparency.
QColor FromNumber(int32_t n) { return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF); }
int32_t ToNumber(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// Every value the dialog ends with: unset values become their blank answer.
void SettleFontChoice(FontChoice& choice) {
    // A scripted map may name only some of the values; after this step each optional can be read
    // without a test.
    for (std::optional<bool>* flag : {&choice.bold, &choice.italic, &choice.underline, &choice.strikeThru})
        if (!*flag) *flag = false;
    if (!choice.size) choice.size = 0;
    if (!choice.name) choice.name = QString();
    if (!choice.color) choice.color = 0;
}

// Writes to the choice only after OK, so a cancel leaves it as it was. The widgets are created
// without a parent and belong to the dialog once the form takes them in.
bool ShowTextFontDialog(FontChoice& choice, const QString& title) {
    QDialog dialog(BoxOwner());
    dialog.setWindowTitle(DialogTitle(title));
    auto* form = new QFormLayout(&dialog);
    auto* font = new QFontComboBox;
    font->setEditable(true);
    font->setCurrentText(choice.name.value_or(QString()));
    // An index of -1 leaves the field blank for a name that is not set.
    if (!choice.name) font->setCurrentIndex(-1);
    auto* size = new QComboBox;
    size->setEditable(true);
    // Whole sizes only, 6 to 40 by default; as the field is editable, 10.5 can still be typed.
    for (int points = int(choice.minSize); points <= int(choice.maxSize); ++points) size->addItem(QString::number(points));
    size->setCurrentText(choice.size ? QString::number(*choice.size) : QString());
    form->addRow(QObject::tr("Font"), font);
    form->addRow(QObject::tr("Size"), size);
    // Ties each check box to the value it edits, so one array both builds the form and reads it
    // back after OK.
    struct Style { const char* caption; std::optional<bool>* value; QCheckBox* box; };
    Style styles[] = {{"Bold", &choice.bold, nullptr}, {"Italic", &choice.italic, nullptr},
                      {"Underline", &choice.underline, nullptr}, {"Strikeout", &choice.strikeThru, nullptr}};
    for (Style& style : styles) {
        style.box = new QCheckBox(QObject::tr(style.caption));
        style.box->setChecked(style.value->value_or(false));
        form->addRow(style.box);
    }
    QColor colour = FromNumber(choice.color.value_or(0));
    auto* colourButton = new QPushButton;
    // This lambda and the one below refer to local variables, which holds because the dialog runs
    // and ends inside this function.
    const auto showColour = [&] { colourButton->setStyleSheet(QString("background: %1;").arg(colour.name())); };
    showColour();
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        const QColor chosen = QColorDialog::getColor(colour, &dialog);
        if (chosen.isValid()) colour = chosen;
        showColour();
    });
    form->addRow(QObject::tr("Colour"), colourButton);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    choice.name = font->currentText();
    bool ok = false;
    // An empty or unreadable field clears the flag and gives size 0; a number is brought into
    // range, so 72 becomes 40 with the default limits.
    const double points = size->currentText().toDouble(&ok);
    choice.size = ok ? std::clamp(points, choice.minSize, choice.maxSize) : 0;
    for (Style& style : styles) *style.value = style.box->isChecked();
    choice.color = ToNumber(colour);
    return true;
}

}  // namespace

bool ChooseTextFont(FontChoice& choice, const QString& title) {
    Record("Font", title, QString());
    if (scripting) {
        const auto answer = TakeAnswer();
        if (!answer || !answer->isValid()) return false;
        const QVariantMap values = answer->toMap();
        // A key the map lacks leaves the caller's value alone, like a field the user did not
        // touch.
        if (values.contains("name")) choice.name = values.value("name").toString();
        if (values.contains("size")) choice.size = values.value("size").toDouble();
        if (values.contains("bold")) choice.bold = values.value("bold").toBool();
        if (values.contains("italic")) choice.italic = values.value("italic").toBool();
        if (values.contains("underline")) choice.underline = values.value("underline").toBool();
        if (values.contains("strike")) choice.strikeThru = values.value("strike").toBool();
        if (values.contains("color")) choice.color = int32_t(values.value("color").toInt());
        SettleFontChoice(choice);
        return true;
    }
    if (!ShowTextFontDialog(choice, title)) return false;
    SettleFontChoice(choice);
    return true;
}

bool ChoosePrinter(PrinterDialog& dialog) {
    Record("Printer", QString(), dialog.DeviceName, int(dialog.Flags));
    if (scripting && (!answers.empty() || windowDrivers.empty())) {
        const auto answer = TakeAnswer();
        if (!answer || !answer->isValid()) return false;
        const QVariantMap values = answer->toMap();
        // The present value is the default for a missing key, here and in the lines below, so the
        // map need only hold the changes.
        dialog.DeviceName = values.value("DeviceName", dialog.DeviceName).toString();
        dialog.Orientation = int16_t(values.value("Orientation", dialog.Orientation).toInt());
        dialog.ColorMode = int16_t(values.value("ColorMode", dialog.ColorMode).toInt());
        dialog.PaperSize = int16_t(values.value("PaperSize", dialog.PaperSize).toInt());
        dialog.Duplex = int16_t(values.value("Duplex", dialog.Duplex).toInt());
        dialog.Copies = int16_t(values.value("Copies", dialog.Copies).toInt());
        // FromPage alone means a single page: 3 without a ToPage gives 3 to 3. Without FromPage
        // the flag is cleared and the old page numbers stay but no longer count as a range.
        if (values.contains("FromPage")) {
            dialog.FromPage = int16_t(values.value("FromPage").toInt());
            dialog.ToPage = int16_t(values.value("ToPage", dialog.FromPage).toInt());
            dialog.Flags |= kPdPageNums;
        } else {
            dialog.Flags &= ~kPdPageNums;
        }
        return true;
    }
    QPrinter device;
    // This local name hides the file's list of dialogs for the rest of the function, so Record has
    // to be called above.
    Printer shown;
    // Copies only the PrinterSettings part of the dialog's values; the copies and the pages are
    // handed to the device separately.
    static_cast<PrinterSettings&>(shown) = dialog;
    shown.ApplyTo(device);
    device.setCopyCount(dialog.Copies);
    if (dialog.FromPage > 0) device.setFromTo(dialog.FromPage, dialog.ToPage);
    QPrintDialog box(&device, BoxOwner());
    if (dialog.Max > 0) box.setMinMax(dialog.Min, dialog.Max);
    // Must stay before the setOptions call below, which replaces the whole set of options and so
    // removes the page range again for the set-up form.
    if (dialog.Max > 0) box.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // The set-up form chooses the printer and its paper, not what to print.
    if (dialog.Flags & 64) box.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.Flags & kPdHidePrintToFile) box.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (ExecModal(box) != QDialog::Accepted) return false;
    dialog.DeviceName = device.printerName();
    dialog.Orientation = device.pageLayout().orientation() == QPageLayout::Landscape ? vbPRORLandscape
                                                                                    : vbPRORPortrait;
    dialog.ColorMode = device.colorMode() == QPrinter::GrayScale ? vbPRCMMonochrome : vbPRCMColor;
    const int paper = device.pageLayout().pageSize().windowsId();
    // A paper without a Windows number keeps the size chosen before.
    if (paper > 0) dialog.PaperSize = int16_t(paper);
    // Qt's automatic duplex has no counterpart here and is stored as vbPRDPSimplex.
    dialog.Duplex = device.duplex() == QPrinter::DuplexLongSide    ? vbPRDPHorizontal
                    : device.duplex() == QPrinter::DuplexShortSide ? vbPRDPVertical
                                                                   : vbPRDPSimplex;
    // Limited before the cast, so the count fits in 16 bits.
    dialog.Copies = int16_t(std::clamp(device.copyCount(), 1, 999));
    if (box.printRange() == QAbstractPrintDialog::PageRange) {
        dialog.FromPage = int16_t(device.fromPage());
        dialog.ToPage = int16_t(device.toPage());
        dialog.Flags |= kPdPageNums;
    } else {
        dialog.Flags &= ~kPdPageNums;
    }
    return true;
}

void SetDialogParent(QWidget* parent) { dialogParent = parent; }

void OwnBoxesOf(QWidget& window) {
    // Drops the windows destroyed since the last call, so a window need not be taken off the list
    // when it goes.
    boxOwners.removeAll(nullptr);
    if (!boxOwners.contains(&window)) boxOwners.append(&window);
}

// Clears what an earlier script left over, so that it cannot answer this one. The answerer is not
// touched: it stays until SetScriptAnswerer replaces it.
void StartDialogScript() {
    scripting = true;
    answers.clear();
    windowDrivers.clear();
    inputBoxDrivers.clear();
    shown.clear();
}

// The record is kept, so a test can still read what was shown after the script has ended.
void StopDialogScript() {
    scripting = false;
    answers.clear();
    windowDrivers.clear();
    inputBoxDrivers.clear();
}

bool DialogScriptActive() { return scripting; }
void ScriptAnswer(const QVariant& answer) { answers.push_back(answer); }
void SetScriptAnswerer(std::function<std::optional<QVariant>(const ShownDialog&)> answer) {
    answerer = std::move(answer);
}
int PendingScriptAnswers() { return int(answers.size()); }
void ScriptWindow(std::function<void(QDialog&)> driver) { windowDrivers.push_back(std::move(driver)); }
int PendingScriptWindows() { return int(windowDrivers.size()); }
void ScriptInputBox(std::function<void(QDialog&)> driver) { inputBoxDrivers.push_back(std::move(driver)); }

// Under scripting exec() is avoided, since its event loop would wait for a user. The window is
// shown, driven and closed within this call, and its result read afterwards.
int ExecModal(QDialog& dialog) {
    if (!scripting) return dialog.exec();
    dialog.setModal(true);
    dialog.show();
    QCoreApplication::processEvents();
    // Recorded before the driver runs, so the boxes the driver brings up come after their window
    // in the list. The object name serves as the text.
    Record("Window", dialog.windowTitle(), dialog.objectName());
    if (!windowDrivers.empty()) {
        // Off the queue before it runs: a window opened from within the driver comes back here and
        // takes the next one.
        const auto driver = std::move(windowDrivers.front());
        windowDrivers.pop_front();
        driver(dialog);
        QCoreApplication::processEvents();
    }
    if (dialog.isVisible()) dialog.reject();
    return dialog.result();
}
// This is the live list, not a copy: later dialogs are added to it, and StartDialogScript or
// ClearDialogsShown empties it.
const QList<ShownDialog>& DialogsShown() { return shown; }

QStringList MessagesShown() {
    QStringList texts;
    for (const auto& d : shown)
        if (d.kind == "MsgBox") texts << d.text;
    return texts;
}

void ClearDialogsShown() { shown.clear(); }

}  // namespace pf
