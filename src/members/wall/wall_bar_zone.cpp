#include "members/wall/wall_bar_zone.h"

#include "base/mixed_value.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"

#include <algorithm>

namespace kestrane {

namespace {

/// The stored mark before a hook group.
constexpr int kHookPresent = 1;
/// A side with fewer bars than this adds none, and shares no corner.
constexpr int kSideBars = 2;

int SideCount(int count)
{
    return count < 0 ? kSideBars : count;
}

} // namespace

bool IsSingleFaceShape(int shape)
{
    using enum WallBarShape;
    static constexpr std::array kShapes{I, T, L, S, W, M, D};
    return std::ranges::find(kShapes, static_cast<WallBarShape>(shape)) != kShapes.end();
}

bool IsAcrossWallShape(int shape)
{
    using enum WallBarShape;
    static constexpr std::array kShapes{U2, Q, U, N, UC, NP};
    return std::ranges::find(kShapes, static_cast<WallBarShape>(shape)) != kShapes.end();
}

void WallBarHook::Write(UcTypedBuffer& out) const
{
    out.Write(on, length1, length2, length3, angle);
}

void WallBarHook::Read(TypedReader& in)
{
    in.Read(on, length1, length2, length3, angle);
}

void WallBarEnd::WriteValues(UcTypedBuffer& out) const
{
    out.Write(shape, extEnd, extStart, param1, param2, legEnd, legStart, spliceCode);
}

void WallBarEnd::ReadValues(TypedReader& in)
{
    in.Read(shape, extEnd, extStart, param1, param2, legEnd, legStart, spliceCode);
}

int WallBarGroup::GetBarNumber() const
{
    if (count1 <= 0)
        return 0;
    if (count1 == 1)
        return std::max({count3, count4, 0});
    // The sides in their order round the ring.
    const std::array sides{count1, SideCount(count4), SideCount(count2), SideCount(count3)};
    int bars = 0;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (sides[i] < kSideBars)
            continue;
        bars += sides[i];
        // Neighbours that both have bars share the corner between them.
        if (sides[(i + 1) % sides.size()] >= kSideBars)
            --bars;
    }
    return std::max(bars, 0);
}

void WallBarGroup::Write(UcTypedBuffer& out) const
{
    out.Write(kVersion, count1, count2, count3, count4, zoneWidth, barSize.grade, barSize.diameter);
    out.WriteInt(ends.GetCount());
    for (const WallBarEnd& end : ends) {
        out.WriteInt(WallBarEnd::kVersion);
        end.WriteValues(out);
    }
}

void WallBarGroup::Read(TypedReader& in)
{
    in.ReadInt();
    in.Read(count1, count2, count3, count4, zoneWidth, barSize.grade, barSize.diameter);
    ends.RemoveAll();
    const int count = in.ReadCount(WallBarEnd::kStoredItems);
    ends.SetCapacity(count);
    for (int i = 0; i < count && in.IsOk(); ++i) {
        WallBarEnd end;
        in.ReadInt();
        end.ReadValues(in);
        if (in.IsOk())
            ends.Add(end);
    }
}

void WallBarZone::Write(UcTypedBuffer& out, int groupRef) const
{
    out.Write(kVersion, face, slot, layer, kind, count, start, end, bottom, height);
    out.Write(extEnd, extStart, param1, param2, legEnd, legStart, spliceCode, shape, groupRef);
    if (!StoresHooks())
        return;
    out.WriteInt(kHookPresent);
    hookEnd.Write(out);
    out.WriteInt(kHookPresent);
    hookStart.Write(out);
}

int WallBarZone::Read(TypedReader& in)
{
    in.ReadInt();
    in.Read(face, slot, layer, kind, count, start, end, bottom, height);
    in.Read(extEnd, extStart, param1, param2, legEnd, legStart, spliceCode, shape);
    const int groupRef = in.ReadInt();
    if (StoresHooks()) {
        in.ReadInt();
        hookEnd.Read(in);
        in.ReadInt();
        hookStart.Read(in);
    }
    return groupRef;
}

void WallBarZone::ApplyEdit(const WallBarZone& edited)
{
    for (int WallBarZone::*field : std::initializer_list<int WallBarZone::*>{
             &WallBarZone::shape, &WallBarZone::extEnd, &WallBarZone::extStart, &WallBarZone::param1,
             &WallBarZone::param2, &WallBarZone::legEnd, &WallBarZone::legStart, &WallBarZone::spliceCode,
             &WallBarZone::count, &WallBarZone::layer})
        TakeUnlessMixed(this->*field, edited.*field);
    TakeUnlessMixed(barSize.grade, edited.barSize.grade);
    TakeUnlessMixed(barSize.diameter, edited.barSize.diameter);
    for (WallBarHook WallBarZone::*hook : {&WallBarZone::hookEnd, &WallBarZone::hookStart}) {
        for (int WallBarHook::*value : {&WallBarHook::on, &WallBarHook::length1, &WallBarHook::length2,
                                        &WallBarHook::length3, &WallBarHook::angle})
            TakeUnlessMixed((this->*hook).*value, (edited.*hook).*value);
    }
}

