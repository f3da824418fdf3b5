/*
 * Runs the column shape editor against a test drawing: it picks an L-shaped outline, assigns bars
 * to its faces, adds and edits hoops, ties and U-bars, and measures a bar size. The editor changes
 * its WorkingCopy() and writes to the type it was given only when OK is clicked, so many tests
 * compare the two before and after. Input in the drawing is queued on `cad.user` before InCommand
 * runs the action that asks for it, and modal boxes are answered by a ModalScript that exists
 * before they open. Most tests call DefineOutline first, since faces and stirrups come from the
 * outline.
 */
#include "dialogs/member-settings/lists/column/column_shape_editor.h"
#include "schedule/column_polygon_items.h"
#include "settings/std_bar_type_table.h"
#include "dialogs/member-settings/lists/column/column_hoop_pictures.h"
#include "dialogs/pickers/shape_pictures.h"
#include "host/database/shapes.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "base/names.h"
#include "settings/std_settings_db.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

/// An L of 600 by 800 with legs 300 thick, drawn at (5000, 3000), with two bars along its bottom.
void DrawLColumn(TestCad& cad)
{
    drafter::Polyline outline;
    for (const UcPoint& p : {UcPoint{5000, 3000}, {5600, 3000}, {5600, 3300}, {5300, 3300}, {5300, 3800},
                             {5000, 3800}})
        outline.vertices.push_back({.point = p});
    outline.closed = true;
    cad.Add(outline);
    // Three circles have y 3050 and lie along the bottom edge; the fence test counts exactly
    // these. The other two lie higher, at y 3250 and 3750.
    for (const UcPoint& bar : {UcPoint{5050, 3050}, {5300, 3050}, {5550, 3050}, {5550, 3250}, {5050, 3750}})
        cad.Add(drafter::Circle{bar, 11});
}

// Turns a type into bytes, so that two states can be compared in everything Write puts out without
// naming the fields.
QByteArray Stored(const MbColumnType& type)
{
    UcTypedBuffer buffer;
    type.Write(buffer);
    return buffer.Serialize();
}

struct ShapeEditor : testing::Test {
    TestCad cad;
    ScriptedPrompts prompts;
    StdSettingsDB settings;
    MbColumnType type;

    ShapeEditor()
    {
        settings.ResetSection();
        // The section starts as General and without an outline; a test gets its outline through
        // DefineOutline.
        type.shape = SectionKind::General;
    }

    KtGridCtrl& Grid(CSetMbColumnPolyDlg& editor, const char* name) { return *Find<KtGridCtrl>(editor, name); }

    /// Picks the L as the outline through the editor's button.
    void DefineOutline(CSetMbColumnPolyDlg& editor)
    {
        DrawLColumn(cad);
        // The click waits in the queue until the button's command asks for a point. (5300, 3000)
        // is the middle of the bottom edge; the nearest bar, centred 50 above it with radius 11,
        // is not touched.
        cad.user.Click({5300, 3000});
        cad.InCommand([&] { Click(editor, "defineOutline"); });
    }
};

TEST_F(ShapeEditor, BarsCrossedByAFenceGoToTheChosenFaceAndOkWritesThemBack)
{
    CSetMbColumnPolyDlg editor(&type, settings);
    Show(editor);
    DefineOutline(editor);
    // The six corners and the first one again, which closes the outline.
    ASSERT_EQ(editor.outlinePoints.GetCount(), 7);
    EXPECT_NEAR(editor.barSize, 22, 0.5);
    ASSERT_EQ(Grid(editor, "mainBarGrid").GetRowCount(), 7) << "a row for each of the six faces";
    // The clicked cell chooses the face for the fence. Row 0 is the heading, so row 1 is face 0,
    // and column 2 is index 1 in GetBarCount(0, false, 1).
    ClickGridCell(Grid(editor, "mainBarGrid"), 1, 2);
    // The fence runs at y 3050 from x 5020 to 5580 and so crosses the bars at x 5050, 5300 and
    // 5550; those at y 3250 and 3750 are missed, which gives 3.
    cad.user.Click({5020, 3050}).Click({5580, 3050});
    cad.InCommand([&] { editor.AssignByFence(false, 1); });
    EXPECT_TRUE(cad.user.IsSpent()) << prompts.Texts().join(u'|').toStdString();
    EXPECT_EQ(editor.WorkingCopy().GetBarCount(0, false, 1), 3);
    EXPECT_EQ(Grid(editor, "mainBarGrid").GetItemText(1, 2), u"3"_s);
    EXPECT_EQ(type.GetBarCount(0, false, 1), 0) << "nothing is written before OK";
    Click(editor, "ok");
    EXPECT_EQ(type.outline.GetVertexCount(), 6);
    EXPECT_EQ(type.GetBarCount(0, false, 1), 3);
}

