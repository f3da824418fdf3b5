// Every column page opened from the member manager, and what its edit does to the bars that the column's
// drawing tags. C1 is 600 square with 12-HD22 under a girder of 600: a straight bar is the storey height
// and the lap of 1401.
#include "cadlink/pick_requests.h"
#include "dialogs/member-settings/lists/column/column_list_pages.h"
#include "dialogs/member-settings/lists/member_info_dialog.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "geometry/polygon.h"
#include "members/column/ui/shop_column_page.h"
#include "model/floor_object.h"
#include "records/link_modes.h"
#include "shop/member/shop_draw_page.h"
#include "members/column/ui/column_detail_page.h"
#include "members/column/ui/column_manager_fixture.h"
#include "members/column/ui/column_property_page.h"
#include "settings/fck_table.h"
#include "settings/std_settings_db.h"
#include "support/cad/test_cad.h"
#include "widgets/application_services.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/grid.h"
#include "widgets/grid/property_grid.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// A bar here is the storey height of 3000 and the lap of 1401, so 4401. The later expectations
// follow the same sum: a storey of 3300 gives 4701 and a lap of 1500 gives 4500.
const QStringList kLappedBars{u"D22 4401 x12"_s};

/// The hoops and the other bars apart from the main bars, which the edits here leave alone.
QStringList MainBars(RbColumn& column)
{
    // The blank after D22 ends the diameter, and filter keeps the sorted order. The hoops drop out
    // only while they have another diameter than the main bars.
    return DescribeDrawnBars(column).filter(u"D22 "_s);
}

using ColumnManagerPages = ColumnManager;

TEST_F(ColumnManagerPages, TheMakePagesStoreyHeightLengthensEveryDrawnMainBar)
{
    // The edit runs while the make page is open. The reference answered is the object on the floor
    // after the manager's Apply, so the checks below read what was stored and not what the page
    // held.
    RbColumn& column = MakeInManager(u"column_manager_make"_s, [](QWidget&, OptionPage& page) {
        // The text is set in the editable combo without choosing a list entry, as a height outside
        // the list would be typed.
        Find<QComboBox>(page, "storeyHeight")->setEditText(u"3300"_s);
    });
    EXPECT_EQ(column.storeyHeight, 3300);
    EXPECT_EQ(MainBars(column), QStringList{u"D22 4701 x12"_s});
}

TEST_F(ColumnManagerPages, TheMemberPagesStoreyHeightReachesTheRebarMadeAfterwards)
{
    FckTableRow strong;
    strong.Set(2, 2, MemberKind::Column, 33);
    // The row has to be in the building's table before the sheet opens, because the edit looks for
    // 33 in the list that the page offers.
    Settings().fckTable.Add(strong);
    // No rebar has been made yet, so the answer is null here and is left unread; what counts is
    // the level written to the member.
    EditInManager(u"11"_s, u"column_manager_member"_s,
                  [](QWidget& sheet, OptionPage& page) {
                      EXPECT_FALSE(Find(sheet, "apply")->isEnabled()) << "nothing is live here";
                      EXPECT_EQ(TextOf(page, "fckNote"), u"(24 MPa)"_s) << "what Auto stands for";
                      EXPECT_GE(Find<QComboBox>(page, "fck")->findText(u"33"_s), 0)
                          << "the building's own Fck";
                      // Choosing "Other" opens a modal box from inside the edit. The step passed
                      // as the last argument types the height into that box and accepts it, which
                      // lets this call return.
                      Choose(page, "height", u"Other"_s);
                  },
                  {[](QWidget& box) {
                      Type(box, "value", u"3300"_s);
                      static_cast<QDialog&>(box).accept();
                  }});
    EXPECT_EQ(Member().GetBottomLevel(), 3300) << "the column's own storey height";
    // The make page is left on its defaults, so the 3300 can only come from the member: 3300 and
    // the lap of 1401 make 4701.
    RbColumn& column = MakeInManager(u"column_manager_make_auto"_s);
    EXPECT_EQ(MainBars(column), QStringList{u"D22 4701 x12"_s});
}

TEST_F(ColumnManagerPages, AColumnWithRebarKeepsItsMemberDataOnTheMemberPage)
{
    // The rebar has to exist before the sheet is opened, since its presence is what locks the
    // height and the level. In the test before this one the same page takes a new height because
    // the column has none yet.
    MakeInManager(u"column_manager_make_auto"_s);
    EditInManager(u"11"_s, u"column_manager_member_locked"_s, [](QWidget& sheet, OptionPage& page) {
        EXPECT_FALSE(Find<QComboBox>(page, "height")->isEnabled());
        EXPECT_FALSE(Find<QLineEdit>(page, "level")->isEnabled());
        EXPECT_TRUE(Find(sheet, "cancel")->isEnabled());
    });
    // The sheet and the manager were both confirmed, so a level of 0 shows that confirming the
    // locked page wrote no height into the member.
    EXPECT_EQ(Member().GetBottomLevel(), 0);
}

