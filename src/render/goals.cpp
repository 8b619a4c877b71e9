/*
 * Places the goals of a rink and draws their nets. DoAllGoalObj first snaps the two standard goals
 * through checkGoalLocation, then for each goal finds its picture, scales it into the shared
 * gGoalPrintPict and either paints it directly or hands over to AngleNetImage. Paths and loaded
 * pictures are held in two separate static tables, so repeated redraws do not search or read the
 * files again. On screen the goal's bounding columns are updated to the size drawn.
 */
#include "render/goals.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "model/number_text.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "render/logo_merge.h"
#include "render/rink_info.h"
#include "render/surface_services.h"

#include <QHash>
#include <QImage>

namespace pf {
using namespace cols;

namespace {

// Net pictures by goal type (rows 12 to 15): ice hockey colour and black and
// white, rink hockey colour and black and white.
const char* const kGoalFiles[4][4] = {
    {"GoalLeft.bmp", "GoalLeftBW.bmp", "GoalLeft_Rink.bmp", "GoalLeftBW_Rink.bmp"},
    {"GoalRight.bmp", "GoalRightBW.bmp", "GoalRight_Rink.bmp", "GoalRightBW_Rink.bmp"},
    {"GoalTop.bmp", "GoalTopBW.bmp", "GoalTop_Rink.bmp", "GoalTopBW_Rink.bmp"},
    {"GoalBottom.bmp", "GoalBottomBw.bmp", "GoalBottom_Rink.bmp", "GoalBottomBw_Rink.bmp"},
};

// Standard top-left corners by surface code: which goals are placed and where.
struct GoalPlaces {
    // A side whose flag is false has zeros for its corner, which checkGoalLocation does not read.
    // Corners are in scale units and are multiplied by the rink scale there.
    bool left, right;
    float lx, ly, rx, ry;
};
bool PlacesOf(int code, GoalPlaces& p) {
    switch (code) {
        case 1: p = {true, true, 24, 96, 369, 96}; return true;
        case 2: case 50: case 51: p = {true, true, 22, 95, 369, 95}; return true;
        case 4: case 5: case 54: case 55: p = {false, true, 0, 0, 198, 96}; return true;
        case 6: case 7: case 56: case 57: p = {true, false, 22, 96, 0, 0}; return true;
        default: return false;
    }
}

// Also guards the file table, whose row is the type minus 12.
bool IsGoal(int16_t type) { return type >= 12 && type <= 15; }

// Goal pictures are installation files: each is read once; one that cannot
// be read is reported once and the goal is drawn without its net.
QHash<QString, QImage>& GoalPictures() {
    static QHash<QString, QImage> pictures;
    return pictures;
}

QImage GoalPicture(const QString& path) {
    auto& pictures = GoalPictures();
    auto it = pictures.find(path);
    if (it != pictures.end()) return *it;
    QImage picture(path);
    // A null picture is stored too; that is what limits the message to one per path until
    // ClearGoalPictures is called.
    pictures.insert(path, picture);
    if (picture.isNull())
        MsgBox(Tr("Image de but illisible ou introuvable : ", "Goal picture missing or unreadable: ") + path +
                   Tr("\nLes buts sont dessinés sans filet.", "\nGoals are drawn without their nets."),
               vbExclamation, Tr("Avis", "Notice"));
    return picture;
}

}  // namespace

// Looked up by the folder and the file's own name so that the folder is
// searched once per picture.
QImage GoalPictureOf(const QString* rinkInfo, int16_t type) {
    static QHash<QString, QString> paths;
    SurfaceOptions options;
    GetRinkInfo(rinkInfo, options);
    const int16_t bw = GetRinkColor(rinkInfo);
    // Surface 1 uses columns 0 and 1, any other 2 and 3, with black and white as the odd one: type
    // 12 on surface 1 in black and white gives GoalLeftBW.bmp. GetGoalFile repeats this choice,
    // and the two must agree because this one forms the key of the path found there.
    const int column = (options.PlayingSurface == 1 ? 0 : 2) + (bw != 0 ? 1 : 0);
    // The program folder is part of the key, so a changed folder leads to a new search.
    const QString key = ProgramFolder() + u'|' + QLatin1String(kGoalFiles[type - 12][column]);
    auto it = paths.constFind(key);
    if (it == paths.constEnd()) it = paths.insert(key, GetGoalFile(rinkInfo, type, bw != 0));
    return GoalPicture(*it);
}

namespace {

void SetBox(ObjectRecord& o, float width, float height) {
    o[kObjLeft] = o[kObjX];
    o[kObjTop] = o[kObjY];
    o[kObjRight] = R16(o[kObjX] + width);
    o[kObjBottom] = R16(o[kObjY] + height);
}

// The goal without its net: the frame alone.
void GoalFrame(BoxCanvas& box, const ObjectRecord& o, float width, float height) {
    box.SetDrawMode(vbCopyPen);
    box.SetDrawWidth(1);
    box.SetFillStyle(vbFSTransparent);
    box.LineBox(o[kObjX], o[kObjY], o[kObjX] + width - 1, o[kObjY] + height - 1, 0x0000FF, false);
}

}  // namespace

// Empties the picture table only; the paths remembered in GoalPictureOf stay, and the next drawing
// reads the files at those paths again.
void ClearGoalPictures() { GoalPictures().clear(); }

QString GetGoalFile(const QString* rinkInfo, int16_t goalType, bool blackAndWhite) {
    ProcTrace trace("GetGoalFile");
    if (!IsGoal(goalType)) return {};
    SurfaceOptions options;
    GetRinkInfo(rinkInfo, options);
    const int column = (options.PlayingSurface == 1 ? 0 : 2) + (blackAndWhite ? 1 : 0);
    const QString bmp = PathNoCase(ProgramFolder() + "/Templates", "bmp");
    return PathNoCase(bmp, QString::fromLatin1(kGoalFiles[goalType - 12][column]));
}

void checkGoalLocation(SlotTables slot, float s) {
    ProcTrace trace("checkGoalLocation");
    GoalPlaces places;
    if (!PlacesOf(ToInt16(ReadNumber(slot.rinkInfo[kRiSurfaceCode])), places)) return;
    for (int n = 1; n <= 2; ++n) {
        ObjectRecord& o = slot.objects[n];
        float sx, sy;
        if (o[kObjType] == 12 && places.left) { sx = places.lx; sy = places.ly; }
        else if (o[kObjType] == 13 && places.right) { sx = places.rx; sy = places.ry; }
        else continue;
        // The target is rounded first and the tolerance is taken around it, with the borders
        // excluded. At scale 1 and surface code 1, the left goal snaps to (24, 96) from x 18 to 30
        // and y 92 to 100.
        const int cx = R16(s * sx), cy = R16(s * sy);
        const int left = R16(cx - 7 * s), right = R16(cx + 7 * s);
        const int top = R16(cy - 5 * s), bottom = R16(cy + 5 * s);
        if (o[kObjX] > left && o[kObjX] < right && o[kObjY] > top && o[kObjY] < bottom) {
            o[kObjX] = int16_t(cx);
            o[kObjY] = int16_t(cy);
            o[kObjLeft] = o[kObjX];
            o[kObjRight] = R16(s * 14 + o[kObjX]);
        }
    }
}

void DoAllGoalObj(RinkDraw& dc, bool allGoals) {
    ProcTrace trace("DoAllGoalObj");
    checkGoalLocation(dc.slot, gRinkScale);
    // True only when neither kind of preview is active; it decides the size rules, the way of
    // painting and whether the object's bounding columns change.
    const bool screen = !gPreviewing && gQuickPreview == 0;
    for (int n = 1; n < kObjectRecords; ++n) {
        ObjectRecord& o = dc.slot.objects[n];
        const int16_t type = o[kObjType];
        // Turned goals are left out unless allGoals is set, so a caller can draw the unturned ones
        // alone.
        if (!IsGoal(type) || (!allGoals && o[kObjAngle] != 0)) continue;
        const QImage picture = GoalPictureOf(dc.slot.rinkInfo, type);
        const bool sideways = type == 12 || type == 13;
        float depth, other = 0.9f;
        if (screen) {
            // depth is the factor across the goal mouth: x for types 12 and 13, y for 14 and 15.
            // It shrinks to 0.8 on enlarged rinks, while the factor along the mouth stays 0.9.
            depth = SlotReScale(dc.slot.rinkInfo) > 1.01f ? 0.8f : 0.9f;
        } else {
            depth = gRinkScale > 1.05f ? 0.8f : 0.9f;
            if (gQuickPreview == 0) {
                const float k = dc.printItemRinkInfo ? SlotReScale(dc.printItemRinkInfo) : 0.0f;
                depth *= k;
                other *= k;
            }
        }
        depth *= gRinkScale;
        other *= gRinkScale;
        const float fx = sideways ? depth : other, fy = sideways ? other : depth;
        float w, h;
        if (screen) {
            // On screen the size follows the picture's own pixels, with 13 by 31 standing in when
            // it is null. At scale 1 without enlargement those give 11.7 by 27.9.
            w = (picture.isNull() ? 13 : picture.width()) * fx;
            h = (picture.isNull() ? 31 : picture.height()) * fy;
        } else {
            // Off screen the nominal 13 by 31 is used whatever the picture's resolution, swapped
            // for goals at the top and bottom.
            w = (sideways ? 13 : 31) * fx;
            h = (sideways ? 31 : 13) * fy;
        }
        if (picture.isNull()) {
            // Without a net, only the screen gets a frame; a preview or print leaves the goal out.
            if (screen && dc.box) {
                GoalFrame(*dc.box, o, w, h);
                SetBox(o, w, h);
            }
            continue;
        }
        // At least one pixel each way, since scaling a QImage to an empty size gives a null image.
        const QSize size(std::max(1, int(R32(w))), std::max(1, int(R32(h))));
        // A screen of more than one pixel a point gets the net at its pixels a point.
        const int16_t ratio = screen && dc.box ? int16_t(dc.box->PixelRatio()) : int16_t(1);
        gGoalPrintPict = picture.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (screen && o[kObjAngle] == 0) {
            // The picture holds ratio times the pixels; marking it with that ratio makes it paint
            // at the intended size in points.
            gGoalPrintPict.setDevicePixelRatio(ratio);
            dc.box->PaintPicture(gGoalPrintPict, o[kObjX], o[kObjY]);
        } else {
            AngleNetImage(RinkRedrawn().gSurfaceSlot, float(o[kObjAngle]), o[kObjX], o[kObjY], ratio);
        }
        // Divides the pixels back into points: a 12 by 28 goal at ratio 2 is a 24 by 56 picture,
        // yet its bounds remain 12 by 28.
        if (screen) SetBox(o, gGoalPrintPict.width() / ratio, gGoalPrintPict.height() / ratio);
    }
}

}  // namespace pf
