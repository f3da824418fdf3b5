/*
 * Stores the options of a member drawing page in its settings file and reads them back. Save puts
 * a header and the current version before the fields, and Load takes the result over only when
 * header, version and reading are all good. Write and Read must keep the fields in the same order,
 * since they are read in sequence.
 */
#include "shop/member/shop_draw_page.h"

#include "records/archive.h"

#include <algorithm>

namespace kestrane {

namespace {

// Each version adds fields after those of the one before, so a new field goes last in Write and
// Read, there behind a test for its version. Of a version 2 file, nothing after adjustOption is
// read.
enum ArchiveVersion : int {
    kFirstVersion = 1,
    kWithSplice = 2,
    kWithTagTextSize = 3,
    kWithBasePoint = 4,
    kWithKeyPlan = 5,
    kCurrentVersion = kWithKeyPlan,
};

} // namespace

void RebarDrawOptions::Write(ArchiveWriter& out) const
{
    out.Write(startNumber, numberTextSize, numberColor);
    out.WriteString(textStyle);
    out.WriteString(title);
    out.Write(scale, mergeSameMembers, useFrame, splitByAngle, openingPage, minScale, maxExpandRatio);
    out.WriteDouble(spotBarLength);
    out.Write(spareOption, hbarOption, tagMemberName, tagMark, tagShape, shortTag, fitOption, lineWidthStep,
              pageOption);
    out.Write(spliceOption, adjustOption);
    out.Write(tagTextSize);
    for (const int value : basePoint)
        out.WriteInt(value);
    out.Write(keyPlanOffset);
}

void RebarDrawOptions::Read(ArchiveReader& in, int version)
{
    version = std::min(version, static_cast<int>(kCurrentVersion));
    in.Read(startNumber, numberTextSize, numberColor, textStyle, title, scale, mergeSameMembers, useFrame,
            splitByAngle, openingPage, minScale, maxExpandRatio, spotBarLength, spareOption, hbarOption,
            tagMemberName, tagMark, tagShape, shortTag, fitOption, lineWidthStep, pageOption);
    if (version >= kWithSplice)
        in.Read(spliceOption, adjustOption);
    if (version >= kWithTagTextSize)
        in.Read(tagTextSize);
    if (version >= kWithBasePoint)
        in.Read(basePoint[0], basePoint[1], basePoint[2], basePoint[3]);
    if (version >= kWithKeyPlan)
        in.Read(keyPlanOffset);
}

namespace {
constexpr QStringView kShopInfoHeader = u"SHOP_INFO";
}

bool ShopDrawPage::Load()
{
    ArchiveReader in = ArchiveReader::FromFile(settingsPath);
    if (!in.ReadHeader(kShopInfoHeader))
        return false;
    const int version = in.ReadInt();
    // Starts from the present options, so fields that an older file lacks keep their values, and a
    // read that fails halfway is dropped with the copy.
    RebarDrawOptions read = *this;
    read.Read(in, version);
    if (!in.IsOk() || version < kFirstVersion)
        return false;
    // Assigns the stored options alone; the state of the run stays as it is.
    static_cast<RebarDrawOptions&>(*this) = read;
    return true;
}

bool ShopDrawPage::Save() const
{
    ArchiveWriter out;
    out.WriteString(kShopInfoHeader);
    out.WriteInt(kCurrentVersion);
    RebarDrawOptions::Write(out);
    return out.SaveToFile(settingsPath);
}

} // namespace kestrane