bool WallBarZone::SameEnd(const WallBarZone& other) const
{
    return shape == other.shape && extEnd == other.extEnd && extStart == other.extStart &&
           param1 == other.param1 && param2 == other.param2 && legEnd == other.legEnd &&
           legStart == other.legStart;
}

bool WallBarZone::SameRange(const WallBarZone& other) const
{
    // Lengths that differ by this much are another range.
    constexpr int kLengthSlack = 3;
    return WallBarZoneList::RangesMatch(*this, other) &&
           std::abs((end - start) - (other.end - other.start)) < kLengthSlack && bottom == other.bottom &&
           height == other.height;
}

bool WallBarZone::IsFaceTwin(const WallBarZone* other) const
{
    return other && other->face != face && other->GetCategory() == GetCategory() &&
           other->GetKindDigit() == GetKindDigit() && SameRange(*other) && SameEnd(*other);
}

int WallBarZoneList::IndexOf(const WallBarZone* zone) const
{
    if (IsEmpty() || zone < data() || zone >= data() + GetCount())
        return -1;
    return static_cast<int>(zone - data());
}

WallBarZone* WallBarZoneList::FindLayerTwin(const WallBarZone& zone, int layer)
{
    for (WallBarZone& other : *this) {
        if (&other != &zone && other.face == zone.face && other.layer == layer && other.start == zone.start &&
            other.end == zone.end && other.bottom == zone.bottom && other.height == zone.height)
            return &other;
    }
    return nullptr;
}

bool WallBarZoneList::RangesMatch(const WallBarZone& zone, const WallBarZone& candidate)
{
    const int middle = candidate.GetMiddle();
    if (zone.start < middle && middle < zone.end)
        return true;
    if (zone.kind == static_cast<int>(WallBarKind::EndBar))
        return candidate.start == zone.start;
    if (zone.kind == static_cast<int>(WallBarKind::Crossing)) {
        const auto inside = [](int x, const WallBarZone& range) { return range.start < x && x < range.end; };
        return inside(candidate.start, zone) || inside(zone.start, candidate);
    }
    return false;
}

const WallBarZone* WallBarZoneList::FindFaceTwin(const WallBarZone& zone) const
{
    for (const WallBarZone& other : *this) {
        if (other.face != zone.face && other.GetCategory() == zone.GetCategory() &&
            other.GetKindDigit() == zone.GetKindDigit() && other.IsSecondLayer() == zone.IsSecondLayer() &&
            other.bottom == zone.bottom && other.height == zone.height && RangesMatch(zone, other))
            return &other;
    }
    return nullptr;
}

WallBarZone* WallBarZoneList::FindFaceTwin(const WallBarZone& zone)
{
    return const_cast<WallBarZone*>(std::as_const(*this).FindFaceTwin(zone));
}

UcArrayTemplate<WallBarZone*> WallBarZoneList::Select(std::span<const int> kinds, int face, int slot,
                                                      int shape, int category)
{
    const auto matches = [](int value, int wanted) { return wanted == -1 || value == wanted; };
    UcArrayTemplate<WallBarZone*> selected;
    for (WallBarZone& zone : *this) {
        const bool kindOk = kinds.empty() || std::ranges::find(kinds, zone.GetKindDigit()) != kinds.end();
        if (kindOk && matches(zone.face, face) && matches(zone.slot, slot) && matches(zone.shape, shape) &&
            matches(zone.GetCategory(), category))
            selected.Add(&zone);
    }
    return selected;
}

void WallBarZoneList::AppendZones(const WallBarZoneList& other)
{
    Append(std::span<const WallBarZone>(other.data(), other.size()));
}

void WallBarZoneList::RemoveZonesAt(std::vector<int> positions)
{
    std::ranges::sort(positions);
    const auto [first, last] = std::ranges::unique(positions);
    positions.erase(first, last);
    // From the last, so that the positions still to go keep their zones.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
        RemoveAt(*it);
}

void WallBarZoneList::RemoveVertZones(int face, int zoneClass, int category, bool withCounted)
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        const WallBarZone& zone = (*this)[i];
        if (face != -1 && zone.face != face)
            continue;
        if (zone.GetCategory() != category)
            continue;
        if (zoneClass != -1 && (zone.IsCrossingOrEnd() ? 1 : 0) != zoneClass)
            continue;
        if (zone.kind == static_cast<int>(WallBarKind::Counted) && !withCounted)
            continue;
        RemoveAt(i);
    }
}

} // namespace kestrane