TEST_F(ColumnManagerPages, ThePropertyPagesLapLengthChangesEveryDrawnMainBar)
{
    EXPECT_EQ(MainBars(MakeInManager(u"column_manager_make_auto"_s)), kLappedBars);
    // The member information window gets its column page from this registration. It is undone
    // right after the edit and ahead of ASSERT_TRUE, which would leave the test on a failure and
    // keep the page registered for later tests.
    RegisterColumnListPages();
    bool typeShown = false;
    RbColumn* column =
        EditInManager(u"21"_s, u"column_manager_properties"_s,
                      [](QWidget& sheet, OptionPage& page) {
                          auto& properties = dynamic_cast<CRbColumnSub1Dlg&>(page);
                          KtPropertyGridCtrl& grid = *properties.Grid();
                          // Rows are found by property key, because which rows the grid has
                          // depends on the floor type and a fixed row number would not hold.
                          const int row = grid.RowOfKey(static_cast<int>(ColumnProperty::UpperSpliceLength));
                          EXPECT_TRUE(EditGridCell(grid, row, KtPropertyGridCtrl::kValueColumn, u"1500"_s));
                          EXPECT_EQ(Find<QPushButton>(sheet, "firstExtra")->text(), u"부재정보 .."_s);
                          // The button opens the member information modally, and the step below
                          // has to close that window before the click returns.
                          Click(sheet, "firstExtra");
                      },
                      {[&typeShown](QWidget& window) {
                          // Another kind of window makes the cast null, and a window without a
                          // page for columns answers no page; both leave typeShown false.
                          auto* info = dynamic_cast<CSetMbDataDlg*>(&window);
                          typeShown = info && info->GetPage();
                          window.close();
                      }});
    UnregisterMemberInfoPage(MemberKind::Column);
    EXPECT_TRUE(typeShown) << "the member information shows the column's type";
    ASSERT_TRUE(column);
    EXPECT_EQ(column->upperSpliceLength, 1500);
    EXPECT_EQ(MainBars(*column), QStringList{u"D22 4500 x12"_s});
}

TEST_F(ColumnManagerPages, TheDetailPagesUpperLengthOfOneBarChangesThatDrawnBarAlone)
{
    MakeInManager(u"column_manager_make_auto"_s);
    RbColumn* column = EditInManager(u"22"_s, u"column_manager_detail"_s, [](QWidget&, OptionPage& page) {
        auto& detail = dynamic_cast<CRbColumnSub2Dlg&>(page);
        // The bar has to be chosen in the grid first. The length field below then belongs to that
        // bar, and the next check confirms that it is enabled.
        ClickGridCell(*detail.CurrentGrid(), 1, 0);
        auto* upper = Find<QLineEdit>(page, "firstLength");
        // ASSERT_TRUE leaves only this lambda when it fails; the sheet is still confirmed and the
        // checks after EditInManager still run.
        ASSERT_TRUE(upper->isEnabled());
        Type(page, "firstLength", u"1601"_s);
        // A line edit sends this signal on Enter or when it loses the focus. Sending it here
        // stands for the user leaving the field.
        emit upper->editingFinished();
    });
    ASSERT_TRUE(column);
    // Only the chosen bar takes the new lap: 3000 and 1601 make 4601, while the other eleven stay
    // at 4401, and the counts still add up to 12.
    EXPECT_EQ(MainBars(*column), (QStringList{u"D22 4401 x11"_s, u"D22 4601 x1"_s}));
}

TEST_F(ColumnManagerPages, TwoColumnsEditedTogetherTakeTheLapLengthBothAndHaveNoBarByBarPage)
{
    AddSecondMember();
    // Set before the first command, since both the making and the editing below work on this many
    // members from the top of the list.
    selectedMembers = 2;
    MakeInManager(u"column_manager_make_two"_s);
    // Asserted because the loop at the end dereferences both rebar objects.
    ASSERT_EQ(Floor().GetRbObjectCount(), 2);
    EditInManager(u"21"_s, u"column_manager_properties_two"_s, [](QWidget& sheet, OptionPage& page) {
        auto& properties = dynamic_cast<CRbColumnSub1Dlg&>(page);
        EXPECT_FALSE(Find(sheet, "firstExtra")->isVisible()) << "two columns have no one type to show";
        KtPropertyGridCtrl& grid = *properties.Grid();
        const int row = grid.RowOfKey(static_cast<int>(ColumnProperty::UpperSpliceLength));
        EXPECT_TRUE(EditGridCell(grid, row, KtPropertyGridCtrl::kValueColumn, u"1500"_s));
        const auto& pages = dynamic_cast<COptionMainDlg&>(sheet).Pages();
        EXPECT_TRUE(
            std::ranges::none_of(pages, [](const OptionPageEntry& e) { return e.caption == u"상세설계"_s; }));
    });
    for (int i = 0; i < 2; ++i) {
        auto& column = dynamic_cast<RbColumn&>(*Floor().GetRbObject(i));
        EXPECT_EQ(MainBars(column), QStringList{u"D22 4500 x12"_s}) << i;
    }
}

