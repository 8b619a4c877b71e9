#include "window_walk.h"
#include "harness_support.h"
#include "repeatable_run.h"

#include "core/busy.h"
#include "core/coach_wait.h"
#include "core/program_end.h"
#include "mainwindow/main_form.h"
#include "model/preference_store.h"
#include "model/timed_wait.h"
#include "platform/folders.h"
#include "platform/picture_box.h"
#include "platform/printer.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/single_instance.h"
#include "platform/window_support.h"
#include "startup/startup.h"

#include "scroll_bar_part.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace pf::fuzz {

namespace {

// Steps a coach takes in one opened window before it is closed as by Esc.
constexpr int kStepsInAWindow = 8;

// The walk under way: its bytes and rules, the steps so far, and the windows
// being driven (a popup menu or a modal window, innermost last).
struct WalkState {
    InputBytes* bytes = nullptr;
    const WalkRules* rules = nullptr;
    QList<Step> steps;
    QStringList log;  // one line a step, in the order taken, with its answers
    int taken = 0;
    int depth = 0;
    QList<QPointer<QWidget>> driven;
    bool endAsked = false;
};

WalkState& Walking() {
    static WalkState state;
    return state;
}

bool Showing() {
    static const bool show = qEnvironmentVariableIsSet("PUCKFORGE_FUZZ_SHOW");
    return show;
}

void Note(const QString& line) {
    Walking().log << line;
    if (Showing()) {
        static QElapsedTimer clock;
        if (!clock.isValid()) clock.start();
        std::fprintf(stderr, "%6lld ms %s\n", clock.restart(), qUtf8Printable(line));
    }
}

void PrintSteps() {
    std::fprintf(stderr, "steps of the input:\n");
    for (const QString& line : std::as_const(Walking().log)) std::fprintf(stderr, "  %s\n", qUtf8Printable(line));
}

QString ScratchRoot() { return QFileInfo(ProgramFolder()).absolutePath(); }

// --- Names, as a coach reads them ---

QString Caption(QString text) {
    text.replace("&&", "\x01");
    text.remove('&');
    text.replace('\x01', '&');
    return text.simplified();
}

QString NameOf(const QObject& object) {
    return object.objectName().isEmpty() ? QString::fromLatin1(object.metaObject()->className()) : object.objectName();
}

QString TextOf(const QWidget& control) {
    if (const auto* tool = qobject_cast<const QToolButton*>(&control); tool && tool->defaultAction())
        return Caption(tool->defaultAction()->text().isEmpty() ? tool->defaultAction()->toolTip()
                                                              : tool->defaultAction()->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return Caption(button->text().isEmpty() ? button->toolTip() : button->text());
    return Caption(control.toolTip());
}

QString ControlName(const QWidget& control) {
    const auto* tool = qobject_cast<const QToolButton*>(&control);
    QString name = tool && tool->defaultAction() ? NameOf(*tool->defaultAction()) : NameOf(control);
    if (control.objectName().isEmpty() && control.parentWidget() && !control.parentWidget()->isWindow() &&
        !(tool && tool->defaultAction()))
        name = NameOf(*control.parentWidget()) + "/" + name;
    const QString text = TextOf(control);
    return text.isEmpty() ? name : name + " \"" + text.left(40) + "\"";
}

QString WindowName(const QWidget& window) { return NameOf(window); }

// --- A coach's input where it lands ---

QPoint Centre(const QWidget& control) { return control.rect().center(); }

// The control is shown, enabled and under the pointer at its centre: nothing
// of its window covers it.
bool Reachable(QWidget& window, QWidget& control) {
    if (!control.isVisible() || !control.isEnabled()) return false;
    const QPoint at = control.mapTo(&window, Centre(control));
    if (!window.rect().contains(at)) return false;
    QWidget* hit = window.childAt(at);
    return hit == &control || control.isAncestorOf(hit);
}

// A click at a point of the control, delivered to the widget drawn there.
void ClickAt(QWidget& control, QPoint at, bool twice = false) {
    QWidget* window = control.window();
    const QPoint inWindow = control.mapTo(window, at);
    QWidget* hit = window->childAt(inWindow);
    if (!hit) hit = window;
    const QPoint local = hit->mapFrom(window, inWindow);
    QPointer<QWidget> alive(hit);
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, local);
    if (twice && alive) {
        QTest::mouseDClick(hit, Qt::LeftButton, Qt::NoModifier, local);
        if (alive) QTest::mouseRelease(hit, Qt::LeftButton, Qt::NoModifier, local);
    }
}

// Each letter as its key gives it: the key of a Latin-1 letter is its capital.
void TypeText(QWidget& box, const QString& text) {
    QPointer<QWidget> alive(&box);
    for (const QChar letter : text) {
        const int key = letter.toUpper().unicode();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            if (!alive) return;
            QKeyEvent event(type, key, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(alive, &event);
        }
    }
}

// Text typed into a box as a coach does: a click into it, what was there
// chosen, the new text typed over it.
void TypeInto(QWidget& box, const QString& text, bool pressEnter) {
    QPointer<QWidget> alive(&box);
    ClickAt(box, Centre(box));
    if (alive) QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    if (alive) TypeText(*alive, text);
    if (alive && pressEnter) QTest::keyClick(alive, Qt::Key_Return);
}


// --- The commands of a window's controls ---

using Run = std::function<void(InputBytes&)>;

struct Commands {
    QList<Command>& out;
    QString window;
    void Add(const QString& name, const QString& object, Run run) {
        out.append(Command{window + "/" + name, window, object, std::move(run)});
    }
};

// A toolbar's button is known by its action's name ("Toolbar1(25)").
QString ObjectOf(const QAbstractButton& button) {
    const auto* tool = qobject_cast<const QToolButton*>(&button);
    return tool && tool->defaultAction() ? tool->defaultAction()->objectName() : button.objectName();
}

void AddButton(Commands& c, QAbstractButton& button) {
    QPointer<QAbstractButton> b(&button);
    const QString name = ControlName(button);
    const QString object = ObjectOf(button);
    c.Add(name, object, [b](InputBytes&) {
        if (b) ClickAt(*b, Centre(*b));
    });
    // A tool button's drop-down opens on its arrow; the menu is then driven.
    auto* tool = qobject_cast<QToolButton*>(&button);
    if (tool && tool->popupMode() == QToolButton::MenuButtonPopup &&
        (tool->menu() || (tool->defaultAction() && tool->defaultAction()->menu())))
        c.Add(name + " ▾", object, [b](InputBytes&) {
            if (b) ClickAt(*b, QPoint(b->width() - 3, b->height() / 2));
        });
}

void AddItemView(Commands& c, QAbstractItemView& view) {
    if (!view.model() || view.model()->rowCount(view.rootIndex()) == 0) return;
    QPointer<QAbstractItemView> v(&view);
    const auto clickRow = [v](InputBytes& bytes, bool twice) {
        if (!v || !v->model()) return;
        const int rows = v->model()->rowCount(v->rootIndex());
        if (rows == 0) return;
        const QModelIndex row = v->model()->index(bytes.Choice(rows), 0, v->rootIndex());
        v->scrollTo(row);
        const QRect place = v->visualRect(row);
        if (!place.isValid()) return;
        // Near the row's start: a long row runs past the list's right edge.
        ClickAt(*v->viewport(), QPoint(place.left() + std::min(12, place.width() / 2), place.center().y()), twice);
    };
    const QString name = ControlName(view);
    c.Add(name + " row", view.objectName(), [clickRow](InputBytes& bytes) { clickRow(bytes, false); });
    c.Add(name + " row double-clicked", view.objectName(), [clickRow](InputBytes& bytes) { clickRow(bytes, true); });
}

// A key pressed on a control that takes the keyboard (a combo box's or a
// spin box's arrows).
void AddKeys(Commands& c, QWidget& control, const QList<std::pair<Qt::Key, QString>>& keys) {
    QPointer<QWidget> w(&control);
    for (const auto& entry : keys) {
        const Qt::Key key = entry.first;
        c.Add(ControlName(control) + " " + entry.second, control.objectName(), [w, key](InputBytes&) {
            if (w) QTest::keyClick(w, key);
        });
    }
}

void AddScrollBar(Commands& c, QScrollBar& bar) {
    QPointer<QScrollBar> b(&bar);
    for (const auto& entry : {std::pair{QStyle::SC_ScrollBarSubLine, "up"}, std::pair{QStyle::SC_ScrollBarAddLine, "down"}}) {
        const QStyle::SubControl part = entry.first;
        c.Add(ControlName(bar) + " " + entry.second, bar.objectName(), [b, part](InputBytes&) {
            if (b) ClickAt(*b, test::ScrollBarPart(*b, part));
        });
    }
}

void AddTextBox(Commands& c, QWidget& box, bool oneLine) {
    QPointer<QWidget> w(&box);
    c.Add(ControlName(box) + " typed", box.objectName(), [w, oneLine](InputBytes& bytes) {
        const QString text = bytes.Text();
        const bool enter = oneLine && bytes.Choice(2) == 1;
        if (w) TypeInto(*w, text, enter);
    });
}

void AddPicture(Commands& c, PictureBox& picture) {
    QPointer<PictureBox> p(&picture);
    c.Add(ControlName(picture) + " clicked", picture.objectName(), [p](InputBytes& bytes) {
        const int x = bytes.Byte(), y = bytes.Byte();
        if (p) ClickAt(*p, QPoint(x * p->width() / 256, y * p->height() / 256));
    });
}

void AddTabs(Commands& c, QTabBar& tabs) {
    QPointer<QTabBar> t(&tabs);
    c.Add(ControlName(tabs) + " tab", tabs.objectName(), [t](InputBytes& bytes) {
        if (t && t->count() > 0) ClickAt(*t, t->tabRect(bytes.Choice(t->count())).center());
    });
}

void AddPressable(Commands& c, QWidget& control) {
    QPointer<QWidget> w(&control);
    c.Add(ControlName(control) + " pressed", control.objectName(), [w](InputBytes&) {
        if (w) ClickAt(*w, Centre(*w));
    });
}

bool InsideScrollArea(const QWidget& control) {
    const QWidget* parent = control.parentWidget();
    return parent && qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
}

void AddControl(Commands& c, QWidget& control) {
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) return AddButton(c, *button);
    if (qobject_cast<QHeaderView*>(&control)) return;
    if (auto* view = qobject_cast<QAbstractItemView*>(&control)) return AddItemView(c, *view);
    if (auto* combo = qobject_cast<QComboBox*>(&control))
        return AddKeys(c, *combo, {{Qt::Key_Down, "next entry"}, {Qt::Key_Up, "previous entry"}});
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(&control))
        return AddKeys(c, *spin, {{Qt::Key_Up, "up"}, {Qt::Key_Down, "down"}});
    if (auto* bar = qobject_cast<QScrollBar*>(&control)) {
        if (!InsideScrollArea(*bar)) AddScrollBar(c, *bar);
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(&control)) {
        if (!line->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(line->parentWidget())) AddTextBox(c, *line, true);
        return;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&control)) {
        if (!plain->isReadOnly()) AddTextBox(c, *plain, false);
        return;
    }
    if (auto* rich = qobject_cast<QTextEdit*>(&control)) {
        if (!rich->isReadOnly()) AddTextBox(c, *rich, false);
        return;
    }
    if (auto* picture = qobject_cast<PictureBox*>(&control)) return AddPicture(c, *picture);
    if (auto* tabs = qobject_cast<QTabBar*>(&control)) return AddTabs(c, *tabs);
    if (IsPressable(control)) AddPressable(c, control);
}

