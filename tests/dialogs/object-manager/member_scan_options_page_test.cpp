/*
 * Checks that one options page serves different member kinds through the form registered for each
 * kind. A form points at the settings record to use, brings its defaults and supplies the labels,
 * and a field such as the one for small girders or for the side ratio is there only when the form
 * has words for it. The tests type into the fields, call Apply and compare the building's record,
 * so the reading of text into numbers is checked along the way. A form has to be registered before
 * a page of its kind is built, and it is taken away again after the test.
 */
#include "dialogs/object-manager/member_scan_options_page.h"

#include "base/exception.h"
#include "model/building_object.h"
#include "support/members/test_member.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

/// A kind whose members are bands, as walls are, kept in the building's wall options.
struct BandKindPage : testing::Test {
    TestSite site;

    BandKindPage()
    {
        // The options pointer ties the test kind to wallScan, so Apply on this page writes the
        // walls' record. beamKeywords and maxAspect are left out, and the page then has neither
        // field.
        RegisterMemberScanForm({.kind = kTestKind,
                                .options = &StdSettingsDB::wallScan,
                                .defaults = MemberScanOptions::ForWalls,
                                .title = u"벽체 인식 옵션"_s,
                                .nameKeywords = u"벽체 부재명 문자 : "_s,
                                .searchRange = u"벽체 인식범위 (a) : "_s,
                                .minSize = u"벽체 최소 폭 (Min) : "_s,
                                .maxSize = u"벽체 최대 폭 (Max) : "_s});
    }
    ~BandKindPage() override { UnregisterMemberScanForm(kTestKind); }

    BuildingObject& Building() { return site.GetBuilding(); }
};

