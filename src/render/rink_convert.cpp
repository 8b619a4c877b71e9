/*
 * Carries a slot's lines, objects and logo position to another playing surface or scale by
 * rewriting the slot's tables in place, and prepares a slot after loading. A surface change
 * compares the families of the two codes and then shifts, cuts or mirrors the drawing; a rescale
 * multiplies coordinates by record type. Type 0 marks an empty line or object, and the loops over
 * both start at record 1. For a loaded slot the rink information is repaired before its scale is
 * read, and the stored options are written last.
 */
#include "render/rink_convert.h"

#include "core/call_trace.h"
#include "model/preference_store.h"
#include "model/rescale_drawing.h"
#include "model/number_text.h"
#include "render/rink_info.h"

#include <QStringList>
#include <cmath>

namespace pf {
using namespace cols;
namespace {

enum class Family { Full, RightHalf, LeftHalf };

// Codes from 50 up fold onto the same surface 50 lower: 54 becomes 4 and is a right half, 57
// becomes 7 and is a left half. A code outside 4 to 7 after folding counts as full size.
Family SurfaceFamily(int code) {
    const int base = code > 49 ? code - 50 : code;
    if (base == 4 || base == 5) return Family::RightHalf;
    if (base == 6 || base == 7) return Family::LeftHalf;
    return Family::Full;
}

// Types from 50 up keep their points as text in freeLinePoints; lower types keep them in the
// columns of the line row.
bool IsFreeHand(int16_t lineType) { return lineType >= 50; }

// The numbers of a free-hand point text, x and y alternating.
std::vector<float> ReadFreePoints(const QString& text) {
    // Skipping empty parts matters because the written text ends in a comma, which would otherwise
    // add one more value on each pass.
    std::vector<float> values;
    const QStringList parts = text.split(u',', Qt::SkipEmptyParts);
    values.reserve(parts.size());
    for (const QString& part : parts) values.push_back(float(ReadNumber(part)));
    return values;
}

// A comma follows each number, the last one included; ReadFreePoints relies on skipping the empty
// part this leaves.
QString WriteFreePoints(const std::vector<float>& values) {
    QString text;
    for (float v : values) text += PlainSingle(v) + u',';
    return text;
}

// Rewrites the x values of a point text; answers whether one of the
// original x values passes the test.
template <typename NewX, typename Keep>
bool TransferFreeLine(QString& text, NewX newX, Keep keep) {
    std::vector<float> values = ReadFreePoints(text);
    bool kept = false;
    // Steps over x and y pairs. A last value without a partner is neither tested nor moved, but is
    // still written back.
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
        // The test must come before the assignment, since it judges the old x. A text without
        // points answers false.
        if (keep(values[i])) kept = true;
        values[i] = newX(values[i]);
    }
    text = WriteFreePoints(values);
    return kept;
}

// The x columns of a straight line up to its end mark.
template <typename Fn>
void ForEachLineX(LineRow& line, Fn fn) {
    // The step of 2 passes over the y columns, and stopping at the end mark keeps the mark itself
    // from being shifted like a coordinate.
    for (int col = kLinePoints; col <= kLineLastX; col += 2) {
        if (line[col] == kPointEnd) break;
        fn(line[col]);
    }
}

void EmptyLine(SlotTables slot, int line) {
    slot.lines[line][kLineType] = 0;
    slot.freeLinePoints[line].clear();
}

// An object off the new surface is removed; a text object also gives back
// its text record, which no other object of the slot names, so that the
// record can serve a new text.
void DropObject(SlotTables slot, int n) {
    ObjectRecord& o = slot.objects[n];
    const bool text = o[kObjType] == 11;
    // Cleared before the search below, so the object cannot find itself there as another user of
    // its text.
    o[kObjType] = 0;
    if (!text) return;
    const int16_t t = o[kObjTextNo];
    // A text number outside the table has no record to clear, so only the object goes.
    if (t < 0 || t >= kObjectTextRecords) return;
    for (int k = 1; k < kObjectRecords; ++k)
        if (slot.objects[k][kObjType] == 11 && slot.objects[k][kObjTextNo] == t) return;
    slot.objectTexts[t][0].clear();
    slot.objectTexts[t][1].clear();
}

// Moves the drawing left by d and removes what ends up wholly at or below 0. Lines are not
// clipped: with d = 171, a line from 100 to 200 becomes -71 to 29 and stays whole because one
// point is above 0.
void ShiftToRightHalf(SlotTables slot, int d) {
    for (int n = 1; n < kLineRecords; ++n) {
        LineRow& line = slot.lines[n];
        if (line[kLineType] == 0) continue;
        bool remains = false;
        if (IsFreeHand(line[kLineType])) {
            // The test receives the x before the shift, so x > d here is the same condition as x >
            // 0 for the straight lines below.
            remains = TransferFreeLine(slot.freeLinePoints[n], [d](float x) { return x - d; },
                                       [d](float x) { return x > d; });
        } else {
            ForEachLineX(line, [&](int16_t& x) {
                x = ToInt16(x - d);
                if (x > 0) remains = true;
            });
        }
        if (!remains) EmptyLine(slot, n);
    }
    for (int n = 1; n < kObjectRecords; ++n) {
        ObjectRecord& o = slot.objects[n];
        if (o[kObjType] == 0) continue;
        o[kObjX] = ToInt16(o[kObjX] - d);
        // An object standing exactly at d lands on 0 and is dropped. Its left and right edges move
        // only when it stays.
        if (o[kObjX] > 0) {
            o[kObjLeft] = ToInt16(o[kObjLeft] - d);
            o[kObjRight] = ToInt16(o[kObjRight] - d);
        } else {
            DropObject(slot, n);
        }
    }
    if (ReadNumber(slot.rinkInfo[kRiLogoState]) != 0)
        slot.rinkInfo[kRiLogoX] = SingleNumText(float(ReadNumber(slot.rinkInfo[kRiLogoX])) - d);
}

// Changes no coordinates, as the left half keeps the origin of the full surface. A line stays
// whole if one x is below the limit, and an object is judged by its own x, not by its box.
void CutToLeftHalf(SlotTables slot, int limit) {
    for (int n = 1; n < kLineRecords; ++n) {
        LineRow& line = slot.lines[n];
        if (line[kLineType] == 0) continue;
        bool remains = false;
        if (IsFreeHand(line[kLineType])) {
            remains = TransferFreeLine(slot.freeLinePoints[n], [](float x) { return x; },
                                       [limit](float x) { return x < limit; });
        } else {
            ForEachLineX(line, [&](int16_t& x) { if (x < limit) remains = true; });
        }
        if (!remains) EmptyLine(slot, n);
    }
    for (int n = 1; n < kObjectRecords; ++n) {
        ObjectRecord& o = slot.objects[n];
        if (o[kObjType] != 0 && !(o[kObjX] < limit)) DropObject(slot, n);
    }
}

// Nothing can leave the surface when a half grows to full size, so the keep test simply answers
// false and its result is ignored.
void ShiftToFull(SlotTables slot, int d) {
    for (int n = 1; n < kLineRecords; ++n) {
        LineRow& line = slot.lines[n];
        if (line[kLineType] == 0) continue;
        if (IsFreeHand(line[kLineType]))
            TransferFreeLine(slot.freeLinePoints[n], [d](float x) { return x + d; },
                             [](float) { return false; });
        else
            ForEachLineX(line, [d](int16_t& x) { x = ToInt16(x + d); });
    }
    for (int n = 1; n < kObjectRecords; ++n) {
        ObjectRecord& o = slot.objects[n];
        if (o[kObjType] == 0) continue;
        o[kObjX] = ToInt16(o[kObjX] + d);
        o[kObjLeft] = ToInt16(o[kObjLeft] + d);
        o[kObjRight] = ToInt16(o[kObjRight] + d);
    }
    if (ReadNumber(slot.rinkInfo[kRiLogoState]) != 0)
        slot.rinkInfo[kRiLogoX] = SingleNumText(float(ReadNumber(slot.rinkInfo[kRiLogoX])) + d);
}

// At angle 0 the direction lies in the type, so 12 and 13 change places and the angle stays 0. At
// other angles the type stays and the angle is mirrored: type 12 at 30 gives 510, which wraps to
// 150, while type 14 at 30 gives 330.
int16_t MirroredGoalAngle(int16_t type, int16_t angle, int16_t& newType) {
    newType = type;
    if (angle == 0) {
        if (type == 12) newType = 13;
        else if (type == 13) newType = 12;
        return 0;
    }
    int result = type == 12 ? 540 - angle : type == 13 ? 180 - angle : 360 - angle;
    if (result > 360) result -= 360;
    return int16_t(result);
}

// Mirrors each x to sum - x, where sum adds the goal references of both halves, so the old
// reference lands on the new one. With 40 and 160 the sum is 200 and an x of 50 becomes 150. It
// needs oldRi from before the change and slot.rinkInfo already describing the new surface.
void MirrorHalves(SlotTables slot, Family oldFamily, Family newFamily, const QString* oldRi,
                  float s, float rinkScale, const LogoSizeFn& logoSize) {
    const float newScale = SlotReScale(slot.rinkInfo);
    const int oldRef = oldFamily == Family::RightHalf
                           ? ToInt16(ReadNumber(oldRi[kRiRightGoalX]))
                           : ToInt16(float(ReadNumber(oldRi[kRiLeftGoalX])) + 10.0f);
    // The new goal column stands at the slot's own scale while the drawing is still at s. With s =
    // 1.5 and a new scale of 1, a goal at 100 counts as 150.
    const float ratio = s / newScale;
    const int newRef = newFamily == Family::RightHalf
                           ? ToInt16(float(ReadNumber(slot.rinkInfo[kRiRightGoalX])) * ratio)
                           : ToInt16((float(ReadNumber(slot.rinkInfo[kRiLeftGoalX])) + 10.0f) * ratio);
    const int sum = newRef + oldRef;
    for (int n = 1; n < kLineRecords; ++n) {
        LineRow& line = slot.lines[n];
        if (line[kLineType] == 0) continue;
        if (IsFreeHand(line[kLineType]))
            TransferFreeLine(slot.freeLinePoints[n], [sum](float x) { return float(sum) - x; },
                             [](float) { return false; });
        else
            ForEachLineX(line, [sum](int16_t& x) { x = ToInt16(sum - x); });
    }
    for (int n = 1; n < kObjectRecords; ++n) {
        ObjectRecord& o = slot.objects[n];
        const int16_t type = o[kObjType];
        if (type == 0) continue;
        int x = sum - o[kObjX];
        // Types 12 to 15 need a further offset to the left after mirroring: with a sum of 200,
        // type 12 at 50 goes to 150 and then to 140.
        if (type == 12 || type == 13) x -= 10;
        else if (type == 14 || type == 15) x = ToInt16(float(x) - 20.0f * rinkScale);
        o[kObjX] = ToInt16(x);
        // Mirroring exchanges the edges, so the old left is saved before it is overwritten. With a
        // sum of 200, edges 30 and 50 become 150 and 170, and left stays the smaller.
        const int16_t oldLeft = o[kObjLeft];
        o[kObjLeft] = ToInt16(sum - o[kObjRight]);
        o[kObjRight] = ToInt16(sum - oldLeft);
        if (type >= 12 && type <= 15) {
            int16_t newType = type;
            o[kObjAngle] = MirroredGoalAngle(type, o[kObjAngle], newType);
            o[kObjType] = newType;
        }
    }
    if (ReadNumber(slot.rinkInfo[kRiLogoState]) != 0 && logoSize) {
        int16_t w = 0, h = 0;
        logoSize(w, h);
        // The stored logo x is a left edge, so the centre is mirrored and half the width taken off
        // again. With references 40 and 160, a logo 40 wide at 20 has its centre at 40, which goes
        // to 160, and its edge to 140.
        const float c = float(ReadNumber(slot.rinkInfo[kRiLogoX])) + float(w) / 2.0f;
        const float centre = float(newRef) + float(ToInt16(float(oldRef) - c));
        slot.rinkInfo[kRiLogoX] = SingleNumText(centre - float(w) / 2.0f);
    }
}

}  // namespace