TEST_F(ShapeEditor, WithoutAChosenFaceAFenceIsRefusedAndAnEscapedOutlineChangesNothing)
{
    CSetMbColumnPolyDlg editor(&type, settings);
    Show(editor);
    cad.user.Escape();
    cad.InCommand([&] { Click(editor, "defineOutline"); });
    EXPECT_EQ(editor.outlinePoints.GetCount(), 0);
    // Without an outline the button refuses before it asks for a point, so it is clicked outside a
    // command and with no input queued.
    Click(editor, "fenceBars");
    EXPECT_TRUE(prompts.Texts().join(u'|').contains(u"[외곽선 정의]를 실행 하십시오."_s));
    DefineOutline(editor);
    const QByteArray before = Stored(editor.WorkingCopy());
    // The outline exists now but no cell has been clicked, so the refusal is about the missing
    // face and the working copy keeps every byte.
    cad.InCommand([&] { editor.AssignByFence(false, 0); });
    EXPECT_TRUE(prompts.Texts().contains(u"배근면을 먼저 선택 하십시오."_s));
    EXPECT_EQ(Stored(editor.WorkingCopy()), before);
}

TEST_F(ShapeEditor, CountsDeletionsArrowsAndSideBarsChangeOnlyTheWorkingCopy)
{
    CSetMbColumnPolyDlg editor(&type, settings);
    Show(editor);
    DefineOutline(editor);
    KtGridCtrl& bars = Grid(editor, "mainBarGrid");
    {
        // A count of 0 is asked again; 5 is taken.
        const auto answer = [](const QString& typed) {
            return [typed](QWidget& box) {
                EXPECT_EQ(box.windowTitle(), u"점철근 개수입력"_s);
                Type(box, "value", typed);
                Click(box, "ok");
            };
        };
        ModalScript script({answer(u"0"_s), answer(u"5"_s)});
        editor.AskBarCount(2, 1);
    }
    // Face 2 is shown in row 3 and index 1 in column 2, one further each because of the headings.
    EXPECT_EQ(editor.WorkingCopy().GetBarCount(2, false, 1), 5);
    EXPECT_EQ(bars.GetItemText(3, 2), u"5"_s);
    ClickGridCell(bars, 1, 1);
    // Deleting asks first, so the Yes has to be waiting before the click.
    prompts.WillAnswer(Answer::Yes);
    Click(editor, "deleteBars");
    EXPECT_EQ(editor.WorkingCopy().GetBarCount(0, false, 0), 0);
    // A count of 0 is shown as an empty cell, not as "0".
    EXPECT_EQ(bars.GetItemText(1, 1), QString());

    ClickGridCell(bars, 1, 3);
    const QByteArray before = Stored(editor.WorkingCopy());
    Click(editor, "moveDown");
    EXPECT_EQ(Stored(editor.WorkingCopy()), before) << "a row offset never goes below 0";

    Find<QTabBar>(editor, "shapeTabs")->setCurrentIndex(CSetMbColumnPolyDlg::kSideBarTab);
    EXPECT_FALSE(Find<QPushButton>(editor, "moveUp")->isVisible());
    KtGridCtrl& sides = Grid(editor, "sideBarGrid");
    // Row 2 is face 1. A negative number and an empty text are both stored as 0, and each follows
    // a real count: -3 replaces 4 and the empty text replaces 6, so a 0 cannot be left over from
    // the step before.
    for (const auto& [typed, stored] : {std::pair{u"4"_s, 4}, {u"-3"_s, 0}, {u"6"_s, 6}, {QString(), 0}}) {
        ASSERT_TRUE(EditGridCell(sides, 2, 1, typed));
        EXPECT_EQ(editor.WorkingCopy().GetSurfaceCount(1), stored) << typed.toStdString();
    }
    // Letters are no count: the user is told, and the face keeps its bars.
    ASSERT_TRUE(EditGridCell(sides, 2, 1, u"4"_s));
    // The number of messages so far is kept because earlier steps have already added some; told +
    // 1 below means that the refused text was reported exactly once, even after the cell was
    // opened again and escaped.
    const qsizetype told = prompts.Texts().size();
    EditGridCell(sides, 2, 1, u"abc"_s);
    // The pending events have to run before the cell's editor is looked up, or it might not be
    // open yet.
    QCoreApplication::processEvents();
    QWidget* again = sides.indexWidget(sides.model()->index(2, 1));
    ASSERT_TRUE(again) << "the cell is edited again";
    // Escape closes the editor that was opened again, so the refused text does not linger in the
    // cell when the dialog is cancelled.
    QTest::keyClick(again, Qt::Key_Escape);
    ASSERT_EQ(prompts.Texts().size(), told + 1);
    EXPECT_TRUE(prompts.Texts().back().startsWith(u"개수"_s)) << prompts.Texts().back().toStdString();
    EXPECT_EQ(editor.WorkingCopy().GetSurfaceCount(1), 4);
    Click(editor, "cancel");
    EXPECT_EQ(type.outline.GetCount(), 0) << "cancel writes nothing back";
}

