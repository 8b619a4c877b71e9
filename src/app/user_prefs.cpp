/*
 * Moves the user preferences between the registry key kUserPrefsKey and memory, where they live in
 * gUserPrefs, gLineEnds and the two last-template names. ReadUserPrefs takes an ArrowAngle of 0 as
 * the sign that no usable block is stored, has GenUserPrefs write the defaults, then loads the
 * values, places the main window and repaints the palette. SaveUserPrefs writes the values back
 * from memory, so it must run after ReadUserPrefs; otherwise it would store unread values over the
 * coach's own. Window places are stored in twips and converted with the main window's
 * TwipsPerPixel.
 */
#include "app/user_prefs.h"

#include "core/views.h"
#include "editor/palette_view.h"
#include "core/call_trace.h"
#include "core/globals.h"
#include "core/program_files.h"
#include "model/preference_store.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "banks/open_drill_windows.h"
#include "model/number_text.h"
#include "platform/registry.h"
#include "templates/template_check.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace pf {

UserPrefValues gUserPrefs;

void ResetUserPrefValues() {
    gUserPrefs = UserPrefValues{};
    gUserPrefs.ColorPickCount = 12;
    gUserPrefs.FullView = 2;
}


namespace {

// These procedures go to the registry directly: a missing value is not written back.
RegReading ReadPref(const QString& name) { return RegRetrieve(kUserPrefsKey, name); }

// "-" of a missing value reads 0, and so does a number too large to hold.
int16_t ReadPrefInt(const QString& name) {
    int16_t value = 0;
    if (const RegReading read = ReadPref(name); read.ok()) ReadInt16Within(read.value, value);
    return value;
}

int32_t ReadPrefLong(const QString& name) {
    // Window places in twips can pass the 32767 of an int16_t, so they are read in 32 bits. A
    // missing value reads 0 here too.
    int32_t value = 0;
    if (const RegReading read = ReadPref(name); read.ok()) ReadInt32Within(read.value, value);
    return value;
}

void WritePref(const QString& name, const QString& text) { RegAdd(kUserPrefsKey, name, text); }

void WritePref(const QString& name, int32_t value) { WritePref(name, QString::number(value)); }

const char* const kColorParts[] = {"Red", "Green", "Blue"};

// part runs from 1 to 3 while the array starts at 0: ColorName(3, 2) gives "3Green". Reading and
// writing both build their names here, so they cannot drift apart.
QString ColorName(int n, int part) { return QString::number(n) + kColorParts[part - 1]; }

// A first-run value, over what is stored or only where nothing is.
void WriteFirstRunPref(PrefsFill fill, const QString& name, const QString& text) {
    // Only the presence of the value is asked, not its content: a stored 0 counts as stored and is
    // kept.
    if (fill == PrefsFill::OnlyMissing && ReadPref(name).ok()) return;
    WritePref(name, text);
}

void WriteFirstRunPref(PrefsFill fill, const QString& name, int32_t value) {
    WriteFirstRunPref(fill, name, QString::number(value));
}

void WriteDefaultColor(int n, PrefsFill fill = PrefsFill::All) {
    const PaletteColor& c = kDefaultPalette[n];
    WriteFirstRunPref(fill, ColorName(n, 1), c.red);
    WriteFirstRunPref(fill, ColorName(n, 2), c.green);
    WriteFirstRunPref(fill, ColorName(n, 3), c.blue);
}

void ReadColor(int n) {
    // A part that is missing reads 0, so a colour with nothing stored comes out black.
    for (int part = 1; part <= 3; ++part) gUserPrefs.ColorPicks[n][part] = ReadPrefInt(ColorName(n, part));
}

// Screen size in twips, for centring the window.
QSize ScreenTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // primaryScreen() is null when no screen is attached; the centring then works with 1024 by 768
    // pixels.
    const QSize pixels = screen ? screen->geometry().size() : QSize(1024, 768);
    const QSize twips = MainWindow().TwipsPerPixel();
    return {pixels.width() * twips.width(), pixels.height() * twips.height()};
}

// The last template used, or the default when none is stored. A stored name
// that is another language's shipped default was the first start's default,
// and the tutorial's own template was left by an earlier version's lesson:
// neither is the coach's choice, so the default of the language in force
// replaces it while that template is there.
QString LastTemplate(const QString& pref, const QString& inForce, std::initializer_list<const char*> notChosen) {
    const RegReading read = ReadPref(pref);
    if (!read.ok()) return inForce;
    const QString stored = read.value;
    // The comparison is exact, letter case included, so a name that differs from a shipped one in
    // case alone counts as the coach's choice.
    const bool chosen = std::none_of(notChosen.begin(), notChosen.end(), [&](const char* name) { return stored == name; });
    if (!chosen && stored != inForce && QFileInfo::exists(TemplatesFolder() + "/" + inForce)) return inForce;
    return stored;
}

}  // namespace