void AddWindowControls(QWidget& window, QList<Command>& out) {
    Commands c{out, WindowName(window)};
    for (QWidget* control : window.findChildren<QWidget*>())
        if (control->window() == &window && Reachable(window, *control)) AddControl(c, *control);
}

// --- Menus ---

bool Offered(const QAction& action) { return action.isVisible() && action.isEnabled() && !action.isSeparator(); }

// The items of the menu bar, as the menus show them, each chosen as its
// click does.
void AddMenu(QMenu& menu, const QString& path, QList<Command>& out, const QString& window) {
    for (QAction* action : menu.actions()) {
        if (!Offered(*action)) continue;
        const QString name = path + " > " + Caption(action->text());
        if (QMenu* sub = action->menu()) {
            AddMenu(*sub, name, out, window);
            continue;
        }
        QPointer<QAction> a(action);
        out.append(Command{name + " [" + action->objectName() + "]", window, action->objectName(), [a](InputBytes&) {
                               if (a && a->isEnabled()) a->trigger();
                           }});
    }
}

void AddMenuBar(QMainWindow& window, QList<Command>& out) {
    QMenuBar* bar = window.menuBar();
    if (!bar || !bar->isVisible() || !bar->isEnabled()) return;
    for (QAction* top : bar->actions())
        if (Offered(*top) && top->menu()) AddMenu(*top->menu(), Caption(top->text()), out, WindowName(window));
}