TEST_F(ShapeEditor, ConfirmingWithoutAnEditKeepsEveryValue)
{
    {
        // The first editor only prepares `type`, which needs a defined outline before the
        // comparison means anything. The bytes are taken after its OK, and the second editor has
        // to write back the same ones.
        CSetMbColumnPolyDlg editor(&type, settings);
        Show(editor);
        DefineOutline(editor);
        Click(editor, "ok");
    }
    const QByteArray before = Stored(type);
    CSetMbColumnPolyDlg again(&type, settings);
    again.resize(900, 520);
    Show(again);
    // Each tab is shown once before OK, so that filling a tab's controls is covered as well: it
    // must not change a value.
    for (const int tab : {0, 1, 2}) {
        Find<QTabBar>(again, "shapeTabs")->setCurrentIndex(tab);
        CheckLooks(again, u"column_shape_editor_%1"_s.arg(tab));
    }
    Click(again, "ok");
    EXPECT_EQ(Stored(type), before);
}

int CountItems(const MbColumnType& type, char16_t letter)
{
    // Items are told apart by their letter; the tests below look for M on main hoops, C on cap
    // hoops and X on straight bars.
    return static_cast<int>(std::ranges::count_if(type.barItems, [letter](const SectionBarItem& item) {
        return item.letter == letter;
    }));
}

