/*
 * Checks that a list of tags packed into PackedTags comes back unchanged, whether it is unpacked
 * whole, visited tag by tag or visited as the texts of one code. A single long list mixes value
 * types, odd codes and lengths around the limits of the packed form, so that a wrong step over one
 * entry spoils those after it. A second test requires equality to follow the values of the tags
 * and not their packed bytes.
 */
#include "host/database/packed_tags.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace drafter {
namespace {

TEST(PackedTags, GiveBackEveryValueAsItWas)
{
    // The order matters below: entry 6 is the -0.0 whose sign is checked by its index.
    const Tags tags = {{kXApplication, u"Kestrane"_s},
                       {kXString, u"G1 4-HD22"_s},
                       {kXString, QString()},
                       {kXString, u"철근 배근도"_s},
                       {kXShort, std::int64_t{-7}},
                       {kXLong, std::numeric_limits<std::int64_t>::min()},
                       {kXReal, -0.0},
                       {kXReal, 1e-300},
                       {kXPoint, UcPoint(1.5, -2.25, 1e9)},
                       {kXBinary, QByteArray("\x00\xFF\x01", 3)},
                       {kXBinary, QByteArray()},
                       {kXApplication, u"OTHER"_s},
                       {kXHandle, u"2A"_s},
                       // Codes that no file gives still come back.
                       {70000, u"wide"_s},
                       {-32769, std::int64_t{3}},
                       {kXApplication, std::int64_t{1}},
                       // The edges of what the short forms hold: codes, whole numbers and lengths.
                       {0, u"zero"_s},
                       {-1, u"minus"_s},
                       {4094, std::int64_t{1}},
                       {4095, std::int64_t{2}},
                       {kXLong, std::int64_t{std::numeric_limits<std::int32_t>::max()}},
                       {kXLong, std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1},
                       {kXLong, std::int64_t{std::numeric_limits<std::int32_t>::min()}},
                       {kXLong, std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1},
                       {kXBinary, QByteArray(65534, 'a')},
                       {kXBinary, QByteArray(65535, 'b')},
                       {kXString, QString(40000, u'c')},
                       {kXString, u"after"_s}};
    const PackedTags packed = tags;
    const Tags back = packed.Unpacked();
    // Stops the test on a mismatch, as the next check indexes into the list.
    ASSERT_EQ(back, tags);
    // The comparison above counts 0.0 and -0.0 as equal, so the sign bit needs a check of its own.
    EXPECT_TRUE(std::signbit(std::get<double>(back[6].value)));
    // Packs, copies and unpacks, so the copy must carry the contents too.
    EXPECT_EQ(Tags(PackedTags(packed)), tags);
    Tags visited;
    packed.ForEach([&](const Tag& tag) { visited.push_back(tag); });
    EXPECT_EQ(visited, tags);
    EXPECT_TRUE(PackedTags().empty());
    EXPECT_TRUE(PackedTags(Tags()).empty());
    EXPECT_TRUE(PackedTags().Unpacked().empty());

    QStringList names;
    // Visits only texts: the last kXApplication tag holds a whole number and must be passed over,
    // leaving two names. Building the QString from data and size makes a deep copy that does not
    // depend on the packed storage.
    packed.ForEachText(kXApplication,
                       [&](const QString& name) { names << QString(name.data(), name.size()); });
    EXPECT_EQ(names, (QStringList{u"Kestrane"_s, u"OTHER"_s}));
    names.clear();
    // The empty string is still reported, and "after" arrives only if the 40,000 characters before
    // it were stepped over exactly.
    packed.ForEachText(kXString, [&](const QString& text) { names << QString(text.data(), text.size()); });
    EXPECT_EQ(names,
              (QStringList{u"G1 4-HD22"_s, QString(), u"철근 배근도"_s, QString(40000, u'c'), u"after"_s}));
}

TEST(PackedTags, CompareAsTheirTagsDo)
{
    const auto packed = [](Tags tags) { return PackedTags(tags); };
    // Equal although their bits differ, so comparing packed bytes alone would be wrong here.
    EXPECT_EQ(packed({{kXReal, 0.0}}), packed({{kXReal, -0.0}}));
    // The opposite case: the same bits, yet unequal, as NaN never equals itself.
    EXPECT_NE(packed({{kXReal, std::nan("")}}), packed({{kXReal, std::nan("")}}));
    EXPECT_NE(packed({{kXString, u"a"_s}}), packed({{kXString, u"b"_s}}));
    // The code counts as well as the text.
    EXPECT_NE(packed({{kXString, u"a"_s}}), packed({{kXHandle, u"a"_s}}));
    EXPECT_NE(packed({{kXShort, std::int64_t{1}}}), packed({{kXReal, 1.0}}));
    EXPECT_NE(packed({{kXString, u"a"_s}}), PackedTags());
    EXPECT_EQ(PackedTags(), PackedTags());
}

} // namespace
} // namespace drafter
