/*
 * Drives the wall rebar pages, their sheet and the dialogs around them as a user would, and checks
 * the wall behind them after each step. The pages edit the fixture's wall in place, so grid text,
 * preview figures and wall values can be held against one another. A question is answered by
 * queueing the answer before the action that asks it, and a modal window by a script that must
 * exist before the action that opens it. The edit state and the modified flag outlive a page,
 * which is why the fixture resets them.
 */
#include "base/floor_code.h"
#include "base/messages.h"
#include "cadlink/pick_requests.h"
#include "dialogs/member-settings/lists/wall/basement_wall_dialog.h"
#include "dialogs/member-settings/lists/wall/wall_rebar_dialog.h"
#include "members/wall/qo_balcony.h"
#include "members/wall/ui/wall_cover_dialog.h"
#include "members/wall/ui/wall_detail_page.h"
#include "members/wall/ui/wall_detail_preview.h"
#include "members/wall/ui/wall_direction_dialog.h"
#include "members/wall/ui/wall_horz_options.h"
#include "members/wall/ui/wall_length_dialog.h"
#include "members/wall/ui/wall_vtype_pictures.h"
#include "members/wall/ui/wall_page_host.h"
#include "members/wall/ui/wall_pour_stage_page.h"
#include "members/wall/ui/wall_property_page.h"
#include "members/wall/ui/wall_rebar_info.h"
#include "members/wall/ui/wall_rebar_options_page.h"
#include "members/wall/ui/wall_rebar_sheet.h"
#include "members/wall/ui/wall_section_preview.h"
#include "model/building_object.h"
#include "model/object_edit_state.h"
#include "records/canvas/canvas.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "schedule/member_schedules.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/canvas/preview.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/property_grid.h"
#include "widgets/windows/window_prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

// Grid cells are addressed by row and column, while the tests think in property keys. A key has to
// be turned into a row first, and again after an edit that may add or remove rows.
constexpr int kValue = KtPropertyGridCtrl::kValueColumn;

/// W1 of the wall site reinforced as the wall manager does it, with the zones of a new rebar object.
struct WallSheetPages : ::testing::Test {
    // Declared before the host, so it is built first and destroyed last: a question asked while
    // the host is set up or taken down still finds it.
    ScriptedPrompts prompts;
    WallPageHost site;
    RbWall& wall = site.wall;

    // Reset before the test as well as after it, so a test neither starts from an edit state left
    // behind nor leaves one. The modified flag is static on the page class and needs its own reset
    // in the destructor.
    WallSheetPages() { GetEditState().Reset(); }
    ~WallSheetPages() override
    {
        GetEditState().Reset();
        WallRebarPage::SetWallOptionsModified(false);
    }

    /// The wall's rebar pages in `sheet`, shown on the page of `key`.
    template <class Page>
    Page* ShowRebarSheet(COptionMainDlg& sheet, const QString& key)
    {
        // The pages have to be in the sheet before it can show one by its key.
        AddWallRebarPages(sheet, wall);
        sheet.resize(1180, 780);
        Show(sheet);
        ShowSheetPage(sheet, key);
        // Null when the page now shown is of another class, so callers assert the result before
        // they use it.
        return dynamic_cast<Page*>(sheet.CurrentPage());
    }

    // A missing row gives a marker text instead of an empty one, so a comparison can tell a row
    // that is not there from a cell that is blank.
    static QString Cell(const CRbWallSub1Dlg& page, int property)
    {
        const int row = page.Grid()->RowOfKey(property);
        return row < 0 ? u"<no row>"_s : page.Grid()->GetItemText(row, kValue);
    }
};

// The texts come in tab order, so comparing the list also fixes the order of the tabs and not just
// their presence.
QStringList TabTexts(const QTabBar& tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs.count(); ++i)
        texts << tabs.tabText(i);
    return texts;
}

TEST_F(WallSheetPages, TheSectionPageOfW1ShowsItsStoreyAndLocksTheOuterFaceRows)
{
    CRbWallSub1Dlg page(&wall);
    page.resize(760, 560);
    Show(page);
    CheckLooks(page, u"wall_section_page"_s);
    struct Expected {
        int property;
        const char16_t* text;
    };
    // Each entry pairs a property key with the text its row must show. Keys 3 and 4 are the storey
    // of 3000 and the girder of 800, which the pour stage test subtracts to get a wall of 2200.
    for (const Expected& e : {Expected{1, u"일반층"}, Expected{3, u"3000"}, Expected{4, u"800"},
                              Expected{5, u"200"}, Expected{7, u"40"}, Expected{6, u"40"}}) {
        EXPECT_EQ(Cell(page, e.property), QString::fromUtf16(e.text)) << e.property;
        EXPECT_TRUE(page.IsRowEditable(e.property)) << e.property;
    }
    // Both faces alike: the outer face follows the inner one.
    for (const int outer : {17, 20, 22, 9, 24, 27}) {
        EXPECT_FALSE(page.IsRowEditable(outer)) << outer;
        // Some outer-face keys may have no row at all, and RowOfKey is then negative. The blank
        // text is checked just for rows that exist, while "not editable" has to hold in both
        // cases.
        if (page.Grid()->RowOfKey(outer) >= 0) {
            EXPECT_TRUE(Cell(page, outer).isEmpty()) << outer;
        }
    }
    EXPECT_FALSE(page.Preview()->canvas.figures.polylines.empty());
}

TEST_F(WallSheetPages, AStoreyOrSlabThatIsNoSizeIsRefusedAndTheSectionKeepsItsValues)
{
    CRbWallSub1Dlg page(&wall);
    page.resize(760, 560);
    Show(page);
    constexpr int kStorey = 3;
    constexpr int kSlab = 5;
    struct Case {
        int property;
        QString typed;
        QString told;
    };
    const Case cases[] = {
        {kStorey, u"abc"_s, u"층고: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {kStorey, u""_s, u"층고: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {kSlab, u"-200"_s, u"슬라브: 0~100000 사이의 정수를 입력하십시오."_s},
    };
    // The expected text is read from the wall before typing, so each round proves that nothing
    // changed instead of comparing with a fixed number. The refusal must leave the wall, the cell
    // and the drawn section as they were.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.typed.toStdString());
        const QString before = wall.GetPropertyText(each.property);
        const std::size_t figures = page.Preview()->canvas.figures.polylines.size();
        const int row = page.Grid()->RowOfKey(each.property);
        EditGridCell(*page.Grid(), row, kValue, each.typed);
        // Events left waiting by the edit run here, so that the message and the current cell are
        // checked in their final state.
        QApplication::processEvents();
        ASSERT_FALSE(prompts.Texts().isEmpty());
        EXPECT_EQ(prompts.Texts().back(), each.told);
        EXPECT_EQ(wall.GetPropertyText(each.property), before);
        EXPECT_EQ(Cell(page, each.property), before);
        EXPECT_EQ(page.Preview()->canvas.figures.polylines.size(), figures)
            << "the section is drawn as before";
        EXPECT_EQ(page.Grid()->currentIndex().row(), row) << "the cell is edited again";
    }
    // Zero is inside the slab's range of 0 to 100000, while a storey has to be above 0. That is
    // why the two properties are refused with different messages.
    EditGridCell(*page.Grid(), page.Grid()->RowOfKey(kSlab), kValue, u"0"_s);
    EXPECT_EQ(wall.GetPropertyText(kSlab), u"0"_s) << "a wall without a slab above";
}

