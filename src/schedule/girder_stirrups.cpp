/*
 * Builds the stirrup, cap bar, ties, U bars and width bars of a girder type and works out their
 * lengths. UpdateStirrupItems takes the hoops out, recalculates the remaining items and puts the
 * hoops back in front. The Add methods choose a free position or layer and go through AddTieItem,
 * which gives the item its shape and lengths. Lengths carry their origin in their sign, negative
 * for derived and positive for the user's, and SetLengths decides which of the user's survive.
 * Some lengths are measured on the schematic section, so bar counts have to be set before.
 */
#include "base/floor_code.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "rebar/shape_codes.h"
#include "schedule/girder_section.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

using namespace bar_letter;
using Lengths = UcBarGeo::Values;

/// The size key of the standard shapes for an ordinary girder.
constexpr int kOrdinarySizeKey = 1;
constexpr int kLengthModule = 10;
constexpr int kLeggedOutlinePoints = 4;

int GetStandardShape(const StdSettingsDB& settings, char16_t letter, int sizeKey = kOrdinarySizeKey)
{
    return settings.GetKindCodeValue(MemberKind::Girder, sizeKey, letter);
}

UcArrayTemplate<int> ListAllowedShapes(char16_t letter)
{
    return StdBarTypeRow{MemberKind::Girder, letter}.ListAllowedTypes();
}

/// The building has no standard shape for some letters, and a bar without a shape could not be bent.
int GetUsableShape(int shape, int otherwise, char16_t letter)
{
    // The first choice wins, then the second. Only when both are missing does the first allowed
    // shape of the letter step in, and without one the answer stays kShapeNone.
    if (shape > kShapeNone || otherwise > kShapeNone)
        return shape > kShapeNone ? shape : otherwise;
    const UcArrayTemplate<int> allowed = ListAllowedShapes(letter);
    return allowed.IsEmpty() ? kShapeNone : allowed.GetFirst();
}

/// A new item looks like the last of its letter.
int GetShapeForNewItem(const StdSettingsDB& settings, const SectionBarList& bars, char16_t letter)
{
    int shape = GetStandardShape(settings, letter);
    for (const SectionBarItem& item : bars) {
        // The loop runs to the end, so the last match wins. A width bar passes on its shape only
        // if the letter allows it, since AddWidthBar may have made it straight.
        if (item.letter == letter &&
            (letter != kWidthBar || ListAllowedShapes(letter).Contains(item.shapeCode)))
            shape = item.shapeCode;
    }
    return shape;
}

int GetHook(const StdSettingsDB& settings, const MbGirderType& type, const SectionBarItem& item, bool second)
{
    return item.GetHookLength(settings, MemberKind::Girder, type.stirrupBar, second);
}

int GetInnerWidth(const StdSettingsDB& settings, const MbGirderType& type)
{
    // A width of 400 with a cover of 40 leaves 320. The depth below uses a cover setting of its
    // own.
    return type.width - 2 * settings.covers[Cover::GirderS1];
}

int GetInnerDepth(const StdSettingsDB& settings, const MbGirderType& type)
{
    return type.depth - 2 * settings.covers[Cover::GirderS2];
}

bool TakesCapBar(const SectionBarItem& stirrup)
{
    return !stirrup.IsShape4405Or4406() && !stirrup.IsShape3401Group();
}

/// Two Us lap about the middle of the depth.
int GetPairLeg(const StdSettingsDB& settings, const MbGirderType& type)
{
    const int depth = GetInnerDepth(settings, type);
    const int fck = settings.GetFck(kAllFloors, MemberKind::Girder);
    // The lap is limited to the depth, so a leg is never longer than the inner depth. With a depth
    // of 700 and a lap of 400 each leg is 400 + 150 = 550, and the two together make the depth
    // plus one lap.
    const int lap =
        std::min(depth, settings.SelectBarLapLength(MemberKind::Girder, type.stirrupBar, false, fck));
    return lap + (depth - lap) / 2;
}

