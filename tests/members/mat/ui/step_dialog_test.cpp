// The step dialog "단차라인" of a step chain: its three pages as the levels of the chain's regions enable
// them, the pictures they show, the bar ends and the step girder, the step wall, and what OK gives the
// chain and its step lines.
#include "members/mat/ui/step_pages.h"

#include "base/mixed_value.h"
#include "core/app_core.h"
#include "members/footing/footing_fixture.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/ui/mat_window.h"
#include "members/mat/ui/mat_window_commands.h"
#include "members/mat/ui/region_page.h"
#include "members/mat/ui/step_pictures.h"
#include "model/building_object.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/number_fields.h"
#include "widgets/grid/grid.h"
#include "widgets/trees/multi_tree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::Find;

/// Two regions side by side whose tops and thicknesses are given, with the chain between them.
struct StepSite {
    // The first region is fixed with its top at 0 and its bottom at -800, so the two arguments
    // alone decide which faces step. For example (0, 1200) puts the second bottom at -1200 and
    // steps the bottoms only.
    StepSite(int secondTop, int secondThickness)
    {
        regions.push_back(Region(FootingSite::Box(0, 0, 12000, 8400), 0, 800));
        regions.push_back(Region(FootingSite::Box(12000, 0, 18000, 8400), secondTop, secondThickness));
        // The chain runs along x 12000, the edge that both regions share.
        chain.points = {{12000, 0, 0}, {12000, 8400, 0}};
        chain.angle = StepForm::Vertical;
        chain.width = 1200;
        // These are indices into the regions array, in the order of the two push_back calls above.
        chain.region1 = 0;
        chain.region2 = 1;
    }
    static XREGION Region(const PointList& outline, int top, int thickness)
    {
        XREGION region;
        region.outline.points = outline;
        region.top = top;
        region.thickness = thickness;
        return region;
    }
    // The levels are worked out from the regions at the time of the call. The tests keep the
    // result in a local that outlives the pages built on it.
    StepChainView View() const { return {regions, chain.GetLevels(regions)}; }

    FootingSite fixture;
    XRegionArray regions;
    MatStep chain;
};

TEST(StepDialog, TheHaunchPageShowsTheStepAsTheLevelsMakeItAndEnablesWhatTheyAllow)
{
    // The level difference decides what the page offers. Tops at 0 and 0 with bottoms at -800 and
    // -1200 allow a haunch but no width; tops at 0 and -400 with both bottoms at -800 allow
    // neither; bottoms at -800 and -1600 with stepped tops allow both.
    struct Case {
        int secondTop, secondThickness;
        StepForm angle;
        QString picture;
        bool haunchEnabled, widthEnabled;
    };
    const Case cases[] = {
        {0, 1200, StepForm::Vertical, u"MatStep90b.bmp"_s, true, false},
        {0, 1200, StepForm::Haunch, u"MatStep45b.bmp"_s, true, false},
        {-400, 400, StepForm::Vertical, u"MatStep90a.bmp"_s, false, false},
        {-400, 1200, StepForm::Vertical, u"MatStep90.bmp"_s, true, true},
        {-400, 1200, StepForm::Haunch, u"MatStep45.bmp"_s, true, true},
    };
    for (const Case& c : cases) {
        StepSite site(c.secondTop, c.secondThickness);
        // The angle is set before the page is built, as the picture is checked without any click.
        site.chain.angle = c.angle;
        const StepChainView view = site.View();
        CQoIntPLNSub0Dlg page(site.chain, view);
        EXPECT_EQ(page.GetPictureName(), c.picture) << c.secondTop << " " << c.secondThickness;
        EXPECT_EQ(Find<QCheckBox>(page, "haunch")->isEnabled(), c.haunchEnabled) << c.picture.toStdString();
        EXPECT_EQ(Find<QLineEdit>(page, "width")->isEnabled(), c.widthEnabled) << c.picture.toStdString();
        EXPECT_EQ(Find<QPushButton>(page, "widthHaunch")->isEnabled(), c.widthEnabled) << c.picture.toStdString();
        // Where no haunch is possible the width is shown empty, and Apply must not take the
        // disabled check box for a new angle.
        if (!c.haunchEnabled) {
            EXPECT_TRUE(Find<QLineEdit>(page, "width")->text().isEmpty());
            page.Apply();
            EXPECT_EQ(site.chain.angle, c.angle) << "a step with level bottoms keeps its angle";
        }
    }
}