TEST_F(ShapeEditor, HoopsAndStraightBarsAreAddedFromWhatTheUserDraws)
{
    CSetMbColumnPolyDlg editor(&type, settings);
    Show(editor);
    DefineOutline(editor);
    // Defining the outline can already create hoops and ties, so the checks compare with these
    // counts and not with 0.
    const int mainHoops = CountItems(editor.WorkingCopy(), u'M');
    const int ties = CountItems(editor.WorkingCopy(), u'X');

    // A hoop round the lower leg, drawn 40 inside it.
    cad.user.Click({5040, 3040}).Click({5560, 3260}).Enter();
    cad.InCommand([&] { editor.AddStirrup(StirrupPick::MainHoopBox); });
    EXPECT_TRUE(cad.user.IsSpent());
    EXPECT_EQ(CountItems(editor.WorkingCopy(), u'M'), mainHoops + 1);
    // The grid has one row for each item and the heading row.
    EXPECT_EQ(Grid(editor, "stirrupGrid").GetRowCount(), editor.WorkingCopy().barItems.GetCount() + 1);
    EXPECT_FALSE(Grid(editor, "stirrupGrid").GetSelectedRows().empty());

    // A cap hoop whose sides lie 45 to 100 inside is no cap hoop.
    cad.user.Click({5045, 3100}).Click({5230, 3740}).Enter();
    cad.InCommand([&] { editor.AddStirrup(StirrupPick::CapHoopBox); });
    EXPECT_EQ(CountItems(editor.WorkingCopy(), u'C'), 0);
    EXPECT_TRUE(prompts.Texts().contains(u"스터럽 추가에 실패했습니다."_s));

    // A straight bar across the lower leg; Enter ends the drawing and keeps what was drawn.
    const std::size_t entities = cad.Db().EntityCount();
    cad.user.Click({5450, 3000}).Click({5450, 3300}).Enter();
    cad.InCommand([&] { editor.AddStirrup(StirrupPick::StraightDrawn); });
    EXPECT_EQ(CountItems(editor.WorkingCopy(), u'X'), ties + 1);
    EXPECT_EQ(cad.Db().EntityCount(), entities) << "the lines shown while drawing are gone";

    // Escape gives up.
    cad.user.Click({5150, 3300}).Click({5150, 3800}).Escape();
    cad.InCommand([&] { editor.AddStirrup(StirrupPick::StraightDrawn); });
    EXPECT_EQ(CountItems(editor.WorkingCopy(), u'X'), ties + 1);
}

TEST_F(ShapeEditor, StirrupLengthsAndHooksAreEditedInTheStirrupTab)
{
    CSetMbColumnPolyDlg editor(&type, settings);
    Show(editor);
    DefineOutline(editor);
    Find<QTabBar>(editor, "shapeTabs")->setCurrentIndex(CSetMbColumnPolyDlg::kStirrupTab);
    KtGridCtrl& stirrups = Grid(editor, "stirrupGrid");
    // The heading and at least one item, so that row 1 and barItems[0] below exist.
    ASSERT_GE(stirrups.GetRowCount(), 2);
    ASSERT_TRUE(editor.WorkingCopy().barItems[0].IsHoop());
    ClickGridCell(stirrups, 1, 0);
    EXPECT_FALSE(Find<QPushButton>(editor, "stirrupShape")->icon().isNull());
    EXPECT_TRUE(Find<QComboBox>(editor, "originMode")->isVisible());
    EXPECT_FALSE(Find<QComboBox>(editor, "moveMode")->isVisible());
    CheckLooks(editor, u"column_shape_editor_hoop"_s);

    // Column 2 of row 1 is segment 1 of item 0. A true result says only that the cell could be
    // edited: "abc" gives true as well, yet the length stays 777.
    ASSERT_TRUE(EditGridCell(stirrups, 1, 2, u"777"_s));
    EXPECT_EQ(editor.WorkingCopy().barItems[0].GetSegment(1), 777);
    ASSERT_TRUE(EditGridCell(stirrups, 1, 2, u"abc"_s));
    EXPECT_EQ(editor.WorkingCopy().barItems[0].GetSegment(1), 777);
    EXPECT_EQ(stirrups.GetItemText(1, 2), u"777"_s);

    // A hoop that has a shape code chooses another from the catalogue's shapes of main hoops.
    const SectionBarItem& hoop = editor.WorkingCopy().barItems[0];
    ASSERT_GT(hoop.shapeCode, 0);
    std::vector<int> offered;
    // Builds the list the picker should offer: the allowed codes in their order, without those
    // that have no picture. A code kept by mistake would shift the positions, and "picture1",
    // counted from 0, has to match offered[1].
    for (const int code :
         StdBarTypeRow{MemberKind::Column, hoop.letter, static_cast<int>(SectionKind::General)}.ListAllowedTypes())
        if (!RenderShapePicture(code, kStirrupPictureSize).isNull())
            offered.push_back(code);
    ASSERT_GE(offered.size(), 2u);
    ClickGridCell(stirrups, 1, 0);
    ModalScript script({[](QWidget& picker) {
        CheckLooks(picker, u"column_stirrup_shapes"_s);
        Click(picker, "picture1");
    }});
    Click(editor, "stirrupShape");
    EXPECT_EQ(editor.WorkingCopy().barItems[0].shapeCode, offered[1]);
}