void ConvertRinkInfo(SlotTables slot, int16_t oldCode, int16_t newCode, const QString* oldRi,
                     float s, float rinkScale, const LogoSizeFn& logoSize) {
    ProcTrace trace("ConvertRinkInfo");
    const int v = oldCode > 49 ? oldCode - 50 : oldCode;
    const int w = newCode > 49 ? newCode - 50 : newCode;
    // Codes that differ only by 50 show the same surface, so the drawing needs no change.
    if (v == w) return;
    const Family from = SurfaceFamily(v);
    const Family to = SurfaceFamily(w);
    // The distances are for scale 1 and grow with s: at s = 2 the shift is 342. Going from a left
    // half to full size matches no branch and needs none, because the left half shares the full
    // surface's origin.
    if (from == Family::Full && to == Family::RightHalf) ShiftToRightHalf(slot, ToInt16(171.0f * s));
    else if (from == Family::Full && to == Family::LeftHalf) CutToLeftHalf(slot, ToInt16(215.0f * s));
    else if (from == Family::RightHalf && to == Family::Full) ShiftToFull(slot, ToInt16(172.0f * s));
    else if (from != Family::Full && to != Family::Full && from != to)
        MirrorHalves(slot, from, to, oldRi, s, rinkScale, logoSize);
}

