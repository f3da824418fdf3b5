/*
 * Runs the tag conversion command from the pick to the redrawn tags, with a shell script in place
 * of the external converter. The fixture draws old tags and writes, in the exchange format, the
 * output that the converter would give. When the command starts the script, that prepared file is
 * copied to where the command reads its result. Each case then compares the tag handles before and
 * after the run: new handles mean the tags were drawn anew, equal ones that nothing was touched.
 * The derived fixture does the same for a box region, whose group is checked against its converted
 * tags.
 */
#include "utilities/ui/tag_conversion_command.h"

#include "base/text_file.h"
#include "cadlink/draw_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "platform/strings.h"
#include "records/exchange_folder.h"
#include "records/exchange_lines.h"
#include "shop/area/drawn_area_groups.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"
#include "utilities/converted_tags.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;

/// A drawing with two tags of the old form, and a stand-in converter that leaves a prepared output where
/// the conversion reads it.
struct TagConversion : testing::Test {
    TestBuilding building;
    TestCad cad;
    ScriptedPrompts prompts;
    // Must stay declared before converter and prepared, whose initializers build their paths from
    // it; members are initialized in order of declaration.
    QTemporaryDir home;
    QString converter = home.filePath(u"Pindrel64"_s);
    QString prepared = home.filePath(u"prepared.txt"_s);

    void SetUp() override
    {
        for (const UcPoint at : {UcPoint{0, 0}, UcPoint{3000, 0}}) {
            // The old bars have a count of 5 and the converted ones 7, so the count read back
            // tells which of the two a tag came from.
            UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, 13), kShapeStraight, 5);
            bar.SetSegment(1, 6000);
            UcSRebarTag tag(bar);
            ASSERT_NE(tag.BuildEntities(at, at + UcPoint(500, 800), at + UcPoint(1500, 800), 4, -1), nullptr);
            ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, tag.maker); }).has_value());
        }
        // The script saves its first argument for a later check, then copies the prepared file
        // into the exchange folder if it exists. `${1#*;}` drops everything up to the first
        // semicolon, so "XConv;XConvOut" gives the file name XConvOut.txt.
        const QString script = u"#!/bin/sh\necho \"$1\" > '%1'\n[ -f '%2' ] && cp '%2' '%3'/\"${1#*;}\".txt\n"_s.arg(
            home.filePath(u"argument"_s), prepared, GetExchangeFolder());
        QFile file(converter);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
        file.close();
        // A newly written file is not executable, and the script could not be started without the
        // owner's execute permission.
        QFile::setPermissions(converter, QFile::permissions(converter) | QFileDevice::ExeOwner);
    }

    // Reads only block references that carry the tag application's extended data. A failed read
    // gives an empty list, which the callers' count checks then catch.
    UcEntList Tags()
    {
        return cad
            .FromCommand([&] {
                return GetEntDataOfKinds(cad.link, {EntKind::Insert},
                                         {.application = kTagApplication, .onlyWithXData = true});
            })
            .value_or(UcEntList());
    }

    /// The tag as the converter gives it: its leader inside its block, its bar as extended data.
    static UcEntList ConvertedTag(const UcPoint& barPoint, int count)
    {
        const UcPoint textPoint = barPoint + UcPoint(1000, 1000);
        QoEntMake drawn;
        drawn.AddTagText(std::array{barPoint}, textPoint, textPoint + UcPoint(1, 0), u"D13-6000"_s, 1, 4);
        // The drawn leader and text go into the block definition, and the bar's data is written to
        // the reference. Reading the tag back later depends on that data being on the reference.
        UcEntPtrArray inside;
        inside.TakeAll(drawn);
        UcEntList list;
        UcEntBlockDef& definition = list.AddBlockDef(textPoint, {}, inside);
        UcEnt* ref = list.AddBlockDefReference(definition, {textPoint, 0, 1});
        UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, 13), kShapeStraight, count);
        bar.SetSegment(1, 6000);
        UcSRebarTag(bar).WriteXData(*ref);
        return list;
    }

    /// One record for each old tag; an empty list instead ends the file at once.
    void Prepare(const UcEntList& old, bool emptyFirst = false)
    {
        UcTextFile file;
        ASSERT_TRUE(file.OpenWrite(prepared));
        // Each record is the old tag's handle followed by its replacement list. The handle is how
        // a record is matched to the tag in the drawing, and the tag's first point places the new
        // one.
        for (const UcEnt& tag : old) {
            WriteExchangeHandle(file, tag.handle);
            (emptyFirst ? UcEntList() : ConvertedTag(tag.points[0], 7)).WriteFile(file);
        }
        ASSERT_TRUE(file.Close());
    }

    void Run()
    {
        // The window covers both tags, at x = 0 and x = 3000 with texts reaching past x = 4500.
        // Enter ends the selection, and the typed 1 is the option.
        cad.user.Click({-1000, -1000}).Click({6000, 3000}).Enter().Type(u"1"_s);
        cad.InCommand([&] { ConvertTagsCommand(cad.link, converter); });
    }
};

