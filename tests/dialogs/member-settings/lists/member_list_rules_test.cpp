/*
 * Checks the rules for the keys of a member list, on girder lists built in memory: proposing a
 * free mark, finding a clash of mark and floors, and finding or grouping equal marks. The helpers
 * turn pairs of mark and floor text into girder types.
 */
#include "dialogs/member-settings/lists/member_list_rules.h"
#include "platform/strings.h"
#include "schedule/girder_list.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

MbGirderType Girder(const QString& mark, const QString& floors)
{
    MbGirderType type;
    type.Reset(mark, 1);
    EXPECT_TRUE(type.floors.Parse(floors));
    return type;
}

MbGirderList ListOf(std::initializer_list<std::pair<const char16_t*, const char16_t*>> keys)
{
    MbGirderList list;
    for (const auto& [mark, floors] : keys)
        list.AddCopy(Girder(QString::fromUtf16(mark), QString::fromUtf16(floors)));
    return list;
}

TEST(MemberListRules, AFreshMarkSkipsOnlyMarksOnTheFirstFloor)
{
    const MbGirderList list = ListOf({{u"G1", u"1"}, {u"g2 ", u"1~3"}, {u"G3", u"5"}});
    // G1 and "g2 " are both on floor 1 and are stepped over, the second despite its case and
    // trailing blank. G3 exists too, but only on floor 5, so it counts as free.
    EXPECT_EQ(MakeUniqueMark(list, u"G1"_s), u"G3"_s);
    EXPECT_EQ(MakeUniqueMark(list, u"LB1"_s), u"LB1"_s);
    EXPECT_EQ(MakeUniqueMark(MbGirderList{}, u"G1"_s), u"G1"_s);
}

TEST(MemberListRules, AKeyClashesWithAnotherTypeOfItsMarkOnAFloorItShares)
{
    const MbGirderList list = ListOf({{u"G1", u"3~5"}, {u"G2", u"1"}});
    struct Case {
        const char16_t* mark;
        const char16_t* floors;
        // Index of the list entry being edited, which is left out of the comparison. With 0, G1 on
        // 3~5 meets only itself and gives None.
        std::optional<int> self;
        KeyClash expected;
    };
    const Case cases[] = {
        {u"G1", u"3~5", std::nullopt, KeyClash::SameItem},
        {u"g1", u"3~5", std::nullopt, KeyClash::SameItem},
        {u"G1", u"5~7", std::nullopt, KeyClash::SharedFloor},
        {u"G1", u"4", std::nullopt, KeyClash::SharedFloor},
        {u"G1", u"6~7", std::nullopt, KeyClash::None},
        {u"G3", u"3~5", std::nullopt, KeyClash::None},
        {u"G1", u"3~5", 0, KeyClash::None},
        {u"  ", u"1", std::nullopt, KeyClash::EmptyMark},
    };
    for (const Case& c : cases) {
        const MbGirderType edited = Girder(QString::fromUtf16(c.mark), QString::fromUtf16(c.floors));
        EXPECT_EQ(FindKeyClash(list, edited, c.self), c.expected)
            << QString::fromUtf16(c.mark).toStdString() << " " << QString::fromUtf16(c.floors).toStdString();
    }
}

TEST(MemberListRules, EqualMarksInARowFormOneRun)
{
    // Only neighbours are joined, so the last G1 starts a run of its own at index 3.
    const std::vector<MarkRun> runs = FindMarkRuns({u"G1"_s, u"G1"_s, u"G2"_s, u"G1"_s});
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].first, 0);
    EXPECT_EQ(runs[0].count, 2);
    EXPECT_EQ(runs[1].first, 2);
    EXPECT_EQ(runs[2].first, 3);
    EXPECT_EQ(FindMark({u"G1"_s, u"G2 "_s}, u" g2"_s), 1);
    EXPECT_FALSE(FindMark({u"G1"_s}, u"G"_s));
}

} // namespace
} // namespace kestrane
