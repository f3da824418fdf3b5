#include "utilities/ui/tag_conversion_command.h"

#include "base/text_file.h"
#include "cadlink/draw_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/pick_requests.h"
#include "platform/strings.h"
#include "records/exchange_folder.h"
#include "records/exchange_lines.h"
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
    QTemporaryDir home;
    QString converter = home.filePath(u"Pindrel64"_s);
    QString prepared = home.filePath(u"prepared.txt"_s);

    void SetUp() override
    {
        for (const UcPoint at : {UcPoint{0, 0}, UcPoint{3000, 0}}) {
            UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, 13), kShapeStraight, 5);
            bar.SetSegment(1, 6000);
            UcSRebarTag tag(bar);
            ASSERT_NE(tag.BuildEntities(at, at + UcPoint(500, 800), at + UcPoint(1500, 800), 4, -1), nullptr);
            ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, tag.maker); }).has_value());
        }
        const QString script = u"#!/bin/sh\necho \"$1\" > '%1'\n[ -f '%2' ] && cp '%2' '%3'/\"${1#*;}\".txt\n"_s.arg(
            home.filePath(u"argument"_s), prepared, GetExchangeFolder());
        QFile file(converter);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
        file.close();
        QFile::setPermissions(converter, QFile::permissions(converter) | QFileDevice::ExeOwner);
    }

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
        for (const UcEnt& tag : old) {
            WriteExchangeHandle(file, tag.handle);
            (emptyFirst ? UcEntList() : ConvertedTag(tag.points[0], 7)).WriteFile(file);
        }
        ASSERT_TRUE(file.Close());
    }

    void Run()
    {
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
    cad.InCommand([&] { ConvertTagsCommand(cad.link, home.filePath(u"Pindrel64-missing"_s)); });
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, u"File not found - Pindrel64-missing"_s);
    EXPECT_TRUE(cad.user.Messages().isEmpty()) << "no selection was asked";
    EXPECT_EQ(Tags().GetCount(), 2);
}

TEST(ConvertedTags, TheOutputIsBesideTheExchangeFileAndTheArgumentNamesBothTitles)
{
    EXPECT_EQ(GetConverterOutputPath(u"/tmp/x/XConv.txt"_s), u"/tmp/x/XConvOut.txt"_s);
    EXPECT_EQ(GetConverterArgument(u"/tmp/x/XConv.txt"_s, u"/tmp/x/XConvOut.txt"_s), u"XConv;XConvOut"_s);
}

} // namespace
} // namespace kestrane