// A popup menu that is up: its items clicked where it draws them.
void AddPopup(QMenu& menu, QList<Command>& out) {
    QPointer<QMenu> m(&menu);
    for (QAction* action : menu.actions()) {
        if (!Offered(*action)) continue;
        QPointer<QAction> a(action);
        out.append(Command{WindowName(menu) + " > " + Caption(action->text()), WindowName(menu), action->objectName(),
                           [m, a](InputBytes&) {
                               if (m && a) ClickAt(*m, m->actionGeometry(a).center());
                           }});
    }
}

// --- Windows ---

// The windows a coach can reach besides the main one, in a fixed order: by
// name and title, then as first seen.
QList<QWidget*> ModelessWindows() {
    static int seen = 0;
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != gMainForm && w->isVisible() && !w->isModal() && !(w->windowFlags() & Qt::Popup) &&
            w->windowType() != Qt::ToolTip)
            windows << w;
    std::sort(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) {
        return std::tuple(a->objectName(), a->windowTitle()) < std::tuple(b->objectName(), b->windowTitle());
    });
    for (QWidget* w : windows)
        if (!w->property("walkSeen").isValid()) w->setProperty("walkSeen", ++seen);
    std::stable_sort(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) {
        if (std::tuple(a->objectName(), a->windowTitle()) != std::tuple(b->objectName(), b->windowTitle()))
            return std::tuple(a->objectName(), a->windowTitle()) < std::tuple(b->objectName(), b->windowTitle());
        return a->property("walkSeen").toInt() < b->property("walkSeen").toInt();
    });
    return windows;
}

