// The sample building's foundation plan walked as a new user walks it, with clicks and keys on the real
// windows of the host, the plug-in, the main program and the nesting program, each its own process on a
// virtual display: the mat window docked in the palette, a region taken from the mat's drawn outline, its
// rebar area of the mat type over it and both faces' sheets drawn, alone and around the tower-crane footing
// attached from its drawn box; the pit given in the host and its sheet drawn; each time the bending schedule
// of the drawn tags and its workbook, the totals and the cutting plan, the files they leave read back by
// readers that are not the product's, and the bars held against figures worked by hand.
#include "roads/building_road.h"
#include "roads/worked_figures.h"

#include "base/floor_code.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QThread>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

const QString kPitCommand = u"피트 배근도"_s;
const QString kPitSheetTitle = u"피트"_s;
/// The pit box of the foundation plan, 2,400 by 1,800 about (3,600, 3,000), by two corners.
const QString kPitCorner = u"2400,2100"_s;
const QString kPitOtherCorner = u"4800,3900"_s;
const QString kPitMark = u"PIT1"_s;
/// On the pit's sheet: "슬라브배근" in its tree of pages, and "배근도 (D)".
constexpr Spot kPitSlabBarsPage{104, 76};
constexpr Spot kPitDrawButton{380, 577};

const QString kMatCommand = u"기초 관리"_s;
const QString kRegionSheetTitle = u"기초"_s;
const QString kAreaSheetTitle = u"배근속성"_s;
/// A point on the left edge of the mat's outline, where the user picks it.
const QString kMatOutlinePick = u"-1000,6000"_s;
/// Where the mat's top sheet goes, right of its bottom sheet.
const QString kTopSheetPoint = u"160000,0"_s;

// In the palette's own pixels, on the mat window docked in it: where the palette's tree stands, which the
// window takes the place of; the main tabs; "Add" on the region page and on the rebar area page; the rebar
// area sheet's "배근 DB" list; "적용"; the pour-area page's scroll bar, whose right arrow brings its
// buttons into the narrow palette, then "배근도 작도" and "종료".
constexpr QRect kPaletteTreeArea{10, 110, 180, 60};
constexpr Spot kRebarTab{118, 138};
constexpr Spot kPourTab{172, 138};
constexpr Spot kAddRegion{166, 205};
constexpr Spot kAddArea{166, 238};
constexpr Spot kAreaType{357, 67};
constexpr Spot kApply{53, 786};
constexpr Spot kPourScrollRight{209, 816};
constexpr int kPourScrollClicks = 12;
/// Between the keys that step through a menu.
constexpr int kMenuKeyDelayMs = 300;
constexpr Spot kDrawSheets{157, 291};
constexpr Spot kCloseScrolled{176, 796};
// The entries that the keys step through in the menus that the window's buttons open, as they list them
// past their separators and the titles that cannot be chosen: the region page's, the rebar area page's while
// the mat has no area, and the pour-area page's sheets.
const QStringList kRegionAddMenu{u"폴리라인 선택"_s, u"폴리라인 좌표입력"_s};
const QStringList kAreaAddMenu{u"폴리라인 선택"_s, u"폴리라인 좌표입력"_s, u"전체부재 경계영역 ..."_s};
const QStringList kSheetMenu{u"상부 배근도"_s, u"하부 배근도"_s};
const QString kPickPolyline = u"폴리라인 선택"_s;
const QString kWholeOutline = u"전체부재 경계영역 ..."_s;
const QString kTopSheet = u"상부 배근도"_s;
const QString kBottomSheet = u"하부 배근도"_s;
// On the region page, the attached members' tab at its foot, the arrow that scrolls their tabs, the
// tower-crane footings' tab brought into view by two clicks on it and its "Add", whose menu offers the ways to
// give a footing's outline below a title that the keys step onto too.
constexpr Spot kAttachedTab{164, 754};
constexpr Spot kAttachedTabsRight{206, 170};
constexpr Spot kTowerTab{161, 170};
constexpr Spot kAddAttached{166, 238};
const QStringList kTowerAddMenu{u"=== Kestrane ====="_s,    u"2P Box영역 입력"_s,        u"3P Box영역 입력"_s,
                                u"기준면 => 상대면 선택"_s, u"폴리라인(폐영역) 선택"_s, u"폴리라인(폐영역) 좌표입력"_s};
