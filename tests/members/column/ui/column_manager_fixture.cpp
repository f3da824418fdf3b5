/*
 * Lets tests make and edit column rebar through the member manager and compare the bars it draws.
 * The constructor puts one C1 column on a floor. MakeInManager and EditInManager then open the
 * manager, select members, work the modal sheet by script and apply, and both give back the
 * floor's column rebar. The editor registration and the edit state are shared beyond the fixture,
 * so they are set up at the start and cleared at the end.
 */
#include "members/column/ui/column_manager_fixture.h"

#include "cadlink/ent_make.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "members/column/ui/column_editor.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/object_edit_state.h"
#include "schedule/column_ties.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/grid.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {

constexpr double kDrawingScale = 30;

} // namespace

// Draws the elevation into a local list, without a host, and turns each single-bar tag into a line
// such as "D22 4401 x12". The lines are sorted so that comparisons do not depend on the drawing
// order.
QStringList DescribeDrawnBars(RbColumn& column)
{
    QoEntMake maker;
    maker.SetScale(kDrawingScale);
    column.DrawElevationWithList(maker, {0, 0, 0}, nullptr);
    QStringList bars;
    for (const UcEnt& ent : maker) {
        if (GetRebarTagKind(ent) != TagKind::Single)
            continue;
        UcSRebarTag tag(maker);
        if (tag.ReadXData(ent))
            bars << u"D%1 %2 x%3"_s.arg(tag.bar.barSize.diameter).arg(tag.bar.GetLength()).arg(tag.bar.count);
    }
    bars.sort();
    return bars;
}

ColumnManager::ColumnManager()
{
    RegisterColumnEditor();
    MbColumnType& type = fixture.GetType(u"C1"_s);
    type.floors = FloorSet::FromText(u"1,2");
    BuildBarItems(type, Settings(), true);
    fixture.site.GetBuilding().SetCurrentFloorNo(kFloor);
    auto column = std::make_unique<QoColumn>();
    column->Init(u"C1"_s, kFloor);
    // The corner at -300 and the size of 600 centre the column on the origin. The second member's
    // corner at 5700 puts its centre at 6000.
    column->SetOutlineAuto(ColumnSite::Box(-300, -300, 600, 600));
    Floor().AddMember(std::move(column));
    GetEditState().Reset();
}

// Undoes what the constructor changed outside the fixture, so the next test starts without this
// editor or its edit state.
ColumnManager::~ColumnManager()
{
    GetEditState().Reset();
    UnregisterMemberKindEditor(MemberKind::Column);
}

FloorObject& ColumnManager::Floor()
{
    return fixture.site.GetFloor(kFloor);
}

// Yields the first column on the floor. It throws when there is none, as a reference has no empty
// value; FloorRebar returns null in that case.
QoColumn& ColumnManager::Member()
{
    for (QoObject* member : Floor().GetMembers()) {
        if (auto* column = dynamic_cast<QoColumn*>(member))
            return *column;
    }
    throw std::runtime_error("the floor has no column");
}

RbColumn* ColumnManager::FloorRebar()
{
    for (RbObject* object : Floor().GetRbObjects()) {
        if (auto* column = dynamic_cast<RbColumn*>(object))
            return column;
    }
    return nullptr;
}

// Rows are counted after the heading rows. The first click is plain and starts a new selection,
// the others hold Ctrl to extend it. selectedMembers must not exceed the members on the floor.
void ColumnManager::SelectMembers(CObjectManagerDlg& manager)
{
    auto* members = Find<KtGridCtrl>(manager, "members");
    for (int i = 0; i < selectedMembers; ++i)
        ClickGridCell(*members, members->GetFixedRowCount() + i, 1,
                      i > 0 ? Qt::ControlModifier : Qt::NoModifier);
}

void ColumnManager::AddSecondMember()
{
    auto column = std::make_unique<QoColumn>();
    column->Init(u"C1"_s, kFloor);
    column->SetOutlineAuto(ColumnSite::Box(5700, -300, 600, 600));
    Floor().AddMember(std::move(column));
}

// The edit may be empty; the sheet is then accepted as it opens. The picture is compared after the
// edit and before OK, so it shows the edited page. The result belongs to the floor and is there
// only after Apply.
RbColumn& ColumnManager::MakeInManager(const QString& picture, const Edit& edit)
{
    CObjectManagerDlg manager(fixture.site.GetBuilding(), kFloor, MemberKind::Column);
    Show(manager);
    EXPECT_EQ(manager.windowTitle().section(u" ["_s, 0, 0), u"부재관리 - 기둥"_s);
    SelectMembers(manager);
    {
        const ModalScript script({[&](QWidget& window) {
            auto& sheet = dynamic_cast<COptionMainDlg&>(window);
            if (edit && sheet.CurrentPage())
                edit(sheet, *sheet.CurrentPage());
            CheckLooks(sheet, picture);
            Click(sheet, "ok");
        }});
        Click(manager, "rebar");
    }
    EXPECT_TRUE(manager.Apply());
    GetEditState().Reset();
    RbColumn* made = FloorRebar();
    if (!made)
        throw std::runtime_error("the manager made no column rebar");
    return *made;
}

RbColumn* ColumnManager::EditInManager(const QString& key, const QString& picture, const Edit& edit,
                                       std::deque<ModalScript::Step> dialogs)
{
    CObjectManagerDlg manager(fixture.site.GetBuilding(), kFloor, MemberKind::Column);
    Show(manager);
    SelectMembers(manager);
    bool edited = false;
    // The sheet opens first, so its step goes in front of the caller's, which serve the windows
    // that follow. Unlike in MakeInManager, the edit is required here.
    dialogs.push_front([&](QWidget& window) {
        auto& sheet = dynamic_cast<COptionMainDlg&>(window);
        ShowSheetPage(sheet, key);
        OptionPage* page = sheet.CurrentPage();
        // A failed ASSERT leaves only this step, not the whole function. The flag edited then
        // stays false and reports that the sheet was never worked through.
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->isVisible());
        edit(sheet, *page);
        CheckLooks(sheet, picture);
        edited = true;
        Click(sheet, "ok");
    });
    {
        const ModalScript script(std::move(dialogs));
        Click(manager, "edit");
    }
    EXPECT_TRUE(edited);
    EXPECT_TRUE(manager.Apply());
    GetEditState().Reset();
    return FloorRebar();
}

} // namespace kestrane::test