// The popup menu or the modal window that holds the coach's input, if any.
QWidget* TopWindow() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::activeModalWidget();
}

void CloseAsEsc(QWidget& window) {
    QPointer<QWidget> alive(&window);
    QTest::keyClick(&window, Qt::Key_Escape);
    QCoreApplication::processEvents();
    if (!alive || !alive->isVisible()) return;
    if (auto* dialog = qobject_cast<QDialog*>(alive.data())) dialog->reject();
    else alive->close();
}

// Esc in a window that holds the coach's input closes it, or asks the coach
// something first (a question about unsaved work); a window Esc leaves up
// without a word is a finding.
void CloseByEsc(QWidget& window) {
    QPointer<QWidget> alive(&window);
    const qsizetype before = DialogsShown().size();
    QTest::keyClick(&window, Qt::Key_Escape);
    QCoreApplication::processEvents();
    if (alive && alive->isVisible() && TopWindow() == alive && DialogsShown().size() == before)
        Finding("Esc does not close " + WindowName(*alive) + " \"" + alive->windowTitle() + "\"");
    if (alive && alive->isVisible()) CloseAsEsc(*alive);
}

void AddEsc(QWidget& window, QList<Command>& out) {
    QPointer<QWidget> w(&window);
    out.append(Command{WindowName(window) + " Esc", WindowName(window), QString(), [w](InputBytes&) {
                           if (w) CloseByEsc(*w);
                       }});
}

}  // namespace

// --- The input's bytes ---

uint8_t InputBytes::Byte() { return AtEnd() ? 0 : data_[at_++]; }

