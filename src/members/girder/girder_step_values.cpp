/*
 * Keeps the values entered for a girder step, stores them in a file and turns them into a request
 * for the step's bars. Height, side and offset decide how far the step reaches and which way; the
 * check and the request both build on that reach. Bar lengths come from the standard development
 * lengths or from a computation on a request, which leaves these values as they are.
 */
#include "members/girder/girder_step_values.h"

#include "members/girder/girder_standards.h"
#include "records/archive.h"

#include <cstdlib>

namespace kestrane {

namespace {

/// A top step this close to the span's start leaves no room for the bars.
constexpr int kLeastStartDistance = 100;

} // namespace

GirderStepValues GirderStepValues::Load(const QString& path)
{
    // Returned when the header or a value cannot be read, so a partly filled set never gets out.
    GirderStepValues values;
    ArchiveReader in = ArchiveReader::FromFile(path);
    if (!in.ReadHeader(kGirderStepHeader))
        return values;
    GirderStepValues read;
    // The order must stay that of `Save`. The position is not stored.
    in.Read(read.height, read.side, read.offset, read.angle, read.system, read.topLength, read.bottomLength,
            read.topExtension, read.bottomExtension);
    if (!in.IsOk())
        return values;
    read.position = 0;
    return read;
}

bool GirderStepValues::Save(const QString& path) const
{
    ArchiveWriter out;
    out.WriteString(kGirderStepHeader);
    out.Write(height, side, offset, angle, system, topLength, bottomLength, topExtension, bottomExtension);
    return out.SaveToFile(path);
}

int GirderStepValues::GetExtent() const
{
    // A haunch adds the height's size: offset 200 with height -150 reaches 350.
    return HasHaunch() ? offset + std::abs(height) : offset;
}

int GirderStepValues::GetDirection() const
{
    // The sign turns with the height's: side 1 gives 1 for a height of 150 and -1 for -150.
    return (height > 0 ? 1 : -1) * side;
}

RbGirderStepInput GirderStepValues::ToRequest(int span) const
{
    return {.span = span,
            .position = position,
            .side = side,
            .top = true,
            .bottom = true,
            .offset = GetExtent(),
            .angle = angle,
            .height = height,
            .compute = system,
            .topBarLength = topLength,
            .bottomBarLength = bottomLength,
            .topExtension = topExtension,
            .bottomExtension = bottomExtension};
}

void GirderStepValues::TakeStandardLengths(const RbGirderSpan& span, int fck)
{
    const UcBarSize bar = GetStepBarSize(span);
    const int development = GetGirderDevLength(GirderBarKind::Bottom, bar, fck);
    topLength = bottomLength = bottomExtension = development;
    topExtension = GetGirderDevLength(GirderBarKind::Top, bar, fck);
}

RbGirderStepInput GirderStepValues::ComputeLengths(const RbGirderSpanList& spans, int span, int fck) const
{
    RbGirderStepInput request = ToRequest(span);
    ComputeStepBars(spans, request, fck);
    return request;
}

StepFault GirderStepValues::Check(int clearLength) const
{
    const int extent = GetExtent();
    if (height == 0)
        return StepFault::Height;
    if (clearLength == 0 || position > clearLength)
        return StepFault::Position;
    // Going backwards from position 500, an extent of 300 leaves 200 and passes, while 450 leaves
    // 50 and fails.
    const bool roomForBottom =
        GetDirection() < 0 ? position - extent >= kLeastStartDistance : position + extent <= clearLength;
    if (!roomForBottom)
        return StepFault::Position;
    if (extent <= 0)
        return StepFault::Offset;
    return StepFault::None;
}

} // namespace kestrane
