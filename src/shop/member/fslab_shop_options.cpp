#include "shop/member/fslab_shop_options.h"

#include "base/number_parse.h"
#include "records/archive.h"

#include <array>

namespace kestrane {
namespace {

struct StoredField {
    int FSlabShopOptions::*field;
    /// The first version that stores it.
    int since;
};

constexpr std::array kFields{
    StoredField{&FSlabShopOptions::shopArrowMode, 0},     StoredField{&FSlabShopOptions::shopTagShape, 0},
    StoredField{&FSlabShopOptions::shopLineWidthOn, 0},   StoredField{&FSlabShopOptions::shopSpare, 0},
    StoredField{&FSlabShopOptions::shopLapDim, 0},        StoredField{&FSlabShopOptions::shopTagMark, 0},
    StoredField{&FSlabShopOptions::shopScale, 0},         StoredField{&FSlabShopOptions::shopLineWidth, 1},
    StoredField{&FSlabShopOptions::shopHook45, 1},        StoredField{&FSlabShopOptions::minApplyLength, 2},
    StoredField{&FSlabShopOptions::maxVariableLength, 2}, StoredField{&FSlabShopOptions::minVariableRatio, 2},
};

/// The number after the first "v" of a header with "_v"; 0 for a header without.
int HeaderVersion(const QString& header)
{
    if (!header.contains(u"_v"))
        return 0;
    return ParseInt(QStringView(header).mid(header.indexOf(u'v') + 1));
}

} // namespace

bool FSlabShopOptions::Write(const QString& path) const
{
    ArchiveWriter archive;
    archive.WriteString(kTag.toString() + QStringLiteral("_v") + QString::number(kVersion));
    for (const StoredField& entry : kFields)
        archive.WriteInt(this->*entry.field);
    return archive.SaveToFile(path);
}

bool FSlabShopOptions::Read(const QString& path)
{
    ArchiveReader archive = ArchiveReader::FromFile(path);
    const QString header = archive.ReadString();
    if (!archive.IsOk() || !header.startsWith(kTag))
        return false;
    const int version = HeaderVersion(header);
    // A file cut short leaves the options as they were, not half read.
    FSlabShopOptions read = *this;
    for (const StoredField& entry : kFields) {
        if (version < entry.since)
            continue;
        read.*entry.field = archive.ReadInt();
        if (!archive.IsOk())
            return false;
    }
    *this = read;
    return true;
}

} // namespace kestrane
