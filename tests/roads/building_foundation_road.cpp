#include "roads/building_foundation_road.h"

#include "support/harness/slowdown.h"

#include <gtest/gtest.h>

#include <QImage>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

const QString kMatCommand = u"기초 관리"_s;
const QString kRegionSheetTitle = u"기초"_s;
const QString kAreaSheetTitle = u"배근속성"_s;
/// Where the mat's top sheet goes, right of its bottom sheet.
const QString kTopSheetPoint = u"160000,0"_s;

// In the palette's own pixels, on the mat window docked in it, beside the spots that every road clicks there:
// the rebar area sheet's "배근 DB" list; "적용"; the pour-area page's "배근도 작도", below its tree.
constexpr Spot kAreaType{357, 67};
constexpr Spot kApply{53, 786};
/// Between the keys that step through a menu.
constexpr int kMenuKeyDelayMs = 300;
constexpr Spot kDrawSheets{157, 674};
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
// The menu of the attached members' "Add", which offers the ways to give a member's outline below a title
// that the keys step onto too.
const QStringList kTowerAddMenu{u"=== Kestrane ====="_s,    u"2P Box영역 입력"_s,        u"3P Box영역 입력"_s,
                                u"기준면 => 상대면 선택"_s, u"폴리라인(폐영역) 선택"_s, u"폴리라인(폐영역) 좌표입력"_s};
const QString kTwoCornerBox = u"2P Box영역 입력"_s;
const QString kTowerSheetTitle = u"타워기초"_s;
/// The tower-crane footing TC1 of the foundation plan, 4,000 square about (10,800, 9,000), by two corners.
const QString kTowerCorner = u"8800,7000"_s;
const QString kTowerOtherCorner = u"12800,11000"_s;
const QString kTowerMark = u"TC1"_s;
/// The isolated footings' page's "Add" menu, as the keys step through it past its separators, and the entry
/// that recognises the footings of a window.
const QStringList kIsoFootingAddMenu{u"=== Kestrane ====="_s,    u"Auto Scan ..."_s,       u"2P Box영역 입력"_s,
                                     u"3P Box영역 입력"_s,       u"기준면 => 상대면 선택"_s, u"폴리라인 선택"_s,
                                     u"폴리라인 좌표입력"_s};
const QString kAutoScan = u"Auto Scan ..."_s;

// The window docked for the flat slab, in the palette's own pixels: "배근도 작도" of the pour-area page, below
// its tree, and the tree itself, "적용" and the rebar area's type on its sheet.
namespace flat {
constexpr Spot kDraw{157, 674};
constexpr Spot kPourTree{60, 400};
constexpr Spot kApply{55, 784};
constexpr Spot kAreaType{357, 66};
} // namespace flat
// The menus of the strip footings' and the flat slab's inner holes' "Add", as the keys step through them past
// their separators.
const QStringList kStripAddMenu{u"=== Kestrane ====="_s, u"면 선택+상대면 선택"_s, u"좌표입력+상대면 선택"_s,
                                u"폴리라인 선택"_s, u"폴리라인 좌표입력"_s};
const QStringList kHoleAddMenu{u"=== Kestrane ====="_s, u"기준면 => 상대면 선택"_s, u"좌표입력+상대면 선택"_s,
                               u"폴리라인(폐영역) 선택"_s, u"폴리라인(폐영역) 좌표입력"_s};
const QString kStripSheetTitle = u"줄기초"_s;
const QString kHoleSheetTitle = u"내부홀"_s;
const QString kFlatSlabCommand = u"FLAT 슬라브 관리"_s;
const QString kFlatSlabSheetTitle = u"FLAT 슬라브"_s;

} // namespace

void BuildingFoundationRoad::ClickPalette(Spot spot, int times)
{
    // The docked window shows what a click chose, a tab or a page, before its menus take clicks and keys; a
    // slower build or a loaded machine shows it later.
    if (times == 1)
        ASSERT_TRUE(desk_.ClickAndAwaitChange(kCommandsOn, spot.x, spot.y, kPromptMs));
    else
        ASSERT_TRUE(desk_.Click(kCommandsOn, spot.x, spot.y, times));
    Pause(kPromptMs);
}