TEST(StepDialog, TheFactorButtonsAndTheHaunchGiveTheWidthAndAngle)
{
    // The regions are 800 and 1200 thick, so twice the thicker one is 2400; twice the first region
    // would be 1600.
    StepSite site(-400, 1200);
    const StepChainView view = site.View();
    CQoIntPLNSub0Dlg page(site.chain, view);
    test::Click(page, "widthGirder");
    EXPECT_EQ(Find<QLineEdit>(page, "width")->text(), u"2400"_s) << "twice the thicker region";
    Find<QCheckBox>(page, "haunch")->click();
    // The picture changes at the click, before Apply has stored anything in the chain.
    EXPECT_EQ(page.GetPictureName(), u"MatStep45.bmp"_s);
    page.Apply();
    EXPECT_EQ(site.chain.angle, StepForm::Haunch);
    EXPECT_EQ(site.chain.width, 2400);
}

TEST(StepDialog, TheWidthsOfSeveralStepsThatDifferAreShownEmptyAndKept)
{
    StepSite site(-400, 1200);
    // kMixedValue stands in the chain when steps with different widths are edited together.
    site.chain.width = kMixedValue;
    const StepChainView view = site.View();
    CQoIntPLNSub0Dlg page(site.chain, view);
    test::Show(page);
    EXPECT_TRUE(Find<QLineEdit>(page, "width")->text().isEmpty());
    ASSERT_TRUE(page.Apply()) << "an empty width is no wrong number";
    EXPECT_EQ(site.chain.width, kMixedValue) << "each step keeps its own";
    // The prompts are watched from here on, so the single text counted below belongs to the wrong
    // number and not to the empty field above.
    ScriptedPrompts prompts;
    test::Type(page, "width", u"abc"_s);
    EXPECT_FALSE(page.Apply());
    EXPECT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(site.chain.width, kMixedValue);
}