const QString kTwoCornerBox = u"2P Box영역 입력"_s;
const QString kTowerSheetTitle = u"타워기초"_s;
/// The tower-crane footing TC1 of the foundation plan, 4,000 square about (10,800, 9,000), by two corners.
const QString kTowerCorner = u"8800,7000"_s;
const QString kTowerOtherCorner = u"12800,11000"_s;
const QString kTowerMark = u"TC1"_s;

class BuildingFoundationRoad : public BuildingRoad {
protected:
    void ClickPalette(Spot spot, int times = 1)
    {
        ASSERT_TRUE(desk_.Click(kCommandsOn, spot.x, spot.y, times));
        QThread::msleep(kPromptMs);
    }
    /// Chooses `entry` of the menu that has just opened by what it says, as the user steps to it with the keys:
    /// a key down for each entry that `entries` list up to it, the separators stepped over.
    void ChooseEntry(const QStringList& entries, const QString& entry)
    {
        const qsizetype place = entries.indexOf(entry);
        ASSERT_GE(place, 0) << entry.toStdString();
        QStringList keys{u"key"_s, u"--delay"_s, QString::number(kMenuKeyDelayMs)};
        for (qsizetype down = 0; down <= place; ++down)
            keys << u"Down"_s;
        keys << u"Return"_s;
        ASSERT_TRUE(desk_.Xdo(keys).has_value());
    }

    /// The mat window, docked in the palette in place of its tree: only the docked window tells that the
    /// command ran.
    void OpenMatWindow()
    {
        const QImage tree = desk_.Look(kCommandsOn, kPaletteTreeArea);
        ASSERT_FALSE(tree.isNull()) << "the palette's tree shows";
        ChooseUntil(kMatCommand, [&] {
            const QImage shown = desk_.Look(kCommandsOn, kPaletteTreeArea);
            return !shown.isNull() && shown != tree;
        });
    }

    /// The mat's face drawn from the pour-area page at `point`: its menu entry, the sheet's options
    /// confirmed, the placement typed.
    void DrawFace(const QString& entry, const QString& point, const QString& picture)
    {
        const QImage idle = desk_.Look(kHostTitle, host::kPromptStart);
        ClickPalette(kDrawSheets);
        ChooseEntry(kSheetMenu, entry);
        ASSERT_TRUE(desk_.AwaitShown(kDrawingTitle, kStepLimitMs)) << "the mat's sheet";
        if (!picture.isEmpty())
            Picture(picture, kDrawingTitle);
        Confirm(kDrawingTitle);
        AwaitPrompt();
        Type(point);
        ASSERT_TRUE(WaitUntil([&] { return desk_.Look(kHostTitle, host::kPromptStart) == idle; }, kStepLimitMs))
            << "the sheet is drawn";
    }

    /// The region from the mat's drawn outline, with what its sheet proposes.
    void AddRegion()
    {
        NoteIdlePrompt();
        ClickPalette(kAddRegion);
        ChooseEntry(kRegionAddMenu, kPickPolyline);
        AwaitPrompt();
        Type(kMatOutlinePick);
        Picture(u"35-mat-region"_s, kRegionSheetTitle);
        Confirm(kRegionSheetTitle);
    }

    /// The rebar area over the whole outline, its bars the mat type's.
    void AddRebarArea(const QString& picture)
    {
        ClickPalette(kRebarTab);
        ClickPalette(kAddArea);
        ChooseEntry(kAreaAddMenu, kWholeOutline);
        AwaitPrompt();
        Type(QString());
        ASSERT_TRUE(desk_.AwaitShown(kAreaSheetTitle, kStepLimitMs)) << "the rebar area's sheet";
        Click(kAreaSheetTitle, kAreaType);
        ASSERT_TRUE(desk_.Keys(kAreaSheetTitle, {u"M"_s, u"Return"_s}));
        if (!picture.isEmpty())
            Picture(picture, kAreaSheetTitle);
        Confirm(kAreaSheetTitle);
    }

    /// The tower-crane footing attached to the mat from its drawn box, its mark typed.
    void AttachTowerFooting()
    {
        ClickPalette(kAttachedTab);
        ClickPalette(kAttachedTabsRight, 2);
        ClickPalette(kTowerTab);
        ClickPalette(kAddAttached);
        ChooseEntry(kTowerAddMenu, kTwoCornerBox);
        AwaitPrompt();
        Type(kTowerCorner);
        Type(kTowerOtherCorner);
        Type(u"i"_s);
        Type(kTowerMark);
        Picture(u"40-mat-tower-footing"_s, kTowerSheetTitle);
        Confirm(kTowerSheetTitle);
    }

