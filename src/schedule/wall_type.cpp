/*
 * Turns schedule texts such as "D13@200" into the bar fields of a floor range and back, finds and
 * merges such ranges by floor within a mark, and writes a mark to a typed buffer and reads it
 * again. The texts by spacing fill both faces and set the same-face flag from them; formatting and
 * completeness checks then rely on that flag. Floor lookups start from GetFloorRange and expand it
 * either as a floor set or in the building's order. Results can change with the current floor
 * list, floor table and settings, which are fetched at each use and not kept. Reading must follow
 * the order of writing item by item.
 */
#include "schedule/wall_type.h"

#include "base/bar_spec_text.h"
#include "base/floor_code.h"
#include "geometry/rounding.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "settings/floor_table.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

constexpr int kEntryVersion = 5;
// The fields behind these versions stand last in a record, in this order. A record of version 3
// therefore has uBar and shearBar but neither shearHRatio nor horzCount.
constexpr int kFirstVersionWithUBar = 2;
constexpr int kFirstVersionWithShearBar = 3;
constexpr int kFirstVersionWithShearRatio = 4;
constexpr int kFirstVersionWithTiers = 5;
constexpr int kPartVersion = 1;
/// A stored range end, and the penthouse roof that a list's highest floor stands for.
constexpr int kStoredRangeEnd = 9000;
// Packs two values into shearBar: 1302 is diameter 13 and vertical multiple 2, so the multiple has
// to stay below 100.
constexpr int kShearDiameterFactor = 100;
/// Bars by count or tiers are spaced so for their shear bars.
constexpr int kNominalSpacing = 200;
constexpr double kShearRoundingOffset = 0.1;
constexpr int kUsualThickness = 200;
constexpr int kUsualDiameter = 13;
constexpr int kDoubledAlternate = 2;
constexpr int kPlainGrade = 30;

/// The floor `steps` above in the building, or the next number.
int StepFloor(int floor, int steps)
{
    // The building's own order decides what lies above or below. Plain counting serves only for a
    // floor missing from the list or a step past either end.
    const std::span<const int> order = GetCurrentFloorList();
    const auto found = std::ranges::find(order, floor);
    if (found != order.end()) {
        const std::ptrdiff_t index = (found - order.begin()) + steps;
        if (index >= 0 && index < std::ssize(order))
            return order[static_cast<std::size_t>(index)];
    }
    // 0 stands for all floors, so counting steps over it: one up from -1 gives 1, and one down
    // from 1 gives -1.
    const int next = floor + steps;
    return next == 0 ? next + steps : next;
}

// Without a current floor table no floor counts as present, and MergeEntry then keeps a range with
// a pit floor in one piece.
bool TableHasFloor(int floor)
{
    const FloorTable* table = GetCurrentFloorTable();
    return table && table->IndexOfFloor(floor).has_value();
}

// One face as parsed. The doubled flag is set for two alternate bars in a bay, as in "+2-".
struct Face {
    int diameter = 0;
    int diameter2 = 0;
    int spacing = 0;
    bool doubled = false;
};

std::optional<Face> ParseFace(const QString& text)
{
    const std::optional<BarSpec> spec = ParseBarSpec(text.trimmed(), u'@');
    if (!spec || spec->first.diameter <= 0 || spec->firstNumber <= 0)
        return std::nullopt;
    // A count left out before the second bar reads as 1, so "D13+16@200" is not doubled while
    // "D13+2-16@200" is.
    return Face{spec->first.diameter, spec->second.diameter, spec->firstNumber,
                spec->second.count.value_or(1) == kDoubledAlternate};
}

/// The inner and the outer face, or the one text for both.
std::optional<std::pair<Face, Face>> ParseFaces(const QString& text)
{
    // "D13@200, D16@150" gives the inner face D13 at 200 and the outer D16 at 150; without a comma
    // both faces are equal. One face that does not parse fails the whole text.
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0) {
        const std::optional<Face> both = ParseFace(text);
        return both ? std::optional(std::pair{*both, *both}) : std::nullopt;
    }
    const std::optional<Face> inner = ParseFace(text.left(comma));
    const std::optional<Face> outer = ParseFace(text.mid(comma + 1));
    return inner && outer ? std::optional(std::pair{*inner, *outer}) : std::nullopt;
}

/// The alternate count of a face follows the text: 2 for "+2-", otherwise none.
int AlternateCount(const Face& face)
{
    // A second bar of the same diameter is no alternate, so its count is dropped and the face is
    // treated as uniform.
    return face.diameter2 > 0 && face.diameter2 != face.diameter && face.doubled ? kDoubledAlternate : 0;
}