/// The names of the controls that Tab reaches from `start`, `count` of them.
QStringList TabWalk(QWidget& start, int count)
{
    start.setFocus(Qt::TabFocusReason);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        // Tab goes to whichever widget has the focus now, not to `start`, so the walk follows the
        // real chain. It ends early when nothing has the focus, and the shorter list then fails
        // the comparison.
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        QTest::keyClick(focus, Qt::Key_Tab);
        names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    return names;
}

TEST_F(ShapeEditor, TheBarSizeMeasuredIsOfferedAndASizeTypedOverItIsTaken)
{
    CSetMbColumnPolyDlg editor(&type, settings);
    Show(editor);
    DefineOutline(editor);
    const auto measure = [&](const ModalScript::Step& answer) {
        const ModalScript script({answer});
        // The bar centred at (5050, 3050) has radius 11, so x 5061 is a point on its circle; twice
        // the radius is the 22.0 offered.
        cad.user.Click({5061, 3050}).Enter();
        cad.InCommand([&] { Click(editor, "measureBars"); });
    };
    QString offered;
    bool refused = false;
    measure([&](QWidget& box) {
        offered = box.findChild<QLineEdit*>()->text();
        CheckLooks(box, u"column_bar_size_box"_s);
        Type(box, "value", u"abc"_s);
        Click(box, "ok");
        // Read right after OK: a refused text leaves the box open, so the same step can go on and
        // type 25.
        refused = box.isVisible();
        Type(box, "value", u"25"_s);
        Click(box, "ok");
    });
    EXPECT_EQ(offered, u"22.0"_s);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(prompts.Texts().join(u'|').contains(u"점철근 크기"_s)) << "the refusal names the box";
    EXPECT_EQ(editor.barSize, 25);
    EXPECT_EQ(Find<QComboBox>(editor, "barSize")->currentText(), u"25"_s);

    // Rejecting the dialog directly cancels it without relying on the name of a button.
    measure([](QWidget& box) { static_cast<QDialog&>(box).reject(); });
    EXPECT_EQ(editor.barSize, 25) << "a cancelled box keeps the size";
}

TEST_F(ShapeEditor, TabWalksEachTabAsItIsLaidOut)
{
    CSetMbColumnPolyDlg editor(&type, settings);
    Show(editor);
    // A name is noted after each key press, so the start itself is not in the list and 5 presses
    // give 5 names.
    EXPECT_EQ(TabWalk(*Find(editor, "defineOutline"), 5),
              (QStringList{u"measureBars"_s, u"fenceBars"_s, u"deleteBars"_s, u"barSize"_s, u"mainBarGrid"_s}));
    Find<QTabBar>(editor, "shapeTabs")->setCurrentIndex(CSetMbColumnPolyDlg::kStirrupTab);
    EXPECT_EQ(TabWalk(Grid(editor, "stirrupGrid"), 3),
              (QStringList{u"stirrupShape"_s, u"addStirrup"_s, u"deleteStirrups"_s}));
}

// Returns the index of the first item that GetAddedBar recognises, or -1 if there is none.
int FindAddedBar(const MbColumnType& type)
{
    for (int i = 0; i < type.barItems.GetCount(); ++i)
        if (GetAddedBar(type, i))
            return i;
    return -1;
}

/// Opens the added bar's dialog from its cell, runs `answer` in it and confirms it.
void EditAddedBarCell(KtGridCtrl& stirrups, int row, const std::function<void(QWidget&)>& answer)
{
    // The click on the cell's button opens the dialog and returns after it has closed, so the
    // script is set up first. `answer` may be captured by reference because it runs within this
    // call.
    ModalScript script({[&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"덧살 보강근"_s);
        answer(dialog);
        Click(dialog, "ok");
    }});
    ClickGridCellButton(stirrups, row, 2);
}