// One element each, by the drill model's rescaling rules.
void ScaleStraightLine(LineRow& line, float xf, float yf) { RescaleLinePoints(line.data(), xf, yf); }

void ScaleFreeLine(QString& text, float xf, float yf) { text = RescalePointText(text, xf, yf); }

void ScaleObjectPosition(ObjectRecord& o, float xf, float yf) { RescaleObjectBox(o.data(), xf, yf); }

void ScaleRinkInfoGoals(QString* ri, float xf, float yf) {
    for (int col : {kRiLeftGoalX, kRiRightGoalX}) ri[col] = RescaleGoalItem(ri[col], xf);
    for (int col : {kRiLeftGoalY, kRiRightGoalY}) ri[col] = RescaleGoalItem(ri[col], yf);
}

void RescaleRinkStuff(SlotTables slot, float xf, float yf, RescaleAlso also, float logoSizeFactor,
                      const LogoSizeFn& logoSize) {
    ProcTrace trace("RescaleRinkStuff");
    for (int n = 1; n < kLineRecords; ++n) {
        const int16_t type = slot.lines[n][kLineType];
        // Only the types listed here are scaled, so a new line type must be added to one of the
        // two conditions or it stays put on a rescale.
        if (type >= 1 && type <= 10) ScaleStraightLine(slot.lines[n], xf, yf);
        else if ((type >= 51 && type <= 54) || type == 56 || type == 59 || type == 60)
            ScaleFreeLine(slot.freeLinePoints[n], xf, yf);
    }
    for (int n = 1; n < kObjectRecords; ++n)
        if (slot.objects[n][kObjType] != 0) ScaleObjectPosition(slot.objects[n], xf, yf);
    if (ReadNumber(slot.rinkInfo[kRiLogoState]) != 0 && also.logo && logoSize) {
        int16_t w = 0, h = 0;
        logoSize(w, h);
        // Scales the logo's centre, then steps back by half of its new size. At x 100, width 40
        // and xf 2 the centre goes from 120 to 240; a size factor of 1 puts the corner at 220, a
        // factor of 2 at 200.
        const float cx = (float(ReadNumber(slot.rinkInfo[kRiLogoX])) + float(w) / 2.0f) * xf;
        const float cy = (float(ReadNumber(slot.rinkInfo[kRiLogoY])) + float(h) / 2.0f) * yf;
        slot.rinkInfo[kRiLogoX] = SingleNumText(cx - float(w) / 2.0f * logoSizeFactor);
        slot.rinkInfo[kRiLogoY] = SingleNumText(cy - float(h) / 2.0f * logoSizeFactor);
    }
    if (also.goals) ScaleRinkInfoGoals(slot.rinkInfo, xf, yf);
}