QString FormatFace(const UcBarSize& size, int diameter2, int altCount, int spacing)
{
    const QString name = FormatBarSize(size);
    // The second bar appears only when it is set and differs from the first. With 13, 16 and 200
    // the text ends in "+16@200", or in "+2-16@200" for an alternate count of 2.
    if (diameter2 != 0 && diameter2 != size.diameter) {
        if (altCount > 1)
            return u"%1+%2-%3@%4"_s.arg(name).arg(altCount).arg(diameter2).arg(spacing);
        return u"%1+%2@%3"_s.arg(name).arg(diameter2).arg(spacing);
    }
    return u"%1@%2"_s.arg(name).arg(spacing);
}

UcBarSize MakeSize(int diameter, int floor, bool withGrade)
{
    UcBarSize size{kPlainGrade, diameter};
    if (withGrade) {
        // Without current settings the size keeps the plain grade, even when the caller asked for
        // the grade.
        if (const StdSettingsDB* settings = GetCurrentSettings())
            settings->AssignSteelGrade(size, MemberKind::Wall, floor);
    }
    return size;
}

void WriteEntryFields(UcTypedBuffer& out, const MbWallRebar& e)
{
    out.Write(kEntryVersion, e.floorFrom, e.floorTo, e.thickness, e.vertSameFaces, e.horzSameFaces, e.vertCount);
    // Items are told apart by position alone, so Read has to repeat this order exactly. Note that
    // the outer alternate count comes before the inner one, unlike the diameters and spacings.
    out.Write(e.vertInnerDia, e.vertInnerDia2, e.vertOuterDia, e.vertOuterDia2, e.vertInnerSpacing,
              e.vertOuterSpacing, e.vertOuterAltCount, e.vertInnerAltCount, e.horzInnerDia, e.horzInnerDia2,
              e.horzOuterDia, e.horzOuterDia2, e.horzInnerSpacing, e.horzOuterSpacing);
    out.Write(e.uBar, e.shearBar, e.shearHRatio, e.horzCount);
}

template <class Record>
void ReadRecords(TypedReader& in, UcArrayTemplate<Record>& out, int itemsEach)
{
    // Records gather here first, and one that fails partway is not added. The loop stops at the
    // first failure, so a count larger than the data does not keep it running.
    UcArrayTemplate<Record> read;
    for (int left = in.ReadCount(itemsEach); left > 0 && in.IsOk(); --left) {
        Record record;
        record.Read(in);
        if (in.IsOk())
            read.Add(record);
    }
    // This replaces the caller's list after a failure too, with the records read up to then.
    // MbWallType::Read keeps its own lists intact by passing those of a copy.
    out = std::move(read);
}

template <class Record>
void WriteRecords(UcTypedBuffer& out, const UcArrayTemplate<Record>& records)
{
    // The count goes first because ReadRecords takes the length of its loop from it.
    out.WriteInt(records.GetCount());
    for (const Record& record : records)
        record.Write(out);
}

// Must equal the items that WriteEntryFields writes: the version and 6 fields, then 14, then 4,
// which makes 25. A new field changes this number too.
constexpr int kItemsOfAnEntry = 25;
// The version and the 8 fields of MbWallAddBar::Write.
constexpr int kItemsOfAnAddedBar = 9;
// The version and the 6 fields of MbWallShearZone::Write.
constexpr int kItemsOfAZone = 7;

} // namespace

void MbWallRebar::InitDefault()
{
    SetFloorRange(1, 1);
    thickness = kUsualThickness;
    // The bar table may lack D13, so its nearest diameter is used. Going through the parsers also
    // clears vertCount and marks the faces as same, while uBar, horzCount and the shear fields
    // stay as they were.
    const QString bars = u"D%1@200"_s.arg(GetBarTable().GetNearestDiameter(kUsualDiameter));
    ParseVertText(bars);
    ParseHorzText(bars);
}

void MbWallRebar::SetFloorRange(int first, int last)
{
    floorFrom = first;
    floorTo = last;
}

bool MbWallRebar::IsPlainRange() const
{
    const auto [first, last] = GetFloorRange();
    return first == last || (!IsPitFloor(first) && !IsPitFloor(last));
}

void MbWallRebar::SyncSameFaces()
{
    // The alternate counts are not copied. FormatVertText shows just the inner face's text for
    // same faces, so the inner count is the one seen.
    if (vertSameFaces != 0) {
        vertOuterDia = vertInnerDia;
        vertOuterDia2 = vertInnerDia2;
        vertOuterSpacing = vertInnerSpacing;
    }
    if (horzSameFaces != 0) {
        horzOuterDia = horzInnerDia;
        horzOuterDia2 = horzInnerDia2;
        horzOuterSpacing = horzInnerSpacing;
    }
}