TEST_F(WallSheetPages, ASpliceChoiceStoresItsCodeOnBothFacesAndTheWeldStaysOnTheTopFloor)
{
    CRbWallSub1Dlg page(&wall);
    // The number before the equals sign is the choice. Choice 1 is stored as code 32 on the wall,
    // yet the property text reads back as 1, so code and choice must not be mixed up.
    page.EditProperty(16, u"1=Yes"_s);
    EXPECT_EQ(wall.spliceCode1, 32);
    EXPECT_EQ(wall.spliceCode0, 32) << "faces the same";
    EXPECT_EQ(page.Grid()->GetItemText(page.Grid()->RowOfKey(17), kValue), QString())
        << "the outer row is not editable, so it stays blank";
    EXPECT_EQ(wall.GetPropertyText(17), u"1"_s);
    page.EditProperty(16, u"4=압접"_s);
    EXPECT_EQ(wall.spliceCode1, kGasWeldSplice);
    EXPECT_TRUE(WallRebarPage::IsWallOptionsModified());

    // The answer is queued first because the floor type row asks its question inside EditProperty.
    prompts.WillAnswer(Answer::Yes);
    page.EditProperty(1, u"최상층"_s);
    ASSERT_EQ(wall.GetFloorClass(), static_cast<int>(FloorClass::Top));
    // One text in all shows that the two splice edits above asked nothing and that the change of
    // floor type asked once.
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(prompts.Texts()[0], GetMessageText(Message::AskChangeFloorType));
    const PropertyItem* splice = nullptr;
    for (const PropertyItem& item : page.Grid()->Items())
        if (item.key == 16)
            splice = &item;
    ASSERT_TRUE(splice && splice->choices);
    EXPECT_EQ(*splice->choices, (QStringList{u"0=No"_s, u"1=Yes"_s, u"4=압접"_s}));
    // Going to 0 first makes the next edit a real change. The weld is the third entry but carries
    // number 4: taken by its place it would be 2, and the code would not be that of the gas weld.
    page.EditProperty(16, u"0=No"_s);
    page.EditProperty(16, u"4=압접"_s);
    EXPECT_EQ(wall.spliceCode1, kGasWeldSplice) << "the entry's number is the choice, not its place";
}

TEST_F(WallSheetPages, DecliningTheFloorTypeKeepsTheClassAndItsRow)
{
    CRbWallSub1Dlg page(&wall);
    // With No, the class on the wall stays ordinary and the row goes back to the text of that
    // class, so grid and wall do not drift apart.
    prompts.WillAnswer(Answer::No);
    page.EditProperty(1, u"최상층"_s);
    EXPECT_EQ(wall.GetFloorClass(), static_cast<int>(FloorClass::Ordinary));
    EXPECT_EQ(Cell(page, 1), u"일반층"_s);
}

TEST_F(WallSheetPages, ABentTopTurnsTheTwoRowsAfterItIntoLengthButtons)
{
    CRbWallSub1Dlg page(&wall);
    KtPropertyGridCtrl& grid = *page.Grid();
    page.EditProperty(8, u"2=Bent"_s);
    const int row = grid.RowOfKey(8);
    ASSERT_GE(row, 0);
    // Rows are recognised by their keys: after a bent top come keys 10 and 12, after a hooked top
    // key 23. The rows are laid out anew with the choice, so row numbers are taken relative to key
    // 8.
    EXPECT_EQ(grid.KeyOfRow(row + 1), 10);
    EXPECT_EQ(grid.KeyOfRow(row + 2), 12);
    EXPECT_EQ(grid.GetItemText(row + 1, KtPropertyGridCtrl::kCaptionColumn), u"   - SD 길이"_s);
    EXPECT_TRUE(grid.IsCellButton(row + 1, kValue));
    EXPECT_TRUE(grid.IsCellButton(row + 2, kValue));

    // The dialog edits TD, SL and SD of the crank; both faces take them.
    const ModalScript script({[](QWidget& box) {
        Type(box, "topDepth", u"250"_s);
        Type(box, "sideDepth", u"70"_s);
        static_cast<QDialog&>(box).accept();
    }});
    // The button runs the dialog modally, so the call comes back after the script has accepted it
    // and the wall can be checked at once.
    page.PressRowButton(10);
    EXPECT_EQ(wall.GetCrankTopLeg(1), 250);
    EXPECT_EQ(wall.GetCrankOffset(1), 70);
    // The dialog was opened for the inner face. The outer one has the same 70 because both faces
    // of this wall are kept alike.
    EXPECT_EQ(wall.GetCrankOffset(0), 70);

    page.EditProperty(8, u"1=Hook"_s);
    EXPECT_EQ(grid.KeyOfRow(grid.RowOfKey(8) + 1), 23);
    EXPECT_FALSE(grid.IsCellButton(grid.RowOfKey(8) + 1, kValue));
}

TEST_F(WallSheetPages, ConfirmingTheHorizontalOptionsUnchangedKeepsABentTopAndItsLengthButtons)
{
    // Presses the button in the row of key 57 and confirms the dialog it opens. An empty cover
    // means the dialog is confirmed untouched, which is the case where the bars must not be laid
    // again.
    const auto confirmHorzOptions = [](KtPropertyGridCtrl& grid, const QString& innerCover) {
        const ModalScript script({[&](QWidget& box) {
            if (!innerCover.isEmpty())
                Type(box, "innerCover", innerCover);
            Click(box, "ok");
        }});
        ClickGridCellButton(grid, grid.RowOfKey(57), kValue);
    };
    {
        // This page is gone at the end of the block, so the page built after it can know of the
        // bent top from the wall alone.
        CRbWallSub1Dlg page(&wall);
        page.resize(760, 560);
        Show(page);
        KtPropertyGridCtrl& grid = *page.Grid();
        ASSERT_TRUE(EditGridCell(grid, grid.RowOfKey(8), kValue, u"2=Bent"_s));
        confirmHorzOptions(grid, {});
        EXPECT_EQ(wall.GetTopEndType(1), static_cast<int>(WallBarShape::S));
    }

    // The sheet opened again on the wall: the crank's row opens its lengths.
    CRbWallSub1Dlg again(&wall);
    again.resize(760, 560);
    Show(again);
    KtPropertyGridCtrl& grid = *again.Grid();
    const int crank = grid.RowOfKey(10);
    ASSERT_GE(crank, 0);
    ASSERT_TRUE(grid.IsCellButton(crank, kValue));
    QString opened;
    {
        const ModalScript script({[&](QWidget& box) {
            // The class name tells which dialog the row opened. It is rejected, so the lengths of
            // the crank stay as they are for the steps below.
            opened = QString::fromLatin1(box.metaObject()->className());
            static_cast<QDialog&>(box).reject();
        }});
        ClickGridCellButton(grid, crank, kValue);
    }
    EXPECT_EQ(opened, u"kestrane::CRbWallSubFuncDlg"_s);

    // A new cover lays the bars again from the floor's defaults, and the rows show what the wall now holds.
    confirmHorzOptions(grid, u"55"_s);
    EXPECT_EQ(wall.GetFaceCover(1), 55);
    const int top = wall.GetTopEndType(1);
    EXPECT_EQ(Cell(again, 8).left(1), QString::number(top == static_cast<int>(WallBarShape::I) ? 0 : 1));
    EXPECT_LT(grid.RowOfKey(10), 0);
    EXPECT_EQ(grid.KeyOfRow(grid.RowOfKey(8) + 1), 23);
}

TEST_F(WallSheetPages, ARowThatLaysTheBarsAgainLeavesTheRowsOfTheTopThatTheWallThenHas)
{
    CRbWallSub1Dlg page(&wall);
    page.resize(760, 560);
    Show(page);
    KtPropertyGridCtrl& grid = *page.Grid();
    ASSERT_TRUE(EditGridCell(grid, grid.RowOfKey(8), kValue, u"2=Bent"_s));
    ASSERT_GE(grid.RowOfKey(10), 0);
    // A new storey height lays every bar again from the floor's defaults.
    ASSERT_TRUE(EditGridCell(grid, grid.RowOfKey(3), kValue, u"3200"_s));
    EXPECT_EQ(Cell(page, 3), u"3200"_s);
    // What the top becomes is read from the wall and not assumed. If it is still bent, the row
    // must read 2 and be followed by key 10; if not, it must read 0 and be followed by key 23. Old
    // length buttons beside a new straight top would fail here.
    const bool bent = wall.GetTopEndType(1) == static_cast<int>(WallBarShape::S);
    EXPECT_EQ(Cell(page, 8).left(1), bent ? u"2"_s : u"0"_s);
    EXPECT_EQ(grid.KeyOfRow(grid.RowOfKey(8) + 1), bent ? 10 : 23);
    EXPECT_EQ(grid.RowOfKey(10) >= 0, bent);
}

TEST_F(WallSheetPages, TheHookAllowanceIsCappedAndAbsentWithoutHooks)
{
    CRbWallSub1Dlg page(&wall);
    page.EditProperty(8, u"1=Hook"_s);
    // Both faces get the same hook length, so the sum in the check below does not depend on which
    // face is read.
    wall.SetTopHookLength(1, 300);
    wall.SetTopHookLength(0, 300);
    EXPECT_EQ(GetSectionHookAllowance(wall), 700) << "300 and 500 make 800, capped";
    page.EditProperty(8, u"0=Straight"_s);
    // A straight top gives 0 although hook lengths of 300 were set just before, so the allowance
    // follows the shape of the top.
    EXPECT_EQ(GetSectionHookAllowance(wall), 0);
}