TEST_F(TagConversion, EveryTagConvertedIsDrawnAnewInPlaceOfTheOld)
{
    const UcEntList old = Tags();
    ASSERT_EQ(old.GetCount(), 2);
    Prepare(old);
    Run();
    const UcEntList now = Tags();
    ASSERT_EQ(now.GetCount(), 2) << cad.user.Messages().join(u'|').toStdString();
    for (const UcEnt& tag : now) {
        // The order of the new tags is not assumed, so each is compared with both old handles.
        EXPECT_NE(tag.handle, old[0].handle);
        EXPECT_NE(tag.handle, old[1].handle);
        UcSRebarTag read;
        ASSERT_TRUE(read.ReadXData(tag));
        EXPECT_EQ(read.bar.count, 7) << "the converter's bar";
    }
    ASSERT_FALSE(prompts.Messages().empty());
    EXPECT_EQ(prompts.Messages().back().text, u"2개의 변환작업이 완료되었습니다."_s);
    QFile argument(home.filePath(u"argument"_s));
    ASSERT_TRUE(argument.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(argument.readAll()).trimmed(), u"XConv;XConvOut"_s);
    EXPECT_FALSE(QFile::exists(MakeExchangePath(u"XConvOut.txt"_s))) << "both files go";
    EXPECT_FALSE(QFile::exists(MakeExchangePath(u"XConv.txt"_s)));
}

TEST_F(TagConversion, AnOutputThatEndsAtItsFirstRecordOrIsMissingChangesNothingAndSaysNothing)
{
    const UcEntList old = Tags();
    // The first round delivers a handle with an empty list. The second removes the prepared file,
    // so the script copies nothing and the command finds no output.
    for (const bool written : {true, false}) {
        if (written)
            Prepare(old, true);
        else
            QFile::remove(prepared);
        Run();
        const UcEntList now = Tags();
        ASSERT_EQ(now.GetCount(), 2);
        EXPECT_EQ(now[0].handle, old[0].handle);
        EXPECT_EQ(now[1].handle, old[1].handle);
        EXPECT_TRUE(prompts.Messages().empty()) << written;
    }
}

TEST_F(TagConversion, WithoutTheConverterItIsNamedAndNothingIsAsked)
{
    // No input is queued, because the command has to stop at the missing program before its first
    // prompt. The message names the file without its folder.
    cad.InCommand([&] { ConvertTagsCommand(cad.link, home.filePath(u"Pindrel64-missing"_s)); });
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, u"File not found - Pindrel64-missing"_s);
    EXPECT_TRUE(cad.user.Messages().isEmpty()) << "no selection was asked";
    EXPECT_EQ(Tags().GetCount(), 2);
}

