// The control groups of each mode as a table: which group each mode shows,
// enables or hides, read once and applied by the mode switcher.
#include "mainwindow/main_form.h"

#include "render/surface_services.h"

#include <QHash>
#include <QString>

namespace pf {

namespace {

// The control groups each mode sets, in the order it sets them: one row a mode,
// or a case of a mode. "on" is visible and enabled, "shown" visible and
// disabled, "hidden" invisible but enabled, "off" invisible and disabled; "/n"
// passes mouse pointer n (0 when none is given); "unzoomed" leaves the group
// alone while the rink is zoomed in.
struct ModeGroupsRow {
    // The key ApplyModeGroups is called with, compared as a whole, so blanks and commas count. A
    // plain number is the base row of a mode. A longer key such as "5 line" is applied after its
    // base row and changes some of the same groups again; "1 from practice or import" and "13
    // review starts" are applied before theirs.
    const char* mode;
    const char* groups;
};
// Order inside a row matters, because a group may be named twice and the later entry stands: "19"
// sets AreaDBButs hidden and further on off, so it ends up disabled. A group that a row leaves out
// keeps the state the previous mode gave it.
constexpr ModeGroupsRow kModeGroups[] = {
    {"1 from practice or import",
     "AreaLowerButs on, AreaImportButs off, AreaDrillForm hidden, AreaDBButs off, AreaSeqButs off"},
    {"1", "AreaRink on, AreaModifyBox off, AreaPracticeButs off, AreaText on/3 unzoomed, AreaRink on, "
          "AreaToolBar on, AreaMenuBar on, AreaLineTypes on, AreaLineEnd shown, AreaObject on, "
          "AreaLetterButs shown, AreaColorPicks on, AreaModeBoxes on, AreaTextBoxes off, AreaEffaceButs on, "
          "AreaDrawModeButs on"},
    {"2", "AreaDrillForm on, AreaText on/3 unzoomed, AreaRink on, AreaLowerButs on, AreaToolBar on, "
          "AreaMenuBar on, AreaLineTypes on, AreaLineEnd shown, AreaObject on, AreaLetterButs shown, "
          "AreaColorPicks shown, AreaModeBoxes on, AreaLetterButs shown, AreaTextBoxes off, AreaModifyBox off, "
          "AreaEffaceButs on"},
    {"3", "AreaDrillForm on, AreaText on/3 unzoomed, AreaRink on, AreaLowerButs on, AreaToolBar on, "
          "AreaMenuBar on, AreaLineTypes on, AreaLineEnd shown, AreaObject on, AreaModeBoxes on, "
          "AreaTextBoxes off, AreaEffaceButs on, AreaModifyBox off, AreaLetterButs shown, AreaColorPicks shown"},
    {"4", "AreaDrillForm on, AreaText on/12 unzoomed, AreaRink on, AreaLowerButs on/12, AreaToolBar on/12, "
          "AreaMenuBar on, AreaLineTypes on/12, AreaLineEnd shown/12, AreaObject on/12, AreaLetterButs shown/12, "
          "AreaColorPicks shown/12, AreaModeBoxes on/12, AreaModifyBox off/12, AreaEffaceButs on/12"},
    {"5", "AreaDrillForm on, AreaText on/3 unzoomed, AreaRink on, AreaLowerButs on, AreaToolBar on, "
          "AreaMenuBar on, AreaModeBoxes off, AreaEffaceButs off, AreaTextBoxes off, AreaDrawModeButs off, "
          "AreaModifyBox on, AreaLineTypes off"},
    {"5 line", "AreaLineEnd on, AreaObject off, AreaLetterButs off, AreaColorPicks on"},
    {"5 zone", "AreaLineEnd off, AreaObject off, AreaLetterButs off, AreaColorPicks on"},
    {"5 circle or triangle", "AreaLineEnd off, AreaObject off, AreaCircTriang on, AreaLetterButs on, AreaColorPicks on"},
    {"5 X", "AreaLineEnd off, AreaObject off, AreaLetterButs off, AreaColorPicks on"},
    {"5 puck, cone or goal", "AreaLineEnd off, AreaObject off, AreaLetterButs off, AreaColorPicks off"},
    {"5 text", "AreaLineEnd off, AreaObject off, AreaLetterButs off, AreaColorPicks on, AreaModeBoxes off, "
               "AreaTextBoxes on"},
    {"5 other object", "AreaLineEnd off"},
    {"8", "AreaDrillForm on/1, AreaText on/3 unzoomed, AreaRink on/2, AreaLowerButs on, AreaToolBar on, "
          "AreaMenuBar on, AreaLineTypes on, AreaObject on, AreaLetterButs shown, AreaColorPicks on, "
          "AreaModeBoxes on, AreaTextBoxes off, AreaModifyBox off, AreaEffaceButs on"},
    {"9", "AreaDrillForm on/12, AreaText on/12 unzoomed, AreaRink on/2, AreaLowerButs shown/12, "
          "AreaToolBar shown/12, AreaMenuBar off, AreaLineTypes on/12, AreaObject on/12, AreaLetterButs shown/12, "
          "AreaColorPicks shown/12, AreaModeBoxes on/12, AreaModifyBox off/12, AreaEffaceButs on/12"},
    {"10", "AreaDrillForm on, AreaText on/3 unzoomed, AreaRink on, AreaLowerButs on, AreaToolBar on, "
           "AreaMenuBar on, AreaLineTypes on, AreaLineEnd shown, AreaObject on, AreaModifyBox off, "
           "AreaEffaceButs on"},
    {"10 X or goal", "AreaLetterButs shown, AreaColorPicks on, AreaModeBoxes on, AreaTextBoxes off"},
    {"10 puck or cone", "AreaLetterButs shown, AreaColorPicks shown, AreaModeBoxes on, AreaTextBoxes off"},
    {"10 text", "AreaLetterButs off, AreaColorPicks on, AreaModeBoxes off, AreaTextBoxes on, AreaObject off"},
    {"10 other", "AreaLetterButs on, AreaColorPicks on, AreaModeBoxes on, AreaTextBoxes off"},
    {"11", "AreaImportButs off, AreaDrillForm hidden, AreaDBButs hidden, AreaSeqButs hidden, AreaLineTypes off, "
           "AreaLineEnd off, AreaObject off, AreaModeBoxes off, AreaTextBoxes off, AreaModifyBox off, "
           "AreaEffaceButs off, AreaLetterButs off, AreaColorPicks off, AreaDrawModeButs off, AreaText on/3, "
           "AreaRink shown, AreaToolBar on, AreaMenuBar on, AreaPracticeButs on"},
    {"13 review starts", "AreaLowerButs off, AreaImportButs on, AreaDrillForm hidden, AreaDBButs hidden, "
                         "AreaSeqButs off"},
    {"13", "AreaText on/3, AreaRink shown, AreaToolBar on, AreaMenuBar off, AreaLineTypes off, AreaLineEnd off, "
           "AreaObject off, AreaModeBoxes off, AreaModifyBox off, AreaEffaceButs off, AreaLetterButs off, "
           "AreaColorPicks off, AreaTextBoxes off, AreaDrawModeButs off, AreaPracticeButs off"},
    {"19", "AreaLowerButs on, AreaImportButs off, AreaDrillForm hidden, AreaDBButs hidden, AreaSeqButs hidden, "
           "AreaLineTypes off, AreaLineEnd off, AreaObject off, AreaModeBoxes off, AreaTextBoxes off, "
           "AreaModifyBox off, AreaEffaceButs off, AreaLetterButs off, AreaColorPicks off, AreaDrawModeButs off, "
           "AreaText off/3, AreaRink shown, AreaDBButs off, AreaToolBar on"},
};

using GroupProc = void (MainForm::*)(bool, bool, int16_t);
// Ties a group name as written in kModeGroups to the method that sets the group. All these methods
// share one signature: visible, enabled, mouse pointer.
struct GroupProcRow {
    const char* name;
    GroupProc proc;
};
// A group has to be listed here before a row can name it. ParseGroupCall stops the program for a
// name it does not find.
const GroupProcRow kGroupProcs[] = {
    {"AreaDrillForm", &MainForm::AreaDrillForm},       {"AreaText", &MainForm::AreaText},
    {"AreaRink", &MainForm::AreaRink},                 {"AreaLowerButs", &MainForm::AreaLowerButs},
    {"AreaToolBar", &MainForm::AreaToolBar},           {"AreaMenuBar", &MainForm::AreaMenuBar},
    {"AreaLineTypes", &MainForm::AreaLineTypes},       {"AreaLineEnd", &MainForm::AreaLineEnd},
    {"AreaObject", &MainForm::AreaObject},             {"AreaLetterButs", &MainForm::AreaLetterButs},
    {"AreaColorPicks", &MainForm::AreaColorPicks},     {"AreaModeBoxes", &MainForm::AreaModeBoxes},
    {"AreaModifyBox", &MainForm::AreaModifyBox},       {"AreaEffaceButs", &MainForm::AreaEffaceButs},
    {"AreaTextBoxes", &MainForm::AreaTextBoxes},       {"AreaCircTriang", &MainForm::AreaCircTriang},
    {"AreaDrawModeButs", &MainForm::AreaDrawModeButs}, {"AreaPracticeButs", &MainForm::AreaPracticeButs},
    {"AreaImportButs", &MainForm::AreaImportButs},     {"AreaDBButs", &MainForm::AreaDBButs},
    {"AreaSeqButs", &MainForm::AreaSeqButs},
};

// An entry of a row after parsing: the method and the three arguments it gets, so that applying a
// mode handles no text.
struct GroupCall {
    GroupProc proc;
    bool visible, enabled;
    int16_t pointer;
    // Kept as a flag and tested at each call, since the parsed table lives on while gZoomedIn
    // changes.
    bool unzoomedOnly;
};

// One entry of a row: "AreaText on/3 unzoomed".
GroupCall ParseGroupCall(const QString& entry) {
    // SkipEmptyParts drops the empty word that the blank after each comma would give, so the group
    // name is the first word in every entry of a row.
    const QStringList words = entry.split(' ', Qt::SkipEmptyParts);
    // A third word sets the flag only when it reads exactly "unzoomed". The method pointer starts
    // as null so that an unknown name can be told below.
    GroupCall call{nullptr, false, false, 0, words.size() > 2 && words[2] == QLatin1String("unzoomed")};
    for (const GroupProcRow& row : kGroupProcs)
        if (words.value(0) == QLatin1String(row.name)) call.proc = row.proc;
    // "on/12" is cut at the slash into the state "on" and the pointer "12". Without a slash the
    // second section is empty and toInt gives 0.
    const QString state = words.value(1).section('/', 0, 0);
    call.pointer = int16_t(words.value(1).section('/', 1, 1).toInt());
    call.visible = state == "on" || state == "shown";
    call.enabled = state == "on" || state == "hidden";
    // A missing state is caught here too, as value() returns an empty string for it. All rows are
    // parsed together, so a misspelt entry stops the program at the first use of the table, even
    // if its own mode is not the one requested.
    if (!call.proc || !(state == "on" || state == "shown" || state == "hidden" || state == "off"))
        qFatal("Mode table: bad entry \"%s\"", qPrintable(entry));
    // For example "AreaText on/3 unzoomed" comes back as AreaText with true, true, 3, to be called
    // only while gZoomedIn is 0.
    return call;
}

// The rows, read once.
const QHash<QString, QList<GroupCall>>& ModeGroupCalls() {
    // A local static is filled on the first call and lives until the program ends, so the
    // reference handed out stays valid and later calls parse nothing.
    static const QHash<QString, QList<GroupCall>> calls = [] {
        QHash<QString, QList<GroupCall>> table;
        // The hash keeps no order among the rows, but each row's calls are appended to a list and
        // so stay in the order of the text. Two rows with the same key would run together into one
        // list.
        for (const ModeGroupsRow& row : kModeGroups)
            for (const QString& entry : QString::fromLatin1(row.groups).split(',', Qt::SkipEmptyParts))
                table[QString::fromLatin1(row.mode)] << ParseGroupCall(entry);
        return table;
    }();
    return calls;
}

}  // namespace

// Looks the key up in the parsed table and calls the group methods of that row one after another.
// It changes neither gEditState nor the single controls; the Request methods do that around it.
void MainForm::ApplyModeGroups(const char* mode) {
    const auto found = ModeGroupCalls().constFind(QLatin1String(mode));
    // Both lookups go to the same static table, so the two iterators may be compared. An unknown
    // key ends the program here, before the iterator is used.
    if (found == ModeGroupCalls().constEnd()) qFatal("Mode table: no row \"%s\"", mode);
    // The zoom test is made for each entry, so a row applied while zoomed in still sets its other
    // groups and passes over just the "unzoomed" ones.
    for (const GroupCall& call : *found)
        if (!call.unzoomedOnly || gZoomedIn == 0) (this->*call.proc)(call.visible, call.enabled, call.pointer);
}

}  // namespace pf