QStringList LabelsOf(const QWidget& page)
{
    QStringList texts;
    // findChildren goes down through all levels, so labels inside group boxes are found as well.
    for (const QLabel* label : page.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts;
}

TEST_F(BandKindPage, TheKindsFormGivesItsWordsAndTheFieldsOfItsShape)
{
    CRbScanOptDlg page(Building(), kTestKind);
    Show(page);
    CheckLooks(page, u"band_scan_options"_s);
    const QStringList labels = LabelsOf(page);
    for (const QString& expected :
         {u"벽체 부재명 문자 : "_s, u"벽체 최소 폭 (Min) : "_s, u"부재인식 색상 : "_s})
        EXPECT_TRUE(labels.contains(expected)) << expected.toStdString();
    EXPECT_FALSE(page.findChild<QLineEdit*>(u"beamKeywords"_s)) << "only girders have small girders";
    EXPECT_FALSE(page.findChild<QComboBox*>(u"longSideRatio"_s)) << "only outlines have a side ratio";
    QStringList titles;
    for (const QGroupBox* group : page.findChildren<QGroupBox*>())
        titles << group->title();
    // The whole list is compared, so a third group box would fail the test too.
    EXPECT_EQ(titles, (QStringList{u"스캔옵션"_s, u"벽체 인식 옵션"_s}));
    EXPECT_EQ(TextOf(page, "keywords"), u"W"_s);
    EXPECT_EQ(TextOf(page, "maximum"), u"1000"_s);
}

TEST_F(BandKindPage, ApplyingStoresTheKindsRecordAndResetGivesItsDefaults)
{
    CRbScanOptDlg page(Building(), kTestKind);
    Show(page);
    Type(page, "keywords", u"W,SW"_s);
    // A comma is dropped wherever it stands: "1,50" is read as 150.
    Type(page, "minimum", u"1,50"_s);
    // The tolerance is stored in tenths: 1.25 gives 12.5 tenths, kept as 12.
    Type(page, "angleTolerance", u"1.25"_s);
    ASSERT_TRUE(page.Apply());
    const MemberScanOptions& stored = Building().settings.wallScan;
    EXPECT_EQ(stored.nameKeywords, u"W,SW"_s);
    EXPECT_EQ(stored.minSize, 150);
    EXPECT_EQ(stored.angleTolerance, 12);
    EXPECT_EQ(Building().settings.columnScan, MemberScanOptions::ForColumns()) << "another kind's record";
    // A second building object reads the same folder, so it sees what was written and not what the
    // first one holds in memory.
    BuildingObject reread(Building().GetFolder());
    ASSERT_TRUE(reread.Load().IsOk());
    EXPECT_EQ(reread.settings.wallScan, stored) << "a change is saved with the building";

    ScriptedPrompts prompts;
    // Laid ready before the click, for the question that reset puts.
    prompts.WillAnswer(Answer::Yes);
    Click(page, "reset");
    EXPECT_EQ(page.Options(), MemberScanOptions::ForWalls());
    EXPECT_EQ(TextOf(page, "keywords"), u"W"_s);
}

TEST_F(BandKindPage, ARangeOrToleranceThatIsNoDistanceIsRefusedByNameAndNothingIsSaved)
{
    ScriptedPrompts prompts;
    CRbScanOptDlg page(Building(), kTestKind);
    Show(page);
    // A copy and not a reference, or the comparison at the end would hold whatever Apply did.
    const MemberScanOptions before = Building().settings.wallScan;
    Type(page, "maximum", u"abc"_s);
    EXPECT_FALSE(page.Apply());
    // Made valid again, so that the second refusal can come only from the tolerance.
    Type(page, "maximum", u"1000"_s);
    Type(page, "angleTolerance", u"-1"_s);
    EXPECT_FALSE(page.Apply());
    ASSERT_EQ(prompts.Texts().size(), 2);
    // Sizes ask for a whole number (정수), the tolerance for a number (수), since it may have a
    // fraction.
    EXPECT_TRUE(prompts.Texts()[0].endsWith(u": 0~100000 사이의 정수를 입력하십시오."_s));
    EXPECT_TRUE(prompts.Texts()[1].endsWith(u": 0~100000 사이의 수를 입력하십시오."_s));
    EXPECT_EQ(Building().settings.wallScan, before);
}

TEST_F(BandKindPage, AnEmptiedRangeOrSizeReadsNoneAndOneBeyondAnyBuildingIsRefused)
{
    ScriptedPrompts prompts;
    CRbScanOptDlg page(Building(), kTestKind);
    Show(page);
    Type(page, "minimum", u"200000"_s);
    EXPECT_FALSE(page.Apply());
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_TRUE(prompts.Texts()[0].endsWith(u": 0~100000 사이의 정수를 입력하십시오."_s));
    // An empty field counts as 0. The minimum is among them because its 200000 would make Apply
    // refuse again.
    for (const char* field : {"range", "minimum"})
        Type(page, field, u""_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(Building().settings.wallScan.searchRange, 0);
    EXPECT_EQ(Building().settings.wallScan.minSize, 0);
}

TEST(MemberScanOptionsPage, TheGirderAndOutlineFormsShowTheirOwnFields)
{
    TestSite site;
    // Two kinds numbered just after the test kind, so both forms can be registered side by side.
    const MemberKind girder = static_cast<MemberKind>(static_cast<int>(kTestKind) + 1);
    const MemberKind outline = static_cast<MemberKind>(static_cast<int>(kTestKind) + 2);
    RegisterMemberScanForm({.kind = girder,
                            .options = &StdSettingsDB::girderScan,
                            .defaults = MemberScanOptions::ForGirders,
                            .nameKeywords = u"큰보 부재명 문자 : "_s,
                            .beamKeywords = u"작은보 부재명 문자 : "_s});
    RegisterMemberScanForm({.kind = outline,
                            .options = &StdSettingsDB::footingScan,
                            .defaults = MemberScanOptions::ForFootings,
                            .maxAspect = u"부재 최대 장변비율 : "_s});
    {
        // The pages live in a block of their own, so they are gone before their forms are
        // unregistered.
        CRbScanOptDlg beams(site.GetBuilding(), girder);
        EXPECT_EQ(TextOf(beams, "beamKeywords"), site.GetBuilding().settings.girderScan.beamKeywords);
        EXPECT_FALSE(beams.findChild<QComboBox*>(u"longSideRatio"_s));
        CRbScanOptDlg footings(site.GetBuilding(), outline);
        Show(footings);
        Choose(footings, "longSideRatio", u"3.5"_s);
        ASSERT_TRUE(footings.Apply());
        // The ratio is kept in tenths as well: 3.5 becomes 35.
        EXPECT_EQ(site.GetBuilding().settings.footingScan.maxAspect, 35);
        EXPECT_FALSE(footings.findChild<QLineEdit*>(u"beamKeywords"_s));
    }
    UnregisterMemberScanForm(girder);
    UnregisterMemberScanForm(outline);
    EXPECT_THROW(CRbScanOptDlg(site.GetBuilding(), girder), UcException) << "a kind that registered no form";
}

} // namespace
} // namespace kestrane