TEST_F(WallSheetPages, SelectingTheUpperDowelDrawsItBoldInMagentaWithItsDimension)
{
    CRbWallSub1Dlg page(&wall);
    page.resize(760, 560);
    page.EditProperty(28, u"1=Straight"_s);
    ASSERT_TRUE(wall.GetTopAddedBar(1));
    // No row has the key -1, so this draws the section with nothing picked out and gives the
    // counts to compare with.
    page.SelectProperty(-1);
    // This is a reference to the preview's own figures, so after each selection it shows the new
    // drawing. The number of dimensions has to be copied before the next selection for the same
    // reason.
    const auto& figures = page.Preview()->canvas.figures;
    const auto boldMagenta = [&] {
        return std::ranges::count_if(figures.polylines, [](const CanvasPolyline& p) {
            return p.colour == kCanvasMagenta && p.penWidth > 1;
        });
    };
    EXPECT_EQ(boldMagenta(), 0);
    const std::size_t dimensions = figures.dimensions.size();
    page.SelectProperty(28);
    EXPECT_GT(boldMagenta(), 0);
    EXPECT_EQ(figures.dimensions.size(), dimensions + 1) << "the dowel's dimension -42";
    EXPECT_TRUE(page.IsRowEditable(30)) << "the dowel has its detail row";
}

TEST(WallSheetFoundation, TheFoundationFloorOffersOnlyDowelAndTheFootingDepth)
{
    // The site is built with the foundation among its floors, since the wall, the template and the
    // rebar object made from them all stand on that floor.
    WallSite site({kFoundationFloor, -1, 1, 2});
    QoWall& member = site.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200), kFoundationFloor);
    RbWall tpl;
    tpl.ResetToFloor(kFoundationFloor);
    MemberList columns;
    // The result owns the rebar object, and both pages below are given a bare pointer into it, so
    // it has to live as long as they do.
    auto made =
        MakeWallRebarObjects(GroupWallChains({&member}, columns, {.viaColumns = false}), tpl, columns);
    ASSERT_EQ(made.size(), 1u);
    CRbWallSub1Dlg page(made[0].get());
    page.resize(760, 560);
    Show(page);
    CheckLooks(page, u"wall_dowel_section_page"_s);
    // The face labels stand at the top of the dowels: their brackets reach above the letters.
    const KtDrawLib& canvas = page.Preview()->canvas;
    // Labels of the faces are found by their opening bracket. For a label of height h the drawn
    // area must reach at least 1.5 h above its position, so a label 100 high at y 500 needs an
    // upper limit of 650 or more.
    for (const CanvasText& label : canvas.figures.texts) {
        if (label.text.startsWith(u'(')) {
            EXPECT_GE(canvas.extents.max.y, label.position.y + 1.5 * label.height) << label.text.toStdString();
        }
    }
    const PropertyItem* floorType = nullptr;
    for (const PropertyItem& item : page.Grid()->Items())
        if (item.key == 1)
            floorType = &item;
    ASSERT_TRUE(floorType && floorType->choices);
    EXPECT_EQ(*floorType->choices, QStringList{u"DOWEL"_s});
    EXPECT_GE(page.Grid()->RowOfKey(2), 0) << " 기초깊이";
    // A negative row means the key has no row. The storey rows are missing altogether here, not
    // just locked.
    for (const int storeyRow : {3, 4, 5, 6, 7})
        EXPECT_LT(page.Grid()->RowOfKey(storeyRow), 0) << storeyRow;
    CRbWallSub2Dlg detail(made[0].get());
    detail.resize(900, 720);
    Show(detail);
    CheckLooks(detail, u"wall_dowel_detail_page"_s);
    EXPECT_EQ(TabTexts(*detail.Tabs()), (QStringList{u"수직근"_s, u"단부/교차"_s, u"시공철근"_s}));
}

TEST_F(WallSheetPages, ThePourStagesSplitTheWallBelowTheGirderAndAskBeforeANewCount)
{
    const auto page = site.Open<CRbWallSub21Dlg>(WallPageType::PourStages);
    Show(*page);
    CheckLooks(*page, u"wall_pour_stages"_s);
    // The tier heights joined from the lowest index up, so one comparison covers both their number
    // and their values.
    const auto heights = [&] {
        QStringList texts;
        for (int i = 0; i < wall.GetTierCount(); ++i)
            texts << QString::number(wall.GetTierHeight(i));
        return texts.join(u',');
    };
    ASSERT_EQ(heights(), u"2200"_s) << "3000 storey less the 800 girder";
    prompts.WillAnswer(Answer::Yes);
    Choose(*page, "stageCount", u"3단계 타설"_s);
    // 2200 divided by 3 is 733 with 1 left over, and the last stage takes the remainder, so the
    // three stages still add up to the height of the wall.
    EXPECT_EQ(heights(), u"733,733,734"_s);
    prompts.WillAnswer(Answer::Yes);
    Choose(*page, "stageCount", u"2단계 타설"_s);
    EXPECT_EQ(heights(), u"1100,1100"_s);
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::PourPlanResetsRebar));

    // The last stage is what the others leave: 2200 less 1200 makes 1000. It follows by itself,
    // which is why its edit is read-only.
    Type(*page, "stage1", u"1200"_s);
    EXPECT_EQ(heights(), u"1200,1000"_s);
    EXPECT_EQ(page->HeightEdit(1)->text(), u"1000"_s);
    EXPECT_TRUE(page->HeightEdit(1)->isReadOnly());

    // After No the heights typed before are kept, and the list goes back to index 1, the entry for
    // two stages, so it does not show a count the wall does not have.
    prompts.WillAnswer(Answer::No);
    Choose(*page, "stageCount", u"3단계 타설"_s);
    EXPECT_EQ(heights(), u"1200,1000"_s);
    EXPECT_EQ(page->StageCount()->currentIndex(), 1);
    EXPECT_GT(site.changes, 0);
}

