/*
 * Converts the rink options of a drill between the text in its rink record and a SurfaceOptions.
 * The text is a run of key=value/ items described by kOptionItems; GetRinkInfo reads it and
 * PutRinkInfo writes it back through the same table, so the two stay in step. For records without
 * such text the options are derived from the surface code, picture name and widths, and
 * InitRinkInfo rewrites them in the text form. GetOneRinkInfo and PutOneRinkInfo work on a single
 * item inside the text.
 */
#include "render/rink_info.h"

#include "core/call_trace.h"
#include "model/number_text.h"

#include <cmath>

namespace pf {
using namespace cols;
namespace {

// A scale read from a file; one beyond single precision is `otherwise`.
float FiniteScale(double value, float otherwise) {
    const float scale = float(value);
    return std::isfinite(scale) ? scale : otherwise;
}

// One option of the text: its key, the record field, whether its value is the
// single character after the "=", and the value read when the key is absent.
struct OptionItem {
    const char* key;
    bool singleChar;
    double absentValue;
    double (*get)(const SurfaceOptions&);
    void (*set)(SurfaceOptions&, double);
};

#define PF_INT_FIELD(field)                                              \
    [](const SurfaceOptions& o) { return double(o.field); },            \
        [](SurfaceOptions& o, double v) { o.field = int16_t(ToInt16(v)); }
// The colours need 32 bits: the default 16777215 would not fit the int16_t of the other fields.
#define PF_LONG_FIELD(field)                                             \
    [](const SurfaceOptions& o) { return double(o.field); },            \
        [](SurfaceOptions& o, double v) { o.field = ToInt32(v); }

// In the order the text is written.
const OptionItem kOptionItems[] = {
    {"SmallRink=", true, 1, PF_INT_FIELD(SmallRink)},
    {"ShowBlue=", true, 1, PF_INT_FIELD(ShowBlue)},
    {"ColorBack=", true, 0, PF_INT_FIELD(ColorBack)},
    {"RinkBandW=", true, 0, PF_INT_FIELD(RinkBandW)},
    {"FullRightLeft=", true, 0, PF_INT_FIELD(FullRightLeft)},
    {"xReScale=", false, 1, [](const SurfaceOptions& o) { return double(o.xReScale); },
     [](SurfaceOptions& o, double v) { o.xReScale = FiniteScale(v, 1.0f); }},
    {"CntrCircOff=", true, 0, PF_INT_FIELD(CntrCircOff)},
    {"CenterLineOff=", true, 0, PF_INT_FIELD(CenterLineOff)},
    {"RingetteLineOn=", true, 0, PF_INT_FIELD(RingetteLineOn)},
    {"RingetteFaceoff=", true, 0, PF_INT_FIELD(RingetteFaceoff)},
    {"RingetteGoalCreast=", true, 0, PF_INT_FIELD(RingetteGoalCreast)},
    {"PlayingSurface=", true, 1, PF_INT_FIELD(PlayingSurface)},
    {"LignesAntiJeu=", true, 0, PF_INT_FIELD(LignesAntiJeu)},
    {"LignesAntiJeuDistanc=", false, 20, PF_INT_FIELD(LignesAntiJeuDistanc)},
    {"LignesColor=", false, 0, PF_LONG_FIELD(LignesColor)},
    {"SurfaceColor=", false, 16777215, PF_LONG_FIELD(SurfaceColor)},
};

#undef PF_INT_FIELD
#undef PF_LONG_FIELD

// Each key carries its "=", so "LignesAntiJeu=" is not found inside "LignesAntiJeuDistanc=". A
// single-character value needs no closing slash; a longer one without it counts as absent, since
// its end is unknown.
double ReadOption(const QString& text, const OptionItem& item) {
    const QString key = QString::fromLatin1(item.key);
    const qsizetype at = text.indexOf(key);
    if (at < 0) return item.absentValue;
    const qsizetype valueAt = at + key.size();
    if (item.singleChar) return ReadNumber(QStringView(text).mid(valueAt, 1));
    const qsizetype slash = text.indexOf(u'/', valueAt);
    if (slash < 0) return item.absentValue;
    return ReadNumber(QStringView(text).mid(valueAt, slash - valueAt));
}

QString OptionValueText(const OptionItem& item, double value) {
    if (QLatin1String(item.key) == QLatin1String("xReScale="))
        return SettingNumber(float(value));
    return QString::number(qint64(value));
}

// The older drills: the options come from the picture name, the box size,
// the reference width and the surface code.
void GetOlderRinkInfo(const QString* ri, SurfaceOptions& o) {
    const int code = ToInt16(ReadNumber(ri[kRiSurfaceCode]));
    o.SmallRink = code == 1 ? 1 : 0;
    o.RinkBandW = GetRinkColor(ri);
    o.ColorBack = 0;
    o.ShowBlue = code < 50 ? 1 : 0;
    // Codes above 50 repeat the views of the low codes with ShowBlue 0: 54 gives base 4, the right
    // half, while 7 gives the left half with ShowBlue 1.
    const int base = code > 50 ? code - 50 : code;
    o.FullRightLeft = (base == 4 || base == 5) ? 2 : (base == 6 || base == 7) ? 3 : 1;
    const float stored = FiniteScale(ReadNumber(ri[kRiOptions]), 0.0f);
    if (stored != 0.0f) {
        o.xReScale = stored;
    } else {
        // Held at 2 or more so that the division never meets a zero; a width of 603 over a
        // reference of 402 gives 1.5.
        const int refWidth = std::max<int>(ToInt16(ReadNumber(ri[kRiRefWidth])), 2);
        o.xReScale = FiniteScale(ReadNumber(ri[kRiWidth]) / refWidth, 1.0f);
    }
    o.CntrCircOff = 0;
}

}  // namespace

// An older record may hold a scale in this field, so a text that reads as a nonzero number is not
// an options text; the length rules out an empty or zero entry.
bool IsOptionsText(const QString& options) {
    return ReadNumber(options) == 0.0 && options.size() >= 12;
}

void GetRinkInfo(const QString* ri, SurfaceOptions& o) {
    ProcTrace trace("GetRinkInfo");
    o = SurfaceOptions{};
    const QString& text = ri[kRiOptions];
    if (!IsOptionsText(text)) {
        GetOlderRinkInfo(ri, o);
        return;
    }
    for (const OptionItem& item : kOptionItems) item.set(o, ReadOption(text, item));
    if (o.PlayingSurface == 0) o.PlayingSurface = 1;
}

// Rewrites the whole field from kOptionItems, so items put in under other keys are dropped.
void PutRinkInfo(QString* ri, const SurfaceOptions& o) {
    ProcTrace trace("PutRinkInfo");
    QString text;
    for (const OptionItem& item : kOptionItems)
        text += QLatin1String(item.key) + OptionValueText(item, item.get(o)) + u'/';
    ri[kRiOptions] = text;
}

void InitRinkInfo(SlotTables slot) {
    ProcTrace trace("InitRinkInfo");
    SurfaceOptions options;
    // Reads before writing, because both work on the same field and an older scale there would be
    // lost.
    GetRinkInfo(slot.rinkInfo, options);
    PutRinkInfo(slot.rinkInfo, options);
    for (int line = 1; line < kLineRecords; ++line)
        if (slot.lines[line][kLineType] == 7) slot.lines[line][kLineEnd] = 0;
}

QString GetOneRinkInfo(const QString* ri, const QString& key) {
    ProcTrace trace("GetOneRinkInfo");
    const QString& text = ri[kRiOptions];
    const qsizetype at = text.indexOf(key);
    if (at < 0) return {};
    const qsizetype valueAt = at + key.size();
    const qsizetype slash = text.indexOf(u'/', valueAt);
    if (slash < 0) return {};
    return text.mid(valueAt, slash - valueAt);
}

// Key "ShowBlue=" with value "0" turns "ShowBlue=1/ColorBack=0/" into "ShowBlue=0/ColorBack=0/". A
// missing key is appended; without a slash after the key, everything behind it gives way to the
// value.
void PutOneRinkInfo(QString* ri, const QString& key, const QString& value) {
    ProcTrace trace("PutOneRinkInfo");
    QString& text = ri[kRiOptions];
    const qsizetype at = text.indexOf(key);
    if (at < 0) {
        text += " / " + key + value + " / ";
        return;
    }
    const qsizetype valueAt = at + key.size();
    const qsizetype slash = text.indexOf(u'/', valueAt);
    text = slash < 0 ? text.left(valueAt) + value : text.left(valueAt) + value + text.mid(slash);
}

// For a record without options text the picture name decides first, and the surface code only when
// the name is none of the four: an odd code such as 3 gives 1, an even one 0.
int16_t GetRinkColor(const QString* ri) {
    ProcTrace trace("GetRinkColor");
    const QString& text = ri[kRiOptions];
    if (ReadNumber(text) == 0.0 && text.size() >= 20)
        return ToInt16(ReadNumber(GetOneRinkInfo(ri, "RinkBandW=")));
    const QString& picture = ri[kRiPicture];
    if (picture == "RinkBW2.bmp" || picture == "RinkBW.bmp") return 1;
    if (picture == "RinkColor.bmp" || picture == "RinkColor2.bmp") return 0;
    return (ToInt16(ReadNumber(ri[kRiSurfaceCode])) % 2 != 0) ? 1 : 0;
}

float SlotReScale(const QString* ri) { return FiniteScale(ReadNumber(GetOneRinkInfo(ri, "xReScale=")), 1.0f); }

}  // namespace pf