Lengths GetHoopLengths(const StdSettingsDB& settings, const MbGirderType& type, const SectionBarItem& item)
{
    // The extra cover counts on both sides: an inner width of 320 with an extra cover of 10 gives
    // 300. The depth does not take it.
    const int width = GetInnerWidth(settings, type) - 2 * type.stirrupExtraCover;
    const int depth = GetInnerDepth(settings, type);
    const int hook = GetHook(settings, type, item, false);
    if (item.letter == kCap)
        return {hook, width, GetHook(settings, type, item, true)};
    // The order and number of the lengths belong to the shape, so a new shape with another order
    // needs its own case here.
    switch (item.shapeCode) {
    case kShapePlainSpiral:
        return {width, depth};
    case kShapeLappedHoop:
        return {hook, width, depth};
    case kShapeUPair:
        return {GetPairLeg(settings, type), width};
    default:
        break;
    }
    // A stirrup closed by a cap bar ends in a second hook; the other shapes that get this far have
    // three lengths.
    if (!TakesCapBar(item))
        return {hook, depth, width};
    return {hook, depth, width, GetHook(settings, type, item, true)};
}

/// Gives the item these lengths as derived ones, save where `kept` has a length of at least `least`.
void SetLengths(SectionBarItem& item, Lengths lengths, const Lengths& kept, int least)
{
    // Derived lengths are stored as negative numbers, so they fail the test against `least` and
    // are replaced. New lengths of 100 and 320 over kept ones of -90 and 350 give -100 and 350. A
    // `least` of 0 also keeps a zero, while 1 replaces it.
    for (int i = 0; i < lengths.GetCount(); ++i)
        lengths[i] = kept.IsValidIndex(i) && kept[i] >= least ? kept[i] : -std::abs(lengths[i]);
    item.segments = std::move(lengths);
}

/// Takes the stirrup or the cap bar out of the type, and answers its successor.
SectionBarItem RebuildHoop(const StdSettingsDB& settings, MbGirderType& type, char16_t letter, int shape,
                           bool force, bool keepUser)
{
    Lengths kept;
    if (const std::optional<int> index = type.bars.FindByType(letter)) {
        // Without force the item keeps its old shape even where the settings now name another. Old
        // lengths are carried over only without force and with keepUser; an empty `kept` makes all
        // of them derived.
        if (!force)
            shape = type.bars[*index].shapeCode;
        if (!force && keepUser)
            kept = type.bars[*index].segments;
        // The caller has to insert the returned item, or the type is left without it.
        type.bars.RemoveAt(*index);
    }
    SectionBarItem item;
    item.Set(letter, 0, 0, shape);
    SetLengths(item, GetHoopLengths(settings, type, item), kept, 1);
    return item;
}

/// The length of one leg of an item, in the first of its sections that has the bars it goes round.
std::optional<int> MeasureLeg(const MbGirderType& type, const SectionBarItem& item, int leg)
{
    for (int section = 0; section < kGirderPositionCount; ++section) {
        if (!item.InSection(section))
            continue;
        // Only the distance between two points counts, so the view can stand at the zero point.
        const PointList points = item.BuildOutline(GirderSection(type, {}, section).BuildOutlines(), {},
                                                   SectionKind::Rectangle, type.mainBar.diameter);
        // Four points mean three legs, numbered from 0. Other outlines are passed over, and a
        // measured 143 is rounded up to 150.
        if (points.GetCount() == kLeggedOutlinePoints)
            return RoundToModule(GetDistance(points[leg], points[leg + 1]), kLengthModule,
                                 RoundDirection::Up);
    }
    return std::nullopt;
}

/// `preferred` if no item of the letter starts there, else the first free position from 1 to `last`.
int FindFreePosition(const SectionBarList& bars, char16_t letter, int preferred, int last)
{
    const auto isFree = [&](int position) {
        return std::ranges::none_of(
            bars, [&](const SectionBarItem& item) { return item.letter == letter && item.from == position; });
    };
    // When everything is taken the preferred position is answered after all, so two items may
    // share it.
    if (isFree(preferred))
        return preferred;
    for (int position = 1; position <= last; ++position) {
        if (isFree(position))
            return position;
    }
    return preferred;
}

/// The inner rows with enough bars, from the top down. None when a third layer lacks its second.
UcArrayTemplate<int> ListInnerRows(const MbGirderType& type, int leastBars = 1)
{
    UcArrayTemplate<int> rows;
    for (int row = kTopRow2; row <= kBottomRow2; ++row) {
        if (type.GetRowMaxCount(row) >= leastBars)
            rows.Add(row);
    }
    // The layers of the width bars are counted through these rows, so a gap between them empties
    // the whole list. This also happens when the second layer merely has fewer than `leastBars`.
    if ((rows.Contains(kTopRow3) && !rows.Contains(kTopRow2)) ||
        (rows.Contains(kBottomRow3) && !rows.Contains(kBottomRow2)))
        return {};
    return rows;
}

