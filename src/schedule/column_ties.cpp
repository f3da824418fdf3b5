/*
 * Works out the main hoops and ties of a column section as items whose segment lengths carry their
 * origin in the sign: negative lengths are derived, those of 1 or more are the user's.
 * BuildBarItems refreshes the whole list. A polygon goes item by item, while a box or round column
 * first gets its main hoops rebuilt at the head of the list and then the ties behind them
 * refreshed. The functions that add a tie choose its place and shape and end in AddTieItem. Inner
 * hoops and diagonals are measured on the stored bar positions, so these must be in place before a
 * refresh.
 */
#include "schedule/column_ties.h"

#include "base/floor_code.h"
#include "geometry/rounding.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "rebar/shape_codes.h"
#include "schedule/column_section.h"
#include "settings/std_settings_db.h"

#include <cmath>

namespace kestrane {
namespace {

using namespace bar_letter;
using Lengths = UcBarGeo::Values;

constexpr int kLengthModule = 10;
/// The size key of the standard shape of an end zone's own main hoop.
constexpr int kEndHoopSizeKey = 100;
constexpr int kFloorOfColumnLaps = 1;
/// A diagonal over no bars still gets a length.
constexpr int kNominalDiagonal = 200;
constexpr int kBoxOutlinePoints = 5;
constexpr double kBarMatchTolerance = 0.1;
/// `HoopHooks` of a polygon's hoop choose the shape whose hooks it takes.
constexpr std::pair<int, int> kPolygonHoopShapes[] = {{0, kShapeHoop90}, {1, kShapeHoop135And90}};

// Marks a length as derived whatever its sign was: 520 and -520 both give -520. A length of 0
// stays 0, which IsUserValue does not count as the user's either.
int Derived(int value)
{
    return -std::abs(value);
}

// What fails this test may be replaced by an unforced build: zero, derived lengths and the unset
// marker.
bool IsUserValue(int value)
{
    return value >= 1 && value != kUnsetLength;
}

int GetCover(const StdSettingsDB& settings)
{
    return settings.covers[Cover::Column];
}

int GetSizeKey(const MbColumnType& type)
{
    return static_cast<int>(type.shape);
}

// A diagonal is looked up under the letter of an X tie.
int GetStandardShape(const StdSettingsDB& settings, int sizeKey, char16_t letter)
{
    return settings.GetKindCodeValue(MemberKind::Column, sizeKey, letter == kDiagonal ? kTieX : letter);
}

// The probe lets a hook be worked out for a shape before any item has that shape.
int GetHook(const StdSettingsDB& settings, int shapeCode, const UcBarSize& bar, bool second)
{
    SectionBarItem probe;
    probe.shapeCode = shapeCode;
    return probe.GetHookLength(settings, MemberKind::Column, bar, second);
}

// Item outlines are built from these positions, so a change of the section's size or bars reaches
// the measured lengths only after this has run.
void RebuildPositions(MbColumnType& type, const StdSettingsDB& settings)
{
    type.barItems.positions = ColumnSection::ForTies(type, settings).BuildBarLines();
}

/// The stored value `n` of 1 or more, else nothing.
std::optional<int> UserValue(const SectionBarItem& item, int n)
{
    return item.segments.IsValidIndex(n - 1) && IsUserValue(item.segments[n - 1])
               ? std::optional<int>(item.segments[n - 1])
               : std::nullopt;
}

/// The lengths with which a main hoop starts, all derived until the user's replace them.
struct HoopLengths {
    int hook1 = 0;
    int hook2 = 0;
    // The extent in x. It is the third segment of a hooked box hoop, but the first of a round
    // column's hoop.
    int a = 0;
    // The extent in y, the second segment of a hooked box hoop.
    int b = 0;
};

// The second test is a range over the numeric codes, so a new shape code placed between these two
// also gets a fourth length.
bool HasFourthHook(int shapeCode)
{
    return shapeCode == kShapeHoopUnequalHooks ||
           (shapeCode >= kShapeCappedHoop90And135 && shapeCode <= kShapeHoopHalves135);
}

/// The two legs of a hoop made of two U-bars, as long as the section allows.
std::pair<int, int> GetUPairLegs(int a, int b)
{
    // The whole length is rounded down so that the pair does not outgrow the section. With a = 305
    // and b = 502, 1309 becomes 1300, the first leg is (1300 - 305) / 2 = 497, and the second
    // takes the rest, 1300 - 994 = 306.
    const int total = RoundToModule(a + 2.0 * b, kLengthModule, RoundDirection::Down);
    const int first = (total - a) / 2;
    return {first, total - 2 * first};
}

Lengths MakeBoxHoopLengths(const MbColumnType& type, const StdSettingsDB& settings, int shapeCode,
                           const HoopLengths& start)
{
    // The starting lengths may be negative, so sums need their magnitudes. The branches that pass
    // a length straight on use the signed value and so keep its origin.
    const int a = std::abs(start.a);
    const int b = std::abs(start.b);
    switch (shapeCode) {
    case kShapePlainSpiral:
        return {start.a, start.b};
    case kShapeUPair: {
        const auto [first, second] = GetUPairLegs(a, b);
        return {Derived(first), Derived(second)};
    }
    case kShapeUWithCap: {
        const auto [first, second] = GetUPairLegs(a, b);
        UcBarSize hoop = type.hoopBar;
        const int fck = settings.GetFck(kFloorOfColumnLaps, MemberKind::Column);
        const int lap = std::abs(settings.GetBarLapLength(MemberKind::Column, hoop, fck));
        // The cap's legs lap by the lap length, but by no more than b. With a lap of 400, b = 502
        // and second = 306, 1106 is rounded up to 1110 and each leg becomes (1110 - 306) / 2 =
        // 402. Rounding up keeps the leg from falling short of the lap.
        const int reach = RoundToModule(std::min(lap, b) * 2.0 + second, kLengthModule, RoundDirection::Up);
        return {Derived(first), Derived(second), Derived((reach - second) / 2)};
    }
    default:
        break;
    }
    if (HasFourthHook(shapeCode)) {
        // These two shapes carry the second hook in the first slot as well. The order hook, y, x,
        // second hook is the one TakeOldMainHoop reads back, so the two must change together.
        const bool secondFirst = shapeCode == kShapeCappedHoop135 || shapeCode == kShapeHoopHalves135;
        return {secondFirst ? start.hook2 : start.hook1, start.b, start.a, start.hook2};
    }
    return {start.hook1, start.b, start.a};
}

/// Of the two shapes whose lengths are worked out of the section, the user's values keep their places.
void KeepUserValues(Lengths& lengths, const SectionBarItem& old, bool force)
{
    for (int n = 1; !force && n <= lengths.GetCount(); ++n) {
        if (const std::optional<int> user = UserValue(old, n))
            lengths[n - 1] = *user;
    }
}

/// Takes the user's values of an old main hoop as the starting values. Its shape may change `template`.
void TakeOldMainHoop(const MbColumnType& type, const StdSettingsDB& settings, const SectionBarItem& old,
                     SectionBarItem& hoop, HoopLengths& start)
{
    // A round hoop has its size in slot one, where a hooked box hoop has a hook, so it is read
    // apart from the rest.
    if (type.IsRound()) {
        hoop.shapeCode = old.shapeCode;
        if (const auto a = UserValue(old, 1))
            start.a = *a;
        return;
    }
    // The hooks were worked out for another shape and are redone for the old one before the user's
    // values go on top. The minus sign marks them as derived.
    if (old.shapeCode != hoop.shapeCode) {
        hoop.shapeCode = old.shapeCode;
        start.hook1 = -GetHook(settings, hoop.shapeCode, type.hoopBar, false);
        start.hook2 = -GetHook(settings, hoop.shapeCode, type.hoopBar, true);
    }
    // The slots of these shapes hold legs, not hooks. KeepUserValues puts the user's numbers back
    // once the legs have been worked out.
    if (hoop.shapeCode == kShapeUPair || hoop.shapeCode == kShapeUWithCap)
        return;
    if (const auto v = UserValue(old, 1))
        start.hook1 = *v;
    if (const auto v = UserValue(old, 2))
        start.b = *v;
    if (const auto v = UserValue(old, 3))
        start.a = *v;
    if (const auto v = UserValue(old, 4); v && HasFourthHook(hoop.shapeCode))
        start.hook2 = *v;
}

Lengths MakeMainHoopLengths(const MbColumnType& type, const StdSettingsDB& settings, int shapeCode,
                            const HoopLengths& start)
{
    if (!type.IsRound())
        return MakeBoxHoopLengths(type, settings, shapeCode, start);
    const int second = shapeCode == kShapeLappedRing ? kUnsetLength
                                                     : settings.GetTieHookLength(type.hoopBar.diameter, 90);
    return {start.a, second};
}

void BuildPolygonItems(MbColumnType& type, const StdSettingsDB& settings, bool force)
{
    // Stored positions are used as they are here, whereas the box and round path rebuilds them on
    // every run.
    if (type.barItems.positions.IsEmpty())
        RebuildPositions(type, settings);
    for (SectionBarItem& item : type.barItems) {
        if (!item.IsHoop()) {
            RefreshTieItem(type, settings, item, force);
            continue;
        }
        // A polygon's hoop uses `spacing` to choose its hooks: 0 and 1 pick from the table, and
        // other values leave this shape.
        int shape = kShapeHoop135;
        for (const auto& [hooks, code] : kPolygonHoopShapes) {
            if (item.spacing == hooks)
                shape = code;
        }
        // The two references below need at least one slot. They are taken after the slot is added,
        // since adding could move the segments.
        if (item.segments.IsEmpty())
            item.segments.Add(0);
        int& first = item.segments.GetFirst();
        int& last = item.segments.GetLast();
        if (force || !IsUserValue(first))
            first = Derived(GetHook(settings, shape, type.hoopBar, false));
        if (force || !IsUserValue(last))
            last = Derived(GetHook(settings, shape, type.hoopBar, true));
    }
    // A forced build also turns the lengths between the two hooks into derived ones.
    if (force)
        type.barItems.SetSegmentSigns(LengthOrigin::Derived);
}

UcArrayTemplate<int> UsedStarts(const MbColumnType& type, char16_t letter, int* lastShape)
{
    UcArrayTemplate<int> used;
    for (const SectionBarItem& item : type.barItems) {
        if (item.letter != letter)
            continue;
        // Diagonals may store a negative start, so 2 and -2 count as the same place.
        used.Add(std::abs(item.from));
        if (lastShape)
            *lastShape = item.shapeCode;
    }
    return used;
}

int FirstUnused(const UcArrayTemplate<int>& used, int first, int last, int otherwise)
{
    // Both bounds are included. An empty range, as with last = 0, gives `otherwise`.
    for (int p = first; p <= last; ++p) {
        if (!used.Contains(p))
            return p;
    }
    return otherwise;
}

/// A tie of one letter at the automatic place or at `from`; `Span` gives its last position.
template <class Span>
std::optional<int> AddAutomatic(MbColumnType& type, const StdSettingsDB& settings, char16_t letter,
                                std::optional<int> from, int preferred, int count, int lastFree, Span span)
{
    int shape = GetStandardShape(settings, GetSizeKey(type), letter);
    int p = from.value_or(preferred);
    if (!from) {
        // An automatic tie copies the shape of the last tie with its letter, and the standard
        // shape serves when there is none or when the caller names the place.
        const UcArrayTemplate<int> used = UsedStarts(type, letter, &shape);
        // With six bars an X tie of a box prefers place 3. If that is taken, places 1 to 5 are
        // tried in order, and if none is free, 3 is used again.
        if (used.Contains(p) && count > 1)
            p = FirstUnused(used, 1, lastFree, p);
    }
    return AddTieItem(type, settings, letter, p, span(p), shape);
}

int NearestBar(const PointList& bars, const UcPoint& p)
{
    // The first bar within the tolerance is taken, without looking for a closer one. No match
    // gives -1.
    for (int i = 0; i < bars.GetCount(); ++i) {
        if (IsSamePoint(bars[i], p, kBarMatchTolerance))
            return i;
    }
    return -1;
}

/// The other bar on the chord through bar `a` along x (or along y), and the mirrored chord.
void AddRoundChords(MbColumnType& type, const StdSettingsDB& settings, const PointList& bars, int a,
                    bool level, int shape)
{
    if (!bars.IsValidIndex(a))
        return;
    const UcPoint& p = bars[a];
    for (int l = 0; l < bars.GetCount(); ++l) {
        // Two bars share a level chord when their y agrees within the tolerance, and an upright
        // one when their x does. A bar without such a partner, such as one at the very top for a
        // level chord, gets no tie.
        const bool onChord = l != a && std::abs(level ? bars[l].y - p.y : bars[l].x - p.x) < kBarMatchTolerance;
        if (!onChord)
            continue;
        AddTieItem(type, settings, kDiagonal, a, l, shape);
        const auto mirror = [&](const UcPoint& q) { return level ? UcPoint(q.x, -q.y, 0) : UcPoint(-q.x, q.y, 0); };
        const int ma = NearestBar(bars, mirror(p));
        const int ml = NearestBar(bars, mirror(bars[l]));
        // A chord through the centre mirrors onto itself and would be added twice without this
        // test. Otherwise a level chord at y = 173 gets its twin at y = -173.
        if (ma >= 0 && ml >= 0 && !(ma == a && ml == l))
            AddTieItem(type, settings, kDiagonal, ma, ml, shape);
        return;
    }
}

} // namespace

void RefreshTieItem(MbColumnType& type, const StdSettingsDB& settings, SectionBarItem& item, bool force)
{
    const char16_t letter = item.letter;
    // Main hoops leave here unchanged, as their lengths come from MakeMainHoopLengths.
    if (letter != kHoopX && letter != kHoopY && letter != kTieX && letter != kTieY && letter != kDiagonal)
        return;
    if (force || item.shapeCode == kUnsetShape)
        item.shapeCode = GetStandardShape(settings, GetSizeKey(type), letter);
    const PointList outline = item.BuildOutline(type.barItems, {}, type.shape, type.mainBar.diameter);
    const UcBarSize tie = type.GetTieBarSize();
    const bool keepsSecond = letter == kTieX || letter == kTieY || letter == kDiagonal;
    const auto hook = [&](int n, bool second) {
        // A stored hook of 0 is kept too, unlike in IsUserValue, so a hook can be set to nothing.
        if (!force && item.segments.IsValidIndex(n - 1) && item.segments[n - 1] >= 0)
            return item.segments[n - 1];
        return Derived(item.GetHookLength(settings, MemberKind::Column, tie, second));
    };
    const int cover = GetCover(settings);
    const int first = hook(1, false);
    const int third = keepsSecond ? hook(3, true) : 0;
    Lengths lengths;
    switch (letter) {
    case kHoopX:
    case kHoopY: {
        // Without a full box outline the old lengths stay, although the shape may already have
        // been replaced above.
        if (outline.GetCount() != kBoxOutlinePoints)
            return;
        const int side = letter == kHoopX ? 0 : 1;
        // An X hoop measures the outline's first edge and a Y hoop its second, so 243 becomes 250.
        // The other extent is the section less both covers, such as 600 - 2 * 40 = 520. Slot two
        // is the extent in y and slot three that in x, as in a main hoop.
        const int across = RoundToModule(GetDistance(outline[side], outline[side + 1]), kLengthModule,
                                         RoundDirection::Up);
        lengths = letter == kHoopX ? Lengths{first, Derived(across), Derived(type.sizeX - 2 * cover)}
                                   : Lengths{first, Derived(type.sizeY - 2 * cover), Derived(across)};
        item.to = item.from;
        break;
    }
    case kTieX:
        if (type.IsPolygon()) {
            if (outline.GetCount() < 2)
                return;
            lengths = {first, Derived(GetRoundedDistance(outline[0], outline[1])), third};
        } else {
            lengths = {first, Derived(type.sizeX - 2 * cover), third};
            item.to = item.from;
        }
        break;
    case kTieY:
        lengths = {first, Derived(type.sizeY - 2 * cover), third};
        item.to = item.from;
        break;
    default: {
        // One main bar diameter is added to the distance: 400 between the outline's points and
        // bars of 25 give 425.
        const int reach = outline.GetCount() < 2
                              ? kNominalDiagonal
                              : type.mainBar.diameter + GetRoundedDistance(outline[0], outline[1]);
        lengths = {first, Derived(reach), third};
        break;
    }
    }
    // The old segments are replaced last because `hook` still reads them. Lengths between or
    // beside the hooks are derived anew even when nothing is forced.
    item.segments = std::move(lengths);
}

void BuildBarItems(MbColumnType& type, const StdSettingsDB& settings, bool force)
{
    SectionBarList& items = type.barItems;
    // Without main bars there is nothing to tie, so the user's items go as well.
    if (type.GetTotalBarCount(false, kAllColumnRows) <= 0) {
        items.RemoveAll();
        return;
    }
    if (type.IsPolygon()) {
        BuildPolygonItems(type, settings, force);
        return;
    }
    // The code below reads sizeY for round columns too, so both sizes must agree.
    if (type.IsRound())
        type.sizeY = type.sizeX;
    RebuildPositions(type, settings);
    SectionBarItem templates[2];
    templates[0].shapeCode = GetStandardShape(settings, GetSizeKey(type), kMain);
    templates[1].shapeCode = GetStandardShape(settings, kEndHoopSizeKey, kMain);
    // Read before the loop takes hoops out and puts them back, since it decides where the ties
    // begin.
    const bool twoBefore = type.HasTwoMainHoops();
    const int cover = GetCover(settings);
    // Subtracting the size from the covers makes the extents negative and so derived: 2 * 40 - 600
    // = -520.
    HoopLengths start{-GetHook(settings, templates[0].shapeCode, type.hoopBar, false),
                      -GetHook(settings, templates[0].shapeCode, type.hoopBar, true), 2 * cover - type.sizeX,
                      2 * cover - type.sizeY};
    // The first pass makes a main hoop even if there was none, and the second runs only for one
    // that exists. Each search starts at the index of its pass, so the second skips the hoop just
    // put at 0. `start` is shared, so values taken in the first pass carry over to the second.
    for (int pass = 0; pass < 2; ++pass) {
        SectionBarItem hoop = templates[pass];
        const std::optional<int> found = items.FindByType(kMain, pass);
        if (!found && pass > 0)
            break;
        int zone = kWholeZone;
        SectionBarItem old;
        if (found) {
            old = items[*found];
            zone = old.zone;
            // A forced build returns a box's hoop to the standard shape, while a round column
            // keeps the shape it had.
            if (!force)
                TakeOldMainHoop(type, settings, old, hoop, start);
            else if (type.IsRound())
                hoop.shapeCode = old.shapeCode;
            items.RemoveAt(*found);
        }
        const int shape = hoop.shapeCode;
        hoop.Set(kMain, 0, 0, shape);
        hoop.zone = zone;
        hoop.segments = MakeMainHoopLengths(type, settings, shape, start);
        if (shape == kShapeUPair || shape == kShapeUWithCap)
            KeepUserValues(hoop.segments, old, force);
        items.InsertAt(pass, std::move(hoop));
    }
    for (int i = twoBefore ? 2 : 1; i < items.GetCount(); ++i)
        RefreshTieItem(type, settings, items[i], force);
    if (force)
        items.SetSegmentSigns(LengthOrigin::Derived);
}

int AddTieItem(MbColumnType& type, const StdSettingsDB& settings, char16_t letter, int from, int to,
               int shapeCode)
{
    // A matching item is returned as it stands, without a refresh, so its lengths survive.
    for (int i = 0; i < type.barItems.GetCount(); ++i) {
        if (type.barItems[i].Matches(letter, from, to, shapeCode))
            return i;
    }
    RebuildPositions(type, settings);
    SectionBarItem item;
    item.Set(letter, from, to, 0);
    item.shapeCode = shapeCode;
    const int index = type.barItems.Add(std::move(item));
    // The refresh is not forced, as that would replace the caller's shape with the standard one.
    RefreshTieItem(type, settings, type.barItems[index], false);
    type.barItems[index].SetSegmentSigns(LengthOrigin::Derived);
    return index;
}

std::optional<int> AddXTie(MbColumnType& type, const StdSettingsDB& settings, std::optional<int> from)
{
    if (type.IsPolygon())
        return std::nullopt;
    const int ny = type.GetBarCount(kColumnSideY);
    // On a round column the preferred place is a quarter of the way through the bar count, so 2 of
    // 8.
    const int preferred = type.IsBox() ? ny / 2 : type.GetBarCount(kColumnSideX) / 4;
    return AddAutomatic(type, settings, kTieX, from, preferred, ny, ny - 1, [](int p) { return p; });
}

std::optional<int> AddYTie(MbColumnType& type, const StdSettingsDB& settings, std::optional<int> from)
{
    if (type.IsPolygon())
        return std::nullopt;
    const int nx = type.GetBarCount(kColumnSideX);
    return AddAutomatic(type, settings, kTieY, from, nx / 2, nx, nx - 1, [](int p) { return p; });
}

std::optional<int> AddXBHoop(MbColumnType& type, const StdSettingsDB& settings, std::optional<int> from)
{
    if (!type.IsBox())
        return std::nullopt;
    const int ny = type.GetBarCount(kColumnSideY);
    // A hoop reaches two places on, cut off at the last one. With six bars it prefers 2 to 4, and
    // a start at 4 ends at 5. The search stops at ny - 2 so that the hoop still spans a gap.
    return AddAutomatic(type, settings, kHoopX, from, ny / 3, ny, ny - 2,
                        [ny](int p) { return std::min(p + 2, ny - 1); });
}

std::optional<int> AddYBHoop(MbColumnType& type, const StdSettingsDB& settings, std::optional<int> from)
{
    if (!type.IsBox())
        return std::nullopt;
    const int nx = type.GetBarCount(kColumnSideX);
    return AddAutomatic(type, settings, kHoopY, from, nx / 3, nx, nx - 2,
                        [nx](int p) { return std::min(p + 2, nx - 1); });
}

void AddDiagonalTies(MbColumnType& type, const StdSettingsDB& settings, std::optional<std::pair<int, int>> bars)
{
    if (type.IsPolygon())
        return;
    const int shape = GetStandardShape(settings, GetSizeKey(type), kTieX);
    const int nx = type.GetBarCount(kColumnSideX);
    const int ny = type.GetBarCount(kColumnSideY);
    std::pair<int, int> at{1, 1};
    if (bars) {
        at = *bars;
    } else if (const UcArrayTemplate<int> used = UsedStarts(type, kDiagonal, nullptr); used.Contains(1)) {
        int p = 1;
        // Places are searched below half of both bar counts, so 8 and 6 bars allow 1 and 2. If
        // both are taken, p stays 1.
        for (int each = 1; each < ny / 2 && each < nx / 2; ++each) {
            if (!used.Contains(each)) {
                p = each;
                break;
            }
        }
        at = {p, p};
    }
    const auto [a, b] = at;
    if (type.IsBox()) {
        // The four sign combinations give four ties for one pair of places.
        for (const auto& [from, to] : {std::pair{a, -b}, std::pair{-a, -b}, std::pair{-a, b}, std::pair{a, b}})
            AddTieItem(type, settings, kDiagonal, from, to, shape);
        return;
    }
    // The ring is built about the origin, which AddRoundChords needs because it mirrors points by
    // changing a sign.
    const PointList ring = ColumnSection(type).GetSectionPoints(ColumnPart::BarsAlongX);
    AddRoundChords(type, settings, ring, a, true, shape);
    AddRoundChords(type, settings, ring, b, false, shape);
}

void SplitMainHoop(MbColumnType& type, const StdSettingsDB& settings, bool split)
{
    if (type.IsPolygon())
        return;
    SectionBarList& items = type.barItems;
    const std::optional<int> first = items.FindByType(kMain);
    if (!first)
        return;
    const std::optional<int> second = items.FindByType(kMain, *first + 1);
    if (!split) {
        if (second) {
            items[*first].zone = kWholeZone;
            items.RemoveAt(*second);
        }
        return;
    }
    if (second)
        return;
    // The zone is changed before the copy, so both hoops start with the same lengths and differ in
    // zone and shape.
    items[*first].zone = kColumnMiddleZone;
    SectionBarItem ends = items[*first];
    ends.zone = kColumnEndsZone;
    ends.shapeCode = GetStandardShape(settings, kEndHoopSizeKey, kMain);
    items.InsertAt(*first + 1, std::move(ends));
    // The end zone's hoop takes the lengths that a rebuild would give it.
    UcTypedBuffer stored;
    // The rebuild runs on a copy made by writing and reading the type, so the other items here
    // keep their lengths. If the reading fails, the new hoop keeps those copied from the first.
    type.Write(stored);
    TypedReader in(stored);
    MbColumnType rebuilt;
    if (!rebuilt.Read(in))
        return;
    BuildBarItems(rebuilt, settings, false);
    // BuildBarItems puts the main hoops at 0 and 1, so this index fits when the first one stands
    // at 0.
    if (rebuilt.barItems.IsValidIndex(*first + 1))
        items[*first + 1] = rebuilt.barItems[*first + 1];
}

} // namespace kestrane