void BuildingFoundationRoad::ChooseEntry(const QStringList& entries, const QString& entry)
{
    const qsizetype place = entries.indexOf(entry);
    ASSERT_GE(place, 0) << entry.toStdString();
    QStringList keys{u"key"_s, u"--delay"_s, QString::number(kMenuKeyDelayMs)};
    for (qsizetype down = 0; down <= place; ++down)
        keys << u"Down"_s;
    keys << u"Return"_s;
    ASSERT_TRUE(desk_.Xdo(keys).has_value());
}

void BuildingFoundationRoad::OpenMatWindow()
{
    QImage tree;
    ASSERT_TRUE(WaitUntil(
        [&] {
            tree = desk_.Look(kCommandsOn, docked::kTreeArea);
            return !tree.isNull();
        },
        kStepLimitMs))
        << "the palette's tree shows";
    ChooseUntil(kMatCommand, [&] {
        const QImage shown = desk_.Look(kCommandsOn, docked::kTreeArea);
        return !shown.isNull() && shown != tree;
    });
}

void BuildingFoundationRoad::DrawFace(const QString& entry, const QString& point, const QString& picture)
{
    OpenMenu(kCommandsOn, PaletteFoot(kDrawSheets));
    ChooseEntry(kSheetMenu, entry);
    ASSERT_TRUE(desk_.AwaitShown(kDrawingTitle, kStepLimitMs)) << "the mat's sheet";
    PlaceSheet(point, picture);
    AwaitIdle();
}

void BuildingFoundationRoad::AddRegion(const QString& outlinePoint, const QString& picture)
{
    NoteIdlePrompt();
    OpenMenu(kCommandsOn, docked::kAdd);
    ChooseEntry(kRegionAddMenu, kPickPolyline);
    AwaitPrompt();
    Type(outlinePoint);
    if (!picture.isEmpty())
        Picture(picture, kRegionSheetTitle);
    ExpectWholeOnScreen(kRegionSheetTitle);
    Confirm(kRegionSheetTitle);
}

void BuildingFoundationRoad::AttachFootingsByScan(const QString& corner, const QString& otherCorner,
                                                  const std::function<void()>& onSheet, const QString& sheetPicture,
                                                  const QString& attachedPicture)
{
    ShowAttachedMembers();
    AddAttached(kIsoFootingAddMenu, kAutoScan);
    ASSERT_TRUE(desk_.AwaitShown(kScanTitle, kStepLimitMs)) << "the footings' scan sheet";
    if (onSheet) {
        ASSERT_NO_FATAL_FAILURE(onSheet());
    }
    if (!sheetPicture.isEmpty())
        Picture(sheetPicture, kScanTitle);
    Confirm(kScanTitle);
    AwaitPrompt();
    Type(corner);
    Type(otherCorner);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    Pause(kPromptMs);
    if (!attachedPicture.isEmpty())
        Picture(attachedPicture, kHostTitle);
}

void BuildingFoundationRoad::AddRebarArea(const QString& picture)
{
    ClickPalette(docked::kRebarTab);
    OpenMenu(kCommandsOn, docked::kAddBelowTabs);
    ChooseEntry(kAreaAddMenu, kWholeOutline);
    AwaitPrompt();
    Type(QString());
    ASSERT_TRUE(desk_.AwaitShown(kAreaSheetTitle, kStepLimitMs)) << "the rebar area's sheet";
    // The list of the types opens under the click; its keys must not come first.
    ASSERT_TRUE(desk_.Activate(kAreaSheetTitle));
    OpenMenu(kAreaSheetTitle, kAreaType);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"--delay"_s, QString::number(kMenuKeyDelayMs), u"M"_s, u"Return"_s}));
    if (!picture.isEmpty())
        Picture(picture, kAreaSheetTitle);
    ExpectWholeOnScreen(kAreaSheetTitle);
    Confirm(kAreaSheetTitle);
}