std::optional<int> FindRowOfLayer(const MbGirderType& type, int layer)
{
    const UcArrayTemplate<int> rows = ListInnerRows(type);
    // Layers count from 1 over the rows that have bars. With only kTopRow2 and kBottomRow2 filled,
    // layer 1 is the top one, layer 2 the bottom one, and layer 3 has no row.
    return rows.IsValidIndex(layer - 1) ? std::optional(rows[layer - 1]) : std::nullopt;
}

/// Top layers are served from the top down, bottom layers from the bottom up.
int ChooseWidthBarLayer(const MbGirderType& type, char16_t letter, bool stacked)
{
    const auto has = [&](int row) { return type.GetRowMaxCount(row) > 0; };
    const auto isServed = [&](int layer) {
        return std::ranges::any_of(
            type.bars, [&](const SectionBarItem& item) { return item.letter == letter && item.to == layer; });
    };
    if (stacked)
        return has(kTopRow2) && has(kTopRow3) && isServed(1) ? 2 : 1;
    if (!has(kBottomRow2) || (has(kTopRow3) && !has(kTopRow2)))
        return 1;
    // The top rows take the first numbers. With kTopRow2 and both bottom rows filled the bottom
    // layers are 2 and 3: the first bar goes to 3, the lower one, and the next to 2.
    const int firstBottomLayer = 1 + has(kTopRow2) + has(kTopRow3);
    return has(kBottomRow3) && !isServed(firstBottomLayer + 1) ? firstBottomLayer + 1 : firstBottomLayer;
}

void ApplyWidthBarDefaults(const StdSettingsDB& settings, const MbGirderType& type, SectionBarItem& item,
                           bool replace)
{
    if (replace || item.diameter <= 0) {
        // A setting of 0 means no diameter of its own, and the stirrup's is taken.
        const int standard = settings.Get(GirderOption::GirderWidthBarDiameter);
        item.diameter = standard != 0 ? standard : type.stirrupBar.diameter;
    }
    if (replace || item.spacing == 0)
        item.SetDefaultWidthFixing(settings);
}

} // namespace

int MbGirderType::UpdateStirrupItems(const StdSettingsDB& settings, bool force, bool keepUser)
{
    // Without outermost bars in the first section there is nothing to go round; the items stay as
    // they are and the answer is 0.
    if (barCounts[kTopRow1][0] == 0 && barCounts[kBottomRow1][0] == 0)
        return 0;
    const int shape = IsLintel() ? kShapeLappedHoop : GetStandardShape(settings, kMain);
    const SectionBarItem stirrup = RebuildHoop(settings, *this, kMain, shape, force, keepUser);
    // The cap bar is taken out in any case, but goes back only if the new stirrup's shape takes
    // one. A change of shape can so remove it.
    const SectionBarItem cap =
        RebuildHoop(settings, *this, kCap, GetStandardShape(settings, kCap), force, keepUser);
    for (SectionBarItem& item : bars)
        UpdateItemLengths(settings, item, force, false);
    // Both go in at index 0, the stirrup last, so that the stirrup comes first and the cap bar
    // second.
    if (TakesCapBar(stirrup))
        bars.InsertAt(0, cap);
    bars.InsertAt(0, stirrup);
    if (force)
        bars.SetSegmentSigns(LengthOrigin::Derived);
    return bars.GetCount();
}