namespace {

// The user's stored surface options, by preference, default and key.
struct DefaultOption {
    const char* preference;
    // Text options bypass the 16-bit number used for the others, which could not hold a colour
    // such as 16777215.
    bool isText;
    const char* defaultValue;
    const char* key;
};
const DefaultOption kDefaultOptions[] = {
    {"ShowBlueLines", false, "0", "ShowBlue="},
    {"ShowColorBack", false, "0", "ColorBack="},
    {"ShowBandWRink", false, "0", "RinkBandW="},
    {"CenterLineOff", false, "0", "CenterLineOff="},
    {"RingetteLineOn", false, "0", "RingetteLineOn="},
    {"RingetteFaceoff", false, "0", "RingetteFaceoff="},
    {"RingetteGoalCreast", false, "0", "RingetteGoalCreast="},
    {"PlayingSurface", false, "1", "PlayingSurface="},
    {"LignesAntiJeu", false, "1", "LignesAntiJeu="},
    {"LignesAntiJeuDistanc", false, "1", "LignesAntiJeuDistanc="},
    {"LignesColor", true, "0", "LignesColor="},
    {"SurfaceColor", true, " 16777215", "SurfaceColor="},
};

// Sizes are compared as whole numbers, so a small fraction in the text does not set off a rescale.
int RoundedColumn(const QString& text) { return ToInt32(ReadNumber(text)); }

}  // namespace

