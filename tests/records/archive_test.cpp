/*
 * Checks the bytes an archive writes for strings and the way settings travel through a file and
 * back. Fields are read in the order in which they were written. A read that runs past the data
 * marks the reader as failed, which IsOk reports afterwards.
 */
#include "platform/strings.h"
#include "records/archive.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace kestrane {
namespace {

TEST(Archive, StringLengthsWidenAtTheirLimits)
{
    // The length takes one byte up to 254; ff announces two bytes, low byte first, and ffff after
    // it four. 0xFFFE already needs the four.
    const std::pair<int, QByteArray> cases[] = {{0, "fffeff 00"},
                                                {254, "fffeff fe"},
                                                {255, "fffeff ff ff00"},
                                                {0xFFFD, "fffeff ff fdff"},
                                                {0xFFFE, "fffeff ff ffff feff0000"}};
    for (const auto& [length, head] : cases) {
        const QString text(length, u'가');
        ArchiveWriter out;
        out.WriteString(text);
        // Each character takes two bytes, so chopping them leaves the head alone.
        EXPECT_EQ(out.GetBytes().chopped(2 * length), QByteArray::fromHex(head)) << length;
        EXPECT_EQ(ArchiveReader(out.GetBytes()).ReadString(), text) << length;
    }
    // Without the fffeff mark the length counts bytes: three bytes give two characters.
    EXPECT_EQ(ArchiveReader(QByteArray::fromHex("03 b0a1 41")).ReadString(), u"가A"_s);
}

TEST(Archive, SettingsRoundTripAndFieldsPastTheEndKeepTheirValues)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"cfg/ShopWall.cfg"_s);
    EXPECT_FALSE(ArchiveReader::FromFile(path).IsOk());
    const UcArrayTemplate<QString> formulas{u"A+B"_s, {}};
    ArchiveWriter out;
    out.Write(u"SHOP_INFO");
    out.WriteStringArray(formulas);
    out.WriteIntArray(std::vector{4, 5});
    out.WriteChar(u'G');
    out.WriteInt16(-2);
    out.Write(25.0, true);
    // The folder cfg does not exist yet, so saving has to create it.
    ASSERT_TRUE(out.SaveToFile(path));

    EXPECT_FALSE(ArchiveReader::FromFile(path).ReadHeader(u"BARLIST"));
    ArchiveReader in = ArchiveReader::FromFile(path);
    ASSERT_TRUE(in.ReadHeader(u"SHOP_INFO"));
    EXPECT_EQ(in.ReadStringArray(), formulas);
    EXPECT_EQ(in.ReadIntArray(), (UcArrayTemplate<int>{4, 5}));
    EXPECT_EQ(in.ReadChar(), u'G');
    EXPECT_EQ(in.ReadInt16(), -2);
    double length = 0;
    bool useFrame = false;
    int scale = 100;
    // The file ends after the double and the bool, so scale keeps its 100 and the reader fails.
    in.Read(length, useFrame, scale);
    EXPECT_EQ(std::tuple(length, useFrame, scale), std::tuple(25.0, true, 100));
    EXPECT_FALSE(in.IsOk());
}

TEST(Archive, CountsBeyondTheDataFail)
{
    // A count of 0x7fffffff with four bytes behind it.
    ArchiveReader array(QByteArray::fromHex("ffffff7f 01000000"));
    EXPECT_TRUE(array.ReadIntArray().IsEmpty());
    EXPECT_FALSE(array.IsOk());
    ArchiveReader text(QByteArray::fromHex("fffeff ff ffff ffffffff 4100"));
    EXPECT_TRUE(text.ReadString().isEmpty());
    EXPECT_FALSE(text.IsOk());
}

} // namespace
} // namespace kestrane