bool MbWallRebar::IsComplete()
{
    // Syncing comes first, and is why the method is not const: an entry with same faces may have
    // its outer fields still at 0, which would fail the checks below.
    SyncSameFaces();
    // The first diameters must be above 0 even for bars by count or tiers. A second diameter of 0
    // is allowed and means no alternate bar.
    const bool diameters = vertInnerDia > 0 && vertOuterDia > 0 && horzInnerDia > 0 && horzOuterDia > 0 &&
                           vertInnerDia2 >= 0 && vertOuterDia2 >= 0 && horzInnerDia2 >= 0 && horzOuterDia2 >= 0;
    const bool vertical = vertCount > 0 || (vertInnerSpacing > 0 && vertOuterSpacing > 0);
    const bool horizontal = horzCount > 0 || (horzInnerSpacing > 0 && horzOuterSpacing > 0);
    // An ungiven thickness is -1, so it fails here as 0 does.
    return thickness > 0 && diameters && vertical && horizontal;
}

bool MbWallRebar::IsVertFacesEqual() const
{
    return vertOuterDia == vertInnerDia && vertOuterDia2 == vertInnerDia2 && vertOuterSpacing == vertInnerSpacing;
}

bool MbWallRebar::IsHorzFacesEqual() const
{
    return horzOuterDia == horzInnerDia && horzOuterDia2 == horzInnerDia2 && horzOuterSpacing == horzInnerSpacing;
}

bool MbWallRebar::ParseVertText(const QString& text)
{
    // A text without '@' is a count: "4-D13" sets vertCount to 4 and all four diameters to 13. The
    // spacings, alternate counts and same-face flag keep their values, as vertCount above 0 takes
    // precedence over them in the formatted text.
    if (!text.contains(u'@')) {
        const std::optional<BarSpec> counted = ParseBarSpec(text.trimmed(), u'-');
        if (!counted || counted->firstNumber <= 0 || counted->first.diameter <= 0)
            return false;
        vertCount = counted->firstNumber;
        vertInnerDia = vertInnerDia2 = vertOuterDia = vertOuterDia2 = counted->first.diameter;
        return true;
    }
    // Above 0 this would make the formatters and GetShearSpacing ignore the spacings that follow.
    vertCount = 0;
    const auto faces = ParseFaces(text);
    if (!faces)
        return false;
    const auto& [inner, outer] = *faces;
    vertInnerDia = inner.diameter;
    vertInnerDia2 = inner.diameter2;
    vertInnerSpacing = inner.spacing;
    vertOuterDia = outer.diameter;
    vertOuterDia2 = outer.diameter2;
    vertOuterSpacing = outer.spacing;
    // Each new text says again whether a face has two alternate bars in a bay.
    vertInnerAltCount = AlternateCount(inner);
    vertOuterAltCount = AlternateCount(outer);
    // The flag comes from the values and not from the comma, so "D13@200, D13@200" is stored just
    // like "D13@200".
    vertSameFaces = IsVertFacesEqual() ? 1 : 0;
    return true;
}

bool MbWallRebar::ParseHorzText(const QString& text)
{
    // Nothing is assigned until both faces have parsed, so a text that fails leaves the entry as
    // it was. horzCount is not touched here, and while it is above 0 FormatHorzText shows tiers
    // instead of these bars.
    const auto faces = ParseFaces(text);
    if (!faces)
        return false;
    const auto& [inner, outer] = *faces;
    horzInnerDia = inner.diameter;
    horzInnerDia2 = inner.diameter2;
    horzInnerSpacing = inner.spacing;
    horzOuterDia = outer.diameter;
    horzOuterDia2 = outer.diameter2;
    horzOuterSpacing = outer.spacing;
    horzSameFaces = IsHorzFacesEqual() ? 1 : 0;
    return true;
}

QString MbWallRebar::FormatVertText(WallFace face, bool withGrade) const
{
    const UcBarSize inner = GetVertInnerSize(withGrade);
    // Bars by count have no faces of their own, so the inner size answers for any face asked.
    if (vertCount > 0)
        return u"%1-%2"_s.arg(vertCount).arg(FormatBarSize(inner));
    const QString innerText = FormatFace(inner, vertInnerDia2, vertInnerAltCount, vertInnerSpacing);
    const QString outerText =
        FormatFace(GetVertOuterSize(withGrade), vertOuterDia2, vertOuterAltCount, vertOuterSpacing);
    // Same faces give one text whichever face is asked, and asking for both does not repeat it.
    if (vertSameFaces != 0)
        return innerText;
    // Inner before outer, with a comma between, is the order that ParseFaces splits.
    if (face == WallFace::Both)
        return innerText + u", "_s + outerText;
    return face == WallFace::Inner ? innerText : outerText;
}

QString MbWallRebar::FormatHorzText(WallFace face, bool withGrade) const
{
    const UcBarSize inner = GetHorzInnerSize(withGrade);
    if (horzCount > 0)
        return u"%1-%2"_s.arg(horzCount).arg(FormatBarSize(inner));
    // Horizontal bars have no alternate count field. Passing 1 keeps FormatFace from writing a
    // count, so a second bar shows as "+16" and never as "+2-16".
    const QString innerText = FormatFace(inner, horzInnerDia2, 1, horzInnerSpacing);
    const QString outerText = FormatFace(GetHorzOuterSize(withGrade), horzOuterDia2, 1, horzOuterSpacing);
    if (horzSameFaces != 0)
        return innerText;
    if (face == WallFace::Both)
        return innerText + u", "_s + outerText;
    return face == WallFace::Inner ? innerText : outerText;
}