    /// Applied, the floor is saved; both faces drawn from the pour-area page, and the window ended.
    void ApplyAndDrawBothFaces(const QString& picture)
    {
        ClickPalette(kApply);
        ClickPalette(kPourTab);
        ClickPalette(kPourScrollRight, kPourScrollClicks);
        ASSERT_NO_FATAL_FAILURE(DrawFace(kBottomSheet, kSheetPoint, picture));
        ASSERT_NO_FATAL_FAILURE(DrawFace(kTopSheet, kTopSheetPoint, QString()));
        ClickPalette(kCloseScrolled);
    }
};

TEST_F(BuildingFoundationRoad, TheFoundationPlansMatRegionFromThePaletteToTheCuttingPlan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kFoundationPlan, kFoundationFloor));
    TurnOnQuantityFile();
    ASSERT_NO_FATAL_FAILURE(OpenMatWindow());
    Picture(u"34-mat-window"_s, kHostTitle);
    ASSERT_NO_FATAL_FAILURE(AddRegion());
    ASSERT_NO_FATAL_FAILURE(AddRebarArea(u"36-mat-rebar-area"_s));
    ASSERT_NO_FATAL_FAILURE(ApplyAndDrawBothFaces(u"37-mat-sheet-options"_s));
    const RoadReading read = FromTheDrawing(u"38-mat-sheets"_s, u"39-mat-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // The mat's bars worked by hand: every piece of every bar of both faces and directions, and the kilograms
    // that each row prints.
    ExpectAsWorked(read, worked::MatRows());
}

TEST_F(BuildingFoundationRoad, TheFoundationPlansMatAroundItsTowerCraneFootingFromThePaletteToTheCuttingPlan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kFoundationPlan, kFoundationFloor));
    TurnOnQuantityFile();
    ASSERT_NO_FATAL_FAILURE(OpenMatWindow());
    ASSERT_NO_FATAL_FAILURE(AddRegion());
    ASSERT_NO_FATAL_FAILURE(AttachTowerFooting());
    ASSERT_NO_FATAL_FAILURE(AddRebarArea(QString()));
    ASSERT_NO_FATAL_FAILURE(ApplyAndDrawBothFaces(QString()));
    const RoadReading read = FromTheDrawing(u"41-mat-tower-sheets"_s, u"42-mat-tower-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // The bars that the footing cuts in two, and those that run past it whole, worked by hand with their
    // kilograms.
    ExpectAsWorked(read, worked::MatRowsAroundTowerFooting());
}

TEST_F(BuildingRoad, TheFoundationPlansPitFromItsSheetToTheCuttingPlan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kFoundationPlan, kFoundationFloor));
    TurnOnQuantityFile();

    Choose(kPitCommand);
    AwaitPrompt();
    Type(kPitCorner);
    Type(kPitOtherCorner);
    // The mark typed, as no text of the drawing is picked for it.
    Type(u"i"_s);
    Type(kPitMark);
    // The depth and the footing's thickness that the host proposes.
    Type(QString());
    Type(QString());
    ASSERT_TRUE(desk_.AwaitShown(kPitSheetTitle, kStepLimitMs)) << desk_.Account().toStdString();
    Picture(u"30-pit-sheet-options"_s, kPitSheetTitle);
    // The drawing button waits for a page of the pit's bars.
    Click(kPitSheetTitle, kPitSlabBarsPage);
    Picture(u"31-pit-slab-bars"_s, kPitSheetTitle);
    Click(kPitSheetTitle, kPitDrawButton);
    AwaitPrompt();
    Type(kSheetPoint);
    ASSERT_TRUE(desk_.AwaitGone(kPitSheetTitle, kStepLimitMs)) << "the pit's sheet ends with its drawing";
    const RoadReading read = FromTheDrawing(u"32-pit-sheet"_s, u"33-pit-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // The pit worked by hand: its slab's bars, its walls' on both faces, its chairs, and their kilograms.
    ExpectAsWorked(read, worked::PitRows());
}

} // namespace
} // namespace kestrane::test
