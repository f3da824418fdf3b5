/*
 * Stores bars and reads them back, in a typed stream and in an archive, through shared templates
 * that give heads and sizes the same field order in both. The stream starts with a version and
 * holds either points or value arrays, depending on the shape code; the archive has no version and
 * holds both. `Read` and `Load` work on a copy and assign it only while the reader is still in
 * order, so a failed read leaves the bar as it was.
 */
#include "rebar/bar_storage.h"

#include "base/name_text.h"
#include "rebar/rebar.h"
#include "records/archive.h"
#include "records/typed_reader.h"

namespace kestrane {
namespace {

/// Version 2 added the length mode.
constexpr int kStreamVersion = 2;

// This order is part of the archive's layout, since `Store` and `Load` both walk it. Another order
// would put the values of existing files into the wrong arrays.
constexpr std::array kArchivedArrays = {&UcBarGeo::segments, &UcBarGeo::radii,   &UcBarGeo::angles,
                                        &UcBarGeo::sValues,  &UcBarGeo::dValues, &UcBarGeo::nValues};

// The fields must stay in the order in which `TakeHead` reads them.
template <class Writer>
void PutHead(Writer& writer, const UcBarHead& head)
{
    writer.Write(head.memberKind, head.barKind, head.multiplierCode, head.uBarMode, head.headText);
}

template <class Reader>
UcBarHead TakeHead(Reader& reader)
{
    UcBarHead head;
    reader.Read(head.memberKind, head.barKind, head.multiplierCode, head.uBarMode, head.headText);
    return head;
}

template <class Reader>
UcBarSize TakeSize(Reader& reader)
{
    UcBarSize size;
    reader.Read(size.grade, size.diameter);
    return size;
}

/// Both texts as one: the member name between backslashes, then the mark.
QString JoinTexts(QString memberName, QString mark)
{
    // `remove` changes the name in place, so the test sees what is left of it: a name of ";" alone
    // adds no prefix.
    if (!memberName.remove(u';').isEmpty())
        AddBackslashPrefix(mark, memberName);
    return mark.remove(u';');
}

} // namespace

void WriteBarSize(UcTypedBuffer& buffer, const UcBarSize& size)
{
    buffer.Write(size.grade, size.diameter);
}

UcBarSize ReadBarSize(TypedReader& reader)
{
    return TakeSize(reader);
}

void StoreBarSize(ArchiveWriter& archive, const UcBarSize& size)
{
    archive.Write(size.grade, size.diameter);
}

UcBarSize LoadBarSize(ArchiveReader& archive)
{
    return TakeSize(archive);
}

void WriteBarHead(UcTypedBuffer& buffer, const UcBarHead& head)
{
    PutHead(buffer, head);
}

UcBarHead ReadBarHead(TypedReader& reader)
{
    return TakeHead(reader);
}

void StoreBarHead(ArchiveWriter& archive, const UcBarHead& head)
{
    PutHead(archive, head);
}

UcBarHead LoadBarHead(ArchiveReader& archive)
{
    return TakeHead(archive);
}

void UcRebar::Write(UcTypedBuffer& buffer) const
{
    buffer.Write(kStreamVersion, JoinTexts(memberName, mark));
    WriteBarHead(buffer, head);
    buffer.WriteInt(shapeCode);
    WriteBarSize(buffer, barSize);
    buffer.Write(count, spacing, lengthMode);
    // A shape code below 0 means that the bar is described by its points. `Read` makes the same
    // choice from the code it has just read, so the code must precede this part.
    if (shapeCode < 0) {
        buffer.WriteDoubleArray(GetXY(), ArrayForm::AsItems);
    } else {
        for (const auto values : kValueArrays)
            buffer.WriteIntArray(this->*values, ArrayForm::AsItems);
    }
    buffer.WriteInt(mirrorCode);
}

bool UcRebar::Read(TypedReader& reader)
{
    UcRebar bar = *this;
    bar.Clear();
    const int version = reader.ReadInt();
    QString texts = reader.ReadString();
    bar.memberName = TakeBackslashPrefix(texts);
    bar.SetMark(texts);
    bar.head = ReadBarHead(reader);
    bar.shapeCode = reader.ReadInt();
    bar.barSize = ReadBarSize(reader);
    reader.Read(bar.count, bar.spacing);
    // A stream of version 1 goes straight on to the shape's data, so its bars count as `Full`.
    bar.lengthMode = BarLengthMode::Full;
    if (version >= kStreamVersion)
        reader.Read(bar.lengthMode);
    if (bar.shapeCode < 0) {
        bar.SetPointsFromXY(reader.ReadDoubleArray(ArrayForm::AsItems));
    } else {
        for (const auto values : kValueArrays)
            bar.*values = reader.ReadIntArray(ArrayForm::AsItems);
    }
    bar.mirrorCode = reader.ReadInt();
    if (reader.IsOk())
        *this = std::move(bar);
    return reader.IsOk();
}

void UcRebar::Store(ArchiveWriter& archive) const
{
    StoreBarHead(archive, head);
    StoreBarSize(archive, barSize);
    archive.Write(shapeCode, mark, memberName, count, spacing);
    for (const auto values : kArchivedArrays)
        archive.WriteIntArray(this->*values);
    archive.WriteInt(points.GetCount());
    for (const UcPoint& point : points)
        archive.Write(point.x, point.y);
}

bool UcRebar::Load(ArchiveReader& archive)
{
    // The archive holds neither length mode nor mirror code, so the bar keeps those it had before.
    UcRebar bar = *this;
    bar.head = LoadBarHead(archive);
    bar.barSize = LoadBarSize(archive);
    archive.Read(bar.shapeCode, bar.mark, bar.memberName, bar.count, bar.spacing);
    for (const auto values : kArchivedArrays)
        bar.*values = archive.ReadIntArray();
    // The copy still has the old points, and the loaded ones would otherwise be appended to them.
    bar.points.RemoveAll();
    for (int left = archive.ReadCount(2 * sizeof(double)); left > 0; --left) {
        UcPoint point;
        archive.Read(point.x, point.y);
        bar.points.Add(point);
    }
    if (archive.IsOk())
        *this = std::move(bar);
    return archive.IsOk();
}

} // namespace kestrane
