// The record "ShopRect" on the first marker circle of an area drawing: the preset part by the items of its
// field table, the bend positions, the widths of the sides, the end bars and the five values that came last.
#include "geometry/plane.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "shop/area/area_records.h"
#include "shop/area/shop_rect.h"
#include "tags/tag_xdata.h"

namespace kestrane {

namespace {

/// Marks the start of each end bar in the record.
constexpr int kEndBarMark = 1;
/// Before this version a short tag showed no member name.
constexpr int kShortTagNameVersion = 12;
/// A line width of 1 is an old form of the default.
constexpr int kOldLineWidth = 1;
constexpr int kDefaultLineWidth = 50;
/// Member kinds written with 100 added.
constexpr int kRaisedKindFirst = 100;
constexpr int kRaisedKindLast = 199;

bool IsTail(const ShopField& field)
{
    return field.record.item > kShopRecordTail;
}

void WriteField(UcTypedBuffer& buffer, const ShopField& field, const VyShopData& data)
{
    if (field.IsText())
        buffer.WriteString(field.getText(data));
    else
        buffer.WriteInt(field.get(data));
}

/// A field the version holds is read; one it lacks takes its stand-in, or keeps its value.
void ReadField(TypedReader& reader, const ShopField& field, int version, VyShopData& data)
{
    if (field.record.since > version) {
        if (field.record.missing != ShopFieldPlace::kKeep)
            field.set(data, field.record.missing);
    } else if (field.IsText()) {
        field.setText(data, reader.ReadString());
    } else {
        field.set(data, reader.ReadInt());
    }
}

void WriteEndBar(UcTypedBuffer& buffer, const VyShopEndBar& bar)
{
    buffer.Write(kEndBarMark, bar.shapeCode);
    if (bar.shapeCode != 0)
        buffer.Write(bar.firstLength, bar.secondLength, bar.bend, bar.side);
}

VyShopEndBar ReadEndBar(TypedReader& reader)
{
    VyShopEndBar bar;
    reader.ReadInt();
    bar.shapeCode = reader.ReadInt();
    if (bar.shapeCode != 0)
        reader.Read(bar.firstLength, bar.secondLength, bar.bend, bar.side);
    return bar;
}

/// What a record holds beside the preset part.
struct ShopRectRecord {
    VyShopData data;
    UcArrayTemplate<double> bendPositions;
    double rightWidth = 0;
    double leftWidth = 0;
    VyShopEndBar endBarStart;
    VyShopEndBar endBarEnd;
};

bool ReadRecord(TypedReader& reader, ShopRectRecord& record)
{
    const int version = reader.ReadInt();
    if (!reader.IsOk() || version < 1 || version > kShopRectRecordVersion)
        return false;
    const std::vector<const ShopField*>& fields = GetShopRecordFields();
    for (const ShopField* field : fields) {
        if (!IsTail(*field))
            ReadField(reader, *field, version, record.data);
    }
    const int bends = reader.ReadCount();
    for (int i = 0; i < bends; ++i)
        record.bendPositions.Add(reader.ReadDouble());
    reader.Read(record.rightWidth, record.leftWidth);
    record.endBarStart = ReadEndBar(reader);
    record.endBarEnd = ReadEndBar(reader);
    for (const ShopField* field : fields) {
        if (IsTail(*field))
            ReadField(reader, *field, version, record.data);
    }
    if (!reader.IsOk())
        return false;

    VyShopData& data = record.data;
    if (data.lineWidth == kOldLineWidth)
        data.lineWidth = kDefaultLineWidth;
    if (const int kind = data.GetMemberKindCode(); kind >= kRaisedKindFirst && kind <= kRaisedKindLast)
        data.SetMemberKindCode(kind - kRaisedKindFirst);
    if (version < kShortTagNameVersion && data.shortTag != 0)
        data.tagMemberName = 0;
    return true;
}

} // namespace

void VyShopRect::WriteToEntity(UcEnt* marker) const
{
    if (!marker)
        return;
    VyShopData written = *this;
    // A polygon's covers come from its outline; the drawn bars already stand inside them.
    if (IsPolygonBySpacing())
        written.coverAtStart = written.coverAtEnd = written.sideCoverLast = written.sideCoverFirst = 0;
    const bool arc = IsArcRegion();
    const double rightWidth = arc ? 0 : GetDistanceToLine(startRight, axisStart, axisEnd);
    const double leftWidth = arc ? 0 : GetDistanceToLine(startLeft, axisStart, axisEnd);

    UcTypedBuffer buffer;
    buffer.WriteInt(kShopRectRecordVersion);
    const std::vector<const ShopField*>& fields = GetShopRecordFields();
    for (const ShopField* field : fields) {
        if (!IsTail(*field))
            WriteField(buffer, *field, written);
    }
    buffer.WriteInt(bendPositions.GetCount());
    for (const double position : bendPositions)
        buffer.WriteDouble(position);
    buffer.Write(rightWidth, leftWidth);
    WriteEndBar(buffer, endBarStart);
    WriteEndBar(buffer, endBarEnd);
    for (const ShopField* field : fields) {
        if (IsTail(*field))
            WriteField(buffer, *field, written);
    }
    marker->SetXData(kTagApplication, area_key::kShopRect, buffer);
}

bool VyShopRect::ReadFromEntity(const UcEnt* marker, double* rightWidth, double* leftWidth)
{
    if (!marker)
        return false;
    const std::optional<UcTypedBuffer> data = marker->GetXData(kTagApplication, area_key::kShopRect);
    if (!data)
        return false;
    // Into a scratch record, so that a damaged one changes nothing.
    ShopRectRecord record{.data = *this};
    TypedReader reader(*data);
    if (!ReadRecord(reader, record))
        return false;
    static_cast<VyShopData&>(*this) = record.data;
    bendPositions = std::move(record.bendPositions);
    endBarStart = record.endBarStart;
    endBarEnd = record.endBarEnd;
    if (rightWidth)
        *rightWidth = record.rightWidth;
    if (leftWidth)
        *leftWidth = record.leftWidth;
    return true;
}

} // namespace kestrane