TEST_F(ShapeEditor, AnAddedBarReadFromItsStoredTypeIsEditedFromItsCell)
{
    {
        CSetMbColumnPolyDlg editor(&type, settings);
        Show(editor);
        DefineOutline(editor);
        Click(editor, "ok");
    }
    // A U-bar from the bottom face's ends to the inner corner, its legs the lap length, 150 apart.
    ASSERT_TRUE(AddUBarToVertex(type, settings, 0, 1, {3, kNormalLapCode, 150}));
    MbColumnType stored;
    {
        // The type is written and read back, so the editor below works on what survives storing.
        UcTypedBuffer buffer;
        type.Write(buffer);
        TypedReader in(buffer);
        ASSERT_TRUE(stored.Read(in));
    }
    const int item = FindAddedBar(stored);
    ASSERT_GE(item, 0) << "the stored type keeps its added bar";

    CSetMbColumnPolyDlg editor(&stored, settings);
    Show(editor);
    Find<QTabBar>(editor, "shapeTabs")->setCurrentIndex(CSetMbColumnPolyDlg::kStirrupTab);
    KtGridCtrl& stirrups = Grid(editor, "stirrupGrid");
    const int row = item + 1;
    EXPECT_EQ(stirrups.GetItemText(row, 2), u"덧살 보강근"_s);
    EXPECT_EQ(stirrups.GetCellMergeState(row, 3), CellMergeState::Covered) << "one cell over A to C";
    EXPECT_EQ(stirrups.GetCellMergeState(row, 4), CellMergeState::Covered);
    EXPECT_FALSE(EditGridCell(stirrups, row, 2, u"500"_s)) << "its cell is a button, not a length";
    CheckLooks(editor, u"column_shape_editor_added_bar"_s);

    EditAddedBarCell(stirrups, row, [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "length"), u"일반이음"_s);
        EXPECT_EQ(TextOf(dialog, "spacing"), u"150"_s);
        CheckLooks(dialog, u"column_added_bar"_s);
        // "Other" takes a length above 0 only.
        ModalScript other({[](QWidget& box) {
                               EXPECT_EQ(box.windowTitle(), u"Other"_s);
                               Type(box, "value", u"0"_s);
                               Click(box, "ok");
                           },
                           [](QWidget& refusal) { Click(refusal, "ok"); },
                           [](QWidget& box) {
                               Type(box, "value", u"1200"_s);
                               Click(box, "ok");
                           }});
        Choose(dialog, "length", u"Other"_s);
        EXPECT_EQ(TextOf(dialog, "length"), u"1200"_s);
        Choose(dialog, "spacing", u"475"_s);
    });
    std::optional<UBarAnchor> bar = GetAddedBar(editor.WorkingCopy(), item);
    ASSERT_TRUE(bar);
    // A leg length is either a plain number, as here, or one of the codes such as kNormalLapCode,
    // which the dialog shows as a name.
    EXPECT_EQ(bar->legLength, 1200);
    EXPECT_EQ(bar->value, 475);
    EXPECT_EQ(bar->vertex, 3) << "the bar stays at its corner";

    EditAddedBarCell(stirrups, row, [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "length"), u"1200"_s);
        Choose(dialog, "length", u"상부정착"_s);
        Choose(dialog, "spacing", u"50"_s);
    });
    EXPECT_EQ(FindAddedBar(stored), item);
    // `stored` still has the first leg length although the working copy has been edited twice.
    EXPECT_EQ(GetAddedBar(stored, item)->legLength, kNormalLapCode) << "nothing is written before OK";
    Click(editor, "ok");
    bar = GetAddedBar(stored, item);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->legLength, kTopAnchorageCode);
    EXPECT_EQ(bar->value, 50);
}

} // namespace
} // namespace kestrane