QString MbWallRebar::FormatVertLabel(WallFace face) const
{
    return FormatVertText(face, true) + u"(V)"_s;
}

QString MbWallRebar::FormatHorzLabel(WallFace face) const
{
    return FormatHorzText(face, true) + u"(H)"_s;
}

QString MbWallRebar::FormatVertShort(bool inner) const
{
    const UcBarSize size = inner ? GetVertInnerSize(true) : GetVertOuterSize(true);
    if (vertCount > 0)
        return u"%1-%2"_s.arg(vertCount).arg(FormatBarSizeName(size));
    return u"%1@%2"_s.arg(FormatBarSizeName(size)).arg(inner ? vertInnerSpacing : vertOuterSpacing);
}

QString MbWallRebar::FormatHorzShort(bool inner) const
{
    const UcBarSize size = inner ? GetHorzInnerSize(true) : GetHorzOuterSize(true);
    return u"%1@%2"_s.arg(FormatBarSizeName(size)).arg(inner ? horzInnerSpacing : horzOuterSpacing);
}

UcBarSize MbWallRebar::GetVertInnerSize(bool withGrade, bool alternate) const
{
    // The grade is looked up for the first floor only: an entry over floors 1 to 5 takes that of
    // floor 1 for its whole range. The other size getters do the same.
    return MakeSize(alternate ? vertInnerDia2 : vertInnerDia, floorFrom, withGrade);
}

UcBarSize MbWallRebar::GetVertOuterSize(bool withGrade, bool alternate) const
{
    return MakeSize(alternate ? vertOuterDia2 : vertOuterDia, floorFrom, withGrade);
}

UcBarSize MbWallRebar::GetHorzInnerSize(bool withGrade, bool alternate) const
{
    return MakeSize(alternate ? horzInnerDia2 : horzInnerDia, floorFrom, withGrade);
}

UcBarSize MbWallRebar::GetHorzOuterSize(bool withGrade, bool alternate) const
{
    return MakeSize(alternate ? horzOuterDia2 : horzOuterDia, floorFrom, withGrade);
}

int MbWallRebar::GetShearDia() const
{
    // 1302 / 100 gives 13. A bare multiple such as 2 gives 0, and the shear bars then follow the
    // inner horizontals.
    const int diameter = shearBar / kShearDiameterFactor;
    return diameter != 0 ? diameter : horzInnerDia;
}

void MbWallRebar::SetShearDia(int diameter)
{
    shearBar = GetShearVRatio() + diameter * kShearDiameterFactor;
    // A diameter equal to that of the inner horizontals is stored as 0, so it keeps following them
    // when they change. With inner D10 and a multiple of 2, setting 13 stores 1302 and setting 10
    // stores 2.
    if (GetShearDia() == horzInnerDia)
        shearBar = GetShearVRatio();
}

void MbWallRebar::SetShearBar(int value)
{
    // Below 100 the value is a vertical multiple, from 100 up it carries a diameter, and the other
    // part is kept. With inner horizontals of D10, 1302 becomes 1602 for a value of 1600 and 1303
    // for a value of 3.
    if (value == 0)
        shearBar = 0;
    else if (value >= kShearDiameterFactor)
        SetShearDia(value / kShearDiameterFactor);
    else
        shearBar = value + GetShearDia() * kShearDiameterFactor;
}

int MbWallRebar::GetShearSpacing(bool horizontal) const
{
    // Counted bars have no usable spacing, so 200 stands in for it: with a vertical multiple of 2
    // the shear bars are 400 apart.
    if (!horizontal)
        return (vertCount > 0 ? kNominalSpacing : vertInnerSpacing) * GetShearVRatio();
    const int spacing = horzCount > 0 ? kNominalSpacing : horzInnerSpacing;
    // The stored -2 is a marker and has to be caught before the multiplication, which would turn a
    // spacing of 200 into -400 instead of halving it.
    if (shearHRatio == kHalfShearRatio)
        return RoundToInt(spacing / 2.0, kShearRoundingOffset);
    return shearHRatio * spacing;
}

UcBarSize MbWallRebar::GetShearSize() const
{
    return MakeSize(GetShearDia(), floorFrom, true);
}

QString MbWallRebar::FormatShearText() const
{
    // A vertical multiple of 0 means no shear bars, whatever diameter is stored.
    if (GetShearVRatio() == 0)
        return {};
    const QString name = FormatBarSizeName(GetShearSize());
    if (shearHRatio == kHalfShearRatio)
        return u"%1(V:%2,H:0.5)"_s.arg(name).arg(GetShearVRatio());
    return u"%1 (V:%2,H:%3)"_s.arg(name).arg(GetShearVRatio()).arg(shearHRatio);
}

