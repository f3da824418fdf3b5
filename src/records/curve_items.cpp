/*
 * Stores curves in a typed buffer and reads them back, each Read function taking items in the
 * order its Add counterpart wrote them.
 */
#include "records/curve_items.h"

namespace kestrane {
namespace {

// Start, end and the whole vertex list as one item, matching what `AddCurve` writes.
constexpr int kItemsPerCurve = 3;

} // namespace

void AddCurve(UcTypedBuffer& buffer, const UcCurve& curve)
{
    buffer.Write(curve.start, curve.end);
    buffer.AddPointArrayItem(curve.vertices);
}

void AddCurvePair(UcTypedBuffer& buffer, const UcDblLine& line)
{
    AddCurve(buffer, line.first);
    AddCurve(buffer, line.second);
}

void AddCurveArray(UcTypedBuffer& buffer, std::span<const UcCurve> curves)
{
    buffer.WriteInt(static_cast<int>(curves.size()));
    for (const UcCurve& curve : curves)
        AddCurve(buffer, curve);
}

UcCurve ReadCurve(TypedReader& reader)
{
    UcCurve curve;
    reader.Read(curve.start, curve.end);
    curve.vertices = reader.ReadPointArray(ArrayForm::OneItem);
    return curve;
}

UcDblLine ReadCurvePair(TypedReader& reader)
{
    // Braces evaluate from left to right, so the first face is read first.
    return {ReadCurve(reader), ReadCurve(reader)};
}

UcCurveArray ReadCurveArray(TypedReader& reader)
{
    UcCurveArray curves;
    // A curve whose read fails is still added before the loop stops, so check the reader before
    // using the list.
    for (int left = reader.ReadCount(kItemsPerCurve); left > 0 && reader.IsOk(); --left)
        curves.Add(ReadCurve(reader));
    return curves;
}

} // namespace kestrane