/// A box-region drawing whose converted tags hold 7 bars, fewer than the drawing lays.
struct AreaConversion : TagConversion {
    void SetUp() override
    {
        // The base set-up comes first because it creates the script. The prepared file is written
        // afterwards, for the region's tag instead of the two old ones.
        TagConversion::SetUp();
        ASSERT_TRUE(test::DrawRectangle(cad, 10000, 200));
        const UcEntList tags = test::ReadAreaTags(cad);
        ASSERT_FALSE(tags.IsEmpty());
        areaTag = tags[0];
        const std::optional<UcEntList> members = cad.FromCommand(
            [&] { return ReadGroupEnts(cad.link, areaTag.firstRelated, {.application = kTagApplication}); });
        ASSERT_TRUE(members);
        // The record begins with the entity that carries the drawing's settings.
        UcEntList group;
        // Two passes put the entity marked "ShopRect" in front and keep the order of the rest.
        // GetConvertedKind has to recognise the group as a box region before it is worth writing.
        for (const bool marker : {true, false})
            for (const UcEnt& ent : *members)
                if (ent.HasXData(kTagApplication, u"ShopRect"_s) == marker)
                    group.Add(ent, members->GetEntLayer(ent));
        ASSERT_EQ(GetConvertedKind(group), ConvertedKind::AreaBox);
        UcTextFile file;
        ASSERT_TRUE(file.OpenWrite(prepared));
        // A region's record is longer than a plain tag's: the handle, the group, the number 1 and
        // then one converted tag.
        WriteExchangeHandle(file, areaTag.handle);
        group.WriteFile(file);
        WriteExchangeInt(file, 1);
        ConvertedTag({10000, 0}, 7).WriteFile(file);
        ASSERT_TRUE(file.Close());
    }

    void Run(int option)
    {
        // The window starts at x = 9000, so the two old tags drawn by the base set-up stay out of
        // the selection.
        cad.user.Click({9000, -500}).Click({16000, 3000}).Enter().Type(QString::number(option));
        cad.InCommand([&] { ConvertTagsCommand(cad.link, converter); });
    }

    UcEnt areaTag;
};

TEST_F(AreaConversion, BarsThatDifferFromTheConvertedTagsChangeNothingAndFrameTheGroupUnlessErrorsAreIgnored)
{
    // Option 2 must come before option 3: it leaves the region as it was, so the handle in the
    // prepared file still matches for the second run.
    Run(2);
    EXPECT_EQ(test::ReadAreaTags(cad).GetCount(), 1);
    EXPECT_EQ(test::ReadAreaTags(cad)[0].handle, areaTag.handle) << "the old drawing stands";
    ASSERT_FALSE(prompts.Messages().empty());
    EXPECT_EQ(prompts.Messages().back().text, u"태그변환에 실패했습니다."_s);
    const UcEntList frames = cad.FromCommand([&] {
        return GetEntDataOfKinds(cad.link, {EntKind::LwPolyline}, {.application = kTagApplication}, u"LK_TEMP$"_s)
            .value_or(UcEntList());
    });
    ASSERT_EQ(frames.GetCount(), 1);
    EXPECT_EQ(frames[0].color, 6);
    const Extents frame = GetExtents(frames[0].points);
    const std::optional<Extents> own = cad.FromCommand([&] { return GetEntExtents(cad.link, areaTag.handle); });
    ASSERT_TRUE(own);
    // The frame stands 1000 outside the extents of the region's tag on all four sides.
    EXPECT_NEAR(frame.min.x, own->min.x - 1000, 1e-6);
    EXPECT_NEAR(frame.min.y, own->min.y - 1000, 1e-6);
    EXPECT_NEAR(frame.max.x, own->max.x + 1000, 1e-6);
    EXPECT_NEAR(frame.max.y, own->max.y + 1000, 1e-6);

    // The same output is accepted with option 3, which ignores the differing bars, so the tag gets
    // a new handle.
    Run(3);
    const UcEntList now = test::ReadAreaTags(cad);
    ASSERT_EQ(now.GetCount(), 1) << prompts.Texts().join(u'|').toStdString();
    EXPECT_NE(now[0].handle, areaTag.handle) << "drawn anew";
    EXPECT_EQ(prompts.Messages().back().text, u"1개의 변환작업이 완료되었습니다."_s);
}

TEST(ConvertedTags, TheOutputIsBesideTheExchangeFileAndTheArgumentNamesBothTitles)
{
    // The output path adds "Out" to the exchange file's title and keeps folder and extension. The
    // argument has neither, only the two titles joined by a semicolon.
    EXPECT_EQ(GetConverterOutputPath(u"/tmp/x/XConv.txt"_s), u"/tmp/x/XConvOut.txt"_s);
    EXPECT_EQ(GetConverterArgument(u"/tmp/x/XConv.txt"_s, u"/tmp/x/XConvOut.txt"_s), u"XConv;XConvOut"_s);
}

} // namespace
} // namespace kestrane
