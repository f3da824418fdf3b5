/*
 * Keeps the settings in an archive file as a tag followed by scale, colour and a 0 or 1 flag, read
 * back in the order written.
 */
#include "utilities/wall_box_settings.h"

#include "records/archive.h"

namespace kestrane {

namespace {

constexpr QStringView kTag = u"WALL_DBBOX";

} // namespace

bool WallBoxSettings::Read(const QString& path)
{
    ArchiveReader in = ArchiveReader::FromFile(path);
    if (!in.ReadHeader(kTag))
        return false;
    // Values go to a local first, because success is known only after the last one.
    WallBoxSettings read;
    read.scale = in.ReadInt();
    read.color = in.ReadInt();
    read.showName = in.ReadInt() != 0;
    if (!in.IsOk())
        return false;
    *this = read;
    return true;
}

bool WallBoxSettings::Write(const QString& path) const
{
    ArchiveWriter out;
    out.Write(kTag, scale, color, showName ? 1 : 0);
    return out.SaveToFile(path);
}

} // namespace kestrane
