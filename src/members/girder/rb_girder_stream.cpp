// The stored form of a continuous girder in its floor's file.

#include "members/girder/bar_size_table.h"
#include "members/girder/rb_girder.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"

namespace kestrane {

namespace {

// Files before these versions lack the items concerned; `Read` skips them and leaves the settings
// as they were.
constexpr int kFirstVersionWithCjStirrups = 3;
constexpr int kFirstVersionWithCjSplit = 4;
// The least number of items that one entry takes, by which `ReadCount` bounds a stored count. It
// has to follow the stored form of the entry: a number too high would turn down good files.
constexpr int kIntsPerEnd = 4;
constexpr int kIntsPerJoint = 6;
constexpr int kIntsPerSize = 2;

// Takes one value from each row in table order, so that index i means the same bar size in all
// columns.
template <class Field>
UcArrayTemplate<int> Column(const UcArrayTemplate<GirderBarSizeEntry>& entries, Field field)
{
    UcArrayTemplate<int> values;
    for (const GirderBarSizeEntry& entry : entries)
        values.Add(field(entry.row));
    return values;
}

void WriteEnds(UcTypedBuffer& out, const UcArrayTemplate<GirderBarSizeEntry>& entries, bool top)
{
    out.WriteInt(entries.GetCount());
    for (const GirderBarSizeEntry& entry : entries)
        (top ? entry.row.topCutEnd : entry.row.bottomCutEnd).Write(out);
}

// The loop ends as soon as the reader fails, so a damaged count does not fill the array. The
// result may then be short, and the caller has to check the reader.
UcArrayTemplate<RbGirderEndAnchorage> ReadEnds(TypedReader& in)
{
    UcArrayTemplate<RbGirderEndAnchorage> ends;
    const int count = in.ReadCount(kIntsPerEnd);
    for (int i = 0; i < count && in.IsOk(); ++i) {
        RbGirderEndAnchorage end;
        end.Read(in);
        ends.Add(end);
    }
    return ends;
}

/// The parallel columns of the table as the stream gives them, before they become rows.
struct StoredColumns {
    // The columns stand in the stream before the bar sizes they belong to, so they wait here until
    // the sizes are known.
    UcArrayTemplate<int> topLaps;
    UcArrayTemplate<int> bottomLaps;
    UcArrayTemplate<int> orderLengths;
    UcArrayTemplate<int> startLengths;
    UcArrayTemplate<int> shortAdjusts;
    UcArrayTemplate<RbGirderEndAnchorage> topEnds;
    UcArrayTemplate<RbGirderEndAnchorage> bottomEnds;
};

// A column shorter than the size list is no error: with three sizes and two stored laps, the third
// row keeps its default lap.
template <class T>
void TakeAt(T& field, const UcArrayTemplate<T>& column, int index)
{
    if (column.IsValidIndex(index))
        field = column[index];
}

} // namespace

// The order of the items is the format: `Read` takes them in the same sequence, and a new item
// needs a new version and a test there. Without members the result serves for comparison, as in
// `IsSameArrangement`; `Read` expects the references.
void RbGirder::Write(UcTypedBuffer& out, bool withMembers) const
{
    out.WriteInt(kVersion);
    if (withMembers)
        WriteMemberRefs(out);
    out.WriteIntArray(Column(barSizes, [](const RbGirderBarSizeRow& r) { return r.topLap; }),
                      ArrayForm::AsItems);
    out.WriteIntArray(Column(barSizes, [](const RbGirderBarSizeRow& r) { return r.bottomLap; }),
                      ArrayForm::AsItems);
    out.WriteInt(sideLapLength);
    out.WriteIntArray(Column(barSizes, [](const RbGirderBarSizeRow& r) { return r.orderLength; }),
                      ArrayForm::AsItems);
    out.WriteIntArray(Column(barSizes, [](const RbGirderBarSizeRow& r) { return r.startLength; }),
                      ArrayForm::AsItems);
    out.Write(sideOrderLength, sideStartLength);
    out.WriteIntArray(Column(barSizes, [](const RbGirderBarSizeRow& r) { return r.shortAdjust; }),
                      ArrayForm::AsItems);
    out.WriteInt(sideShortAdjust);
    out.Write(topEndRatio, topCentreRatio, bottomEndRatio, bottomCentreRatio);
    out.Write(isSmallGirder, crossStirrupDeduct, sameTopBottomEnds, keepArcs, topJointSeparation.Pack(),
              bottomJointSeparation.Pack());
    // The count stands well ahead of the spans themselves, which follow after the sizes, ends and
    // joints.
    out.WriteInt(spans.GetCount());
    out.Write(zExtraCover, spliceMethod, couplerOptionA, couplerOptionB, jointStagger, straightSmallSteps,
              alignLongBarsRight, stirrupZoneByCutoff, PackCjStirrups(), cjSplitMinLength, cjSplitLaterPour);

    // These sizes give the columns above their meaning, so they are written in the same table
    // order.
    out.WriteInt(barSizes.GetCount());
    for (const GirderBarSizeEntry& entry : barSizes)
        out.Write(entry.size.grade, entry.size.diameter);
    for (const RbGirderEndAnchorage& end : endAnchorages)
        end.Write(out);
    WriteEnds(out, barSizes, true);
    WriteEnds(out, barSizes, false);

    out.WriteInt(spans.joints.GetCount());
    for (const RbGirderJoint& joint : spans.joints)
        joint.Write(out);
    for (const RbGirderSpan& span : spans)
        span.Write(out, withMembers);
    out.Write(topJointCentre, bottomJointCentre);
}

void RbGirder::Read(TypedReader& in)
{
    // A higher number is read as the current form.
    const int version = std::min(in.ReadInt(), kVersion);
    ReadMemberRefs(in);
    StoredColumns columns;
    columns.topLaps = in.ReadIntArray(ArrayForm::AsItems);
    columns.bottomLaps = in.ReadIntArray(ArrayForm::AsItems);
    sideLapLength = in.ReadInt();
    columns.orderLengths = in.ReadIntArray(ArrayForm::AsItems);
    columns.startLengths = in.ReadIntArray(ArrayForm::AsItems);
    in.Read(sideOrderLength, sideStartLength);
    columns.shortAdjusts = in.ReadIntArray(ArrayForm::AsItems);
    sideShortAdjust = in.ReadInt();
    in.Read(topEndRatio, topCentreRatio, bottomEndRatio, bottomCentreRatio);
    in.Read(isSmallGirder, crossStirrupDeduct, sameTopBottomEnds, keepArcs);
    topJointSeparation = GirderJointSeparation::Unpack(in.ReadInt());
    bottomJointSeparation = GirderJointSeparation::Unpack(in.ReadInt());
    // Every span takes more items than this, so the count is bounded by what the stream holds.
    const int spanCount = in.ReadCount(1);
    in.Read(zExtraCover, spliceMethod, couplerOptionA, couplerOptionB, jointStagger, straightSmallSteps,
            alignLongBarsRight, stirrupZoneByCutoff);
    // A version 3 file has the packed stirrup item but not the split pair below; a version 2 file
    // has neither.
    if (version >= kFirstVersionWithCjStirrups)
        UnpackCjStirrups(in.ReadInt());
    if (version >= kFirstVersionWithCjSplit)
        in.Read(cjSplitMinLength, cjSplitLaterPour);

    UcArrayTemplate<UcBarSize> sizes;
    const int sizeCount = in.ReadCount(kIntsPerSize);
    for (int i = 0; i < sizeCount && in.IsOk(); ++i) {
        const int grade = in.ReadInt();
        // Zero is let through. After a failure the loop ends with this entry, and the method
        // returns before any row is made from it.
        const int diameter = in.ReadInt();
        // A girder's bars are never wires; a larger diameter is damage, which no length can be worked from.
        if (diameter < 0 || diameter > kLargestBarDiameter)
            in.Fail();
        sizes.Add(UcBarSize(grade, diameter));
    }
    for (RbGirderEndAnchorage& end : endAnchorages)
        end.Read(in);
    columns.topEnds = ReadEnds(in);
    columns.bottomEnds = ReadEnds(in);

    spans.joints.RemoveAll();
    const int jointCount = in.ReadCount(kIntsPerJoint);
    for (int i = 0; i < jointCount && in.IsOk(); ++i) {
        RbGirderJoint joint;
        joint.Read(in);
        spans.joints.Add(joint);
    }
    // Stops before the table and spans are replaced. The settings and joints read so far have
    // already been taken, so a failed object is not to be used.
    if (!in.IsOk())
        return;

    barSizes.RemoveAll();
    for (int i = 0; i < sizes.GetCount(); ++i) {
        // The row starts from the defaults for its size, which are worked from this girder's
        // settings; it can therefore be made only after those have been read. Stored values then
        // replace the defaults.
        GirderBarSizeEntry entry{sizes[i], GetDefaultBarSizeRow(*this, sizes[i])};
        TakeAt(entry.row.topLap, columns.topLaps, i);
        TakeAt(entry.row.bottomLap, columns.bottomLaps, i);
        TakeAt(entry.row.orderLength, columns.orderLengths, i);
        TakeAt(entry.row.startLength, columns.startLengths, i);
        TakeAt(entry.row.shortAdjust, columns.shortAdjusts, i);
        TakeAt(entry.row.topCutEnd, columns.topEnds, i);
        TakeAt(entry.row.bottomCutEnd, columns.bottomEnds, i);
        barSizes.Add(entry);
    }

    spans.RemoveAll();
    for (int i = 0; i < spanCount; ++i) {
        RbGirderSpan span;
        // Each span is checked before it is added, so a damaged one never enters the list, though
        // those before it stay.
        span.Read(in);
        if (!in.IsOk())
            return;
        spans.Append(std::move(span));
    }
    // In version 1 the outer ends are set here whatever the spans held; the inner codes are kept.
    // With a single span both calls reach it, and it ends with `Outer` on both sides.
    if (version == 1 && !spans.IsEmpty()) {
        RbGirderSpan& first = spans[0];
        first.SetEndCodes(SpanEndCode::Outer, first.GetRightEndCode());
        RbGirderSpan& last = spans.GetLast();
        last.SetEndCodes(last.GetLeftEndCode(), SpanEndCode::Outer);
    }
    // These two stand after the spans, so they can be found only once each span has read exactly
    // its own items.
    in.Read(topJointCentre, bottomJointCentre);
}

} // namespace kestrane
