// The title sheet of a page placed into the real host, its placeholders filled from the building.
#include "shop/member/shop_draw_page.h"

#include "cadlink/read_requests.h"
#include "drafting/title_sheet.h"
#include "records/archive.h"
#include "records/ent_forms.h"
#include "support/cad/test_cad.h"
#include "support/cad/user_drawing.h"
#include "support/home/shipped_files_without.h"
#include "support/host/drawing_picture.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Collects the text of just the Text entities in the group. A group that cannot be read gives an
// empty list, so a check that a text is present fails on it, while a check that a text is absent
// passes. That is why the tests check for an expected text as well as for an unwanted one.
QStringList DrawnTexts(test::TestCad& cad, UcEntId group)
{
    QStringList texts;
    if (std::optional<UcEntList> read = ReadGroupEnts(cad.link, group))
        for (const UcEnt& ent : *read)
            if (ent.kind == EntKind::Text)
                texts << ent.text;
    return texts;
}

TEST(ShopPageSheet, TheLapTableSheetIsDrawnFilledAndGroupedWithoutItsLayerZero)
{
    ScriptedPrompts prompts;
    TestSite site;
    test::TestCad cad;
    ShopDrawPage page;
    page.title = u"GIRDER 배근도"_s;
    // The drawing runs inside a command of the test host and its result is asserted, because the
    // handles and texts read below mean something only once the sheet stands in the drawing.
    ASSERT_TRUE(cad.FromCommand([&] {
        return page.AddLapTable(cad.link, {0, 0, 0}, 1, sheet_kind::kGirder, 27, 1.0, {}, 1, false);
    }));
    EXPECT_FALSE(page.frameHandle.IsNone());
    EXPECT_FALSE(page.extraHandle1.IsNone());
    EXPECT_FALSE(page.extraHandle2.IsNone());

    const QStringList texts = DrawnTexts(cad, page.frameHandle);
    EXPECT_TRUE(texts.contains(u"GIRDER 배근도"_s));
    EXPECT_TRUE(texts.contains(u"27 MPa"_s));
    EXPECT_TRUE(texts.contains(u"NONE"_s)); // the scale argument 1
    EXPECT_TRUE(texts.contains(u"일반정착"_s));
    EXPECT_TRUE(texts.contains(u"001"_s));
    // A text that still begins with one of these three signs is a placeholder that nothing filled.
    // The text itself is printed on failure, since the loop would not otherwise tell which one was
    // left.
    for (const QString& text : texts)
        EXPECT_FALSE(text.startsWith(u'$') || text.startsWith(u'@') || text.startsWith(u'!')) << text.toStdString();
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"title_sheet"_s, {1600, 1130}, 0.02, true));
}

// A member sheet's title block is inserted plain and grown with its frame: it reads the scale the page is drawn
// at, where it read "NONE" for the plain insert whatever the page's scale, and stays the size of a plain one.
TEST(ShopPageSheet, AMemberSheetsTitleBlockReadsTheScaleItsPageIsDrawnAt)
{
    constexpr int kNumberPages = 1;
    // Held the same for all four cases, so that the page's scale is the one thing that differs and
    // the widths of the sheets can be compared with each other.
    constexpr double kFrameFactor = 100;
    struct Case {
        int scale;
        QString shown;
    };
    const std::array cases{Case{100, u"1 / 100"_s}, Case{200, u"1 / 200"_s}, Case{50, u"1 / 50"_s},
                           Case{1, u"NONE"_s}};
    ScriptedPrompts prompts;
    TestSite site;
    // Holds the box of the first case, the page at 1 / 100. That case is compared with itself, and
    // the cases at 200, 50 and 1 are measured against it.
    std::optional<Extents> first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // A new drawing and a new page for each case, so that neither a sheet, a marker nor a page
        // count is carried from one scale to the next.
        test::TestCad cad;
        ShopDrawPage page;
        page.title = u"WALL 배근도"_s;
        page.scale = c.scale;
        const UcPoint topLeft{0, 0, 0};
        // The command reports true whatever DrawA1Sheet returned, so the assertion on the frame
        // handle is what stops a case in which no sheet was drawn.
        cad.FromCommand([&] {
            page.DrawA1Sheet(cad.link, topLeft, sheet_kind::kWall, 24, kFrameFactor, kNumberPages);
            return true;
        });
        ASSERT_FALSE(page.frameHandle.IsNone());
        const QStringList texts = DrawnTexts(cad, page.frameHandle);
        EXPECT_TRUE(texts.contains(c.shown)) << texts.join(u" | "_s).toStdString();
        // Scale 1 is the one case that is meant to show "NONE"; for 100, 200 and 50 the word must
        // be absent, not merely joined by the right scale.
        EXPECT_FALSE(c.scale > 1 && texts.contains(u"NONE"_s));
        const std::optional<Extents> box = GetExtentsAfter(cad.link, page.frameMarker);
        ASSERT_TRUE(box);
        if (!first)
            first = box;
        EXPECT_NEAR(box->Width(), first->Width(), 1e-6) << "inserted plain, grown by the frame's factor alone";
    }
}