void MbGirderType::UpdateItemLengths(const StdSettingsDB& settings, SectionBarItem& item, bool reshape,
                                     bool keepUser) const
{
    const bool isTie = item.letter == kTieX || item.letter == kWidthTie || item.letter == kTieY;
    // Hoops and other letters are left alone; the lengths of hoops come from RebuildHoop.
    if (!isTie && item.letter != kUBar && item.letter != kWidthBar)
        return;
    // Here the standard shape goes before the item's own, the reverse of AddTieItem. Shape and
    // diameter are settled before the item is used for hooks and outlines.
    if (reshape || item.shapeCode == kUnsetShape)
        item.shapeCode =
            GetUsableShape(GetStandardShape(settings, item.letter, kind), item.shapeCode, item.letter);
    if (item.letter == kWidthBar)
        ApplyWidthBarDefaults(settings, *this, item, reshape);

    const int firstHook = GetHook(settings, *this, item, false);
    const int secondHook = GetHook(settings, *this, item, true);
    const int across = GetInnerWidth(settings, *this);
    const int down = GetInnerDepth(settings, *this);
    // With nothing kept, SetLengths makes all lengths derived.
    Lengths kept = keepUser ? item.segments : Lengths();
    if (isTie) {
        // A vertical tie spans the inner depth, the others the inner width. A `least` of 0 lets a
        // hook of 0 survive.
        SetLengths(item, {firstHook, item.letter == kTieY ? down : across, secondHook}, kept, 0);
        item.to = item.from;
        return;
    }
    // A tie may do without a hook, but a second hook of 0 on a bar with legs was never entered.
    if (kept.GetCount() == kLeggedOutlinePoints && kept.GetLast() == 0)
        kept.PopLast();
    // The height is measured on the section. If no section gives a full outline, the item keeps
    // the lengths it had.
    if (item.letter == kWidthBar) {
        if (const std::optional<int> height = MeasureLeg(*this, item, 0))
            SetLengths(item, {firstHook, *height, across, secondHook}, kept, 0);
    } else if (const std::optional<int> span = MeasureLeg(*this, item, 1)) {
        // The span has to be measured while `to` still names the far bar, so `to` is changed only
        // after a successful measurement.
        SetLengths(item, {firstHook, down, *span, secondHook}, kept, 0);
        // From here on the span segment holds the width.
        item.to = item.from;
    }
}

int MbGirderType::AddTieItem(const StdSettingsDB& settings, int zone, char16_t letter, int from, int to,
                             int shape)
{
    SectionBarItem item;
    // The caller's shape goes first and the standard one fills in when there is none.
    item.Set(letter, from, to, GetUsableShape(shape, GetStandardShape(settings, letter, kind), letter));
    item.zone = std::max(zone, kWholeZone);
    if (item.IsWidthFixing())
        item.SetDefaultWidthFixing(settings);
    // A width bar gets its diameter from ApplyWidthBarDefaults during the update below.
    if (letter != kWidthBar)
        item.diameter = stirrupBar.diameter;
    UpdateItemLengths(settings, item, false, false);
    return bars.Add(std::move(item));
}

int MbGirderType::AddVerticalTie(const StdSettingsDB& settings)
{
    // The tie needs a bar in every section, so the thinnest top row decides.
    int count = GetBarCount(0, kTopRow1);
    // Sections without top bars do not count. Counts of 5, 3 and 0 give 3, so the tie prefers
    // position 1 and moves to 2 if that is taken.
    for (int position = 1; position < kGirderPositionCount; ++position) {
        if (GetBarCount(position, kTopRow1) > 0)
            count = std::min(count, GetBarCount(position, kTopRow1));
    }
    const int at = FindFreePosition(bars, kTieY, count / 2, count - 1);
    return AddTieItem(settings, kWholeZone, kTieY, at, at, GetShapeForNewItem(settings, bars, kTieY));
}

int MbGirderType::AddUBar(const StdSettingsDB& settings)
{
    // With 6 bars the U bar goes from 2 to 4. With 3 it would go from 1 to 3 and is cut to 2, the
    // last bar; the lower limit of 1 keeps the position from going below 0.
    const int count = std::max(GetRowMaxCount(kTopRow1), 1);
    const int at = FindFreePosition(bars, kUBar, count / 3, count - 2);
    return AddTieItem(settings, kWholeZone, kUBar, at, std::min(at + 2, count - 1),
                      GetShapeForNewItem(settings, bars, kUBar));
}

std::optional<int> MbGirderType::MergeTiesToUBar(const StdSettingsDB& settings, int first, int second)
{
    const auto isTie = [&](int index) { return bars.IsValidIndex(index) && bars[index].letter == kTieY; };
    // The zones must agree because the single U bar can take over only one.
    if (first == second || !isTie(first) || !isTie(second) || bars[first].zone != bars[second].zone)
        return std::nullopt;
    const int zone = bars[first].zone;
    // The order of the two ties does not matter: ties at 4 and 1 give a U bar from 1 to 4. Zone
    // and positions are copied here, before the items go.
    const auto [from, to] = std::minmax({bars[first].from, bars[second].to});
    // The higher index goes first, since removing the lower one would shift it.
    bars.RemoveAt(std::max(first, second));
    bars.RemoveAt(std::min(first, second));
    return AddTieItem(settings, zone, kUBar, from, to, GetShapeForNewItem(settings, bars, kUBar));
}