int InputBytes::Choice(int count) {
    if (count <= 1) return 0;
    int value = Byte();
    if (count > 256) value = value << 8 | Byte();
    return value % count;
}

QString InputBytes::Text() {
    static const QString alphabet = QString::fromUtf8("abcXYZ019 -_'\".,;:/\\#&*?éèàçÉ");
    const int length = Choice(13);
    QString text;
    for (int k = 0; k < length; ++k) text += alphabet[Choice(int(alphabet.size()))];
    return text;
}

QStringList Step::Messages() const {
    QStringList texts;
    for (const ShownDialog& d : dialogs)
        if (d.kind == "MsgBox") texts << d.text;
    return texts;
}

bool NotQuitting(const Command& command) {
    return command.object != QLatin1String("mnuFileExit") && command.object != QLatin1String("Toolbar1(25)");
}

QList<Command> ReachableCommands() {
    QList<Command> out;
    if (QWidget* top = TopWindow()) {
        if (auto* menu = qobject_cast<QMenu*>(top)) AddPopup(*menu, out);
        else AddWindowControls(*top, out);
        AddEsc(*top, out);
        return out;
    }
    if (gMainForm && gMainForm->isVisible()) {
        AddMenuBar(*gMainForm, out);
        AddWindowControls(*gMainForm, out);
    }
    for (QWidget* window : ModelessWindows()) AddWindowControls(*window, out);
    return out;
}

namespace {

// --- The scratch folder as the fence of the program's own file browsers ---

const QStringList& KeptFolders();

// Below the scratch folder, and neither the scratch folder itself nor the
// home, program or user folder as a whole: a browser showing one of those
// could delete it with the library (the files folder is the walk's own).
bool InsideScratch(const QString& path) {
    const QString root = QDir::cleanPath(ScratchRoot());
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(root + "/")) return false;
    const QString below = clean.mid(root.size() + 1);
    return below == QLatin1String("files") || !KeptFolders().contains(below);
}

// The folder a file browser of the program shows: the current row of a list
// whose rows name folders. A window's children hold the lists of the windows
// it opened too: those are theirs.
QString FolderShown(const QWidget& window) {
    for (const QListWidget* list : window.findChildren<QListWidget*>()) {
        if (list->window() != &window) continue;
        const QListWidgetItem* row = list->currentItem();
        const QString folder = row ? row->data(Qt::UserRole).toString() : QString();
        if (QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir()) return folder;
    }
    return QString();
}

// A window that went to a folder outside the scratch folder is closed at
// once: nothing of the machine's other folders is listed, changed or deleted
// by a later step.
void KeepBrowsersInside() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        const QString folder = FolderShown(*window);
        if (folder.isEmpty() || InsideScratch(folder)) continue;
        Note("   " + WindowName(*window) + " left the scratch folder for " + folder + ": closed");
        CloseAsEsc(*window);
    }
}

bool TakeStep();

// Whatever a command opened that holds the coach's input (a popup menu, a
// modal window) gets the coach's next steps, then is closed as by Esc.
void DriveOpenedWindow() {
    WalkState& walk = Walking();
    QPointer<QWidget> top = TopWindow();
    if (!top || walk.driven.contains(top)) return;
    walk.driven.append(top);
    for (int k = 0; k < kStepsInAWindow && top && top->isVisible() && TopWindow() == top; ++k)
        if (!TakeStep()) break;
    if (top && top->isVisible()) {
        if (TopWindow() == top) CloseByEsc(*top);
        else CloseAsEsc(*top);
    }
    walk.driven.removeAll(top);
    walk.driven.removeAll(nullptr);
}

// Runs the command; every turn of an event loop it starts (a modal window's,
// a popup menu's, a box's) lets what it opened be driven.
void RunWatched(const Command& command, InputBytes& bytes) {
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [] { DriveOpenedWindow(); });
    watch.start();
    command.run(bytes);
    QCoreApplication::processEvents();
    watch.stop();
}

QList<Command> CommandsTaken() {
    QList<Command> commands = ReachableCommands();
    const WalkRules& rules = *Walking().rules;
    if (rules.extra) commands += rules.extra();
    if (rules.take) commands.removeIf([&](const Command& c) { return !rules.take(c); });
    return commands;
}