// A page whose title sheet could not be drawn is not framed: the marker that the page before it left would
// make a group of everything drawn since, and recolour it and move it to the sheet's layer. A sheet is placed
// once.
TEST(ShopPageSheet, APageWhoseTitleSheetCouldNotBeDrawnIsNotFramedAndASheetIsPlacedOnce)
{
    constexpr int kNumberPages = 1;
    ScriptedPrompts prompts;
    TestSite site;
    test::TestCad cad;
    ShopDrawPage page;
    page.title = u"WALL 배근도"_s;
    const auto drawSheet = [&](double x) {
        return cad.FromCommand([&] {
            return page.DrawA1Sheet(cad.link, {x, 0, 0}, sheet_kind::kWall, 24, 100, kNumberPages);
        });
    };
    ASSERT_TRUE(drawSheet(0));
    const UcEntId firstPage = page.pageGroupHandle;
    ASSERT_FALSE(firstPage.IsNone());
    // DrawA1Sheet has already set the page's group, so its sheet is used up. A second PlaceFrame
    // without a new sheet has to fail rather than frame the same page again.
    EXPECT_FALSE(cad.FromCommand([&] { return page.PlaceFrame(cad.link, {}, {}, 1, false, kNumberPages); }));

    // Taken after the first page is finished, so that this page belongs to what must stay
    // untouched while the next sheet fails and while it later succeeds.
    const test::UserDrawing user(cad);
    {
        // The template is gone only while this object lives. The inner block ends its life before
        // the last drawSheet, which needs the file again in order to succeed.
        const test::ShippedFilesWithout lost({u"LKSHEET2"_s});
        EXPECT_FALSE(drawSheet(100000));
        EXPECT_FALSE(
            cad.FromCommand([&] { return page.PlaceFrame(cad.link, {}, {}, 1, false, kNumberPages); }));
    }
    // After the failure three things must still be as the first page left them: the drawing, the
    // page's group handle and the page count. A handle cleared or a count raised on the way out
    // would spoil the next page.
    EXPECT_EQ(user.Changes(), std::vector<std::string>{});
    EXPECT_EQ(page.pageGroupHandle, firstPage);
    EXPECT_EQ(page.pageCount, 1) << "no page was numbered";
    ASSERT_TRUE(drawSheet(100000));
    EXPECT_NE(page.pageGroupHandle, firstPage);
    // Still empty although a second page has now been drawn: the new page may add entities, but it
    // must not alter those that stood when the record was taken.
    EXPECT_EQ(user.Changes(), std::vector<std::string>{});
}

TEST(ShopPageSheet, TheProjectIsTheOneTheTitleDialogKeptElseTheSiteName)
{
    ScriptedPrompts prompts;
    TestSite site;
    site.project.siteName = u"한강 현장"_s;
    test::TestCad cad;
    ShopDrawPage page;
    page.title = u"GIRDER 배근도"_s;
    const auto draw = [&] {
        return cad.FromCommand([&] {
            return page.AddLapTable(cad.link, {0, 0, 0}, 1, sheet_kind::kGirder, 27, 1.0, {}, 1, false);
        });
    };
    // No title dialog file has been written yet, so the project text has to come from the site's
    // name.
    ASSERT_TRUE(draw());
    EXPECT_TRUE(DrawnTexts(cad, page.frameHandle).contains(u"한강 현장"_s));

    // The dialog's file gives the project; the page's own fields still rule the rest.
    ArchiveWriter out;
    // The order is that of the reader: header, two strings, then six numbers. The checks at the
    // end find 7 as the number, 30 as fck and 12 as the serial. The title, fck and serial differ
    // from the page's own, so the drawn texts show which source won: "27 MPa" and "001" come from
    // the page, and only the project comes from the file.
    out.WriteString(u"DRAW_SHEET21");
    out.WriteString(u"표제");
    out.WriteString(u"A동 신축공사");
    out.Write(7, 3, 100, 4, 30, 12);
    ASSERT_TRUE(out.SaveToFile(site.GetBuilding().GetCfgFilePath(kTitleSheetSettings)));
    ASSERT_TRUE(draw());
    const QStringList texts = DrawnTexts(cad, page.frameHandle);
    EXPECT_TRUE(texts.contains(u"A동 신축공사"_s));
    EXPECT_TRUE(texts.contains(u"GIRDER 배근도"_s));
    EXPECT_TRUE(texts.contains(u"27 MPa"_s));
    EXPECT_TRUE(texts.contains(u"001"_s));

    TitleSheetDrawing read;
    ASSERT_TRUE(read.ReadSettings(site.GetBuilding().GetCfgFilePath(kTitleSheetSettings)));
    EXPECT_EQ(read.number, 7);
    EXPECT_EQ(read.fck, 30);
    EXPECT_EQ(read.serial, 12);
    EXPECT_FALSE(read.ReadSettings(u"/nowhere/drawsheet2.cfg"_s));
}

TEST(ShopPageSheet, AMissingTemplateIsToldAndDrawsNothing)
{
    ScriptedPrompts prompts;
    TestSite site;
    test::TestCad cad;
    TitleSheetDrawing drawing;
    // The path leads nowhere, so the call must return false and leave the group handle unset,
    // which callers can take as the sign that there is no sheet to work on.
    drawing.templatePath = u"/nowhere/LKSHEET2.dxf"_s;
    const bool drawn = cad.FromCommand(
        [&] { return drawing.PlaceAndDraw(cad.link, site.GetBuilding().GetSettings(), 1, UcPoint{}, false); });
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(drawing.groupHandle.IsNone());
}

} // namespace
} // namespace kestrane