FloorSet MbWallRebar::GetFloorSet() const
{
    FloorSet set;
    const auto [first, last] = GetFloorRange();
    // All floors is recognised by the first floor alone; the last one is then ignored.
    if (first == kAllFloors)
        return FloorSet::All();
    if (first == last)
        set.SetSingle(first);
    else
        set.SetRange(first, last);
    return set;
}

bool MbWallRebar::ParseFloorText(QStringView text)
{
    FloorSet set;
    // A text that does not parse, or names no floor, leaves the old range in place.
    if (!set.Parse(text) || set.codes.IsEmpty())
        return false;
    floorFrom = floorTo = set.codes.GetFirst();
    // A range end may arrive with kRangeEndOffset added to its floor. It is taken off, since
    // floorTo holds the plain floor.
    if (set.IsRange())
        floorTo = set.codes[1];
    else if (set.codes.GetCount() == 2 && IsRangeEnd(set.codes[1]))
        floorTo = set.codes[1] - kRangeEndOffset;
    return true;
}

QString MbWallRebar::FormatFloorText() const
{
    return GetFloorSet().Format();
}

UcArrayTemplate<int> MbWallRebar::GetFloors(bool byBuildingOrder) const
{
    const auto [first, last] = GetFloorRange();
    if (byBuildingOrder)
        return ExpandFloorRange(first, last);
    return GetFloorSet().Expand();
}

bool MbWallRebar::ContainsFloor(int floor, bool byBuildingOrder) const
{
    // An entry of all floors answers by its marker, without its range being expanded.
    return floorFrom == kAllFloors || GetFloors(byBuildingOrder).Contains(floor);
}

bool MbWallRebar::ContainsAnyFloor(std::span<const int> floors) const
{
    if (floorFrom == kAllFloors)
        return !floors.empty();
    // Expanded once here, as ContainsFloor would expand the range again for each floor asked.
    const UcArrayTemplate<int> own = GetFloors(true);
    return std::ranges::any_of(floors, [&](int floor) { return own.Contains(floor); });
}

bool MbWallRebar::Equals(const MbWallRebar& other, WallBars bars, bool withThickness, bool everyField) const
{
    if (withThickness && thickness != other.thickness)
        return false;
    const int mode = static_cast<int>(bars);
    if (mode == 1 || mode == 2) {
        // A count of 0 or less means bars by spacing, so -1 and 0 compare as equal.
        const auto count = [](int value) { return std::max(value, 0); };
        if (vertInnerDia != other.vertInnerDia || vertInnerDia2 != other.vertInnerDia2 ||
            count(vertCount) != count(other.vertCount))
            return false;
        // For bars by count the spacings and the outer face carry no meaning, and leftovers in
        // them must not make two entries differ.
        if (vertCount <= 0 &&
            (vertInnerSpacing != other.vertInnerSpacing || vertOuterSpacing != other.vertOuterSpacing ||
             vertOuterDia != other.vertOuterDia || vertOuterDia2 != other.vertOuterDia2))
            return false;
        // For vertical bars alone the comparison ends here, and everyField adds just the alternate
        // counts.
        if (mode == 1)
            return !everyField || (vertInnerAltCount == other.vertInnerAltCount &&
                                   vertOuterAltCount == other.vertOuterAltCount);
    }
    if (mode == 0 || mode == 2) {
        if (horzInnerDia != other.horzInnerDia || horzInnerDia2 != other.horzInnerDia2 ||
            horzInnerSpacing != other.horzInnerSpacing || horzSameFaces != other.horzSameFaces)
            return false;
        // With same faces the outer fields only repeat the inner ones and may not be synced yet,
        // so they are left out.
        if (horzSameFaces == 0 &&
            (horzOuterDia != other.horzOuterDia || horzOuterDia2 != other.horzOuterDia2 ||
             horzOuterSpacing != other.horzOuterSpacing))
            return false;
    }
    if (!everyField)
        return true;
    // What a merge of floors would otherwise lose.
    return horzCount == other.horzCount && vertInnerAltCount == other.vertInnerAltCount &&
           vertOuterAltCount == other.vertOuterAltCount && uBar == other.uBar && shearBar == other.shearBar &&
           shearHRatio == other.shearHRatio;
}

void MbWallRebar::Write(UcTypedBuffer& out) const
{
    WriteEntryFields(out, *this);
}