void GenUserPrefs(PrefsFill fill) {
    ProcTrace trace("GenUserPrefs");
    WriteFirstRunPref(fill, "ArrowAngle", 20);
    // Reading the first value back tells whether the write took effect. A 0 means it did not, so
    // the key is created and the value written again before the rest follows. Under OnlyMissing a
    // stored 0 also gets here and is still kept; ReadUserPrefs replaces it by calling with
    // PrefsFill::All.
    if (ReadPrefInt("ArrowAngle") == 0) {
        RegCreateKey(kUserPrefsKey);
        WriteFirstRunPref(fill, "ArrowAngle", 20);
    }
    WriteFirstRunPref(fill, "ArrowHeadLength", 8);
    // "Lenght" is the spelling of the stored name, shared with ReadUserPrefs and SaveUserPrefs.
    // Changing it in one place would make the value read 0, and changing it everywhere would lose
    // what is already stored.
    WriteFirstRunPref(fill, "DashOnLenght", 1);
    WriteFirstRunPref(fill, "DashOffLenght", 1);
    GenDefColors(fill);
    WriteFirstRunPref(fill, "WindowLeft", 0);
    WriteFirstRunPref(fill, "WindowTop", 0);
    // In twips. 12000 by 8250 passes both size tests of ReadUserPrefs, as 8250 is not below 8250,
    // so a first window keeps the corner 0, 0 instead of being centred.
    WriteFirstRunPref(fill, "WindowWidth", 12000);
    WriteFirstRunPref(fill, "WindowHeight", 8250);
    WriteFirstRunPref(fill, "Maximized", 0);
    // ReadUserPrefs turns this 1 into 2, the centred sheet, and stores the 2.
    WriteFirstRunPref(fill, "FullView", 1);
    // The practice template gets no first-run value: LastTemplate returns gPaths.DefPractTemplate
    // while none is stored.
    WriteFirstRunPref(fill, "LastOpenDrillTemplate", gPaths.DefDrillTemplate);
}

void GenDefColors(PrefsFill fill) {
    ProcTrace trace("GenDefColors");
    WriteFirstRunPref(fill, "NumOfColorPicks", 12);
    for (int n = 1; n <= 12; ++n) WriteDefaultColor(n, fill);
}

void GetColorPicks() {
    ProcTrace trace("GetColorPicks");
    gUserPrefs.ColorPickCount = ReadPrefInt("NumOfColorPicks");
    for (int n = 1; n <= 8; ++n) ReadColor(n);
    // A palette of an older version had eight colours: it gains the four new ones.
    if (gUserPrefs.ColorPickCount != 12) {
        // The count changes in memory only and reaches the registry with SaveUserPrefs. The
        // defaults below are written with PrefsFill::All, so they replace anything stored under 9
        // to 12.
        gUserPrefs.ColorPickCount = 12;
        for (int n = 9; n <= 12; ++n) WriteDefaultColor(n);
    }
    // Comes after the defaults may have been written, so old and new palettes are both loaded from
    // the registry in the same way.
    for (int n = 9; n <= 12; ++n) ReadColor(n);
}

