/*
 * Stores stair bars, their groups and lists of groups as a run of typed items, reads them back and
 * copies them in memory. A list puts its count before its groups, and a group puts its number of
 * bars before the bars, so reading must follow the writing order exactly. A failure stays in the
 * reader, which ends the loops and keeps the damaged piece out of its container. The list holds
 * each group through a pointer of its own, so copying it makes new groups.
 */
#include "members/stair/stair_bar.h"

#include "base/exception.h"
#include "records/typed_reader.h"

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

/// A bar's version and five ints.
constexpr int kBarItems = 6;
/// A group's version, positions, two counts and its number of bars.
constexpr int kGroupItems = 5;

} // namespace

void StairBar::Write(UcTypedBuffer& out) const
{
    out.Write(kVersion, barKind, keepPoints, inUse, lengthL1, lengthR1);
    // `keepPoints` is already written by now, and `Read` relies on it to know whether a point
    // array follows.
    if (keepPoints != 0)
        out.WritePointArray(points, ArrayForm::OneItem);
}

bool StairBar::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the bar
    in.Read(barKind, keepPoints, inUse, lengthL1, lengthR1);
    // Without stored points the list is emptied, so a reused bar does not keep an earlier
    // polyline.
    points = keepPoints != 0 ? in.ReadPointArray(ArrayForm::OneItem) : PointList();
    return in.IsOk();
}

void StairBar::CopyFrom(const StairBar& source)
{
    CopyUserData(source);
    // Otherwise this bar keeps the polyline it has, although it takes over the source's
    // `keepPoints`.
    if (source.keepPoints != 0)
        points = source.points;
}

void StairBar::CopyUserData(const StairBar& source)
{
    barKind = source.barKind;
    keepPoints = source.keepPoints;
    inUse = source.inUse;
    lengthL1 = source.lengthL1;
    lengthR1 = source.lengthR1;
}

void StairBarGroup::Write(UcTypedBuffer& out) const
{
    out.WriteInt(kVersion);
    out.WriteIntArray(positions, ArrayForm::OneItem);
    out.Write(barCount, typical, bars.GetCount());
    for (const StairBar& bar : bars)
        bar.Write(out);
}

bool StairBarGroup::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the group
    positions = in.ReadIntArray(ArrayForm::OneItem);
    in.Read(barCount, typical);
    const int count = in.ReadCount(kBarItems);
    bars.RemoveAll();
    // A bar that fails is not counted, but its failure makes `IsOk` false, so the loop still ends.
    while (in.IsOk() && bars.GetCount() < count) {
        StairBar bar;
        if (bar.Read(in))
            bars.Add(std::move(bar));
    }
    return in.IsOk();
}

StairBarGroupList::StairBarGroupList(const StairBarGroupList& other)
{
    *this = other;
}

StairBarGroupList& StairBarGroupList::operator=(const StairBarGroupList& other)
{
    if (this == &other)
        return *this;
    // The copies are complete before `groups_` changes, so a failed allocation leaves this list as
    // it was.
    std::vector<std::unique_ptr<StairBarGroup>> copies;
    copies.reserve(other.groups_.size());
    for (const auto& group : other.groups_)
        copies.push_back(std::make_unique<StairBarGroup>(*group));
    groups_ = std::move(copies);
    return *this;
}

StairBarGroup& StairBarGroupList::operator[](int index)
{
    return *groups_[Checked(index)];
}

const StairBarGroup& StairBarGroupList::operator[](int index) const
{
    return *groups_[Checked(index)];
}

std::size_t StairBarGroupList::Checked(int index) const
{
    // Tested while still signed: -1 cast to `std::size_t` would become a huge index.
    if (index < 0 || index >= GetCount())
        ThrowArrayFault();
    return static_cast<std::size_t>(index);
}

StairBarGroup& StairBarGroupList::Add(StairBarGroup group)
{
    groups_.push_back(std::make_unique<StairBarGroup>(std::move(group)));
    // The group lives on the heap, so this reference survives later growth of the vector, until
    // the group is removed.
    return *groups_.back();
}

void WriteStairBarGroups(const StairBarGroupList& list, UcTypedBuffer& out)
{
    out.WriteInt(list.GetCount());
    for (const auto& group : list)
        group->Write(out);
}

bool ReadStairBarGroups(StairBarGroupList& list, TypedReader& in)
{
    const int count = in.ReadCount(kGroupItems);
    for (int i = 0; i < count && in.IsOk(); ++i) {
        StairBarGroup group(0, 1, 0);
        if (group.Read(in))
            list.Add(std::move(group));
    }
    return in.IsOk();
}

QString GetBarLocationSuffix(BarLocation location)
{
    switch (location) {
    case BarLocation::Top:
        return u"(T)"_s;
    case BarLocation::Bottom:
        return u"(B)"_s;
    case BarLocation::TopAndBottom:
        return u"(T&B)"_s;
    case BarLocation::None:
        break;
    }
    return {};
}

} // namespace kestrane