void ApplyRinkDefaults(SlotTables slot, float& rinkScale, float& rescaleFactor,
                       const LogoSizeFn& logoSize) {
    ProcTrace trace("ApplyRinkDefaults");
    QString* ri = slot.rinkInfo;
    const bool differs = RoundedColumn(ri[kRiWidth]) != RoundedColumn(ri[kRiRefWidth]) ||
                         RoundedColumn(ri[kRiHeight]) != RoundedColumn(ri[kRiRefHeight]);
    if (differs) {
        if (RoundedColumn(ri[kRiWidth]) == 446) ri[kRiWidth] = "447";
        // Rounding down catches heights such as 209.75 too, which RoundedColumn would read as 210.
        if (RoundedColumn(ri[kRiWidth]) == 401 &&
            std::floor(ReadNumber(ri[kRiHeight])) == 209.0)
            ri[kRiHeight] = "212";
        InitRinkInfo(slot);
        rinkScale = rescaleFactor = SlotReScale(ri);
        // Once the reference size equals the current size, a later call takes the other branch and
        // does not scale the drawing a second time.
        ri[kRiRefWidth] = ri[kRiWidth];
        ri[kRiRefHeight] = ri[kRiHeight];
        RescaleRinkStuff(slot, rinkScale, rescaleFactor, RescaleAlso{.goals = true, .logo = true}, 1.0f, logoSize);
    } else {
        // An options text under 20 characters is taken as incomplete. The record is set up again,
        // but the drawing keeps its coordinates because the sizes already agree.
        if (ri[kRiOptions].size() < 20) {
            InitRinkInfo(slot);
            ri[kRiRefWidth] = ri[kRiWidth];
            ri[kRiRefHeight] = ri[kRiHeight];
        }
        rinkScale = rescaleFactor = SlotReScale(ri);
    }
    int16_t useDefaults = 0;
    GetOnePref("UseRinkDefaults", useDefaults, 0);
    // Without this preference the slot keeps the surface options it was loaded with.
    if (useDefaults == 0) return;
    for (const DefaultOption& option : kDefaultOptions) {
        QString value;
        if (option.isText) {
            GetOnePrefStr(option.preference, value, option.defaultValue);
        } else {
            int16_t number = 0;
            GetOnePref(option.preference, number, int16_t(QString(option.defaultValue).toInt()));
            value = QString::number(number);
        }
        PutOneRinkInfo(ri, option.key, value);
    }
}

void ApplyRinkLogo(SlotTables slot, SlotTables source) {
    ProcTrace trace("ApplyRinkLogo");
    QString* ri = slot.rinkInfo;
    // Uses the slot's own size rather than the source's, so the two rinks may differ in size.
    ri[kRiLogoX] = SingleNumText(float(ReadNumber(ri[kRiWidth])) / 2.0f);
    ri[kRiLogoY] = SingleNumText(float(ReadNumber(ri[kRiHeight])) / 2.0f);
    ri[kRiLogoState] = source.rinkInfo[kRiLogoState];
    ri[kRiLogoSecret] = source.rinkInfo[kRiLogoSecret];
}

}  // namespace pf