void BuildingFoundationRoad::ShowAttachedMembers()
{
    ClickPalette(PaletteFoot(docked::kAttachedTab));
}

void BuildingFoundationRoad::AddAttached(const QStringList& menu, const QString& entry)
{
    OpenMenu(kCommandsOn, docked::kAddBelowTabs);
    ChooseEntry(menu, entry);
}

void BuildingFoundationRoad::AttachTowerFooting(const QString& corner, const QString& otherCorner,
                                                const QString& mark)
{
    ShowAttachedMembers();
    ClickPalette(docked::kTowerTab);
    AddAttached(kTowerAddMenu, kTwoCornerBox);
    AwaitPrompt();
    Type(corner.isEmpty() ? kTowerCorner : corner);
    Type(otherCorner.isEmpty() ? kTowerOtherCorner : otherCorner);
    Type(u"i"_s);
    Type(mark.isEmpty() ? kTowerMark : mark);
    Picture(u"40-mat-tower-footing"_s, kTowerSheetTitle);
    ExpectWholeOnScreen(kTowerSheetTitle);
    Confirm(kTowerSheetTitle);
}

void BuildingFoundationRoad::GiveOutlineAndMark(const QString& outlinePoint, const QStringList& corners,
                                                const QString& sheet, const QString& picture)
{
    AwaitPrompt();
    if (outlinePoint.isEmpty()) {
        for (const QString& corner : corners)
            Type(corner);
        Type(u"C"_s);
    } else {
        Type(outlinePoint);
    }
    // The mark offered: the one-word text drawn within the outline, else the kind's next or only one.
    Type(QString());
    if (!picture.isEmpty())
        Picture(picture, sheet);
    ExpectWholeOnScreen(sheet);
    Confirm(sheet);
}

void BuildingFoundationRoad::AttachStripFooting(const QString& outlinePoint, const QStringList& corners,
                                                const QString& picture)
{
    ShowAttachedMembers();
    ClickPalette(docked::kStripTab);
    AddAttached(kStripAddMenu, outlinePoint.isEmpty() ? u"폴리라인 좌표입력"_s : u"폴리라인 선택"_s);
    GiveOutlineAndMark(outlinePoint, corners, kStripSheetTitle, picture);
}

void BuildingFoundationRoad::ApplyAndDrawBothFaces(const QString& picture, const QString& topSheetPoint,
                                                   const QString& bottomSheetPoint)
{
    ClickPalette(PaletteFoot(kApply));
    ClickPalette(docked::kPourTab);
    const QString bottom = bottomSheetPoint.isEmpty() ? kSheetPoint : bottomSheetPoint;
    ASSERT_NO_FATAL_FAILURE(DrawFace(kBottomSheet, bottom, picture));
    ASSERT_NO_FATAL_FAILURE(DrawFace(kTopSheet, topSheetPoint.isEmpty() ? kTopSheetPoint : topSheetPoint, QString()));
    ClickPalette(PaletteFoot(docked::kClose));
}

void BuildingFoundationRoad::OpenFlatSlabWindow()
{
    const QImage tree = desk_.Look(kCommandsOn, docked::kTreeArea);
    ASSERT_FALSE(tree.isNull());
    ChooseUntil(kFlatSlabCommand, [&] { return desk_.Look(kCommandsOn, docked::kTreeArea) != tree; });
}

void BuildingFoundationRoad::AddFlatSlabRegion(const QString& outlinePoint)
{
    OpenMenu(kCommandsOn, docked::kAdd);
    ChooseEntry(kRegionAddMenu, kPickPolyline);
    AwaitPrompt();
    Type(outlinePoint);
    ExpectWholeOnScreen(kFlatSlabSheetTitle);
    Confirm(kFlatSlabSheetTitle);
}