/// The manager's drawing button takes the host's command context by the real round trip.
struct ColumnManagerDrawing : ColumnManager, ApplicationServices {
    // The test's CAD, from which the drawn titles and the temporary outlines are read back.
    TestCad cad;
    ApplicationServices* before = nullptr;

    ColumnManagerDrawing()
    {
        // The log-in comes before the services are installed, so whoever asks for a command
        // context finds a CAD that is ready.
        cad.LogIn();
        before = InstallServices(this);
    }
    // The earlier services come back while cad is still alive, because a destructor's body runs
    // before the members go.
    ~ColumnManagerDrawing() override { InstallServices(before); }

    bool IsInCadContext() override { return cad.link.inCadCommand; }
    void RequestCadContext(std::function<void()> step) override { cad.InCommand(step); }

    QStringList DrawnTitles()
    {
        QStringList titles;
        // A read that yields nothing gives an empty list, the same as a drawing without such
        // titles.
        if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Text}))
            for (const UcEnt& ent : *read)
                if (ent.text.contains(u"기둥철근 배근도"_s))
                    titles << ent.text;
        return titles;
    }

    /// The colours of what stands on the temporary layer.
    std::vector<int> TemporaryColours()
    {
        std::vector<int> colours;
        if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::LwPolyline, EntKind::Polyline}))
            for (const UcEnt& ent : *read)
                if (read->GetEntLayer(ent) == kTemporaryLayer)
                    colours.push_back(ent.color);
        return colours;
    }
};

TEST_F(ColumnManagerDrawing, TheDrawingOptionsNumberAndDrawTheColumnsSheet)
{
    MakeInManager(u"column_manager_make_auto"_s);
    CObjectManagerDlg manager(fixture.site.GetBuilding(), kFloor, MemberKind::Column);
    Show(manager);
    // The point is queued beforehand, because the click on "draw" returns only after the sheet and
    // the drawing are done.
    cad.user.Click({0, 0});
    {
        const ModalScript script({[](QWidget& sheet) {
            CheckLooks(sheet, u"column_manager_drawing"_s);
            Type(sheet, "startNumber", u"7"_s);
            Click(sheet, "ok");
        }});
        Click(manager, "draw");
    }
    EXPECT_EQ(DrawnTitles(), QStringList{u"C1 기둥철근 배근도 (1개소)"_s});
    EXPECT_TRUE(manager.Apply());
    EXPECT_EQ(dynamic_cast<RbColumn&>(*Floor().GetRbObject(0)).order, 7) << "numbered from the start number";
}

TEST_F(ColumnManagerDrawing, AChosenPourAreaIsOutlinedAndReachesTheDrawingPage)
{
    MakeInManager(u"column_manager_make_auto"_s);
    // The two areas share the edge at x = 3000, and the first one lies around the origin. With the
    // entry for the whole floor they make the three entries counted below.
    Floor().pourAreas.AddArea(MakeRectPolygon({-400, -400}, {3000, 4400}));
    Floor().pourAreas.AddArea(MakeRectPolygon({3000, -400}, {6400, 4400}));
    CObjectManagerDlg manager(fixture.site.GetBuilding(), kFloor, MemberKind::Column);
    Show(manager);
    auto* choice = manager.findChild<QComboBox*>(u"pourArea"_s);
    ASSERT_TRUE(choice->isVisible());
    ASSERT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->itemText(0), u"전체"_s);
    EXPECT_EQ(choice->itemText(2), u"Poly2"_s);
    Choose(manager, "pourArea", u"Poly1"_s);
    EXPECT_EQ(TemporaryColours(), std::vector<int>{6});
    CheckLooks(manager, u"column_manager_pour_area"_s);

    // Neither -2 nor the empty list is an expected value, so the checks fail if the script's step
    // never runs.
    int pourIndex = -2;
    std::vector<int> coloursInSheet;
    cad.user.Click({0, 0});
    {
        const ModalScript script({[&](QWidget& sheet) {
            pourIndex = sheet.findChild<CVyShopColumnDlg*>()->Page()->pourAreaIndex;
            coloursInSheet = TemporaryColours();
            Click(sheet, "cancel");
        }});
        Click(manager, "draw");
    }
    // The list counts the whole floor as entry 0 and Poly1 as entry 1, while the page's index
    // counts the areas alone, so Poly1 is 0.
    EXPECT_EQ(pourIndex, 0);
    EXPECT_EQ(coloursInSheet, std::vector<int>{5}) << "marked while the sheet is open";
    // Cancelling the sheet gives the outline its earlier colour 6 again instead of removing it;
    // only the choice of the whole floor clears the layer.
    EXPECT_EQ(TemporaryColours(), std::vector<int>{6});

    Choose(manager, "pourArea", u"전체"_s);
    EXPECT_TRUE(TemporaryColours().empty());
}

} // namespace
} // namespace kestrane