TEST_F(WallSheetPages, AWrongPourHeightStaysAsTypedAndTheSheetRefusesItOnOk)
{
    COptionMainDlg sheet(u"부재정보 .."_s);
    auto* detail = ShowRebarSheet<CRbWallSub2Dlg>(sheet, u"22"_s);
    ASSERT_TRUE(detail);
    // The pour stage page is fetched from the detail page by its type. The cast is not checked at
    // run time, so it relies on that type being made as this class.
    auto* page = static_cast<CRbWallSub21Dlg*>(detail->GetPage(WallPageType::PourStages));
    ASSERT_TRUE(page);
    prompts.WillAnswer(Answer::Yes);
    Choose(*page, "stageCount", u"2단계 타설"_s);
    ASSERT_EQ(wall.GetTierHeight(0), 1100);
    QLineEdit* first = page->HeightEdit(0);
    for (const QString& text : {u"abc"_s, u"-1"_s, QString()}) {
        SCOPED_TRACE(text.toStdString());
        first->setFocus();
        first->selectAll();
        // Typing an empty string would send no key and leave the selected text standing, so the
        // emptied edit needs a real Backspace.
        if (text.isEmpty())
            QTest::keyClick(first, Qt::Key_Backspace);
        else
            QTest::keyClicks(first, text);
        // A click elsewhere refills the page; the wrong text stays for OK to refuse.
        Choose(*page, "stageCount", u"2단계 타설"_s);
        EXPECT_EQ(first->text(), text);
        EXPECT_EQ(wall.GetTierHeight(0), 1100);
        EXPECT_EQ(wall.GetTierHeight(1), 1100);
        QString told;
        {
            // Inside this block a refusal appears as a real message box, which the script reads
            // and closes with Escape. The block ends before the checks, so later questions go to
            // the scripted prompts again.
            const WindowPrompts boxes;
            const ModalScript script({[&](QWidget& box) {
                told = static_cast<QMessageBox&>(box).text();
                QTest::keyClick(&box, Qt::Key_Escape);
            }});
            QTest::mouseClick(Find<QPushButton>(sheet, "ok"), Qt::LeftButton);
            // Lets the work that the click left in the event queue finish, so the sheet, its page
            // and the focus are checked after the refusal is over.
            QApplication::processEvents();
        }
        EXPECT_EQ(told, u"1차타설 높이: 0보다 크고 100000 이하인 정수를 입력하십시오."_s);
        ASSERT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.CurrentPage(), detail);
        EXPECT_TRUE(WaitForFocus(first)) << "the focus comes back with the sheet's activation";
        EXPECT_TRUE(Find<QPushButton>(sheet, "apply")->isEnabled()) << "the refused text is still to apply";
        EXPECT_EQ(wall.GetTierCount(), 2);
        EXPECT_EQ(wall.GetTierHeight(0), 1100);
    }
    // The wrong text is still selected and replaced as a whole. A valid height takes effect while
    // it is typed, so the second stage already shows 1000 before OK is pressed.
    first->selectAll();
    QTest::keyClicks(first, u"1200"_s);
    EXPECT_EQ(page->HeightEdit(1)->text(), u"1000"_s);
    QTest::mouseClick(Find<QPushButton>(sheet, "ok"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(wall.GetTierHeight(0), 1200);
    EXPECT_EQ(wall.GetTierHeight(1), 1000);
}

TEST_F(WallSheetPages, TheOptionPageShowsTheCoversReadOnlyAndTakesOrderLengthsFrom2MTo16M)
{
    const auto page = site.Open<CRbWallSub28Dlg>(WallPageType::RebarOptions);
    Show(*page);
    CheckLooks(*page, u"wall_rebar_options"_s);
    for (const auto& [name, text] : {std::pair{"innerCover", u"35"_s}, std::pair{"outerCover", u"35"_s},
                                     std::pair{"startCover", u"40"_s}, std::pair{"endCover", u"40"_s}}) {
        EXPECT_EQ(TextOf(*page, name), text) << name;
        EXPECT_TRUE(Find<QLineEdit>(*page, name)->isReadOnly()) << name;
    }
    EXPECT_EQ(TextOf(*page, "orderLength"), u"8000"_s);
    EXPECT_EQ(TextOf(*page, "shortLength"), u"10"_s);
    EXPECT_EQ(TextOf(*page, "extraRows"), u"0"_s);

    // Builds one step of a script: type the text into the dialog and accept it. The text is
    // captured by value, because the step runs later than the call that makes it.
    const auto answer = [](const QString& text) {
        return [text](QWidget& box) {
            Type(box, "value", text);
            static_cast<QDialog&>(box).accept();
        };
    };
    {
        // 1999 and 16001 lie one step outside the range and are refused, which makes two messages.
        // 2000 is the lower limit itself and is taken, so the three tries need three steps.
        const ModalScript script({answer(u"1999"_s), answer(u"16001"_s), answer(u"2000"_s)});
        Choose(*page, "orderLength", u"Other"_s);
    }
    EXPECT_EQ(wall.horzOrderLength, 2000);
    ASSERT_EQ(prompts.Texts().size(), 2);
    EXPECT_EQ(prompts.Texts()[0], u"Be valid input range! (2M~16M)"_s);
    {
        // The upper limit belongs to the range as well: 16000 is stored as typed.
        const ModalScript script({answer(u"16000"_s)});
        Choose(*page, "orderLength", u"Other"_s);
    }
    EXPECT_EQ(wall.horzOrderLength, 16000);
    {
        const ModalScript script({[](QWidget& box) { static_cast<QDialog&>(box).reject(); }});
        Choose(*page, "orderLength", u"Other"_s);
    }
    EXPECT_EQ(TextOf(*page, "orderLength"), u"16000"_s) << "Cancel keeps the length";

    // Saving covers as they are asks nothing and rebuilds nothing.
    Click(*page, "editCovers");
    EXPECT_FALSE(Find<QLineEdit>(*page, "innerCover")->isReadOnly());
    // The number of texts is still the two from the order length and no rebuild is counted, so a
    // save without a change neither asks nor lays the bars again.
    Click(*page, "saveCovers");
    EXPECT_EQ(prompts.Texts().size(), 2);
    EXPECT_EQ(site.rebuilds, 0);
    EXPECT_TRUE(Find<QLineEdit>(*page, "innerCover")->isReadOnly());

    // A cover that is no size is refused on Save, which stays offered, and the wall keeps its covers.
    Click(*page, "editCovers");
    // Kept to show that the refused values never reach the wall, and used further down to put the
    // outer cover back.
    const int cover = wall.GetFaceCover(1);
    for (const QString& wrong : {u"abc"_s, u"-1"_s, u"200000"_s}) {
        Type(*page, "innerCover", wrong);
        Click(*page, "saveCovers");
        EXPECT_EQ(prompts.Texts().back(), u"피복두께: 0~100000 사이의 정수를 입력하십시오."_s)
            << wrong.toStdString();
        EXPECT_EQ(wall.GetFaceCover(1), cover);
        EXPECT_TRUE(Find<QWidget>(*page, "saveCovers")->isEnabled());
    }
    EXPECT_EQ(site.rebuilds, 0);

    // A valid new cover resets all bars, so it is asked about first. After Yes the cover is stored
    // and the host counts exactly one rebuild.
    Type(*page, "innerCover", u"50"_s);
    prompts.WillAnswer(Answer::Yes);
    Click(*page, "saveCovers");
    EXPECT_EQ(wall.faceCover1, 50);
    EXPECT_EQ(site.rebuilds, 1);
    EXPECT_EQ(prompts.Texts().back(),
              GetMessageText(Message::AllRebarWillReset) + u" "_s + GetMessageText(Message::AskContinue));

    // A cover of none is a cover, and an emptied one reads as none: both are asked about, then stored.
    for (const QString& none : {u"0"_s, u""_s}) {
        Click(*page, "editCovers");
        Type(*page, "innerCover", u"50"_s);
        Type(*page, "outerCover", none);
        const qsizetype told = prompts.Texts().size();
        prompts.WillAnswer(Answer::Yes);
        Click(*page, "saveCovers");
        ASSERT_EQ(prompts.Texts().size(), told + 1) << none.toStdString();
        EXPECT_EQ(prompts.Texts().back(),
                  GetMessageText(Message::AllRebarWillReset) + u" "_s + GetMessageText(Message::AskContinue));
        EXPECT_EQ(wall.faceCover0, 0) << none.toStdString();
        EXPECT_EQ(wall.faceCover1, 50);
        // Puts the outer cover back to a value other than 0. Without this the second round would
        // save 0 over 0, and a save that changes nothing asks no question, so the expected text
        // would not come.
        wall.faceCover0 = cover;
    }
}

TEST_F(WallSheetPages, TheGroupGridNamesEachGroupedWallByItsIdHalves)
{
    QoWall& other = site.site.AddWall(u"W1"_s, WallSite::Strip({4000, 0, 0}, {8000, 0, 0}, 200));
    // The walls are grouped by id and in this order, before the page is opened, so that its grid
    // has both of them when it is filled.
    wall.pickedWalls.Add(site.member.GetId());
    wall.pickedWalls.Add(other.GetId());
    const auto page = site.Open<CRbWallSub28Dlg>(WallPageType::RebarOptions);
    // Two grouped walls make three rows because the groups start at row 1. The second wall is
    // therefore found in row 2, and selecting row 1 below removes the first one.
    ASSERT_EQ(page->Grid()->GetRowCount(), 3);
    EXPECT_EQ(page->Grid()->GetItemText(2, 2), FormatMemberId(other.GetId()));
    EXPECT_EQ(page->Grid()->GetItemText(1, 1), u"일반 수평근"_s);

    // The members stand in the opposite order to the ids, and one id belongs to none of them. The
    // result must follow the ids and leave the missing one out without a gap, so two members come
    // back.
    MemberList members{&other, &site.member};
    const MemberId missing{7, 7};
    const std::vector<MemberId> ids{site.member.GetId(), missing, other.GetId()};
    const MemberList found = FindMembersByIds(members, ids);
    ASSERT_EQ(found.GetCount(), 2);
    EXPECT_EQ(found[0], &site.member) << "in the order of the ids";
    EXPECT_EQ(found[1], &other);

    prompts.WillAnswer(Answer::Yes);
    page->Grid()->SelectRow(1);
    page->OnRemoveGroup();
    EXPECT_EQ(wall.pickedWalls.GetCount(), 1);
    EXPECT_EQ(wall.pickedWalls[0], other.GetId());
}

TEST_F(WallSheetPages, TheDetailPageOfW1OpensOnTheVerticalBarsAmongTheSixTabs)
{
    CRbWallSub2Dlg page(&wall);
    page.resize(900, 720);
    Show(page);
    CheckLooks(page, u"wall_detail_page"_s);
    EXPECT_EQ(TabTexts(*page.Tabs()), (QStringList{u"수평근"_s, u"수직근"_s, u"단부/교차"_s, u"전단보강"_s,
                                                   u"시공철근"_s, u"배근옵션"_s}));
    EXPECT_EQ(page.GetCurrentPageType(), WallPageType::VertBars);
    EXPECT_FALSE(page.Preview()->canvas.figures.polylines.empty());
    ASSERT_TRUE(page.GetPage(WallPageType::PourStages)) << "made and reloaded, though no tab shows it";
    EXPECT_FALSE(page.GetPage(WallPageType::PourStages)->isVisible());

    // Every page's preview is drawn; the plan of the end page carries the "L" and "R" ends.
    for (const WallPageType type : page.GetTabPageTypes()) {
        ASSERT_TRUE(page.SelectPageType(type));
        EXPECT_FALSE(page.Preview()->canvas.figures.lines.empty() &&
                     page.Preview()->canvas.figures.polylines.empty())
            << static_cast<int>(type);
    }
    EXPECT_TRUE(page.SelectPageType(WallPageType::RebarOptions));
    CheckLooks(page, u"wall_detail_options"_s);
    // Elevation design is a tab of basement outer walls. Asking an ordinary wall for a type
    // without a tab reports false.
    EXPECT_FALSE(page.SelectPageType(WallPageType::ElevationDesign));
}

/// The section grid's editor of `property`, opened by a click as the user opens it.
QLineEdit* OpenCellEditor(KtPropertyGridCtrl& grid, int property)
{
    // Null when the cell opens no line edit, so callers assert it before typing.
    return qobject_cast<QLineEdit*>(OpenGridEditor(grid, grid.RowOfKey(property), kValue));
}

TEST_F(WallSheetPages, ASlabLeftTypedInTheSectionGridIsRefusedOnOkAndAValueGivenAgainChangesNothing)
{
    constexpr int kSlab = 5;
    COptionMainDlg sheet(u"부재정보 .."_s);
    auto* page = ShowRebarSheet<CRbWallSub1Dlg>(sheet, u"21"_s);
    ASSERT_TRUE(page);
    KtPropertyGridCtrl& grid = *page->Grid();
    auto* draw = Find<QPushButton>(sheet, "drawRebar");
    auto* apply = Find<QPushButton>(sheet, "apply");
    ASSERT_TRUE(draw->isEnabled());
    QLineEdit* editor = OpenCellEditor(grid, kSlab);
    ASSERT_TRUE(editor);
    editor->selectAll();
    // The text is left in the open editor and not confirmed. Pressing OK has to take it up first,
    // or the sheet would close on a value that nobody checked.
    QTest::keyClicks(editor, u"-200"_s);
    QString told;
    {
        const WindowPrompts boxes;
        const ModalScript script({[&](QWidget& box) {
            told = static_cast<QMessageBox&>(box).text();
            // A picture of the screen is saved just when this environment variable names a folder;
            // in other runs the block does nothing.
            if (const QString folder = qEnvironmentVariable("KESTRANE_SCREENSHOTS"); !folder.isEmpty()) {
                EXPECT_TRUE(box.screen()->grabWindow(0).save(folder + u"/wall_section_refusal.png"_s));
            }
            QTest::keyClick(&box, Qt::Key_Escape);
        }});
        QTest::mouseClick(Find<QPushButton>(sheet, "ok"), Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(told, u"슬라브: 0~100000 사이의 정수를 입력하십시오."_s);
    ASSERT_TRUE(sheet.isVisible());
    EXPECT_EQ(wall.GetPropertyText(kSlab), u"200"_s);
    // An open editor is the widget set on the cell's index, so a null here would mean that the
    // refusal left the cell closed.
    QWidget* again = grid.indexWidget(grid.model()->index(grid.RowOfKey(kSlab), kValue));
    ASSERT_TRUE(again) << "the cell is edited again";
    EXPECT_TRUE(WaitForFocus(again));

    // Given again as it stood, the slab changes nothing: nothing to apply, and the wall can be drawn.
    QTest::keyClick(again, Qt::Key_Return);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_TRUE(draw->isEnabled());
    EXPECT_FALSE(WallRebarPage::IsWallOptionsModified());

    QLineEdit* corrected = OpenCellEditor(grid, kSlab);
    ASSERT_TRUE(corrected);
    corrected->selectAll();
    QTest::keyClicks(corrected, u"150"_s);
    QTest::mouseClick(Find<QPushButton>(sheet, "ok"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(wall.GetPropertyText(kSlab), u"150"_s);
    // The scripted prompts saw nothing: the refusal went to the real message box, and the
    // corrected value of 150 is no cause for a question.
    EXPECT_EQ(prompts.Texts().size(), 0);
}

TEST_F(WallSheetPages, AValueBeingTypedIsCommittedBeforeTheTabChanges)
{
    CRbWallSub2Dlg page(&wall);
    page.resize(900, 720);
    Show(page);
    auto* edit = Find<QLineEdit>(*page.GetPage(WallPageType::VertBars), "topLength");
    edit->setFocus();
    // Setting the text from code does not signal that editing is finished, so 700 stands in the
    // edit alone. The assertion below makes sure the wall does not have it yet, and the change of
    // tab is then what stores it.
    edit->setText(u"700"_s);
    ASSERT_NE(wall.vertZones[0].extEnd, 700);
    page.SelectPageType(WallPageType::HorzBars);
    EXPECT_EQ(wall.vertZones[0].extEnd, 700);
    EXPECT_TRUE(WallRebarPage::IsWallOptionsModified());
}

TEST_F(WallSheetPages, ABasementOuterWallHasFiveTabsAndAnOrdinaryOneSixAgain)
{
    MemberSchedules& schedules = GetSchedules(site.site.site.GetBuilding().settings);
    // A wall counts as a basement outer wall once its mark stands in the outer wall schedule, so
    // the copy has to be added before the page builds its tabs.
    schedules.outerWalls.AddCopy(*schedules.walls.FindMark(u"W1"_s));
    CRbWallSub2Dlg page(&wall);
    EXPECT_EQ(TabTexts(*page.Tabs()),
              (QStringList{u"입면설계"_s, u"수평근"_s, u"수직근"_s, u"전단보강"_s, u"시공철근"_s}));
    EXPECT_EQ(page.GetCurrentPageType(), WallPageType::VertBars);
    schedules.outerWalls.RemoveAt(0);
    // The page does not watch the schedule, so the tabs are built again by hand. The vertical bars
    // are the third of five tabs before and the second of six after, so the selection has to be
    // kept by page type and not by index.
    page.BuildTabs(false);
    EXPECT_EQ(page.Tabs()->count(), 6);
    EXPECT_EQ(page.GetCurrentPageType(), WallPageType::VertBars);
}

TEST_F(WallSheetPages, TheSheetReopensOnTheRebarPageAndPageTypeShownLast)
{
    {
        COptionMainDlg sheet(u"부재정보 .."_s);
        // A page put in by someone else comes first. It moves the detail page to index 3 here,
        // while the next sheet has it at index 2, and the wall pages must still choose their own
        // start page.
        sheet.AddPage(u"1"_s, u"구조물"_s);
        AddWallRebarPages(sheet, wall);
        QStringList keys;
        for (const OptionPageEntry& entry : sheet.Pages())
            keys << entry.key;
        EXPECT_EQ(keys, (QStringList{u"1"_s, u"2"_s, u"21"_s, u"22"_s}));
        EXPECT_EQ(sheet.startKey, u"21"_s);
        sheet.resize(1180, 780);
        sheet.show();
        ShowSheetPage(sheet, u"22"_s);
        CheckLooks(sheet, u"wall_rebar_sheet"_s);
        auto* detail = dynamic_cast<CRbWallSub2Dlg*>(sheet.Pages()[3].page.data());
        ASSERT_TRUE(detail);
        detail->SelectPageType(WallPageType::ShearBars);
        // The start key stands for the page shown last. It is remembered while the sheet still
        // exists, together with the page type chosen on its detail page.
        sheet.startKey = u"22"_s;
        RememberWallRebarPage(sheet);
    }
    // Set on purpose, so that the check after the next sheet is filled shows the flag being
    // cleared and not merely never set.
    WallRebarPage::SetWallOptionsModified(true);
    COptionMainDlg again(u"부재정보 .."_s);
    AddWallRebarPages(again, wall);
    EXPECT_FALSE(WallRebarPage::IsWallOptionsModified()) << "a new sheet starts unchanged";
    EXPECT_EQ(again.startKey, u"22"_s);
    auto* detail = dynamic_cast<CRbWallSub2Dlg*>(again.Pages()[2].page.data());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->GetCurrentPageType(), WallPageType::ShearBars);

    // A buffer that merges several walls has no detail page.
    RbWall buffer = wall;
    // The copy is turned into a buffer for several walls, which the section page shows by drawing
    // a notice as its first text.
    wall.CopyToEditBuffer(buffer, true);
    COptionMainDlg merged(u"부재정보 .."_s);
    AddWallRebarPages(merged, buffer);
    EXPECT_EQ(merged.Pages().size(), 2u);
    // The page remembered is 22, which this sheet does not have, so it starts on 21 instead of on
    // a key without a page.
    EXPECT_EQ(merged.startKey, u"21"_s);
    CRbWallSub1Dlg page(&buffer);
    page.resize(760, 560);
    EXPECT_EQ(page.Preview()->canvas.figures.texts.front().text, u"MULTI-EDIT"_s);
    RememberWallRebarPage(merged);
}

// Makes a script step that picks one item of the popup menu. The list of offered texts is filled
// when the step runs, so the caller's list must still exist then.
ModalScript::Step ChooseMenuItem(const QString& text, QStringList* offered = nullptr)
{
    return [text, offered](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        QAction* chosen = nullptr;
        // The loop goes on after the match, so that the offered list holds the whole menu and not
        // just the items up to the chosen one.
        for (QAction* action : menu.actions()) {
            if (offered)
                *offered << action->text();
            if (action->text() == text)
                chosen = action;
        }
        // Without the item the menu is closed by hand. It would otherwise stay open and the call
        // that shows it would not return.
        if (!chosen) {
            menu.close();
            return;
        }
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(chosen).center());
    };
}

// The same wall as a basement outer wall: a copy of its type goes into the outer wall schedule
// before the test starts. The type pointer refers to the entry in the schedule itself, so a change
// made through it is what the dialogs see.
struct BasementWallInfo : WallSheetPages {
    MbWallType* type = nullptr;
    QWidget sheet;

    BasementWallInfo()
    {
        MemberSchedules& schedules = GetSchedules(site.site.site.GetBuilding().settings);
        type = &schedules.outerWalls.AddCopy(*schedules.walls.FindMark(u"W1"_s));
        // A fixed place on the screen, so the position of a dialog opened beside the sheet can be
        // worked out from the frame of the sheet.
        sheet.setGeometry(100, 120, 500, 400);
        sheet.show();
    }
};

TEST_F(BasementWallInfo, TheAddedBarsOpenBesideTheSheetAndAChangeSavesTheBuilding)
{
    BuildingObject& building = site.site.site.GetBuilding();
    // The file is removed first, so finding it afterwards proves that this call wrote it. The same
    // is done before the second part, where it must stay missing.
    QFile::remove(building.GetDbfPath());
    QStringList offered;
    QPoint opened;
    prompts.WillAnswer(Answer::Yes);
    {
        // Two windows follow one another, so the script has two steps: the first picks the menu
        // item, the second works in the dialog that the item opens.
        const ModalScript script({ChooseMenuItem(u"보강근 상세정보"_s, &offered), [&](QWidget& window) {
                                      auto& dialog = dynamic_cast<CSetMbZWallDlg&>(window);
                                      opened = dialog.position;
                                      Click(dialog, "elevationRadio");
                                      Click(dialog, "ok");
                                  }});
        ShowWallRebarInfo(&sheet, wall);
    }
    EXPECT_EQ(offered, (QStringList{u"=== 벽체 배근정보 ===="_s, u"배근정보"_s, u"보강근 상세정보"_s}));
    EXPECT_EQ(opened.x(), sheet.frameGeometry().left() + kAddedBarDialogIndent);
    EXPECT_TRUE(QFile::exists(building.GetDbfPath())) << "the building was saved";

    // Closing without a change writes nothing.
    QFile::remove(building.GetDbfPath());
    {
        const ModalScript script({ChooseMenuItem(u"보강근 상세정보"_s),
                                  [](QWidget& window) { static_cast<QDialog&>(window).reject(); }});
        ShowWallRebarInfo(&sheet, wall);
    }
    EXPECT_FALSE(QFile::exists(building.GetDbfPath()));
}

TEST_F(BasementWallInfo, WhatTheAddedBarsAppliedBeforeClosingIsSavedToo)
{
    BuildingObject& building = site.site.site.GetBuilding();
    QFile::remove(building.GetDbfPath());
    prompts.WillAnswer(Answer::Yes);
    {
        // The dialog is left by rejecting it after Apply. A save that looked at the dialog's
        // result alone would miss the change, because Apply has already written it to the type.
        const ModalScript script({ChooseMenuItem(u"보강근 상세정보"_s), [](QWidget& window) {
                                      Click(window, "elevationRadio");
                                      Click(window, "applyButton");
                                      static_cast<QDialog&>(window).reject();
                                  }});
        ShowWallRebarInfo(&sheet, wall);
    }
    EXPECT_TRUE(QFile::exists(building.GetDbfPath())) << "the type was changed in place by Apply";
}

TEST_F(BasementWallInfo, ATypeNamingAMissingFloorOpensNothing)
{
    // Both ends of the range name floor 7, so the menu item can be chosen but there is no floor to
    // open the dialog for.
    type->rebars[0].SetFloorRange(7, 7);
    // A dialog that opened would find no step left and fail the test.
    const ModalScript script({ChooseMenuItem(u"보강근 상세정보"_s)});
    ShowWallRebarInfo(&sheet, wall);
}

TEST_F(BasementWallInfo, TheScheduleEntryIsShownAgainstTheOuterWallTypeThatHoldsIt)
{
    // The wall's type stands among the outer walls only: a single-layer wall, whose entry keeps two faces
    // that differ until the dialog reads it.
    MemberSchedules& schedules = GetSchedules(site.site.site.GetBuilding().settings);
    // With the ordinary entry gone, a lookup among the ordinary walls finds nothing, and the
    // dialog has to take the type from the outer walls. The index is dereferenced unchecked, so W1
    // must still be in the schedule here.
    schedules.walls.RemoveAt(*schedules.walls.IndexOfMark(u"W1"_s));
    type->layerKind = kSingleLayerWall;
    MbWallRebar& entry = type->rebars[0];
    // The entry says its faces differ, and the outer spacing is 50 more than the inner, so the two
    // really do. The flag can then read 1 in the dialog just by the single-layer rule.
    entry.SetVertSameFaces(0);
    entry.vertOuterSpacing = entry.vertInnerSpacing + 50;
    // The wall has to look up its type again after the ordinary one was removed. The two
    // assertions below make sure it now holds the outer entry before the dialog is opened.
    ASSERT_TRUE(wall.LoadScheduleType(u"W1"_s, wall.GetFloor()));
    ASSERT_EQ(wall.wallType, type);
    ASSERT_TRUE(wall.IsBasementExteriorWall());
    int same = -1;
    {
        const ModalScript script({ChooseMenuItem(u"배근정보"_s), [&](QWidget& window) {
                                      auto& dialog = dynamic_cast<WallRebarDialog&>(window);
                                      Click(dialog, "detailButton");
                                      // Read after the detail button, which is where the dialog
                                      // settles the faces of the entry, and before the dialog is
                                      // rejected.
                                      same = dialog.GetEntry().vertSameFaces;
                                      dialog.reject();
                                  }});
        ShowWallRebarInfo(&sheet, wall);
    }
    EXPECT_EQ(same, 1) << "the dialog found the wall's type, a single-layer one, whose faces are one";
}

TEST_F(WallSheetPages, AnOrdinaryWallShowsItsScheduleEntryWithoutTakingAnythingBack)
{
    bool viewOnly = false;
    QString mark;
    {
        // An ordinary wall has no menu in between: the first window to open is already the dialog,
        // so a single step is enough. There is also no parent sheet here.
        const ModalScript script({[&](QWidget& window) {
            auto& dialog = dynamic_cast<WallRebarDialog&>(window);
            viewOnly = dialog.viewOnly;
            mark = dialog.GetMark();
            dialog.reject();
        }});
        ShowWallRebarInfo(nullptr, wall);
    }
    EXPECT_TRUE(viewOnly);
    EXPECT_EQ(mark, u"W1"_s);
}

TEST_F(WallSheetPages, TheCoverDialogKeepsWhatDiffersAndRefusesACoverOfZeroWithAMessage)
{
    RbWall buffer = wall;
    wall.CopyToEditBuffer(buffer, true);
    // Stands for walls whose outer covers differ. The dialog shows it as an empty edit, and an
    // edit left empty must write nothing back, or the walls would all be forced to one cover.
    buffer.faceCover0 = kMixedValue;
    CRbWallSubHCoverDlg dialog;
    dialog.wall = &buffer;
    Show(dialog);
    CheckLooks(dialog, u"wall_cover_dialog"_s);
    EXPECT_TRUE(TextOf(dialog, "outerCover").isEmpty());
    EXPECT_EQ(TextOf(dialog, "innerCover"), u"35"_s);
    // This dialog refuses 0, unlike the options page, which stores it after asking. The refusal
    // has to come before anything is written, so the buffer still has 35.
    Type(dialog, "innerCover", u"0"_s);
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible()) << "a cover of 0 keeps the dialog open";
    ASSERT_EQ(prompts.Messages().size(), 1u) << "and says why";
    EXPECT_TRUE(prompts.Messages().back().text.startsWith(u"피복두께"_s)) << prompts.Messages().back().text.toStdString();
    EXPECT_EQ(buffer.faceCover1, 35);
    Type(dialog, "innerCover", u"45"_s);
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(buffer.faceCover1, 45);
    EXPECT_EQ(buffer.faceCover0, kMixedValue) << "left empty, it stays as the walls have it";
}

// The wall as it is stored, kept in memory so that two walls can be compared item by item.
UcTypedBuffer StoredForm(const RbWall& wall)
{
    UcTypedBuffer out;
    wall.Write(out, true);
    return out;
}

/// As the floor reads it: the stored form, then the members linked again.
std::unique_ptr<RbWall> ReadBack(const UcTypedBuffer& stored, QoWall& member)
{
    auto read = std::make_unique<RbWall>();
    TypedReader in(stored);
    read->Read(in);
    EXPECT_TRUE(in.IsOk());
    // Linking comes after reading. The wall has to be filled from the stored form before it is
    // tied to its member again.
    read->SetMembers(&member);
    return read;
}

TEST_F(WallSheetPages, AWallEditedOnThePagesReadsBackAsItWasWritten)
{
    CRbWallSub1Dlg page(&wall);
    page.EditProperty(16, u"1=Yes"_s);
    page.EditProperty(8, u"2=Bent"_s);
    // Together with the splice, the bent top and a saved tag place, the divided zone gives the
    // stored form something other than defaults to carry.
    ASSERT_TRUE(wall.DivideVertZone(2000));
    WallTagPlacement tag;
    tag.points = {{100, 500, 0.5}, {-300, 800, 1.5}};
    tag.arrowPoints = {{0, 0, 0}, {0, 300, 0}, {0, 450, 0}};
    wall.SetSavedTagPlaces(1, WallTagPlacement::kNoPourArea, {tag});
    const UcTypedBuffer written = StoredForm(wall);
    const std::unique_ptr<RbWall> reread = ReadBack(written, site.member);
    // The face-0 zones that face 1 stands for come back beside their twins, where the stored form leaves
    // them out: the wall read back writes the same items.
    EXPECT_TRUE(StoredForm(*reread).Equals(written));
    // Reduces the zones of one face to sorted pairs of start and shape. Reading may put the zones
    // in another order, and that order is not what is being compared.
    const auto byFace = [](const RbWall& w, int face) {
        std::vector<std::pair<int, int>> ranges;
        for (const WallBarZone& zone : w.vertZones)
            if (zone.face == face)
                ranges.emplace_back(zone.start, zone.shape);
        std::ranges::sort(ranges);
        return ranges;
    };
    for (const int face : {1, 0})
        EXPECT_EQ(byFace(*reread, face), byFace(wall, face)) << face;
    EXPECT_EQ(reread->GetSavedTagPlaces(1, WallTagPlacement::kNoPourArea).GetCount(), 1);
    // The property texts are compared after a refresh, so that values worked out from the bars are
    // up to date in the wall read back.
    reread->Refresh();
    for (const int property : {16, 17, 8, 10, 12, 19, 21})
        EXPECT_EQ(reread->GetPropertyText(property), wall.GetPropertyText(property)) << property;
}

TEST_F(WallSheetPages, TheEndMarksStandAtTheRunsEndsInTheHostUntilTheSheetCloses)
{
    TestCad cad;
    CRbWallSub2Dlg page(&wall);
    // Counts the circles that the host drawing holds now, asked through the link and not taken
    // from the page's own list. A request without an answer counts as none.
    const auto circles = [&] {
        return cad.FromCommand([&] {
            const std::optional<UcEntList> all = GetEntDataOfKinds(cad.link, {EntKind::Circle});
            return all ? all->GetCount() : 0;
        });
    };
    cad.InCommand([&] { page.DrawEndMarkers(); });
    EXPECT_EQ(circles(), 2);
    EXPECT_GE(page.MarkerHandles().GetCount(), 4) << "two circles and their letters";
    // Release has to run inside a command, as the drawing did, since it erases from the host. It
    // also empties the list of handles, so the page no longer refers to entities that are gone.
    cad.InCommand([&] { page.Release(); });
    EXPECT_EQ(circles(), 0);
    EXPECT_TRUE(page.MarkerHandles().IsEmpty());
}

TEST(WallSheetBalcony, AParapetShowsItsTwoFloorPartsAndTheTwoBarTabs)
{
    WallSite site;
    MbBalconyType type;
    type.InitDefaults(u"WB1"_s);
    type.floors = FloorSet::All();
    // The type goes into the schedule before the rebar object is set up from a member with the
    // same mark, so that its type can be found by then.
    GetSchedules(site.site.GetBuilding().settings).balconies.AddCopy(type);
    auto member = std::make_unique<QoBalcony>();
    member->faces = WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200);
    member->SetName(u"WB1"_s);
    member->SetFloor(WallSite::kFloor);
    // The floor takes ownership of the member, and the reference is to the one the floor holds.
    // The local pointer is empty after the move and must not be used again.
    auto& balcony =
        static_cast<QoBalcony&>(*site.site.GetFloor(WallSite::kFloor).AddMember(std::move(member)));
    RbBalcony rebar;
    rebar.ResetToFloor(WallSite::kFloor);
    MemberGroup chain;
    chain.members.Add(&balcony);
    ASSERT_TRUE(rebar.SetupFromMembers(chain));
    // Bars are laid after the setup, because they depend on the type and faces taken from the
    // member. The pages are opened once they exist.
    rebar.ResetBalconyBars();

    CRbWallSub1Dlg page(&rebar);
    page.resize(760, 560);
    Show(page);
    CheckLooks(page, u"wall_balcony_section_page"_s);
    QStringList groups;
    // Group headings are items with a special key in place of a property, so their captions give
    // the two floor parts in the order shown.
    for (const PropertyItem& item : page.Grid()->Items())
        if (item.key == PropertyItem::kGroupKey)
            groups << item.caption;
    EXPECT_EQ(groups, (QStringList{u"상부층"_s, u"현재층"_s}));
    EXPECT_TRUE(page.IsRowEditable(39)) << "the type has its upper part";
    EXPECT_TRUE(page.IsRowEditable(44)) << "the current part's top is above 0";
    EXPECT_FALSE(page.Preview()->canvas.figures.texts.empty());

    // The current part's top is a hoop: its length dialog edits SL and only shows the clearances.
    QString caption;
    {
        const ModalScript script({[&](QWidget& window) {
            caption = window.windowTitle();
            EXPECT_TRUE(Find<QLineEdit>(window, "topLength")->isReadOnly());
            Type(window, "sideLength", u"750"_s);
            static_cast<QDialog&>(window).accept();
        }});
        page.PressRowButton(46);
    }
    EXPECT_EQ(caption, u"수직근 상부타입   - 상세길이 설정"_s);
    EXPECT_EQ(rebar.BalconyTopLength(false, true), 750);

    CRbWallSub2Dlg detail(&rebar);
    detail.resize(900, 720);
    Show(detail);
    CheckLooks(detail, u"wall_balcony_detail_page"_s);
    EXPECT_EQ(TabTexts(*detail.Tabs()), (QStringList{u"수평근"_s, u"수직근"_s}));
    // Changes the tab through the tab bar, as a click would, and not through the page type, so the
    // link from bar to page is checked too.
    for (int tab = 0; tab < detail.Tabs()->count(); ++tab) {
        detail.Tabs()->setCurrentIndex(tab);
        CheckLooks(detail, u"wall_balcony_detail_page_"_s + QString::number(tab));
    }
}

TEST_F(WallSheetPages, TheDowelAndBasementPagesLookAsTheirWallsAre)
{
    MemberSchedules& schedules = GetSchedules(site.site.site.GetBuilding().settings);
    // The wall becomes a basement outer wall before either page is made, because both choose their
    // rows and tabs when they are built.
    schedules.outerWalls.AddCopy(*schedules.walls.FindMark(u"W1"_s));
    CRbWallSub1Dlg section(&wall);
    section.resize(760, 560);
    Show(section);
    CheckLooks(section, u"wall_basement_section_page"_s);
    CRbWallSub2Dlg detail(&wall);
    detail.resize(900, 720);
    Show(detail);
    CheckLooks(detail, u"wall_basement_detail_page"_s);
    EXPECT_EQ(detail.GetCurrentPageType(), WallPageType::VertBars);
}

/// The end page as the preview reads it: one zone of the start's end bars selected, and bars of its list.
struct EndSelection : WallTabPage {
    using WallTabPage::WallTabPage;
    // The selection hands out a pointer to this zone, so the page has to outlive the drawing that
    // uses it.
    WallBarZone zone;
    std::vector<int> bars;

    void Reload(bool) override {}
    // One zone is given whatever the list shows, and the count returned matches it. The group
    // argument is left untouched.
    int GetSelectedZones(WallZoneSelection& out, WallBarGroup*) override
    {
        out = {&zone};
        return 1;
    }
    std::vector<int> GetSelectedBars() const override { return bars; }
};

int CountFills(const KtDrawLib& canvas, int colour)
{
    return static_cast<int>(std::ranges::count_if(
        canvas.figures.fills, [colour](const CanvasFill& f) { return f.colour == colour; }));
}

// Both ends must lie within 0.5 of the height, and the line must be longer than 4000. The
// comparison is strict, so an edge exactly as long as the wall is not counted, while a joint drawn
// past both ends is.
int CountLevelLines(const KtDrawLib& canvas, int colour, double y)
{
    return static_cast<int>(std::ranges::count_if(canvas.figures.lines, [&](const CanvasLine& line) {
        // Across the whole wall, 4000 long.
        return line.colour == colour && std::abs(line.start.y - y) < 0.5 && std::abs(line.end.y - y) < 0.5 &&
               std::abs(line.end.x - line.start.x) > 4000;
    }));
}

TEST_F(WallSheetPages, ThePreviewFollowsThePageItIsDrawnFor)
{
    KtDrawLib canvas;
    const QRect target(0, 0, 600, 300);
    constexpr int kDarkGrey = 8;
    constexpr int kLightGrey = 9;

    // No tab: the plan, its walls filled.
    DrawWallDetailPreview(canvas, target, wall, site, WallPageType::None);
    EXPECT_GT(CountFills(canvas, kDarkGrey), 0);

    // The elevation: the band above the wall, the pour joints on every page but the vertical bars'.
    wall.SplitTiers(2);
    DrawWallDetailPreview(canvas, target, wall, site, WallPageType::ConstructionBars);
    EXPECT_GT(CountFills(canvas, kLightGrey), 0);
    EXPECT_EQ(CountLevelLines(canvas, kDarkGrey, 1100), 1) << "the joint between the two pours";
    DrawWallDetailPreview(canvas, target, wall, site, WallPageType::VertBars);
    EXPECT_EQ(CountLevelLines(canvas, kDarkGrey, 1100), 0);

    // On the foundation no band stands between the wall top and the floor above.
    const auto bands = [&] {
        // The profiles are read again on each call, since the floor class changes between the two
        // drawings. A band is a light grey fill with corners both at the storey line and at the
        // wall top.
        const WallProfiles lines = wall.GetProfiles(-1, {0, 0, 0}, false);
        return std::ranges::count_if(canvas.figures.fills, [&](const CanvasFill& f) {
            const auto at = [&](double y) {
                return std::ranges::any_of(f.points,
                                           [y](const UcPoint& p) { return std::abs(p.y - y) < 0.5; });
            };
            return f.colour == kLightGrey && at(lines.storey[0].y) && at(lines.top[0].y);
        });
    };
    DrawWallDetailPreview(canvas, target, wall, site, WallPageType::ConstructionBars);
    EXPECT_EQ(bands(), 1);
    wall.SetFloorClass(static_cast<int>(FloorClass::Foundation));
    DrawWallDetailPreview(canvas, target, wall, site, WallPageType::ConstructionBars);
    EXPECT_EQ(bands(), 0);
}

TEST_F(WallSheetPages, TheBarsPickedInTheEndPagesListStandOutInThePlan)
{
    // The end zones are built first, since the page below selects the group of a piece that exists
    // only once there are end bars.
    wall.RebuildEndBarZones(2, 2);
    const std::vector<WallPiece> ends = wall.GetEndPieces(1);
    ASSERT_FALSE(ends.empty()) << "W1 has end bars";
    EndSelection page(site);
    // The preview gets the selection by way of the host, so the host is pointed at this page and
    // its type before the drawing is made.
    site.page = &page;
    site.type = WallPageType::EndsAndCrossings;
    page.zone.group = ends.front().group;
    // Index 0 picks the first bar of the list, so exactly one fill may turn yellow while the other
    // bars keep their dark grey.
    page.bars = {0};
    KtDrawLib canvas;
    DrawWallDetailPreview(canvas, QRect(0, 0, 600, 300), wall, site, WallPageType::EndsAndCrossings);
    EXPECT_EQ(CountFills(canvas, kCanvasYellow), 1);
    EXPECT_GT(CountFills(canvas, 8), 0) << "the other bars dark grey";
    EXPECT_EQ(CountFills(canvas, kCanvasRed), 0);
    EXPECT_EQ(std::ranges::count_if(canvas.figures.arcs,
                                    [](const CanvasArc& a) { return a.colour == kCanvasMagenta; }),
              1);
}

TEST(WallLengthDialog, ShownLengthsAreNotReadBackAndAnEmptyEditReadsZero)
{
    CRbWallSubFuncDlg dialog(u"SL 길이"_s);
    // A shown length is for reading only. The 999 typed further down is therefore not taken up,
    // and the value stays 500.
    dialog.SetTopLength(500, WallBarLength::Shown);
    dialog.SetBottomLength(300, WallBarLength::Editable);
    dialog.SetSideLength(120, WallBarLength::Editable);
    dialog.barRow = true;
    dialog.barSize = UcBarSize(kGradeAuto, 13);
    dialog.spacing = 175;
    dialog.picture = LoadVBarTypePicture(5); // the cranked top, as the SL row shows it
    Show(dialog);
    CheckLooks(dialog, u"wall_length_dialog"_s);
    EXPECT_TRUE(Find<QLineEdit>(dialog, "topLength")->isReadOnly());
    EXPECT_FALSE(Find<QLineEdit>(dialog, "topDepth")->isEnabled()) << "hidden";
    EXPECT_EQ(TextOf(dialog, "spacing"), u"175"_s) << "a spacing off the list is added";
    Type(dialog, "topLength", u"999"_s);
    // An editable length that is emptied reads as 0 and not as its old 120, whereas the bottom
    // length, which nobody touches, keeps its 300.
    Type(dialog, "sideLength", QString());
    dialog.accept();
    EXPECT_EQ(dialog.lengths.top.value, 500);
    EXPECT_EQ(dialog.lengths.bottom.value, 300);
    EXPECT_EQ(dialog.lengths.side.value, 0);
    EXPECT_EQ(dialog.spacing, 175);
    EXPECT_EQ(dialog.barSize.diameter, 13);
}

TEST(WallDirectionDialog, TheCheckedButtonIsTheChoice)
{
    // The argument 1 checks the button for horizontal bars first. Checking the other one releases
    // it, and accepting turns the checked button back into the number, here 0.
    CRbWallSubHDirDlg dialog(1);
    Show(dialog);
    CheckLooks(dialog, u"wall_direction_dialog"_s);
    EXPECT_TRUE(Find<QRadioButton>(dialog, "horizontalFirst")->isChecked());
    Find<QRadioButton>(dialog, "verticalFirst")->setChecked(true);
    dialog.accept();
    EXPECT_EQ(dialog.horizontalFirst, 0);
}

} // namespace
} // namespace kestrane