void BuildingFoundationRoad::AddFlatSlabRegionByCorners(const QStringList& corners, const QString& picture)
{
    OpenMenu(kCommandsOn, docked::kAdd);
    ChooseEntry(kRegionAddMenu, u"폴리라인 좌표입력"_s);
    AwaitPrompt();
    for (const QString& corner : corners)
        Type(corner);
    Type(u"C"_s);
    if (!picture.isEmpty())
        Picture(picture, kFlatSlabSheetTitle);
    ExpectWholeOnScreen(kFlatSlabSheetTitle);
    Confirm(kFlatSlabSheetTitle);
}

void BuildingFoundationRoad::AddFlatSlabRebarArea(const QString& type, const QString& picture)
{
    ClickPalette(docked::kRebarTab);
    OpenMenu(kCommandsOn, docked::kAdd);
    // "전체부재 경계영역 ..." ends the menu.
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"--delay"_s, QString::number(kMenuKeyDelayMs), u"Up"_s, u"Return"_s}));
    AwaitPrompt();
    Type(QString());
    ASSERT_TRUE(desk_.AwaitShown(kAreaSheetTitle, kStepLimitMs)) << "the rebar area's sheet";
    ASSERT_TRUE(desk_.Activate(kAreaSheetTitle));
    OpenMenu(kAreaSheetTitle, flat::kAreaType);
    ASSERT_FALSE(HasFatalFailure());
    QStringList keys{u"key"_s, u"--delay"_s, QString::number(kMenuKeyDelayMs)};
    for (const QChar letter : type)
        keys << QString(letter);
    keys << u"Return"_s;
    ASSERT_TRUE(desk_.Xdo(keys));
    if (!picture.isEmpty())
        Picture(picture, kAreaSheetTitle);
    ExpectWholeOnScreen(kAreaSheetTitle);
    Confirm(kAreaSheetTitle);
}

void BuildingFoundationRoad::AddFlatSlabOpening(const QString& outlinePoint, const QStringList& corners,
                                                const QString& picture)
{
    ClickPalette(PaletteFoot(docked::kHolesTab));
    OpenMenu(kCommandsOn, docked::kAdd);
    ChooseEntry(kHoleAddMenu, outlinePoint.isEmpty() ? u"폴리라인(폐영역) 좌표입력"_s : u"폴리라인(폐영역) 선택"_s);
    GiveOutlineAndMark(outlinePoint, corners, kHoleSheetTitle, picture);
}

void BuildingFoundationRoad::ApplyFlatSlab()
{
    ClickPalette(PaletteFoot(flat::kApply));
    ClickPalette(docked::kPourTab);
}

void BuildingFoundationRoad::DrawFlatSlabFace(int entry, const QString& point, const QString& picture)
{
    QStringList keys{u"key"_s, u"--delay"_s, QString::number(kMenuKeyDelayMs)};
    for (int i = 0; i < entry; ++i)
        keys << u"Down"_s;
    keys << u"Return"_s;
    ASSERT_TRUE(WaitUntil(
        [&] {
            if (const Spot draw = PaletteFoot(flat::kDraw);
                !desk_.OpenMenu(kCommandsOn, draw.x, draw.y, kLeftButton, kChooseMs))
                return false;
            desk_.Xdo(keys);
            return desk_.AwaitShown(kDrawingTitle, kChooseMs);
        },
        kStepLimitMs));
    PlaceSheet(point, picture);
}

void BuildingFoundationRoad::EndFlatSlabWindow()
{
    const QImage docked = desk_.Look(kCommandsOn, docked::kTreeArea);
    ASSERT_TRUE(WaitUntil(
        [&] {
            // On the pour-area page's tree, which stands above its buttons.
            ClickPalette(flat::kPourTree);
            desk_.GiveKeyboard(kCommandsOn);
            desk_.Xdo({u"key"_s, u"Escape"_s});
            return WaitUntil([&] { return desk_.Look(kCommandsOn, docked::kTreeArea) != docked; }, kChooseMs);
        },
        kStepLimitMs));
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));
}

} // namespace kestrane::test