void MbWallRebar::Read(TypedReader& in)
{
    // Starts from the initial values, which fields absent from an older record keep: uBar 1,
    // shearBar 0, shearHRatio 1 and horzCount 0.
    MbWallRebar e;
    const int version = in.ReadInt();
    in.Read(e.floorFrom, e.floorTo, e.thickness, e.vertSameFaces, e.horzSameFaces, e.vertCount);
    in.Read(e.vertInnerDia, e.vertInnerDia2, e.vertOuterDia, e.vertOuterDia2, e.vertInnerSpacing,
            e.vertOuterSpacing, e.vertOuterAltCount, e.vertInnerAltCount, e.horzInnerDia, e.horzInnerDia2,
            e.horzOuterDia, e.horzOuterDia2, e.horzInnerSpacing, e.horzOuterSpacing);
    if (version >= kFirstVersionWithUBar)
        e.uBar = in.ReadInt();
    if (version >= kFirstVersionWithShearBar)
        e.shearBar = in.ReadInt();
    if (version >= kFirstVersionWithShearRatio)
        e.shearHRatio = in.ReadInt();
    if (version >= kFirstVersionWithTiers)
        e.horzCount = in.ReadInt();
    // Stored outer fields of same faces may differ from the inner ones, and the inner ones win.
    e.SyncSameFaces();
    *this = e;
}

void MbWallAddBar::Write(UcTypedBuffer& out) const
{
    // Baseline order of the stored items, which differs from the order of declaration: the base
    // floor is fourth here. Read must match it.
    out.Write(kPartVersion, diameter, spacing, spreadWidth, baseFloor, fromHeight, toHeight, reserved, dowel);
}

void MbWallAddBar::Read(TypedReader& in)
{
    // The version is not evaluated but must be taken from the stream, or every field after it
    // would shift by one.
    in.ReadInt();
    in.Read(diameter, spacing, spreadWidth, baseFloor, fromHeight, toHeight, reserved, dowel);
}

void MbWallShearZone::Write(UcTypedBuffer& out) const
{
    // The diameter goes last although the struct declares it before the spacings.
    out.Write(kPartVersion, kind, fromHeight, toHeight, spacing, spacing2, diameter);
}

void MbWallShearZone::Read(TypedReader& in)
{
    in.ReadInt();
    in.Read(kind, fromHeight, toHeight, spacing, spacing2, diameter);
}

void MbWallShearZoneSet::Write(UcTypedBuffer& out) const
{
    // The sign of the width is stored with it, so the choice of elevation or section view comes
    // back on reading.
    out.Write(width, leftRatio, rightRatio);
    WriteRecords(out, zones);
}

void MbWallShearZoneSet::Read(TypedReader& in)
{
    in.Read(width, leftRatio, rightRatio);
    ReadRecords(in, zones, kItemsOfAZone);
}

void MbWallType::Reset(const QString& newMark)
{
    layerKind = kOrdinaryWall;
    mark = newMark.trimmed();
}

void MbWallType::DeleteContents()
{
    rebars.RemoveAll();
    addVertBars.RemoveAll();
    addHorzBars.RemoveAll();
}

const MbWallRebar* MbWallType::FindRebarForFloor(int floor, bool includeAll) const
{
    // Worked out for the foundation alone, since it expands the floors of all entries.
    const int lowest = floor == kFoundationFloor ? GetLowestFloor() : floor;
    for (const MbWallRebar& entry : rebars) {
        const FloorSet floors = entry.GetFloorSet();
        // The first match in list order wins. With includeAll, an entry of all floors is returned
        // as soon as it is reached, even if a later entry names the floor.
        if (floors.IsAll()) {
            if (includeAll)
                return &entry;
            continue;
        }
        if (floors.Contains(floor, true))
            return &entry;
        // Lets the foundation use the bars of the lowest floor when an entry does not name it.
        if (floor == kFoundationFloor && entry.ContainsFloor(lowest, true))
            return &entry;
    }
    return nullptr;
}

MbWallRebar* MbWallType::FindRebarForFloor(int floor, bool includeAll)
{
    // The object itself is not const here, so removing the const that as_const added is allowed.
    return const_cast<MbWallRebar*>(std::as_const(*this).FindRebarForFloor(floor, includeAll));
}

MbWallRebar& MbWallType::GetOrAddEntry(int floor, int thickness, int mode)
{
    // The mode holds two switches: 101 / 100 is 1, which skips entries of all floors, and 101 %
    // 100 is 1, which asks for floor order. With a mode of 1 an entry of all floors can be the one
    // returned.
    if (MbWallRebar* found = FindRebarForFloor(floor, mode / kSkipAllFloors == 0))
        return *found;
    MbWallRebar entry;
    entry.SetFloorRange(floor, floor);
    entry.thickness = thickness;
    int index = rebars.GetCount();
    if (mode % kSkipAllFloors != 0) {
        for (int i = 0; i < rebars.GetCount(); ++i) {
            // Stops at the first entry that starts above the floor, so the new one lands after
            // those that start lower. This gives floor order only if the list already has it.
            if (CompareCurrentFloors(floor, rebars[i].floorFrom) < 0) {
                index = i;
                break;
            }
        }
    }
    rebars.InsertAt(index, entry);
    // Refers into the list, so use it before the next insertion, which may move the entries.
    return rebars[index];
}

bool MbWallType::AddEntriesIfFree(std::span<const MbWallRebar> entries)
{
    // All entries are checked before the first is added, so a clash leaves the type unchanged.
    if (OverlapsEntries(entries))
        return false;
    for (const MbWallRebar& entry : entries)
        GetOrAddEntry(entry.floorFrom, entry.thickness, kOrderedEntry) = entry;
    return true;
}