// One step of the coach: a command chosen among those reachable now. False
// when the bytes or the steps run out, or nothing can be taken.
bool TakeStep() {
    WalkState& walk = Walking();
    if (!walk.bytes || walk.bytes->AtEnd() || walk.taken >= walk.rules->maxSteps || walk.endAsked) return false;
    const QList<Command> commands = CommandsTaken();
    if (commands.isEmpty()) return false;
    if (walk.depth == 0 && walk.rules->before) walk.rules->before(*walk.bytes);
    const Command& command = commands[walk.bytes->Choice(int(commands.size()))];
    Step step;
    step.number = ++walk.taken;
    step.depth = walk.depth;
    step.command = command.name;
    Note(QString("%1%2. %3").arg(QString(2 * step.depth, ' ')).arg(step.number).arg(command.name));
    const qsizetype before = DialogsShown().size();
    ++walk.depth;
    RunWatched(command, *walk.bytes);
    KeepBrowsersInside();
    --walk.depth;
    step.dialogs = DialogsShown().mid(before);
    walk.steps.append(step);
    if (walk.rules->check) walk.rules->check(step);
    return true;
}

// --- Answers to the boxes and file dialogs ---

QString NameFor(const QString& prefix, int n) { return QString("%1%2").arg(prefix).arg(n); }

// The extensions a file dialog's filter names ("Drills (*.pfe);;All (*.*)"),
// "" for any file.
QStringList Extensions(const QString& filter) {
    QStringList out;
    static const QRegularExpression pattern(R"(\*\.?([A-Za-z0-9*]*))");
    for (auto match = pattern.globalMatch(filter); match.hasNext();) {
        const QString ext = match.next().captured(1);
        out << (ext == "*" ? QString() : ext.toLower());
    }
    if (out.isEmpty()) out << QString();
    return out;
}

QVariant OpenAnswer(const QString& filter, InputBytes& bytes) {
    const QStringList extensions = Extensions(filter);
    QStringList files;
    for (const QFileInfo& file : QDir(ScratchFiles()).entryInfoList(QDir::Files, QDir::Name))
        if (extensions.contains(QString()) || extensions.contains(file.suffix().toLower())) files << file.absoluteFilePath();
    const int choice = bytes.Choice(int(files.size()) + 1);
    return choice == 0 ? QVariant() : QVariant(files[choice - 1]);
}

QVariant SaveAnswer(const QString& filter, InputBytes& bytes) {
    const int choice = bytes.Choice(4);
    if (choice == 0) return QVariant();
    const QString ext = Extensions(filter).constFirst();
    return ScratchFiles() + "/" + NameFor("walk", choice) + (ext.isEmpty() ? QString() : "." + ext);
}

QVariant TextFontAnswer(InputBytes& bytes) {
    if (bytes.Choice(2) == 0) return QVariant();
    return QVariantMap{{"size", 6 + bytes.Choice(40)}, {"bold", bytes.Choice(2) == 1},
                       {"italic", bytes.Choice(2) == 1}, {"color", bytes.Choice(256) * 0x010101}};
}

