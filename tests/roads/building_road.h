/// The sample building's plans walked as a new user walks them, each as the user's drawing on its own
/// floor, from a member manager's OK to the files of the cutting plan, and the steps that several of the
/// building's families share on the way.
#pragma once

#include "roads/schedule_road.h"

#include <functional>
#include <optional>

namespace kestrane::test {

/// The sample building's plans, by their drawing's name, and the floors they are drawn for.
inline const QString kFoundationPlan = QStringLiteral("foundation.dxf");
/// The foundation plan's walls stand on the first floor.
inline constexpr int kWallFloor = 1;
/// The basement plan's exterior wall stands on the basement floor B1.
inline const QString kBasementPlan = QStringLiteral("basement.dxf");
inline constexpr int kBasementFloor = -1;
inline const QString kSlabPlan = QStringLiteral("slab.dxf");
inline constexpr int kSlabFloor = 3;

/// Where a member's sheet and the bending schedule go, right of the plans.
inline const QString kSheetPoint = QStringLiteral("60000,0");
inline const QString kTablePoint = QStringLiteral("60000,-40000");

inline const QString kWallManagerTitle = QStringLiteral("부재관리 - 벽체 .*");
inline const QString kBalconyManagerTitle = QStringLiteral("부재관리 - 발코니 난간 .*");
inline const QString kRampManagerTitle = QStringLiteral("부재관리 - 경사로 .*");
inline const QString kStairManagerTitle = QStringLiteral("부재관리 - 계단 .*");

class BuildingRoad : public ScheduleRoad {
protected:
    /// The sample building's plan of that name opened under its own name as the user's drawing, in place of the
    /// framing plan, with the palette on `floor`.
    void StartOnPlan(const QString& name, int floor);

    /// The host's view zoomed to the window between two corners.
    void ZoomTo(const QString& corner, const QString& otherCorner);

    /// The sheet's options in front confirmed as they stand, pictured as `picture` when it is given, and the
    /// sheet placed at `point`, which the host asks for then.
    void PlaceSheet(const QString& point, const QString& picture = {});

    /// The vertical bars of the wall in that row of the manager's rebar objects, drawn on a sheet placed at
    /// `point`: the wall drawing menu that "배근도 작도 .." opens under the pointer offers its title, the
    /// horizontal bars and then the vertical bars; after the placement the tags are shown for a look. The
    /// sheet's options are pictured as `picture`, when it is given.
    void DrawWallVerticalBars(Spot row, const QString& point, const QString& picture = {});

    /// The slab window opened and its automatic scan over a window typed by its corners: a region for each
    /// panel between the supports that the floor's columns and girders give, of the type that its mark names;
    /// applied, which saves the floor. The listed regions are pictured as `picture`, when it is given.
    void ScanSlabPanels(const QString& corner, const QString& otherCorner, const QString& picture = {});
    /// The slab window's plan of the face that the menu of "배근도 작도" offers at `face`, placed at `point`.
    void DrawSlabPlan(Spot face, const QString& point, const QString& picture = {});
    /// "종료" of the slab window, and the palette back.
    void EndSlabWindow();

    /// The pit that "피트 배근도" takes from the box of two corners typed, its mark typed, with the depth and
    /// thickness that the host proposes; its sheet drawn from its slab bars' page at `point`, after which the
    /// sheet closes. The sheet as it opens and its slab bars' page are pictured as `sheetPicture` and
    /// `slabBarsPicture`, when they are given.
    void DrawPit(const QString& corner, const QString& otherCorner, const QString& mark, const QString& point,
                 const QString& sheetPicture = {}, const QString& slabBarsPicture = {});

    /// The first parapet's bars drawn in plan on a sheet placed at `point`, its sheet's "평면 배근도" chosen
    /// in place of the elevation it offers.
    void DrawBalconyPlan(const QString& point);

    /// The rebar of the manager's members, whose objects come without a window of their own, pictured as
    /// `picture`, and the first rebar object's drawing placed at `point`, which the host asks for at once.
    void MakeRebarAndDrawFirst(const QString& manager, const QString& picture, const QString& point);

    /// From the manager's OK, which saves the floor, to the files of the cutting plan: the drawing in view
    /// pictured, the bending schedule of every tag, booked under `kind` and placed below the sheets, the
    /// totals and the cutting plan, and every file they leave held against the others.
    RoadReading FromTheManagersOk(const QString& manager, const manager::Buttons& buttons, ScheduleKind kind,
                                  const QString& sheet, const QString& schedule);
    /// The same from a drawing in the host that no manager holds, with the schedule's `questions` answered.
    RoadReading FromTheDrawing(ScheduleKind kind, const QString& sheet, const QString& schedule,
                               const ScheduleQuestions& questions = {});

    /// The bending schedule's rows as `worked` by hand, with the kilograms that each row prints, and the
    /// totals' kilograms of each diameter as the rows add up.
    void ExpectAsWorked(const RoadReading& read, const std::vector<BarRow>& worked);
    /// Every row that a file of the road (`file` names it) holds under the member's mark that `markOf` gives
    /// for its bar, as the file spells it; a bar for which it gives none is not checked.
    static void ExpectBookedUnderTheirMembers(const std::vector<BarRow>& rows, const char* file,
                                              const std::function<std::optional<QString>(const BarRow&)>& markOf);

    void TearDown() override;
};

} // namespace kestrane::test