MbWallRebar& MbWallType::MergeEntry(const MbWallRebar& entry, WallBars bars, bool withThickness)
{
    const auto [first, last] = entry.GetFloorRange();
    // Pit floors are kept apart: a range that touches one is never joined to a neighbour, and the
    // pit floor gets its own entry if the floor table has it.
    if (IsPitFloor(first) || IsPitFloor(last)) {
        MbWallRebar& copy = GetOrAddEntry(first, entry.thickness, kOrderedEntry);
        copy = entry;
        if (first == last)
            return copy;
        if (IsPitFloor(first) && TableHasFloor(first)) {
            // Cut down before the next GetOrAddEntry. Otherwise that call would find this same
            // entry as the holder of the next floor, and the rest would overwrite the pit floor.
            copy.SetFloorRange(first, first);
            MbWallRebar rest = entry;
            rest.SetFloorRange(StepFloor(first, 1), last);
            MbWallRebar& above = GetOrAddEntry(rest.floorFrom, entry.thickness, kOrderedEntry);
            above = rest;
            return above;
        }
        if (IsPitFloor(last) && TableHasFloor(last)) {
            MbWallRebar& below = copy;
            // Shortened first for the same reason: while it still held the pit floor, the lookup
            // below would return it.
            below.SetFloorRange(first, StepFloor(last, -1));
            MbWallRebar pit = entry;
            pit.SetFloorRange(last, last);
            MbWallRebar& added = GetOrAddEntry(last, entry.thickness, kOrderedEntry);
            added = pit;
            return added;
        }
        return copy;
    }
    for (MbWallRebar& existing : rebars) {
        const auto [from, to] = existing.GetFloorRange();
        if (IsPitFloor(from) || IsPitFloor(to) || !existing.Equals(entry, bars, withThickness, true))
            continue;
        // Joins upward only, where the entry starts right above an existing one: floors 1 to 3 and
        // an equal entry of 4 to 6 become 1 to 6.
        if (StepFloor(to, 1) == first) {
            existing.floorTo = last != first ? last : first;
            return existing;
        }
    }
    // Entries of all floors are skipped here, as the assignment below would overwrite them with
    // this narrower range.
    MbWallRebar& added = GetOrAddEntry(first, entry.thickness, kOrderedEntry + kSkipAllFloors);
    added = entry;
    return added;
}

void MbWallType::MergeEntriesInto(MbWallType& target, WallBars bars, bool withThickness) const
{
    // List order matters because joins only go upward. Into an empty target, equal entries of 1 to
    // 3 and then 4 to 6 become one, while the reverse order leaves two.
    for (const MbWallRebar& entry : rebars)
        target.MergeEntry(entry, bars, withThickness);
}

void MbWallType::SplitEntriesByFloor(bool byBuildingOrder)
{
    // Built aside, since the loop reads the old list. An entry that expands to no floors drops
    // out.
    UcArrayTemplate<MbWallRebar> split;
    for (const MbWallRebar& entry : rebars) {
        for (const int floor : entry.GetFloors(byBuildingOrder)) {
            MbWallRebar one = entry;
            one.SetFloorRange(floor, floor);
            split.Add(one);
        }
    }
    rebars = std::move(split);
}

void MbWallType::SortEntriesByFloorNames()
{
    const std::span<const int> order = GetCurrentFloorList();
    const auto rank = [&](const MbWallRebar& entry) -> std::optional<std::ptrdiff_t> {
        const auto found = std::ranges::find(order, entry.floorFrom);
        return found == order.end() ? std::nullopt : std::optional(found - order.begin());
    };
    UcArrayTemplate<MbWallRebar> placed;
    for (const MbWallRebar& entry : rebars) {
        const std::optional<std::ptrdiff_t> own = rank(entry);
        int index = placed.GetCount();
        // An insertion sort that keeps entries of the same first floor in their order. Floors
        // outside the building have no rank: they are appended and never compared, so with a
        // building of 1, 2, 3 the entries 3, 9, 1 become 1, 3, 9.
        for (int i = 0; own && i < placed.GetCount(); ++i) {
            if (const auto other = rank(placed[i]); other && *other > *own) {
                index = i;
                break;
            }
        }
        placed.InsertAt(index, entry);
    }
    rebars = std::move(placed);
}

UcArrayTemplate<int> MbWallType::CollectFloors(bool byBuildingOrder) const
{
    UcArrayTemplate<int> floors;
    for (const MbWallRebar& entry : rebars) {
        for (const int floor : entry.GetFloors(byBuildingOrder))
            floors.AddUnique(floor);
    }
    return floors;
}