int MbGirderType::AddHorizontalTie(const StdSettingsDB& settings, char16_t letter)
{
    int mostInnerRows = 0;
    for (int position = 0; position < kGirderPositionCount; ++position) {
        int innerRows = 0;
        for (int row = kTopRow2; row <= kBottomRow2; ++row)
            innerRows += GetBarCount(position, row) > 0;
        // The section with the most inner rows decides. With two such rows the layers 1 to 3 are
        // tried, and without any only layer 1.
        mostInnerRows = std::max(mostInnerRows, innerRows);
    }
    const int layer = FindFreePosition(bars, letter, 1, mostInnerRows + 1);
    return AddTieItem(settings, kWholeZone, letter, layer, layer, GetShapeForNewItem(settings, bars, letter));
}

int MbGirderType::AddWidthBar(const StdSettingsDB& settings, char16_t letter, bool stacked, WidthBarForm form,
                              int diameter)
{
    if (letter == kWidthTie)
        return AddHorizontalTie(settings, letter);
    // The layer is chosen before the new item is in the list, or the item would count as already
    // serving one.
    const int layer = ChooseWidthBarLayer(*this, letter, stacked);
    const int index =
        AddTieItem(settings, kWholeZone, letter, 0, 1, GetShapeForNewItem(settings, bars, letter));
    SectionBarItem& item = bars[index];
    // Height and zone are both looked up through `to`, so the layer has to be set before them.
    item.to = layer;
    SetItemHeightByRows(settings, item);
    SetItemZoneByRows(item);
    item.SetDefaultWidthFixing(settings);
    // This comes after the height is set, so that the height too counts as derived.
    item.SetSegmentSigns(LengthOrigin::Derived);
    if (!stacked && form == WidthBarForm::Straight) {
        item.shapeCode = kShapeStraight;
        if (diameter > 0)
            item.diameter = diameter;
    }
    return index;
}

void MbGirderType::SetWidthBars(const StdSettingsDB& settings, WidthBarForm form, int diameter, int leastBars)
{
    // The old width bars go first because the choice of layers looks at which ones are already
    // served.
    bars.RemoveIf([](const SectionBarItem& item) { return item.letter == kWidthBar; });
    // Rows above kBottomRow3 get stacked bars, so `form` and `diameter` have an effect only on the
    // bottom rows.
    for (const int row : ListInnerRows(*this, leastBars))
        AddWidthBar(settings, kWidthBar, row < kBottomRow3, form, diameter);
}

void MbGirderType::SetItemZoneByCounts(SectionBarItem& item, int row) const
{
    const bool start = GetBarCount(0, row) > 0;
    const bool centre = GetBarCount(1, row) > 0;
    const bool end = GetBarCount(2, row) > 0;
    const int sections = start + centre + end;
    // With three positions, bars in all of them give the whole zone, bars at the start and end
    // only give both ends, and bars in a single one give that one's zone.
    if (GetPositionCount() == 1 || sections == GetPositionCount())
        item.zone = kWholeZone;
    else if (GetPositionCount() == 2)
        item.zone = start ? kGirderStartZone : kGirderCentreZone;
    else if (sections != 1)
        item.zone = kGirderBothEndsZone;
    else
        item.zone = start ? kGirderStartZone : centre ? kGirderCentreZone : kGirderEndZone;
}

void MbGirderType::SetItemZoneByRows(SectionBarItem& item) const
{
    // A layer without a row leaves the zone as it was.
    if (const std::optional<int> row = FindRowOfLayer(*this, item.to))
        SetItemZoneByCounts(item, *row);
}

void MbGirderType::SetItemHeightByRows(const StdSettingsDB& settings, SectionBarItem& item) const
{
    const std::optional<int> row = FindRowOfLayer(*this, item.to);
    if (!row)
        return;
    const int cover = settings.covers[Cover::GirderS2];
    const int hang = settings.Get(GirderOption::GirderWidthBarHeight);
    const int clearance = settings.Get(GirderOption::GirderWidthBarClearance);
    // The order must follow the row numbers from kTopRow2 to kBottomRow2. With a hang of 200, a
    // cover of 40, a clearance of 100 and a depth of 700 the heights are 200, 360, 500 and 560.
    const int heights[] = {hang, 2 * hang - cover, depth - 2 * clearance, depth - cover - clearance};
    item.SetSegment(2, heights[*row - kTopRow2]);
}

} // namespace kestrane
