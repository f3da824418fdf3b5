// The bars of a balcony parapet or lintel wall: the vertical-bar types of each floor part, their detail
// lengths and zone ends, the horizontal bars of the top and bottom parts, the elevation lines of a floor
// part, and the balcony rows of the wall page.

#include "base/number_parse.h"
#include "geometry/bar_count.h"
#include "members/wall/rb_wall.h"
#include "settings/std_settings_db.h"

#include <algorithm>

namespace kestrane {

using namespace Qt::Literals::StringLiterals;

namespace {

/// The vertical-bar types of a top or bottom part.
enum BalconyBarType : int { kNone = 0, kUBar = 1, kCap = 2, kHoop = 3, kHookedHoop = 4 };
// TypeText indexes this table with the type number, so the entries must stay in the order of
// BalconyBarType. The digit before each equals sign is that same number.
constexpr std::array kBarTypeNames{u"0=NONE", u"1=UBAR", u"2=DCAP", u"3=HOOP1", u"4=HOOP2"};

// The zone shapes that each type gives its top and its bottom record.
constexpr int kTopShapes[] = {0, 11, 9, 7, 17};
// Both shape tables are indexed by BalconyBarType and need one entry for each of its values. The
// two hoops have the same shapes, 7 and 17, in either table; only the U bar and the cap differ
// between top and bottom.
constexpr int kBottomShapes[] = {0, 10, 8, 7, 17};

/// The first horizontal bar stands this far inside the clearance, and a cap takes this much of the part.
constexpr int kHorzBarInset = 50;
// A part whose remaining run is shorter than this gets no horizontal bars at all; a run of exactly
// 50 still does.
constexpr int kLeastHorzRun = 50;
constexpr int kCapAllowance = 100;
/// The extra bar of a part without an end cap stands this far from the first.
constexpr double kExtraBarLevel = 100;

// HeightText writes this word and ParseHeight reads it back, so one constant keeps the two in
// step.
constexpr auto kNoPartText = u"NONE";

bool IsHoop(int type)
{
    // A hoop goes round the top and bottom part together, so its first length follows from the
    // heights and clearances of both, and only its second length is stored in the zone or edited.
    return type == kHoop || type == kHookedHoop;
}

/// The bars of these types run over or round the part from one layer to the other. Their width is the
/// distance of the layers: the shop drawing lays them between the faces' bar lines, already inside the
/// covers, and the width it would take from those lines less the covers once more falls short by both.
bool SpansBothLayers(int type)
{
    return type == kUBar || type == kHoop;
}

QString HeightText(int height)
{
    return height == RbWall::kNoBalconyPart ? QString::fromUtf16(kNoPartText) : QString::number(height);
}

// Reverses HeightText. The word for a missing part is accepted in any letter case and with blanks
// around it; other text goes through ParseInt.
int ParseHeight(const QString& text)
{
    return text.trimmed().compare(kNoPartText, Qt::CaseInsensitive) == 0 ? RbWall::kNoBalconyPart
                                                                         : ParseInt(text.trimmed());
}

// A number outside the name table is shown as plain digits, which keeps the index in range for a
// type that was typed in freely.
QString TypeText(int type)
{
    return type >= 0 && type < static_cast<int>(kBarTypeNames.size())
               ? QString::fromUtf16(kBarTypeNames[type])
               : QString::number(type);
}

/// `n` bars evenly over `length`, the first at 0.
void Distribute(int n, double length, std::vector<double>& levels)
{
    // A single bar needs its own branch: the division below would be by n - 1 = 0.
    if (n == 1) {
        levels.push_back(0);
        return;
    }
    // Both ends get a bar: 4 bars over 300 stand at 0, 100, 200 and 300. The levels are appended,
    // so whatever the list already holds stays in it.
    for (int i = 0; i < n; ++i)
        levels.push_back(length * i / (n - 1));
}

} // namespace

// Picks the types from the heights, then refreshes the lengths that depend on them. A top height
// of 0 and a negative one are told apart here: with a bottom part present, 0 forces a hoop there,
// while a negative height only fills in a U bar where no type is set.
void RbWall::ChooseBalconyBarTypes(bool upper)
{
    const int h = GetBalconyTopHeight(upper, false);
    const int b = GetBalconyBottomHeight(upper, false);
    const int s = GetBalconySlab(upper);
    const int top = GetBalconyTopType(upper);
    const int bottom = GetBalconyBottomType(upper);
    const StdSettingsDB* settings = GetSettings();
    // Without settings both limits are 0, and since h is above 0 where they are compared, the
    // single hoop round both parts is then not chosen.
    const int topLimit = settings ? settings->Get(BalconyOption::BalconyUpturnLimit) : 0;
    const int bottomLimit = settings ? settings->Get(BalconyOption::BalconyBeamLimit) : 0;
    if (h <= 0) {
        if (b <= 0) {
            SetBalconyTopType(upper, kNone);
            SetBalconyBottomType(upper, kNone);
        } else {
            if (top > 0)
                SetBalconyTopType(upper, kNone);
            // A part that lost its top keeps the bottom type it had.
            if (h == 0 || bottom == 0)
                SetBalconyBottomType(upper, h != 0 ? kUBar : kHoop);
        }
    } else if (b != kNoBalconyPart && s < b) {
        // When both parts are within their limits one hoop encloses them. It is recorded as the
        // top type and the bottom type is cleared, so that the same bar is not held twice.
        if (h <= topLimit && b <= bottomLimit) {
            SetBalconyTopType(upper, kHoop);
            SetBalconyBottomType(upper, kNone);
        } else if (top <= kCap) {
            // Beyond the limits each part gets its own U bar, which also replaces a cap. A hoop
            // type already set on the top is left alone.
            SetBalconyTopType(upper, kUBar);
            SetBalconyBottomType(upper, kUBar);
        }
    } else {
        // Here the bottom part is absent or no deeper than the slab, so the top part alone carries
        // the bars. A top type already chosen is kept.
        if (top == kNone)
            SetBalconyTopType(upper, b == kNoBalconyPart ? kUBar : kHoop);
        if (bottom > 0)
            SetBalconyBottomType(upper, kNone);
    }
    // The lengths come last because both updates read the types set above.
    UpdateBalconyTopLengths(upper);
    UpdateBalconyBottomLengths(upper);
}

// Recomputes the two lengths of the top bars from heights, clearances and settings. A part without
// height or type returns early and keeps its old lengths.
void RbWall::UpdateBalconyTopLengths(bool upper)
{
    const int h = GetBalconyTopHeight(upper, false);
    const int type = GetBalconyTopType(upper);
    if (h <= 0 || type == kNone)
        return;
    const StdSettingsDB* settings = GetSettings();
    const int d = GetVertBar(1).diameter;
    const int hook = settings ? settings->GetMainBarHookLength(d) : 0;
    const int ct = BalconyTopClearance(upper);
    const int cb = BalconyBottomClearance(upper);
    // A hoop reaches down to the underside of the slab or of the bottom part, whichever is lower.
    const int deepest = std::max(GetBalconySlab(upper), GetBalconyBottomHeight(upper, false));
    int& len1 = BalconyTopLength(upper, false);
    int& len2 = BalconyTopLength(upper, true);
    switch (type) {
    case kUBar:
        // Both legs of a U bar are equal: a height of 500 with a clearance of 40 gives 460 each.
        len1 = len2 = h - ct;
        break;
    case kCap:
        len1 = h - ct;
        len2 = hook;
        break;
    case kHoop:
        // The hoop runs the full depth less both clearances: with h = 500, a slab of 150, a bottom
        // part of 600 and clearances of 40, it is 500 + 600 - 40 - 40 = 1020. Its lap can't exceed
        // that length.
        len1 = h + deepest - cb - ct;
        len2 = std::min(len1, ComputeVertLap(1, 0));
        break;
    case kHookedHoop:
        len1 = h + deepest - cb - ct;
        // The hook lies across the wall, so it is held to the core width.
        len2 = std::min(hook, GetCoreWidth());
        break;
    default:
        break;
    }
}

void RbWall::UpdateBalconyBottomLengths(bool upper)
{
    const int b = GetBalconyBottomHeight(upper, false);
    const int type = GetBalconyBottomType(upper);
    if (b <= 0 || type == kNone)
        return;
    const StdSettingsDB* settings = GetSettings();
    UcBarSize bar = GetVertBar(1);
    const int hook = settings ? settings->GetMainBarHookLength(bar.diameter) : 0;
    const int lap =
        settings ? settings->GetLapLength(MemberKind::Wall, LapPosition::WallVertical, bar, GetFck()) : 0;
    const int h = GetBalconyTopHeight(upper, false);
    const int ct = BalconyTopClearance(upper);
    const int cb = BalconyBottomClearance(upper);
    int& len1 = BalconyBottomLength(upper, false);
    int& len2 = BalconyBottomLength(upper, true);
    const auto lapped = [&] {
        // Into the top part by a lap, but never beyond its clearance.
        const int through = b + h - cb - ct;
        // With b = 600, h = 300, clearances of 40 and a lap of 500, the lapped length is 1060 but
        // only 820 fits below the top clearance, so 820 is used. Without a top part there is no
        // such bound and the lapped length stands.
        const int len = b + lap - cb;
        return h > 0 && len >= through ? through : len;
    };
    switch (type) {
    case kUBar:
        len1 = len2 = lapped();
        break;
    case kCap:
        len1 = lapped();
        len2 = hook;
        break;
    case kHoop:
        // A negative top height stands for a part that isn't there, so it is raised to 0 before it
        // enters the sum.
        len1 = b + std::max(h, 0) - cb - ct;
        len2 = std::min(len1, ComputeVertLap(1, 0));
        break;
    case kHookedHoop:
        len1 = b + std::max(h, 0) - cb - ct;
        len2 = std::min(hook, GetCoreWidth());
        break;
    default:
        break;
    }
}

// The tens digit of a slot tells the floor part, 0 for the current and 1 for the upper one, and a
// units digit of 0 marks the top record: slot 10 is the upper top. The result points into
// vertZones, or is null when no zone matches.
WallBarZone* RbWall::FindBalconyBarDetail(bool upper, bool top)
{
    const int part = upper ? 1 : 0;
    for (WallBarZone& zone : vertZones) {
        if (zone.slot / 10 == part && (zone.slot % 10 == 0) == top)
            return &zone;
    }
    return nullptr;
}

// Writes the part's type, clearances and lengths into the zone that its slot names.
// BarDetailToBalconyPart undoes this, so the formulas of the two must change together. A part
// without height or type leaves the zone as it was.
void RbWall::BalconyPartToBarDetail(WallBarZone& zone)
{
    const bool upper = zone.slot / 10 != 0;
    const bool top = zone.slot % 10 == 0;
    const int h = GetBalconyTopHeight(upper, false);
    const int b = GetBalconyBottomHeight(upper, false);
    const int ct = BalconyTopClearance(upper);
    const int cb = BalconyBottomClearance(upper);
    if (top) {
        const int type = GetBalconyTopType(upper);
        if (h <= 0 || type == kNone)
            return;
        // The type row accepts any number, so the index is clamped to the five entries of the
        // table.
        zone.shape = kTopShapes[std::clamp(type, 0, 4)];
        zone.param2 = SpansBothLayers(type) ? GetCoreWidth() : 0;
        // The zone's extensions are measured from the ends of the part, and a negative one draws
        // the bar back inside, here by the top clearance.
        zone.extEnd = -ct;
        if (IsHoop(type)) {
            zone.param1 = BalconyTopLength(upper, true);
            zone.extStart = cb;
            return;
        }
        // A bar that just fills the part gives 0, as with 500 - 40 - 460. A longer one gives a
        // negative start: a length of 860 yields -400.
        zone.extStart = h - ct - BalconyTopLength(upper, false);
        if (type == kCap)
            zone.legEnd = BalconyTopLength(upper, true);
        return;
    }
    const int type = GetBalconyBottomType(upper);
    if (b <= 0 || type == kNone)
        return;
    zone.shape = kBottomShapes[std::clamp(type, 0, 4)];
    zone.param2 = SpansBothLayers(type) ? GetCoreWidth() : 0;
    zone.extStart = cb;
    if (IsHoop(type)) {
        zone.param1 = BalconyBottomLength(upper, true);
        zone.extEnd = -ct;
        return;
    }
    // The part of the bar that rises above the bottom part: 820 + 40 - 600 = 260.
    zone.extEnd = BalconyBottomLength(upper, false) + cb - b;
    if (type == kCap)
        zone.legEnd = BalconyBottomLength(upper, true);
}

// Takes edited zone values back into the part. The references write straight to the stored
// clearances and lengths, and a part of type none takes nothing over.
void RbWall::BarDetailToBalconyPart(const WallBarZone& zone)
{
    const bool upper = zone.slot / 10 != 0;
    const int h = GetBalconyTopHeight(upper, false);
    const int b = GetBalconyBottomHeight(upper, false);
    int& ct = BalconyTopClearance(upper);
    int& cb = BalconyBottomClearance(upper);
    if (zone.slot % 10 != 0) {
        int& len1 = BalconyBottomLength(upper, false);
        int& len2 = BalconyBottomLength(upper, true);
        const int type = GetBalconyBottomType(upper);
        if (type == kUBar || type == kCap) {
            cb = zone.extStart;
            // The clearance must be taken from the zone first, as this line uses the new value:
            // 260 + 600 - 40 gives back 820.
            len1 = zone.extEnd + b - cb;
            len2 = type == kCap ? zone.legEnd : len1;
        } else if (IsHoop(type)) {
            ct = -zone.extEnd;
            cb = zone.extStart;
            len2 = zone.param1;
            // A hoop's first length isn't stored in the zone, so it is worked out again from the
            // heights and the clearances just read.
            len1 = std::max(h, 0) + b - cb - ct;
        }
        return;
    }
    int& len1 = BalconyTopLength(upper, false);
    int& len2 = BalconyTopLength(upper, true);
    const int type = GetBalconyTopType(upper);
    if (type == kUBar || type == kCap) {
        ct = -zone.extEnd;
        len1 = h - ct - zone.extStart;
        len2 = type == kCap ? zone.legEnd : len1;
    } else if (IsHoop(type)) {
        ct = -zone.extEnd;
        cb = zone.extStart;
        len2 = zone.param1;
        // Same depth rule as in UpdateBalconyTopLengths: the deeper of slab and bottom part
        // counts.
        len1 = std::max(GetBalconySlab(upper), b) + h - cb - ct;
    }
}

int RbWall::GetBalconyHorzSpacing() const
{
    // A lintel's type has no spacing of its own; its entry has one.
    const int spacing = balconyType ? balconyType->spacing2 : 0;
    // A missing type, or one with a spacing of 0, falls back to the wall's own horizontal spacing.
    return spacing > 0 ? spacing : GetHorzSpacing(1);
}

// Returns the number of horizontal bars in the top part and, if asked, appends their levels,
// measured from the first bar.
int RbWall::GetBalconyTopHBarCount(bool upper, std::vector<double>* levels)
{
    const int h = GetBalconyTopHeight(upper, false);
    if (GetBalconyTopType(upper) == kNone || h <= 0)
        return 0;
    // With h = 500 and a clearance of 40 the run is 500 - 90 = 410; an end cap shortens it to 310.
    const int a = h - (BalconyTopClearance(upper) + kHorzBarInset);
    if (a < kLeastHorzRun)
        return 0;
    const bool capped = GetBalconyTopCapKind() > 0;
    const int x = capped ? a - kCapAllowance : a;
    int n = GetBarCountBetween(x, GetBalconyHorzSpacing(), true, true);
    if (levels && n > 0)
        Distribute(n, x, *levels);
    // A single bar gets a second one above it unless a cap closes the part.
    if (!capped && n == 1) {
        if (levels) {
            levels->push_back(kExtraBarLevel);
            std::ranges::sort(*levels);
        }
        n = 2;
    }
    // A double type counts the bars of both layers, while the levels list holds each level once.
    return balconyType && balconyType->doubleType ? 2 * n : n;
}

int RbWall::GetBalconyBottomHBarCount(bool upper, std::vector<double>* levels)
{
    // A hoop on the top part encloses the bottom part too, so the bottom part still needs
    // horizontal bars when its own type is none.
    if (GetBalconyTopType(upper) < kHoop && GetBalconyBottomType(upper) == kNone)
        return 0;
    const int b = GetBalconyBottomHeight(upper, false);
    const int s = GetBalconySlab(upper);
    if (b - s <= 0)
        return 0;
    // Only the depth below the slab counts: b = 600, a slab of 150 and a clearance of 40 leave 600
    // - 240 = 360.
    const int a = b - (s + BalconyBottomClearance(upper) + kHorzBarInset);
    if (a < kLeastHorzRun)
        return 0;
    const bool capped = GetBalconyBottomCapKind() > 0;
    const int x = capped ? a - kCapAllowance : a;
    int n = GetBarCountBetween(x, GetBalconyHorzSpacing(), true, true);
    if (levels && n > 0)
        Distribute(n, x, *levels);
    // The top part adds its extra bar only to a single one; here it comes with any count. The sort
    // puts its level in order among the others.
    if (!capped) {
        if (levels) {
            levels->push_back(kExtraBarLevel);
            std::ranges::sort(*levels);
        }
        ++n;
    }
    return balconyType && balconyType->doubleType ? 2 * n : n;
}

void RbWall::GetBalconyOutlineLines(bool upper, const UcPoint& base, PointList& slabLine, PointList& topLine,
                                    PointList& bottomLine)
{
    const double x0 = base.x;
    const double x1 = base.x + GetChainLength();
    const double y0 = base.y + (upper ? storeyHeight : 0);
    const int h = GetBalconyTopHeight(upper, false);
    const int b = GetBalconyBottomHeight(upper, false);
    const auto line = [&](double y) { return PointList{{x0, y, 0}, {x1, y, 0}}; };
    slabLine = line(y0);
    // A missing part must still give a line, so the top line then falls on the slab line and the
    // bottom line on the underside of the slab.
    topLine = line(h < 1 ? y0 : y0 + h);
    bottomLine = line(b < 1 ? y0 - GetBalconySlab(upper) : y0 - b);
}

namespace {

constexpr int kCurrentTopRow = 46;
constexpr int kCurrentBottomRow = 47;
constexpr int kUpperTopRow = 55;
// These row numbers are the same ones that the length cases of GetBalconyPropertyText and
// SetBalconyPropertyText use.
constexpr int kUpperBottomRow = 56;

// The pictures of the types, for the top and for the bottom part.
constexpr std::array kTopPictures{u"", u"BalcVT0.bmp", u"BalcVT1.bmp", u"RbVT_Q.bmp", u"RbVT_G.bmp"};
constexpr std::array kBottomPictures{u"", u"BalcVB0.bmp", u"BalcVB1.bmp", u"RbVT_Q.bmp", u"RbVT_G.bmp"};

bool IsLengthRow(int number)
{
    return number == kCurrentTopRow || number == kCurrentBottomRow || number == kUpperTopRow ||
           number == kUpperBottomRow;
}

} // namespace

// Fills the picker for a length row and returns false for other rows or a part without a usable
// type. Fields marked Editable are the ones ApplyBalconyBarPicker reads back.
bool RbWall::FillBalconyBarPicker(int number, WallBarLengths& picker)
{
    if (!IsLengthRow(number))
        return false;
    const bool upper = number >= kUpperTopRow;
    const bool top = number == kCurrentTopRow || number == kUpperTopRow;
    const int type = top ? GetBalconyTopType(upper) : GetBalconyBottomType(upper);
    // This check also keeps the index into the picture tables in range.
    if (type <= kNone || type > kHookedHoop)
        return false;
    const int ct = BalconyTopClearance(upper);
    const int cb = BalconyBottomClearance(upper);
    // Start from an empty picker so that no field of an earlier type stays in it.
    picker = {};
    picker.picture = QString::fromUtf16((top ? kTopPictures : kBottomPictures)[type]);
    using enum WallBarLength::State;
    if (IsHoop(type)) {
        picker.top.Set(ct, Shown);
        picker.bottom.Set(cb, Shown);
        picker.side.Set(top ? BalconyTopLength(upper, true) : BalconyBottomLength(upper, true), Editable);
        return true;
    }
    if (top) {
        picker.top.Set(ct, Shown);
        picker.bottom.Set(BalconyTopLength(upper, false), Editable);
        if (type == kCap)
            picker.topDepth.Set(BalconyTopLength(upper, true), Editable);
    } else {
        const int b = GetBalconyBottomHeight(upper, false);
        picker.bottom.Set(cb, Shown);
        // The picker shows how far the bar rises above the bottom part, not its whole length: 820
        // with b = 600 and a clearance of 40 appears as 260. ApplyBalconyBarPicker adds the
        // difference again.
        picker.top.Set(BalconyBottomLength(upper, false) + cb - b, Editable);
        if (type == kCap)
            picker.bottomDepth.Set(BalconyBottomLength(upper, true), Editable);
    }
    return true;
}

void RbWall::ApplyBalconyBarPicker(int number, const WallBarLengths& picker)
{
    if (!IsLengthRow(number))
        return;
    const bool upper = number >= kUpperTopRow;
    const bool top = number == kCurrentTopRow || number == kUpperTopRow;
    const int type = top ? GetBalconyTopType(upper) : GetBalconyBottomType(upper);
    int& len1 = top ? BalconyTopLength(upper, false) : BalconyBottomLength(upper, false);
    int& len2 = top ? BalconyTopLength(upper, true) : BalconyBottomLength(upper, true);
    if (IsHoop(type)) {
        // Only the second length of a hoop can be edited; the first follows from the heights.
        len2 = picker.side.value;
    } else if (type == kUBar || type == kCap) {
        len1 = top ? picker.bottom.value
                   : picker.top.value + GetBalconyBottomHeight(upper, false) - BalconyBottomClearance(upper);
        // The legs of a U bar are kept equal, so its second length copies the first, which must be
        // set before this line.
        len2 = type == kUBar ? len1 : (top ? picker.topDepth.value : picker.bottomDepth.value);
    }
    // The lengths are stored by now, so the matching zone can be rewritten from them and then
    // finished. Without such a zone only the lengths change.
    if (WallBarZone* zone = FindBalconyBarDetail(upper, top)) {
        BalconyPartToBarDetail(*zone);
        FinishVertZones(zone);
    }
}

QString RbWall::FormatLengthPair(int type, int len1, int len2)
{
    return u"%1-%2"_s.arg(len1).arg(type == kNone ? len1 : len2);
}

// Needs exactly one dash, so a negative number such as in "-5-10" is refused. On failure a and b
// are left untouched.
bool RbWall::ParseLengthPair(const QString& text, int& a, int& b)
{
    const QStringList parts = text.split(u'-');
    if (parts.size() != 2)
        return false;
    a = ParseInt(parts[0].trimmed());
    b = ParseInt(parts[1].trimmed());
    return true;
}

QString RbWall::GetBalconyPropertyText(int number) const
{
    // The length accessors are called on a non-const object, but this method only reads through
    // them.
    auto& self = const_cast<RbWall&>(*this);
    // Rows 39 to 47 belong to the current floor part and rows 48 to 56 repeat them in the same
    // order for the upper one, nine higher.
    const bool upper = number >= 48;
    const int h = GetBalconyTopHeight(upper, false);
    const int b = GetBalconyBottomHeight(upper, false);
    switch (number) {
    case 3:
        return QString::number(storeyHeight);
    case 38: {
        const int adHoc = GetAdHocBalconyTypeNo();
        // Type numbers count from 1, so 1 reads "A-Type" and 3 reads "C-Type".
        if (adHoc > 0)
            return u"%1-Type"_s.arg(QChar(u'A' + adHoc - 1));
        return balconyType ? balconyType->mark : QString();
    }
    case 39:
    case 48:
        return HeightText(h);
    case 40:
    case 49:
        return HeightText(b);
    case 41:
    case 50:
        return QString::number(BalconyTopClearance(upper));
    case 42:
    case 51:
        return QString::number(BalconyBottomClearance(upper));
    case 43:
        return QString::number(upperSlabThickness);
    case 52:
        return QString::number(upperBeamDepth);
    case 44:
    case 53:
        return h < 1 ? QString() : TypeText(GetBalconyTopType(upper));
    case 45:
    case 54:
        return b < 1 ? QString() : TypeText(GetBalconyBottomType(upper));
    case 46:
    case 55:
        return h < 1 ? QString()
                     : FormatLengthPair(GetBalconyTopType(upper), self.BalconyTopLength(upper, false),
                                        self.BalconyTopLength(upper, true));
    case 47:
    case 56:
        return b < 1 ? QString()
                     : FormatLengthPair(GetBalconyBottomType(upper), self.BalconyBottomLength(upper, false),
                                        self.BalconyBottomLength(upper, true));
    default:
        return {};
    }
}

int RbWall::SetBalconyPropertyText(int number, const QString& text)
{
    const bool upper = number >= 48;
    const int value = ParseInt(text.trimmed());
    switch (number) {
    case 3:
        storeyHeight = value;
        RebuildZones(-1);
        break;
    case 38:
        // The value counts from 0 while type numbers count from 1, hence the added one.
        SetAdHocBalconyType(value + 1, 900, 400);
        ApplyBalconyType();
        ResetBalconyBars();
        break;
    case 39:
    case 48:
        // The order matters: the types are chosen from the new height, and the zones are rebuilt
        // after both are set.
        SetBalconyTopHeight(upper, ParseHeight(text));
        ChooseBalconyBarTypes(upper);
        RebuildZones(-1);
        break;
    case 40:
    case 49:
        SetBalconyBottomHeight(upper, ParseHeight(text));
        ChooseBalconyBarTypes(upper);
        RebuildZones(-1);
        break;
    case 41:
    case 50:
        BalconyTopClearance(upper) = value;
        UpdateBalconyTopLengths(upper);
        break;
    case 42:
    case 51:
        BalconyBottomClearance(upper) = value;
        UpdateBalconyBottomLengths(upper);
        break;
    case 43:
        upperSlabThickness = value;
        break;
    case 52:
        upperBeamDepth = value;
        break;
    case 44:
    case 53:
        SetBalconyTopType(upper, value);
        UpdateBalconyTopLengths(upper);
        // A hoop on one part goes round both, so the other part's type is cleared. The bottom case
        // below does the same in the other direction.
        if (value > kCap)
            SetBalconyBottomType(upper, kNone);
        RebuildZones(-1);
        break;
    case 45:
    case 54:
        SetBalconyBottomType(upper, value);
        UpdateBalconyBottomLengths(upper);
        if (value > kCap)
            SetBalconyTopType(upper, kNone);
        RebuildZones(-1);
        break;
    case 46:
    case 55:
    case 47:
    case 56: {
        int a = 0;
        int c = 0;
        // Text that isn't a pair leaves both stored lengths as they were.
        if (!ParseLengthPair(text, a, c))
            break;
        const bool top = number == 46 || number == 55;
        (top ? BalconyTopLength(upper, false) : BalconyBottomLength(upper, false)) = a;
        (top ? BalconyTopLength(upper, true) : BalconyBottomLength(upper, true)) = c;
        break;
    }
    default:
        break;
    }
    // The result is 1 for every row, also for an unknown one or a refused length pair, so it
    // doesn't tell whether anything changed.
    return 1;
}

} // namespace kestrane