std::pair<int, int> MbWallType::GetFloorRange() const
{
    // Empty until the first entry is seen. Starting from 0 and 0 would pull the low end of floors
    // 5 to 8 down to 0.
    std::optional<std::pair<int, int>> range;
    for (const MbWallRebar& entry : rebars) {
        const FloorSet set = entry.GetFloorSet();
        int low = 0;
        int high = 0;
        // Two codes with a marked end are a range and are taken as they stand; other codes are
        // separate floors, whose lowest and highest are searched for.
        if (set.codes.GetCount() == 2 && set.codes[1] > kStoredRangeEnd) {
            low = set.codes[0];
            high = set.codes[1] - kRangeEndOffset;
        } else {
            const auto plain = [](int code) { return code > kStoredRangeEnd ? code - kRangeEndOffset : code; };
            for (int i = 0; i < set.codes.GetCount(); ++i) {
                const int code = plain(set.codes[i]);
                low = i == 0 ? code : std::min(low, code);
                high = i == 0 ? code : std::max(high, code);
            }
            if (set.codes.GetCount() >= 2 && high == kPenthouseRoofFloor)
                high = kLastPenthouseFloor;
        }
        WidenFloorRange(range, low, high);
    }
    return range.value_or(std::pair{0, 0});
}

int MbWallType::GetLowestFloor() const
{
    const UcArrayTemplate<int> floors = CollectFloors(true);
    // Without entries there is no minimum to dereference, so 0 is passed on instead.
    return GetFirstWallFloor(floors.IsEmpty() ? 0 : *std::ranges::min_element(floors));
}

bool MbWallType::HasFloor(int floor, bool byBuildingOrder) const
{
    return std::ranges::any_of(rebars, [&](const MbWallRebar& e) { return e.ContainsFloor(floor, byBuildingOrder); });
}

bool MbWallType::ContainsAnyFloor(std::span<const int> floors) const
{
    return std::ranges::any_of(rebars, [&](const MbWallRebar& e) { return e.ContainsAnyFloor(floors); });
}

bool MbWallType::OverlapsEntries(std::span<const MbWallRebar> entries) const
{
    return std::ranges::any_of(entries, [&](const MbWallRebar& e) {
        const UcArrayTemplate<int> floors = e.GetFloors(true);
        return ContainsAnyFloor(std::span<const int>(floors.begin(), floors.end()));
    });
}

bool MbWallType::GetUndefinedFloors(UcArrayTemplate<int>& out) const
{
    out = CollectFloors(false);
    const FloorTable* table = GetCurrentFloorTable();
    // Without a floor table nothing is removed, and every floor of the type is reported as
    // undefined.
    out.RemoveIf([&](int floor) { return table && table->IndexOfFloor(floor).has_value(); });
    return out.IsEmpty();
}

bool MbWallType::HasMultiFloorEntry() const
{
    return std::ranges::any_of(rebars, [](const MbWallRebar& e) { return e.GetFloors(false).GetCount() > 1; });
}

bool MbWallType::AllRangesPlain() const
{
    // Also true for a type without entries.
    return std::ranges::all_of(rebars, [](const MbWallRebar& e) { return e.IsPlainRange(); });
}

void MbWallType::Write(UcTypedBuffer& out) const
{
    // The type has no version of its own; the entries, added bars and zones each lead with theirs.
    // Read takes these parts in the same order.
    out.WriteInt(layerKind);
    out.WriteString(mark.trimmed());
    WriteRecords(out, rebars);
    WriteRecords(out, addVertBars);
    WriteRecords(out, addHorzBars);
    shearZones.Write(out);
}

bool MbWallType::Read(TypedReader& in)
{
    // Reading goes into a copy, so a failure at any point leaves this type untouched. Copying the
    // present state also keeps members that the stream does not hold.
    MbWallType stored = *this;
    stored.layerKind = in.ReadInt();
    stored.mark = in.ReadString().trimmed();
    ReadRecords(in, stored.rebars, kItemsOfAnEntry);
    ReadRecords(in, stored.addVertBars, kItemsOfAnAddedBar);
    ReadRecords(in, stored.addHorzBars, kItemsOfAnAddedBar);
    stored.shearZones.Read(in);
    // One check at the end is enough, as nothing read before it has reached this object.
    if (!in.IsOk())
        return false;
    *this = std::move(stored);
    return true;
}

void InsertByFirstFloor(UcArrayTemplate<MbWallRebar>& entries, MbWallRebar entry)
{
    // Negating these two codes places them before the other floors.
    const auto key = [](int floor) { return floor == kPitFloor || floor == kFoundationFloor ? -floor : floor; };
    const int own = key(entry.floorFrom);
    for (int i = 0; i < entries.GetCount(); ++i) {
        // Entries with the same first floor are passed over, so the new one follows them: into 1,
        // 3, 3, 5 another 3 goes just before 5. The list must already be in this order.
        if (entries[i].floorFrom != entry.floorFrom && key(entries[i].floorFrom) >= own) {
            entries.InsertAt(i, std::move(entry));
            return;
        }
    }
    entries.Add(std::move(entry));
}

} // namespace kestrane