std::optional<QVariant> Answer(const ShownDialog& dialog) {
    InputBytes* bytes = Walking().bytes;
    if (!bytes) return std::nullopt;  // outside a walk: as with nothing queued
    std::optional<QVariant> answer;
    if (dialog.kind == "MsgBox") {
        const QList<int> answers = MsgBoxAnswers(dialog.style);
        answer = answers[bytes->Choice(int(answers.size()))];
    } else if (dialog.kind == "InputBox") {
        const int choice = bytes->Choice(3);
        if (choice == 1) answer = QVariant();  // cancelled
        else if (choice == 2) answer = bytes->Text();
    } else if (dialog.kind == "Open") {
        answer = OpenAnswer(dialog.text, *bytes);
    } else if (dialog.kind == "Save") {
        answer = SaveAnswer(dialog.text, *bytes);
    } else if (dialog.kind == "Folder") {
        answer = bytes->Choice(2) == 0 ? QVariant() : QVariant(ScratchFiles());
    } else if (dialog.kind == "Color") {
        answer = bytes->Choice(2) == 0 ? QVariant() : QVariant(QColor::fromRgb(bytes->Byte(), bytes->Byte(), bytes->Byte()));
    } else if (dialog.kind == "Font") {
        answer = TextFontAnswer(*bytes);
    } else if (dialog.kind == "Printer") {
        answer = QVariant();  // never printed
    }
    static const QStringList buttons = {"", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
    QString shown = answer ? (answer->isValid() ? answer->toString() : QString("cancelled")) : QString("as it was");
    if (dialog.kind == "MsgBox") shown = buttons.value(answer->toInt());
    Note(QString("%1   %2 \"%3\": %4")
             .arg(QString(2 * Walking().depth, ' '), dialog.kind, (dialog.text.isEmpty() ? dialog.title : dialog.text).left(70),
                  shown.isEmpty() ? QString("answered") : shown));
    return answer;
}

// --- The library's states ---

const QStringList& KeptFolders() {
    static const QStringList folders = {"home", "program", "user", "files"};
    return folders;
}

QString StateFolder(const QString& name) { return ScratchRoot() + "/states/" + name; }

// The files of a folder by their paths inside it; the running program's
// locks stay its own and are left out.
QStringList FilesIn(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".lock"))) files << QDir(folder).relativeFilePath(path);
    }
    return files;
}

bool SameFile(const QString& a, const QString& b) {
    QFile first(a), second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    return first.readAll() == second.readAll();
}

// Makes `to` hold what `from` holds, writing only the files that differ (each
// dated as every file a harness writes).
void MirrorFolder(const QString& from, const QString& to) {
    const QStringList wanted = FilesIn(from);
    for (const QString& file : FilesIn(to))
        if (!wanted.contains(file)) QFile::remove(to + "/" + file);
    const QDateTime fixed = QDateTime::fromSecsSinceEpoch(kFixedTime);
    for (const QString& file : wanted) {
        const QString source = from + "/" + file, target = to + "/" + file;
        if (SameFile(source, target)) continue;
        QFile::remove(target);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(source, target);
        QFile copy(target);
        if (copy.open(QIODevice::ReadWrite)) copy.setFileTime(fixed, QFileDevice::FileModificationTime);
    }
    // Folders the walk made go too.
    QDirIterator it(to, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList made;
    while (it.hasNext()) {
        const QString path = it.next();
        if (!QFileInfo(from + "/" + QDir(to).relativeFilePath(path)).isDir()) made << path;
    }
    for (const QString& folder : made) QDir(folder).removeRecursively();
}

void Start() {
    Walking().endAsked = false;
    const StartOutcome outcome = Main({});
    if (outcome != StartOutcome::Running || !gMainForm) {
        QStringList shown;
        for (const ShownDialog& d : DialogsShown()) shown << d.kind + ": " + d.text.left(200);
        Finding(QString("the program did not start (%1): %2").arg(int(outcome)).arg(shown.join(" | ")));
    }
    // The hand-off from a second start is polled by the clock; no second start comes.
    gMainForm->ToDoTimer.stop();
    QCoreApplication::processEvents();
}

// The windows a walk left: each one closed, its popup menus first.
void CloseWindows() {
    while (QWidget* top = TopWindow()) CloseAsEsc(*top);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != gMainForm && w->isVisible()) w->close();
    QCoreApplication::processEvents();
}

// A program that answers: nothing holds its input, its window is up and not
// busy, and its event loop runs.
void CheckStillAnswering() {
    if (Walking().endAsked) return;
    if (QWidget* top = TopWindow()) Finding("after the walk a window still holds the input: " + WindowName(*top));
    if (!gMainForm || !gMainForm->isVisible()) Finding("after the walk the main window is gone");
    if (gBusy) Finding("after the walk the program stays busy");
    bool answered = false;
    QTimer::singleShot(0, [&answered] { answered = true; });
    QCoreApplication::processEvents();
    if (!answered) Finding("after the walk the event loop does not answer");
}

}  // namespace

