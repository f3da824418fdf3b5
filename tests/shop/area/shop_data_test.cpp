/*
 * Checks the shop drawing record: the table that numbers its fields, the merging of several
 * records into one edit record, the choice of development and lap lengths, and storage in archives
 * and preset files. Merge and apply form a pair: MergeInto marks values that differ between
 * records, and ApplyEdits later skips those marks so that a drawing keeps its own. The archive
 * tests write bytes with ArchiveWriter and hand them to Load; the preset test does so through a
 * file in a temporary folder.
 */
#include "shop/area/shop_data.h"
#include "shop/area/shop_presets.h"

#include "records/archive.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <set>

namespace kestrane {
namespace {

// The member pointer picks which numbering is read, record or archive. The items keep the order of
// the given fields, so comparing them with a Range catches a gap, a duplicate and a swapped pair
// alike.
std::vector<int> Items(const std::vector<const ShopField*>& fields, ShopFieldPlace ShopField::*place)
{
    std::vector<int> items;
    for (const ShopField* field : fields)
        items.push_back((field->*place).item);
    return items;
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> items;
    for (int item = first; item <= last; ++item)
        items.push_back(item);
    return items;
}

TEST(ShopFieldTable, GivesEveryItemOfTheRecordAndTheArchiveOnce)
{
    // The record: version, preset index, name, 8 end values, bar, 4 head values, text and 52 options, then
    // the five values after the bend positions, widths and end bars.
    std::vector<int> record = Range(2, 70);
    for (int tail = 1; tail <= 5; ++tail)
        record.push_back(kShopRecordTail + tail);
    EXPECT_EQ(Items(GetShopRecordFields(), &ShopField::record), record);
    // The archive: name, 8 end values, 44 options, 5 of openings, 2 of merging, 3 of tags, places, bar,
    // 4 head values and the text.
    EXPECT_EQ(Items(GetShopArchiveFields(), &ShopField::archive), Range(1, 71));
    std::set<std::string_view> names;
    for (const ShopField& field : GetShopFields())
        EXPECT_TRUE(names.insert(field.name).second) << field.name;
}

// Other fields keep their defaults, so records built here differ in nothing but spacing and bar
// count.
VyShopData WithSpacing(int spacing, int count = 0)
{
    VyShopData data;
    data.spacing = spacing;
    data.barCount = count;
    return data;
}

TEST(ShopDataMerge, MarksWhatDiffersAndApplyKeepsEachOwnValue)
{
    VyShopData merged;
    const std::array drawings{WithSpacing(200), WithSpacing(200), WithSpacing(250)};
    // The flag is true for the first record, which starts the merge; 200 and 200 then agree, and
    // 250 turns the spacing into a mark.
    for (std::size_t i = 0; i < drawings.size(); ++i)
        drawings[i].MergeInto(merged, i == 0);
    EXPECT_EQ(merged.spacing, kShopValueDiffers);
    EXPECT_EQ(merged.orderLength, 8000);
    EXPECT_FALSE(merged.IsComplete());

    VyShopData counted;
    const std::array mixed{WithSpacing(200, 5), WithSpacing(200, 5), WithSpacing(200, 0)};
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed[i].MergeInto(counted, i == 0);
    EXPECT_EQ(counted.barCount, kShopCountMixed);

    VyShopData bySpacing = WithSpacing(150);
    bySpacing.ApplyEdits(merged);
    EXPECT_EQ(bySpacing.spacing, 150);
    VyShopData byCount = WithSpacing(150, 7);
    // The spacing was 200 in all three merged records, so it is a real value and replaces 150,
    // while the mixed count leaves 7 alone.
    byCount.ApplyEdits(counted);
    EXPECT_EQ(byCount.barCount, 7);
    EXPECT_EQ(byCount.spacing, 200);
}

TEST(ShopDataMerge, TextsThatDifferBecomeEmptyAndAreNotApplied)
{
    VyShopData a;
    a.name = u"MF1"_qs;
    VyShopData b;
    b.name = u"MF2"_qs;
    VyShopData merged;
    a.MergeInto(merged, true);
    b.MergeInto(merged, false);
    // An empty text serves as the mark for differing names, which is why applying it below must
    // not blank the name of b.
    EXPECT_TRUE(merged.name.isEmpty());
    b.ApplyEdits(merged);
    EXPECT_EQ(b.name, u"MF2"_qs);
}

TEST(ShopData, IsTheSamePresetDespiteSpacingAndAStarredName)
{
    VyShopData a;
    a.name = u"A"_qs;
    VyShopData b = a;
    b.spacing = 300;
    b.name = u"*A"_qs;
    EXPECT_TRUE(a.IsSamePreset(b));
    b.fck = 27;
    EXPECT_FALSE(a.IsSamePreset(b));
}

TEST(ShopData, TakesDevelopmentAndLapLengthsByKind)
{
    TestBuilding building;
    const StdSettingsDB& settings = building.settings;
    VyShopData data;
    data.barSize = {kGradeSD400, 16};
    data.fck = 24;
    data.SetMemberKindCode(static_cast<int>(MemberKind::Slab));
    // 0.6 x 16 x 400 / sqrt(24) + 0.5 gives 784; 0.8 of it 627; a lap 1.3 times that.
    EXPECT_EQ(data.GetDevLength(false), 627);
    EXPECT_EQ(data.GetLapLength(false), 815);

    UcBarSize bar = data.barSize;
    // The three codes are compared with wall lengths: 64 with the top-bar lap of vertical bars, 44
    // with the general top-bar development, 54 with the vertical lap without the top-bar form.
    data.SetMemberKindCode(64);
    EXPECT_EQ(data.GetLapLength(false),
              settings.GetTopLapLength(MemberKind::Wall, LapPosition::WallVertical, bar, 24));
    data.SetMemberKindCode(44);
    EXPECT_EQ(data.GetDevLength(false),
              settings.GetTopDevLength(MemberKind::Wall, LapPosition::General, bar, 24));
    data.SetMemberKindCode(54);
    EXPECT_EQ(data.GetLapLength(false),
              settings.GetLapLength(MemberKind::Wall, LapPosition::WallVertical, bar, 24));
    EXPECT_EQ(data.GetSettingsKind(), static_cast<int>(MemberKind::Wall));
    data.SetMemberKindCode(103);
    EXPECT_TRUE(data.IsTopBarKind());
}

TEST(ShopDataArchive, ReadsBackWhatItStored)
{
    VyShopData stored;
    stored.name = u"배근"_qs;
    stored.head.headText = u"S1"_qs;
    stored.places = 4;
    stored.spacing = 150;
    stored.openingHook = 260;
    ArchiveWriter writer;
    stored.Store(writer);

    ArchiveReader reader(writer.GetBytes());
    VyShopData read;
    EXPECT_TRUE(read.Load(reader, kShopPresetVersion));
    // Nothing left over shows that Load consumes exactly what Store wrote.
    EXPECT_EQ(reader.GetBytesLeft(), 0);
    EXPECT_EQ(read, stored);
}

TEST(ShopDataArchive, AnOlderFileHasNoPlaces)
{
    VyShopData stored;
    stored.places = 4;
    ArchiveWriter writer;
    // Store writes the places too, so the older layout is built by hand: the same archive order
    // with that one field left out.
    for (const ShopField* field : GetShopArchiveFields()) {
        if (field->name == "places")
            continue;
        if (field->IsText())
            writer.WriteString(field->getText(stored));
        else
            writer.WriteInt(field->get(stored));
    }
    ArchiveReader reader(writer.GetBytes());
    VyShopData read;
    // Neither this 9 nor the stored 4 may survive: loading a file without places has to set 1.
    read.places = 9;
    EXPECT_TRUE(read.Load(reader, 2));
    EXPECT_EQ(reader.GetBytesLeft(), 0);
    EXPECT_EQ(read.places, 1);
}

TEST(ShopDataArchive, AMergedRecordIsIncompleteAndItsCoverSwitchesAreOn)
{
    VyShopData stored;
    stored.coverAtEnd = kShopValueDiffers;
    stored.coverAtStart = 0;
    ArchiveWriter writer;
    stored.Store(writer);
    ArchiveReader reader(writer.GetBytes());
    VyShopData read;
    // Load reports the mark by returning false but still fills the record, with the marked switch
    // read as 1.
    EXPECT_FALSE(read.Load(reader, kShopPresetVersion));
    EXPECT_EQ(read.coverAtEnd, 1);
    EXPECT_EQ(read.coverAtStart, 0);
}

TEST(ShopPresetFile, KeepsTheListWhenAFileBreaksOffOrIsAnother)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(kShopPresetExchangeName);
    ShopPresetList saved(path);
    saved.presets.resize(2);
    saved.presets[0].name = u"A"_qs;
    saved.presets[1].name = u"B"_qs;
    saved.presets[1].places = 3;
    ASSERT_TRUE(saved.Save());

    ShopPresetList read(path);
    ASSERT_TRUE(read.Load());
    EXPECT_EQ(read.presets, saved.presets);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Cutting 8 bytes off the end makes Load fail, and the presets read before must still be
    // there, so a partial read may not replace the list.
    ASSERT_TRUE(file.resize(file.size() - 8));
    file.close();
    EXPECT_FALSE(read.Load());
    EXPECT_EQ(read.presets, saved.presets);

    ArchiveWriter other;
    other.WriteString(u"SHOP_DATA_2");
    other.WriteInt(kShopPresetVersion);
    other.WriteInt(0);
    ASSERT_TRUE(other.SaveToFile(path));
    EXPECT_FALSE(read.Load());
    EXPECT_EQ(read.presets.size(), 2u);
}

} // namespace
} // namespace kestrane
