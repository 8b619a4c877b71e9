/*
 * Turns the options text of a slot's rink information into a RinkOptions value and back.
 * ReadRinkOptionsText looks each key up on its own, so the order of the items does not matter when
 * reading, while RinkOptionsText writes them in one fixed order. GetRinkInfo, PutRinkInfo and
 * SurfaceSourceOfSlot reach the slot's columns through RinkInfoField and SetRinkInfoField. Those
 * two call gReader and gWriter when they are set and go to the drill store otherwise.
 */
#include "render/rink_options.h"

#include <cmath>

#include "model/drill_store.h"

#include "core/call_trace.h"
#include "model/drill_changes.h"
#include "model/number_text.h"

#include <QHash>
#include <algorithm>

namespace pf {

namespace {

RinkInfoReader gReader;
RinkInfoWriter gWriter;

// The value after "key=" up to the next "/", or a null string when the key is missing.
QString ValueOf(const QString& text, const QString& key) {
    // Finds the first match anywhere in the text, so the key must carry its "=": "LignesAntiJeu="
    // then does not match inside "LignesAntiJeuDistanc=20/".
    const int at = text.indexOf(key);
    if (at < 0) return QString();
    const int from = at + key.size();
    const int end = text.indexOf('/', from);
    // Without a closing "/" the length -1 takes the rest of the text, so an unclosed last item is
    // still read.
    return text.mid(from, end < 0 ? -1 : end - from);
}

int16_t IntOr(const QString& text, const char* key, int16_t def) {
    const QString v = ValueOf(text, QString::fromLatin1(key));
    // An item that is present but empty, as in "ShowBlue=/", is not null, so it goes to ReadInt16
    // and does not take def.
    return v.isNull() ? def : ReadInt16(v);
}

// Serves the colours, which need 32 bits: 0xFFFFFF is 16777215, far beyond an int16_t.
int32_t LongOr(const QString& text, const char* key, int32_t def) {
    const QString v = ValueOf(text, QString::fromLatin1(key));
    return v.isNull() ? def : ReadInt32(v);
}

}  // namespace

bool ReadRinkOptionsText(const QString& text, RinkOptions& o) {
    o = RinkOptions{};
    const QString trimmed = text.trimmed();
    // "SmallRink=1/" has exactly 12 characters, so even a single such item is long enough to pass
    // the length test.
    if (trimmed.size() < 12 || ReadNumber(trimmed) != 0) return false;
    o.SmallRink = IntOr(text, "SmallRink=", 1);
    o.ShowBlue = IntOr(text, "ShowBlue=", 1);
    o.ColorBack = IntOr(text, "ColorBack=", 0);
    o.RinkBandW = IntOr(text, "RinkBandW=", 0);
    o.FullRightLeft = IntOr(text, "FullRightLeft=", 0);
    const QString scale = ValueOf(text, QStringLiteral("xReScale="));
    // A scale beyond single precision is no scale: the default one.
    const float readScale = scale.isNull() ? 1.0f : float(ReadNumber(scale));
    o.xReScale = std::isfinite(readScale) ? readScale : 1.0f;
    o.CntrCircOff = IntOr(text, "CntrCircOff=", 0);
    o.CenterLineOff = IntOr(text, "CenterLineOff=", 0);
    o.RingetteLineOn = IntOr(text, "RingetteLineOn=", 0);
    o.RingetteFaceoff = IntOr(text, "RingetteFaceoff=", 0);
    o.RingetteGoalCreast = IntOr(text, "RingetteGoalCreast=", 0);
    o.PlayingSurface = IntOr(text, "PlayingSurface=", 1);
    if (o.PlayingSurface == 0) o.PlayingSurface = 1;
    o.LignesAntiJeu = IntOr(text, "LignesAntiJeu=", 0);
    // A drill from elsewhere may carry any distance: keep it where the layout
    // and the dialog can place it.
    const QString dist = ValueOf(text, QStringLiteral("LignesAntiJeuDistanc="));
    const double d = dist.isNull() ? 20.0 : ReadNumber(dist);
    // Clamped before the conversion to 16 bits: 75 becomes 60 and -5 becomes 0, and a huge
    // distance never reaches ToInt16.
    o.LignesAntiJeuDistanc = ToInt16(std::clamp(d, double(kAntiPlayMin), double(kAntiPlayMax)));
    o.LignesColor = LongOr(text, "LignesColor=", 0);
    o.SurfaceColor = LongOr(text, "SurfaceColor=", 0xFFFFFF);
    return true;
}

QString RinkOptionsText(const RinkOptions& o) {
    auto item = [](const char* key, const QString& v) { return QString::fromLatin1(key) + v + '/'; };
    auto n = [](int v) { return QString::number(v); };
    return item("SmallRink=", n(o.SmallRink)) + item("ShowBlue=", n(o.ShowBlue)) +
           item("ColorBack=", n(o.ColorBack)) + item("RinkBandW=", n(o.RinkBandW)) +
           item("FullRightLeft=", n(o.FullRightLeft)) + item("xReScale=", SettingNumber(o.xReScale)) +
           item("CntrCircOff=", n(o.CntrCircOff)) + item("CenterLineOff=", n(o.CenterLineOff)) +
           item("RingetteLineOn=", n(o.RingetteLineOn)) +
           item("RingetteFaceoff=", n(o.RingetteFaceoff)) +
           item("RingetteGoalCreast=", n(o.RingetteGoalCreast)) +
           item("PlayingSurface=", n(o.PlayingSurface)) + item("LignesAntiJeu=", n(o.LignesAntiJeu)) +
           item("LignesAntiJeuDistanc=", n(o.LignesAntiJeuDistanc)) +
           item("LignesColor=", n(o.LignesColor)) + item("SurfaceColor=", n(o.SurfaceColor));
}

// The two links are tested separately, so set them as a pair: with a reader alone, reads come from
// the link while writes still go to the drill store.
void SetRinkInfoLink(RinkInfoReader reader, RinkInfoWriter writer) {
    gReader = std::move(reader);
    gWriter = std::move(writer);
}

QString RinkInfoField(int16_t slot, int16_t column) {
    if (gReader) return gReader(slot, column);
    CheckSlot(slot);
    return gRinkInfo[slot][column];
}

void SetRinkInfoField(int16_t slot, int16_t column, const QString& text) {
    if (gWriter) gWriter(slot, column, text);
    else SetRinkInfoItem(slot, column, text);
}

void GetRinkInfo(int16_t slot, RinkOptions& options) {
    ProcTrace trace("GetRinkInfo");
    // Records of older versions keep their options in other columns; their
    // conversion belongs to the drill's rink information and is not done here.
    ReadRinkOptionsText(RinkInfoField(slot, 27), options);
}

void PutRinkInfo(int16_t slot, const RinkOptions& options) {
    ProcTrace trace("PutRinkInfo");
    // The text is built from the fields alone and replaces the column, so an item that RinkOptions
    // has no field for is not carried over.
    SetRinkInfoField(slot, 27, RinkOptionsText(options));
}

SurfaceSource SurfaceSourceOfSlot(int16_t slot) {
    SurfaceSource s;
    GetRinkInfo(slot, s.Options);
    s.Box.Left = ReadInt16(RinkInfoField(slot, 1));
    s.Box.Top = ReadInt16(RinkInfoField(slot, 2));
    s.Box.Width = ReadInt16(RinkInfoField(slot, 3));
    s.Box.Height = ReadInt16(RinkInfoField(slot, 4));
    return s;
}

}  // namespace pf