TEST(StepDialog, BarEndPicturesFollowTheTypeTheBottomsFarLegAndTheGirder)
{
    // The girder outranks the type: with it the name depends on top or bottom alone. Without it
    // the name holds the face and the type, and the far leg adds its "a" in the case of bottom
    // type 3 but not for top type 2.
    struct Case {
        bool top;
        int type;
        bool girder, hooked;
        QString name;
    };
    const Case cases[] = {
        {true, 1, false, false, u"RbStepT1.bmp"_s}, {false, 2, false, false, u"RbStepB2.bmp"_s},
        {false, 3, false, true, u"RbStepB3a.bmp"_s}, {true, 2, false, true, u"RbStepT2.bmp"_s},
        {true, 3, true, false, u"RbStepGT.bmp"_s},  {false, 1, true, true, u"RbStepGB.bmp"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BarEndPictureName(c.top, c.type, c.girder, c.hooked), c.name);
}

TEST(StepDialog, TheGirderIsOfferedOnlyWhereBothFacesStepAndThenTakesTheBarEnds)
{
    {
        // Tops at 0 and 0 with bottoms at -800 and -1200: one face steps, so the check box stays
        // visible but cannot be used.
        StepSite level(0, 1200);
        const StepChainView view = level.View();
        CQoIntPLNSub0Dlg haunch(level.chain, view);
        CQoIntPLNSub1Dlg bars(level.chain, view, haunch);
        EXPECT_FALSE(Find<QCheckBox>(bars, "girder")->isEnabled()) << "the tops are level";
        EXPECT_FALSE(Find<QCheckBox>(bars, "girder")->isHidden());
    }
    StepSite site(-400, 1200);
    const StepChainView view = site.View();
    // The bars page is built on the haunch page, and the wall page further down on both, so they
    // are declared in that order and destroyed in reverse.
    CQoIntPLNSub0Dlg haunch(site.chain, view);
    CQoIntPLNSub1Dlg bars(site.chain, view, haunch);
    auto* girder = Find<QCheckBox>(bars, "girder");
    ASSERT_TRUE(girder->isEnabled());
    EXPECT_TRUE(Find<QWidget>(bars, "girderBlock")->isHidden());
    // One click shows the girder's block, locks the second hooks of both faces and gives both bar
    // ends the same set of values.
    girder->click();
    EXPECT_FALSE(Find<QWidget>(bars, "girderBlock")->isHidden());
    EXPECT_FALSE(Find<QComboBox>(bars, "topHk2")->isEnabled());
    EXPECT_FALSE(Find<QComboBox>(bars, "bottomHk2")->isEnabled());
    EXPECT_EQ(bars.GetButtonPictureName(true), u"RbStepGT.bmp"_s);
    // Working is the page's own copy of the step. The chain itself has no girder until Apply, as
    // the check after the refused cover shows.
    EXPECT_EQ(bars.Working().top, (StepBarEnd{3, 99990, -1, 99996}));
    EXPECT_EQ(bars.Working().bottom, (StepBarEnd{3, 99990, -1, 99996}));
    auto& grid = *Find<KtGridCtrl>(bars, "girderBars");
    // Row 0 holds the headings, so the stirrup is row 1 and the cap tie row 2.
    ASSERT_EQ(grid.GetRowCount(), 3) << "the stirrup and the cap tie under the heads";
    EXPECT_EQ(grid.GetItemText(1, 0), u"스터럽"_s);
    EXPECT_EQ(grid.GetItemText(2, 0), u"캡바"_s);
    // The page is not in a sheet that would lay it out, so it takes its preferred size before it
    // is compared with its picture.
    bars.resize(bars.sizeHint());
    test::CheckLooks(bars, u"step-dialog-girder"_s);
    // Column 1 of the stirrup's row is its first segment: typing 350 there changes both the cell's
    // text and segments[0] of the working girder.
    ASSERT_TRUE(test::EditGridCell(grid, 1, 1, u"350"_s)) << "a bar's length is typed into its cell";
    EXPECT_EQ(grid.GetItemText(1, 1), u"350"_s);
    EXPECT_EQ(bars.Working().girder.bars.Stirrup().segments[0], 350);

    // The wall gives way to the girder.
    CQoIntPLNSub2Dlg wall(site.chain, view, haunch, bars);
    // The wall page learns here that a girder is set on the bars page, although the chain has not
    // been given one yet.
    wall.Shown(0);
    EXPECT_FALSE(wall.Working().HasWall());
    // The click is undone by the page as long as the girder is on, so a step does not get a girder
    // and a wall together.
    Find<QCheckBox>(wall, "wall")->click();
    EXPECT_FALSE(wall.Working().HasWall()) << "이미 단차보가 설정되어 있습니다.";
    ScriptedPrompts prompts;
    // A cover that is no number makes Apply fail as a whole, so the girder set by the earlier
    // click does not reach the chain either.
    test::Type(bars, "coverTopBottom", u"abc"_s);
    EXPECT_FALSE(bars.Apply());
    EXPECT_EQ(prompts.Texts(), QStringList{u"피복 (상/하): 0~100000 사이의 정수를 입력하십시오."_s});
    EXPECT_FALSE(site.chain.HasGirder()) << "nothing is stored";
    // With the cover valid again the same page can be applied, and the girder arrives.
    test::Type(bars, "coverTopBottom", u"40"_s);
    bars.Apply();
    EXPECT_TRUE(site.chain.HasGirder());
}

/// The box of the pixels in the bars' red.
QRect RedBox(const QImage& image)
{
    // Starts as a null rectangle, and uniting that with another gives the other one. An image
    // without red therefore returns an empty box, which the caller checks before measuring.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Limits instead of one exact colour let pixels count that are slightly blended with
            // the white ground at the edge of a line.
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST(StepDialog, TheGirderPreviewIsFittedToTheGirderWithATextSizeOnEitherSide)
{
    // Text size 15: the view is (2·15 + W) × (5·15 + H), whatever the slabs beside the girder.
    constexpr int kTextSize = 15;
    // The first two sizes are limited by the view's height and by its width, the third by height
    // again. For 600 by 400 the scales are 300/630 = 0.476 and 170/475 = 0.358; the smaller one
    // gives a stirrup of about 215 by 143 pixels.
    for (const auto& [width, height] : {std::pair{600, 400}, {1200, 400}, {400, 1200}}) {
        SCOPED_TRACE(width);
        MatStep step;
        step.width = width;
        step.girder.enabled = 1;
        step.girder.coverTopBottom = step.girder.coverLeftRight = 0;
        StepLevels levels;
        // Both faces step by the same height, so the girder drawn is as high as the step.
        levels.topDiff = levels.bottomDiff = height;
        levels.upperThickness = 1200 + height;
        levels.lowerThickness = 1200;
        levels.stepHeight = height;
        const QSize size(300, 170);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            // The painter lives in a block of its own, because painting has to end before the
            // image's pixels are read.
            QPainter painter(&picture);
            DrawGirderSection(painter, QRectF(QPointF(0, 0), size), step, levels);
        }
        // The smaller scale is the one at which the view fits in both directions. For 1200 by 400
        // that is the width's, 300/1230 = 0.244 against 0.358, and the stirrup becomes about 293
        // by 98 pixels.
        const double scale = std::min(size.width() / (2.0 * kTextSize + width),
                                      size.height() / (5.0 * kTextSize + height));
        const QRect stirrup = RedBox(picture);
        // Without red pixels there is nothing to measure, so the test stops before the sizes are
        // compared.
        ASSERT_FALSE(stirrup.isEmpty());
        // Without covers the stirrup is the girder's outline.
        EXPECT_NEAR(stirrup.width(), width * scale, 3);
        EXPECT_NEAR(stirrup.height(), height * scale, 3);
        // Only the position across is checked; the height of the text margins above and below is
        // left open.
        EXPECT_NEAR(stirrup.center().x(), size.width() / 2.0, 3) << "centred across";
    }
}

TEST(StepDialog, OtherAsksForANumberAndCancelTakesTheFirstEntry)
{
    StepSite site(0, 1200);
    const StepChainView view = site.View();
    CQoIntPLNSub0Dlg haunch(site.chain, view);
    CQoIntPLNSub1Dlg bars(site.chain, view, haunch);
    {
        // Choosing "Other" opens a box that waits for a number, so the script that answers it must
        // exist before Choose is called.
        test::ModalScript script({[](QWidget& box) { test::Click(box, "cancel"); }});
        test::Choose(bars, "topEl", u"Other"_s);
    }
    // The combo box does not stay on "Other" after a cancel, since there would be no number behind
    // that entry.
    EXPECT_EQ(Find<QComboBox>(bars, "topEl")->currentText(), u"상부정착"_s);
    {
        test::ModalScript script({[](QWidget& box) {
            test::Type(box, "value", u"420"_s);
            test::Click(box, "ok");
        }});
        // The number confirmed in the box goes straight into the working copy, without Apply.
        test::Choose(bars, "topHk1", u"Other"_s);
    }
    EXPECT_EQ(bars.Working().top.hk1, 420);
}

TEST(StepDialog, TheTopSecondHookTakesAnyLengthThatCanBeDrawnNoneIncluded)
{
    StepSite site(-400, 1200);
    const StepChainView view = site.View();
    CQoIntPLNSub0Dlg haunch(site.chain, view);
    CQoIntPLNSub1Dlg bars(site.chain, view, haunch);
    test::Show(bars);
    ScriptedPrompts prompts;
    auto* hk2 = Find<QComboBox>(bars, "topHk2");
    // The second hook can be typed because no girder is set; the girder would lock the field.
    ASSERT_TRUE(hk2->isEnabled());
    // Zero and a negative length are within the range as well, so neither may be refused or read
    // as a missing value.
    for (const int length : {0, -50, 250}) {
        test::Type(bars, "topHk2", QString::number(length));
        // Setting the text alone does not end the edit, so the signal that Qt sends on Enter or on
        // leaving the field is emitted here.
        emit hk2->lineEdit()->editingFinished();
        EXPECT_EQ(bars.Working().top.hk2, length);
        EXPECT_TRUE(CheckNumberFields(&bars)) << length;
    }
    test::Type(bars, "topHk2", u"200000"_s);
    emit hk2->lineEdit()->editingFinished();
    // A length beyond 100000 is not taken over: the working copy keeps 250, the last good value,
    // while the field still shows 200000. CheckNumberFields is what reports the field and raises
    // the prompt.
    EXPECT_EQ(bars.Working().top.hk2, 250);
    EXPECT_FALSE(CheckNumberFields(&bars));
    EXPECT_EQ(prompts.Texts().back(), u"Hk2: -100000~100000 사이의 정수를 입력하십시오."_s);
}

TEST(StepDialog, TheWallCheckStaysOffWhereTheTopsAreLevel)
{
    // The tops are both at 0 and the bottoms differ by 400. A step in the bottoms alone is not
    // enough for a wall.
    StepSite level(0, 1200);
    const StepChainView view = level.View();
    CQoIntPLNSub0Dlg haunch(level.chain, view);
    CQoIntPLNSub1Dlg bars(level.chain, view, haunch);
    CQoIntPLNSub2Dlg wall(level.chain, view, haunch, bars);
    EXPECT_FALSE(Find<QCheckBox>(wall, "wall")->isEnabled());

    StepSite site(-400, 1200);
    // The second set needs a view of its own, since the levels belong to the regions they were
    // computed from.
    const StepChainView stepped = site.View();
    CQoIntPLNSub0Dlg haunch2(site.chain, stepped);
    CQoIntPLNSub1Dlg bars2(site.chain, stepped, haunch2);
    CQoIntPLNSub2Dlg wall2(site.chain, stepped, haunch2, bars2);
    Find<QCheckBox>(wall2, "wall")->click();
    // The spacing is chosen on a wall that is on, so the test ends here if the click did not set
    // it.
    ASSERT_TRUE(wall2.Working().HasWall());
    test::Choose(wall2, "wallSpacing", u"150"_s);
    // Up to this call the wall is held in the page's working copy; Apply hands the wall and its
    // spacing of 150 to the chain.
    wall2.Apply();
    EXPECT_TRUE(site.chain.HasWall());
    EXPECT_EQ(site.chain.wall.spacing, 150);
}

/// The mat window of the mat road: MAT1 and MAT2 of 800 and 1200 with their tops at 0, so "Line1" between.
struct LineSite {
    // The same order as in the regions page's site: the core is published first, then kinds and
    // windows are registered, then the floor is made current, and the window opens last on the
    // finished mat.
    LineSite() : core(RunMode::Temporary, 0)
    {
        theCore = &core;
        RegisterMatKinds();
        RegisterMatWindows();
        fixture.GetFloor();
        fixture.site.GetBuilding().SetCurrentFloorNo(FootingSite::kFloor);
        FloorObject& floor = fixture.GetFloor();
        auto& mat = static_cast<QoFSlab&>(*floor.AddMember(std::make_unique<QoFSlab>()));
        mat.CreateRegion(FootingSite::Box(0, 0, 12000, 8400), 0, 800).name = u"MAT1"_s;
        mat.CreateRegion(FootingSite::Box(12000, 0, 18000, 8400), 0, 1200).name = u"MAT2"_s;
        mat.AlignRegionVertices();
        // The argument is the index of MAT2, the thicker region. The step line "Line1" comes from
        // this call.
        mat.DeriveRegionSteps(1);
        auto& rebar = static_cast<RbFSlab&>(*floor.AddRbObjectFor(&mat));
        window = CRbFootSlabDlg::Open(MemberKind::Mat, &rebar, Placement::InProgram);
    }
    // Closes the window before theCore is cleared, so that the window still has a core while it
    // goes.
    ~LineSite()
    {
        CRbFootSlabDlg::CloseWindow(MemberKind::Mat);
        theCore = nullptr;
    }
    CRbFootSlabSub1Dlg& Page() { return *static_cast<CRbFootSlabSub1Dlg*>(window->GetPage(MatPage::Regions)); }

    CAppCore core;
    FootingSite fixture;
    CRbFootSlabDlg* window = nullptr;
};

// Finds a page of the sheet by its caption and also brings it to the front through its tree item,
// which the pictures taken afterwards depend on. Returns null if no caption matches.
OptionPage* PageOfCaption(COptionMainDlg& sheet, const QString& caption)
{
    for (const OptionPageEntry& entry : sheet.Pages()) {
        if (entry.caption == caption) {
            sheet.SelectPage(entry.treeItem);
            return entry.page;
        }
    }
    return nullptr;
}

TEST(StepDialog, Line1OfTheMatOpensOnItsPropertiesAndOkReachesItsStepLines)
{
    LineSite site;
    ASSERT_TRUE(site.window);
    KtMultiTree& tree = *Find<KtMultiTree>(*site.window, "regionTree");
    const QList<QTreeWidgetItem*> lines = tree.findItems(u"Line1"_s, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(lines.size(), 1);
    // A region left selected would change what EditProperties opens, so the step line is made the
    // sole selection.
    tree.clearSelection();
    lines.front()->setSelected(true);
    QString title;
    QString picture;
    // The flags start as the opposite of what is expected, so the checks fail if the script never
    // gets to set them.
    bool haunchEnabled = false;
    bool widthEnabled = true;
    bool girderEnabled = true;
    test::ModalScript script({[&](QWidget& window) {
        // The cast to a reference throws if the window that opened is not an option sheet, so a
        // wrong dialog cannot go unnoticed.
        auto& sheet = dynamic_cast<COptionMainDlg&>(window);
        title = sheet.windowTitle();
        auto* haunch = dynamic_cast<CQoIntPLNSub0Dlg*>(PageOfCaption(sheet, u"부재속성"_s));
        ASSERT_TRUE(haunch);
        picture = haunch->GetPictureName();
        haunchEnabled = Find<QCheckBox>(*haunch, "haunch")->isEnabled();
        // Any one of the three controls being enabled counts, so the later check holds only if the
        // field and both buttons are disabled.
        widthEnabled = Find<QLineEdit>(*haunch, "width")->isEnabled() ||
                       Find<QPushButton>(*haunch, "widthHaunch")->isEnabled() ||
                       Find<QPushButton>(*haunch, "widthGirder")->isEnabled();
        // This click comes after the states have been read. It is the one change that OK has to
        // carry to the step line.
        Find<QCheckBox>(*haunch, "haunch")->click();
        test::CheckLooks(sheet, u"step-dialog-haunch"_s);
        OptionPage* bars = PageOfCaption(sheet, u"단차배근"_s);
        ASSERT_TRUE(bars);
        girderEnabled = Find<QCheckBox>(*bars, "girder")->isEnabled();
        test::CheckLooks(sheet, u"step-dialog-bars"_s);
        // The page is selected for its picture alone; its result is not needed.
        PageOfCaption(sheet, u"단차벽"_s);
        test::CheckLooks(sheet, u"step-dialog-wall"_s);
        test::Click(sheet, "ok");
    }});
    // The script runs inside this call, and the locals it filled are checked after the sheet has
    // closed.
    site.Page().EditProperties();
    EXPECT_EQ(title, u"단차라인"_s);
    EXPECT_EQ(picture, u"MatStep90b.bmp"_s) << "the tops level, the bottoms differ";
    EXPECT_TRUE(haunchEnabled);
    EXPECT_FALSE(widthEnabled);
    EXPECT_FALSE(girderEnabled) << "단차보 needs both faces to step";
    const QoFSlab& mat = site.window->EditMat();
    // Exactly one step line must exist before steps[0] is read.
    ASSERT_EQ(mat.GetStepCount(), 1);
    EXPECT_EQ(mat.steps[0].angle, StepForm::Haunch) << "the step line took the chain's setting";
    EXPECT_TRUE(site.window->IsModified());
}

} // namespace
} // namespace kestrane
