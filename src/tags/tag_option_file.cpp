#include "tags/tag_option_file.h"

#include "records/archive.h"

namespace kestrane {

namespace {

const QString kHeaderTag = QStringLiteral("REBARTAG");
constexpr int kHeaderVersion = 2;
constexpr int kRecordVersion = 2;

} // namespace

bool SaveTagOptions(const QString& path, const TagTextOptions& options)
{
    if (path.isEmpty())
        return false;
    ArchiveWriter archive;
    archive.WriteString(kHeaderTag + u':' + QString::number(kHeaderVersion));
    archive.Write(kRecordVersion, options.showDetailDim, options.showMemberName, options.showMark,
                  options.showSpacing, options.shortTag, options.tagShape, options.ztType);
    return archive.SaveToFile(path);
}

bool LoadTagOptions(const QString& path, TagTextOptions& options)
{
    if (path.isEmpty())
        return false;
    ArchiveReader archive = ArchiveReader::FromFile(path);
    const QString header = archive.ReadString();
    if (!archive.IsOk() || !header.startsWith(kHeaderTag))
        return false;
    int version = 0;
    archive.Read(version, options.showDetailDim, options.showMemberName, options.showMark, options.showSpacing,
                 options.shortTag, options.tagShape);
    if (version > 1)
        archive.Read(options.ztType);
    const qsizetype colon = header.lastIndexOf(u':');
    const int headerVersion = colon < 0 ? 0 : header.mid(colon + 1).toInt();
    if (headerVersion < kHeaderVersion && options.shortTag == 1)
        options.showMemberName = 0;
    return archive.IsOk();
}

} // namespace kestrane