QString ScratchFiles() { return ScratchRoot() + "/files"; }

namespace {

// A program folder after its first run: no tutorial or tip of the day. Set
// again at each input's start, so that what a kept library's settings lack or
// an earlier walk changed never puts a window up before the walk drives
// anything; how the sheet opens (StartUpPref) stays the kept library's.
void NoWindowAtTheStart() {
    RegCreateKey(kUserProductKey);
    RegAdd(kUserProductKey, "LastRun", "4.17");
    RegAdd(kMachineProductKey, "LastRun", "4.17");
    RegAdd(kUserPrefsKey, "TipsAtStartup", "0");
    RegAdd(kUserPrefsKey, "DemoTutComp", "1");
}

}  // namespace

void StartWindow(int* argc, char*** argv) {
    SetUpProgram(argc, argv);
    // Nothing moves by the clock: no caret blinks, no menu or list fades in.
    QApplication::setCursorFlashTime(0);
    for (const Qt::UIEffect effect : {Qt::UI_AnimateMenu, Qt::UI_FadeMenu, Qt::UI_AnimateCombo, Qt::UI_AnimateTooltip,
                                      Qt::UI_FadeTooltip, Qt::UI_AnimateToolBox})
        QApplication::setEffectEnabled(effect, false);
    SetInstantWaits(true);
    SetFindingReport(PrintSteps);
    // An exception that escapes a command's handler ends the program: the
    // steps that led there are told first.
    std::set_terminate([] {
        std::fprintf(stderr, "an exception escaped a command's handler\n");
        PrintSteps();
        std::abort();
    });
    SetScriptAnswerer(Answer);
    SetCoachTurns([] { return TakeStep(); });
    EndProgramHook() = [] { Walking().endAsked = true; };
    // Links and files handed to the desktop are kept, never opened; a print
    // goes to a printer that is not installed, which prints to nothing.
    SetShellOpener([](const QUrl& url) {
        Note("   opened " + url.toString().left(80));
        return true;
    });
    Printer printer;
    printer.DeviceName = "Walk printer";
    SetTestPrinters(QList<Printer>{printer});
    // No start-up window either: the sheet opens on the last drill template.
    NoWindowAtTheStart();
    RegAdd(kUserPrefsKey, "StartUpPref", "1");
    QDir().mkpath(ScratchFiles());
    Start();
    KeepLibraryState(kFreshLibrary);
}

void KeepLibraryState(const QString& name) {
    const QString state = StateFolder(name);
    for (const QString& folder : KeptFolders()) MirrorFolder(ScratchRoot() + "/" + folder, state + "/" + folder);
}

namespace {

void CloseProgram() {
    CloseWindows();
    ReleaseInstanceLock();
    ReleaseLibraryLock();
    UnloadMainForm();
}

}  // namespace

void StartInputAt(const QString& state) {
    StartInput();
    WalkState& walk = Walking();
    walk.bytes = nullptr;
    walk.steps.clear();
    walk.log.clear();
    walk.taken = 0;
    CloseProgram();
    for (const QString& folder : KeptFolders()) MirrorFolder(StateFolder(state) + "/" + folder, ScratchRoot() + "/" + folder);
    SetStoreFolders(ScratchRoot() + "/user", ProgramFolder());
    NoWindowAtTheStart();
    Start();
    ClearDialogsShown();
}

QList<ShownDialog> StartAgain() {
    CloseProgram();
    SetStoreFolders(ScratchRoot() + "/user", ProgramFolder());
    ClearDialogsShown();
    Start();
    const QList<ShownDialog> shown = DialogsShown();
    ClearDialogsShown();
    return shown;
}

void Walk(InputBytes& bytes, const WalkRules& rules) {
    WalkState& walk = Walking();
    walk.bytes = &bytes;
    walk.rules = &rules;
    while (TakeStep()) {
    }
    walk.bytes = nullptr;
    CheckStillAnswering();
}

const QList<Step>& StepsTaken() { return Walking().steps; }

void NoteInSteps(const QString& line) { Note(QString(2 * Walking().depth, ' ') + "   " + line); }

}  // namespace pf::fuzz
