/*
 * Checks the choice lists of dialogs: values that the building's settings do not use for a member
 * kind get a star, which RemoveUnusedMark takes off again. Without a building the lists come from
 * the bar tables.
 */
#include "core/dialog_lists.h"
#include "settings/std_settings_db.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

TEST(DialogLists, EntriesTheBuildingDoesNotUseForTheKindAreStarred)
{
    StdSettingsDB settings;
    settings.fckTable.RemoveAll();
    // With the table empty the default is the strength in use, so 24 stays plain and 21 is
    // starred.
    settings.fckTable.defaultFck = 24;
    settings.steelTable.RemoveAll();
    SteelTableRow wire;
    wire.floors = FloorSet::All();
    wire.kind = MemberKind::Slab;
    // Stored in hundredths: 550 matches the entry 5.5, and 5 and 6 are starred.
    wire.diameter = 550;
    settings.steelTable.push_back(wire);

    EXPECT_EQ(MarkFckList({u"21"_s, u"24"_s}, &settings, MemberKind::Slab), (QStringList{u"21*"_s, u"24"_s}));
    EXPECT_EQ(MarkBarSizeList({u"5"_s, u"5.5"_s, u"6"_s}, &settings, MemberKind::Slab, true),
              (QStringList{u"5*"_s, u"5.5"_s, u"6*"_s}));
    EXPECT_EQ(MarkSteelGradeList({u"Auto"_s}, &settings, MemberKind::Slab), QStringList{u"Auto"_s})
        << "Auto is never starred";
    // Without a member kind, or without settings, there is nothing to compare with and no star is
    // added.
    EXPECT_EQ(MarkFckList({u"21"_s}, &settings, MemberKind::None), QStringList{u"21"_s});
    EXPECT_EQ(MarkFckList({u"21"_s}, nullptr, MemberKind::Slab), QStringList{u"21"_s});
    EXPECT_EQ(RemoveUnusedMark(u"21*"_s), u"21"_s);
}

TEST(DialogLists, WithoutABuildingTheListsAreTheBarTablesOwn)
{
    const QStringList fck = GetFckList(MemberKind::Girder);
    EXPECT_EQ(fck.size(), 9);
    EXPECT_EQ(fck.front(), u"18"_s);
    EXPECT_EQ(GetBarSizeList(MemberKind::Slab, true).front(), u"4"_s);
    EXPECT_TRUE(GetSteelGradeList(MemberKind::None, true, false).contains(u"Auto"_s));
}

} // namespace
} // namespace kestrane