void ReadUserPrefs() {
    ProcTrace trace("ReadUserPrefs");
    gLineEnds.ArrowAngle = ReadPrefInt("ArrowAngle");
    // A missing angle and one too large to hold both read 0. The call below uses PrefsFill::All,
    // so the colours and window place in the registry go back to their defaults as well, and the
    // angle has to be read again.
    if (gLineEnds.ArrowAngle == 0) {
        GenUserPrefs();
        gLineEnds.ArrowAngle = ReadPrefInt("ArrowAngle");
    }
    gLineEnds.ArrowHeadLength = ReadPrefInt("ArrowHeadLength");
    gLineEnds.DashOnLength = ReadPrefInt("DashOnLenght");
    gLineEnds.DashOffLength = ReadPrefInt("DashOffLenght");
    GetColorPicks();

    int32_t left = 0, top = 0, width = 0, height = 0;
    const QSize twips = MainWindow().TwipsPerPixel();
    {
        const RestoringWindowScope restoring;
        left = ReadPrefLong("WindowLeft");
        top = ReadPrefLong("WindowTop");
        width = ReadPrefLong("WindowWidth");
        height = ReadPrefLong("WindowHeight");
        const auto centre = [&] {
            const QSize screen = ScreenTwips();
            // The results stay in twips, like the stored values they replace, because Place below
            // divides all of them back to pixels.
            width = kStandardWindowWidth * twips.width();
            height = kStandardWindowHeight * twips.height();
            left = ToInt32((screen.width() - width) / 2.0);
            top = ToInt32((screen.height() - height) / 2.0);
        };
        // A height below 8250 stored by a version before 3.2 is discarded. The next test applies
        // to every version and also catches missing values, which read 0. Centring twice gives the
        // same place, so both tests may hold.
        if (gLastRunVersion < 3.2f && height < 8250) centre();
        if (width < 6645 || height < 1800) centre();
    }
    // A window closed maximized opens maximized, over its normal place at the standard size.
    // The standard size is the inside's, as the placement and the tutorial
    // take it: a window closed at it opens at it again.
    const int16_t maximized = ReadPrefInt("Maximized") == 1 ? 1 : 0;
    // The stored width and height matter only to the tests above; the size placed is the standard
    // one. A left of 3000 at 15 twips a pixel gives 200 pixels.
    MainWindow().Place({QRect(ToInt32(double(left) / twips.width()), ToInt32(double(top) / twips.height()),
                              kStandardWindowWidth, kStandardWindowHeight),
                        maximized == 1});

    gUserPrefs.FullView = ReadPrefInt("FullView");
    if (gUserPrefs.FullView == 1) gUserPrefs.FullView = 2;
    SaveOnePref("FullView", gUserPrefs.FullView);

    // Must follow GetColorPicks, which loads the colours into gUserPrefs.
    View<PaletteView>().PaintColorPicks();

    gLastDrillTemplate = LastTemplate("LastOpenDrillTemplate", gPaths.DefDrillTemplate,
                                      {kDefDrillTemplateFrench, kDefDrillTemplateEnglish, kTutDrillTemplate});
    gLastPractTemplate = LastTemplate("LastOpenPractTemplate", gPaths.DefPractTemplate,
                                      {kDefPractTemplateFrench, kDefPractTemplateEnglish, kTutPracticeTemplate});
    // The default is set first because ReadPrefInt could not tell a missing value from a stored 0.
    // For InstrcDisplay below, 0 is a setting of its own, while a missing value has to mean 1.
    gLineEnds.DefPresCurve = 6;
    if (const RegReading read = ReadPref("DefPresCurve"); read.ok()) ReadInt16Within(read.value, gLineEnds.DefPresCurve);
    gUserPrefs.InstrcDisplay = 1;
    if (const RegReading read = ReadPref("InstrcDisplay"); read.ok()) ReadInt16Within(read.value, gUserPrefs.InstrcDisplay);
}

void SaveUserPrefs() {
    ProcTrace trace("SaveUserPrefs");
    WritePref("ArrowAngle", gLineEnds.ArrowAngle);
    WritePref("ArrowHeadLength", gLineEnds.ArrowHeadLength);
    WritePref("DashOnLenght", gLineEnds.DashOnLength);
    WritePref("DashOffLenght", gLineEnds.DashOffLength);
    WritePref("DefPresCurve", gLineEnds.DefPresCurve);
    WritePref("NumOfColorPicks", gUserPrefs.ColorPickCount);
    for (int n = 1; n <= 12; ++n)
        for (int part = 1; part <= 3; ++part) WritePref(ColorName(n, part), gUserPrefs.ColorPicks[n][part]);

    // Without a placement the window values already stored are left as they are. The normal
    // rectangle is saved even for a maximized window, with the maximized state beside it.
    if (const std::optional<WindowPlacement> placement = MainWindow().Placement()) {
        const QRect& normal = placement->normal;
        const QSize twips = MainWindow().TwipsPerPixel();
        WritePref("WindowLeft", normal.left() * twips.width());
        WritePref("WindowTop", normal.top() * twips.height());
        WritePref("WindowWidth", normal.width() * twips.width());
        WritePref("WindowHeight", normal.height() * twips.height());
        WritePref("Maximized", placement->maximized ? 1 : 0);
    }
    WritePref("FullView", gUserPrefs.FullView);
    WritePref("LastOpenDrillTemplate", gLastDrillTemplate);
    WritePref("LastOpenPractTemplate", gLastPractTemplate);

    int16_t window = 0;
    OpenIsOpen(window);
    int16_t keep = 0;
    float left = 0, top = 0;
    // OpenWinState is asked only about a window numbered 1 to 4, and the position is saved only if
    // it answers true. Any other outcome stores 0 as the open window, so a number from an earlier
    // session does not linger.
    if (window >= 1 && window <= 4 && OpenWinState(window, left, top, keep))
        SaveOpenWinPos(window, left, top);
    else
        window = 0;
    SaveOnePref("OpenWinOpened", window);
    SaveOnePref("OpenWinKeep", keep);
}

}  // namespace pf
