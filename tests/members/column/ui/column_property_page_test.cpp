/*
 * Checks the column's property page: which rows its grid shows for a floor type, what an edit
 * writes to the rebar, and which dimensions the elevation preview draws and highlights. Most tests
 * first call SetUpOn, which gives the member a floor and fills the rebar from a template, and then
 * build the page on both objects. Edits go either straight through EditProperty or through a grid
 * cell, and the results are read from the rebar, the grid texts and the preview's canvas. The last
 * tests also call the preview's drawing function alone, on a bare canvas.
 */
#include "base/mixed_value.h"
#include "members/column/column_fixture.h"
#include "members/column/rb_column.h"
#include "members/column/ui/column_elevation_preview.h"
#include "members/column/ui/column_make_page.h"
#include "members/column/ui/column_property_page.h"
#include "model/object_edit_state.h"
#include "records/canvas/canvas.h"
#include "schedule/column_type.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/canvas/preview.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/property_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

// The members are built in the order they are declared, and member is made from fixture, so
// fixture has to stay first.
struct ColumnPropertyPage : testing::Test {
    ColumnSite fixture;
    QoColumn member = fixture.MakeColumn(u"C1"_s, ColumnSite::Box(0, 0, 600, 600));
    RbColumn column;

    // Makes C1 and its rebar on the given floor, whose number decides the floor type: the tests
    // get an ordinary storey on 1, a top storey on 3 and dowels on the foundation. The failing
    // ASSERT_TRUE leaves only this function, not the test that called it.
    void SetUpOn(int floor)
    {
        member.SetFloor(floor);
        // The bars and the hoop spacing are set on the scheduled type before the rebar is filled
        // from the template, so that the filling can find them.
        MbColumnType& type = fixture.GetType(u"C1"_s);
        type.mainBar = {kGradeSD400, 22};
        type.hoopSpacing = 300;
        column.SetMembers(&member);
        column.TakeSettings(floor);
        RbColumn tpl;
        tpl.TakeSettings(floor);
        ASSERT_TRUE(column.SetupFromTemplate(tpl, &member));
    }

    static QStringList Captions(const KtPropertyGridCtrl& grid)
    {
        QStringList captions;
        for (const PropertyItem& item : grid.Items())
            captions << item.caption;
        return captions;
    }

    // The pointers refer to the canvas's own list, so they hold only until the preview is drawn
    // again.
    static std::vector<const CanvasDimension*> DimensionsIn(const KtDrawLib& canvas, int colour)
    {
        std::vector<const CanvasDimension*> found;
        for (const CanvasDimension& dimension : canvas.figures.dimensions) {
            if (dimension.colour == colour)
                found.push_back(&dimension);
        }
        return found;
    }

    // Active are the properties that the elevation preview reports as applying to the column while
    // it draws, so the answer belongs to the latest drawing.
    static bool IsActive(const CRbColumnSub1Dlg& page, ColumnProperty property)
    {
        return std::ranges::find(page.ActiveProperties(), static_cast<int>(property)) !=
               page.ActiveProperties().end();
    }
};

TEST_F(ColumnPropertyPage, ADowelFloorShowsTheFootingAndNoStoreyRows)
{
    SetUpOn(kFoundationFloor);
    ASSERT_EQ(column.GetFloorKind(), static_cast<int>(ColumnFloorKind::Dowel));
    CRbColumnSub1Dlg page(member, column);
    Show(page);
    CheckLooks(page, u"column_properties_dowel"_s);
    // Rows that do not apply are missing from the grid altogether instead of being disabled, so
    // the captions are enough to tell.
    const QStringList captions = Captions(*page.Grid());
    EXPECT_TRUE(captions.contains(u"기초깊이"_s));
    EXPECT_TRUE(captions.contains(u"Dowel HOOK"_s));
    for (const QString& absent : {u"층고"_s, u"슬래브 두께"_s, u"보춤"_s, u"주근 HOOK"_s,
                                  u"상부면 간격이격"_s, u"Dowel ldb1"_s, u"내진설계"_s})
        EXPECT_FALSE(captions.contains(absent)) << absent.toStdString();
    EXPECT_TRUE(captions.contains(u"시공용 철근"_s));
}

TEST_F(ColumnPropertyPage, AWeldOnATopStoreyRenamesTheSpliceRows)
{
    SetUpOn(3);
    CRbColumnSub1Dlg page(member, column);
    Show(page);
    CheckLooks(page, u"column_properties_top"_s);
    // EditProperty takes the value as text. Here 4 is the code that the next check knows as
    // kWelded.
    page.EditProperty(static_cast<int>(ColumnProperty::SpliceCode), u"4"_s);
    EXPECT_EQ(column.spliceCode, SpliceCode::kWelded);
    KtPropertyGridCtrl& grid = *page.Grid();
    // The rows are looked up after the edit, since the change of splice may rebuild the grid. The
    // keys stay the same while the captions change.
    const int lower = grid.RowOfKey(static_cast<int>(ColumnProperty::LowerSpliceHeight));
    const int upper = grid.RowOfKey(static_cast<int>(ColumnProperty::UpperSpliceLength));
    EXPECT_EQ(grid.GetItemText(lower, KtPropertyGridCtrl::kCaptionColumn), u"압접 위치1"_s);
    EXPECT_EQ(grid.GetItemText(upper, KtPropertyGridCtrl::kCaptionColumn), u"압접 위치2"_s);
    EXPECT_EQ(grid.GetItemText(grid.RowOfKey(4), KtPropertyGridCtrl::kValueColumn), u"4"_s);
}

TEST_F(ColumnPropertyPage, AFloorTypeChangeIsAskedAndCanBeTakenBack)
{
    SetUpOn(1);
    CRbColumnSub1Dlg page(member, column);
    Show(page);
    ScriptedPrompts prompts;
    // Queued before the edit, which asks before it changes anything. The first answer leaves the
    // floor ordinary; the second, given for the same edit, makes it a top storey.
    prompts.WillAnswer(Answer::No);
    page.EditProperty(static_cast<int>(ColumnProperty::FloorKind), u"1"_s);
    EXPECT_EQ(column.GetFloorKind(), static_cast<int>(ColumnFloorKind::Ordinary));
    prompts.WillAnswer(Answer::Yes);
    page.EditProperty(static_cast<int>(ColumnProperty::FloorKind), u"1"_s);
    EXPECT_EQ(column.GetFloorKind(), static_cast<int>(ColumnFloorKind::Top));
    EXPECT_TRUE(Captions(*page.Grid()).contains(u"최상층"_s));
    // The change reaches the bars as well: each main bar now ends the top clearance below the top,
    // hence the minus sign.
    for (const ColumnBarLink& link : column.mainLinks)
        EXPECT_EQ(link.topEnd, -column.topClearance);
}

TEST_F(ColumnPropertyPage, ADeclinedFloorTypeShowsTheOldOneInItsRow)
{
    SetUpOn(1);
    CRbColumnSub1Dlg page(member, column);
    Show(page);
    KtPropertyGridCtrl& grid = *page.Grid();
    const int row = grid.RowOfKey(static_cast<int>(ColumnProperty::FloorKind));
    ClickGridCell(grid, row, KtPropertyGridCtrl::kValueColumn);
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::No);
    // True although the change is declined: the cell took the input, and the question came
    // afterwards. The row must then show the old type again and not the text just typed.
    EXPECT_TRUE(EditGridCell(grid, row, KtPropertyGridCtrl::kValueColumn, u"최상층"_s));
    EXPECT_EQ(prompts.Texts(), QStringList{u"층타입을 변경하겠습니까?"_s});
    EXPECT_EQ(column.GetFloorKind(), static_cast<int>(ColumnFloorKind::Ordinary));
    EXPECT_EQ(grid.GetItemText(row, KtPropertyGridCtrl::kValueColumn), u"일반층"_s);

    const auto coupler = std::ranges::find(grid.Items(), static_cast<int>(ColumnProperty::LowerSpliceHeight),
                                           &PropertyItem::key);
    // Asserted because the iterator is dereferenced next.
    ASSERT_NE(coupler, grid.Items().end());
    EXPECT_EQ(coupler->choices, (QStringList{u"0"_s, u"400"_s}))
        << "the building's coupler construction height";
}

TEST_F(ColumnPropertyPage, AColumnOfTheScheduleTakesEveryChangeAtOnce)
{
    SetUpOn(1);
    // The edit state is shared by the whole program. It is reset before this test sets its mode
    // and again after exec, so that no other test runs in the creating mode.
    GetEditState().Reset();
    GetEditState().mode = EditContext::Creating;
    COptionMainDlg sheet(u"부재정보 .."_s);
    auto* page = new CRbColumnSub1Dlg(member, column);
    sheet.AddPage(u"2"_s, u"철근배근"_s);
    sheet.AddPage(u"21"_s, u"단면설계"_s, page);
    sheet.startKey = u"21"_s;
    sheet.editableGroup = 2;
    // Both start as true, the opposite of what is expected, so the checks fail if the script never
    // runs.
    bool okEnabled = true;
    bool pending = true;
    // The values are read inside the open sheet, between the edit and the cancel. Neither the
    // button nor the pending state could be seen after exec has returned.
    ModalScript script({[&](QWidget& window) {
        page->EditProperty(static_cast<int>(ColumnProperty::UpperSpliceLength), u"1500"_s);
        okEnabled = Find(window, "ok")->isEnabled();
        pending = page->IsModified() || GetEditState().modified;
        Click(window, "cancel");
    }});
    sheet.exec();
    GetEditState().Reset();
    // The sheet was cancelled and the 1500 is still there, so the edit went straight into the
    // column.
    EXPECT_EQ(column.upperSpliceLength, 1500);
    EXPECT_FALSE(okEnabled) << "only closing is offered";
    EXPECT_FALSE(pending) << "nothing waits, so the drawing can be made at once";
}

TEST_F(ColumnPropertyPage, TheSelectedRowsDimensionAloneStandsOutInThePreview)
{
    SetUpOn(1);
    CRbColumnSub1Dlg page(member, column);
    // A fixed size before the page is shown keeps the preview and the pictures the same from run
    // to run.
    page.resize(760, 560);
    Show(page);
    const KtDrawLib& canvas = page.Preview()->canvas;
    // Nothing is selected yet, so there is no highlighted dimension. The check for white ones
    // makes sure that the preview has drawn dimensions at all.
    EXPECT_TRUE(DimensionsIn(canvas, kCanvasMagenta).empty());
    ASSERT_FALSE(DimensionsIn(canvas, kCanvasWhite).empty());

    page.SelectProperty(static_cast<int>(ColumnProperty::StoreyHeight));
    CheckLooks(page, u"column_properties_storey"_s);
    const std::vector<const CanvasDimension*> selected = DimensionsIn(canvas, kCanvasMagenta);
    ASSERT_EQ(selected.size(), 1u);
    // The dimension is kept in the column's own units and not in pixels, so its height on the
    // canvas equals the storey height exactly.
    EXPECT_DOUBLE_EQ(selected[0]->second.y - selected[0]->first.y, column.storeyHeight);
    EXPECT_EQ(column.marginRatio, 0.25) << "the preview draws with the narrow margins";
    for (const ColumnProperty p :
         {ColumnProperty::StoreyHeight, ColumnProperty::SlabThickness, ColumnProperty::BeamDepth,
          ColumnProperty::UpperSpliceLength, ColumnProperty::FloorKind, ColumnProperty::SpliceCode})
        EXPECT_TRUE(IsActive(page, p)) << static_cast<int>(p);
    EXPECT_FALSE(IsActive(page, ColumnProperty::TopTieMethod)) << "only a top storey ties its top";
    // The row is there but has no value. For a property that does not apply, this page either
    // leaves the row out or, as here, leaves its value empty.
    const int tie = page.Grid()->RowOfKey(static_cast<int>(ColumnProperty::DowelDevLength1));
    ASSERT_GE(tie, 0);
    EXPECT_TRUE(page.Grid()->GetItemText(tie, KtPropertyGridCtrl::kValueColumn).isEmpty())
        << "a column without anchored bars has no use for ldb1";
}

TEST_F(ColumnPropertyPage, ASeismicColumnIsNoExteriorColumn)
{
    SetUpOn(1);
    // Both flags are set on the object before the page exists. The page settles the conflict
    // itself in favour of the seismic one and writes that to the column without any edit.
    column.seismic = 1;
    column.exteriorColumn = 1;
    CRbColumnSub1Dlg page(member, column);
    Show(page);
    EXPECT_EQ(column.exteriorColumn, 0);
    EXPECT_FALSE(IsActive(page, ColumnProperty::ExteriorColumn));
    EXPECT_TRUE(IsActive(page, ColumnProperty::EndZone));
    EXPECT_TRUE(IsActive(page, ColumnProperty::CrossingHoopType));
}

TEST_F(ColumnPropertyPage, ADowelFloorDimensionsTheFootingAndItsDowels)
{
    SetUpOn(kFoundationFloor);
    column.footingDepth = 800;
    column.bottomCover = 100;
    CRbColumnSub1Dlg page(member, column);
    page.resize(760, 560);
    Show(page);
    page.SelectProperty(static_cast<int>(ColumnProperty::FootingDepth));
    CheckLooks(page, u"column_properties_dowel_preview"_s);
    // Sorted because the preview reports the properties in the order it meets them, and only the
    // set counts here.
    std::vector<int> active = page.ActiveProperties();
    std::ranges::sort(active);
    EXPECT_EQ(active, (std::vector<int>{0, 4, 6, 8, 10, 22, 26, 27, 29, 30, 31, 32, 33}));
    // Exactly one dimension is highlighted, the one that belongs to the selected footing depth.
    EXPECT_EQ(DimensionsIn(page.Preview()->canvas, kCanvasMagenta).size(), 1u);
}

/// A height at the column's foot or top, as the make page and the section grid both edit it.
struct HeightField {
    const char* list;
    ColumnProperty property;
    // A pointer to the member, so the same entry reads the make page's template and the column
    // behind the grid.
    int RbColumn::* value;
    // The part of the message that tells the range, without the field's name in front and the
    // request at the end.
    QString told;
};

/// The storey and the footing have a size; a column without a girder or a slab above has 0 for them.
const HeightField kHeightFields[] = {
    {"storeyHeight", ColumnProperty::StoreyHeight, &RbColumn::storeyHeight,
     u"0보다 크고 100000 이하인 정수를"_s},
    {"footingDepth", ColumnProperty::FootingDepth, &RbColumn::footingDepth,
     u"0보다 크고 100000 이하인 정수를"_s},
    {"slabThickness", ColumnProperty::SlabThickness, &RbColumn::slabThickness, u"0~100000 사이의 정수를"_s},
    {"beamDepth", ColumnProperty::BeamDepth, &RbColumn::beamDepth, u"0~100000 사이의 정수를"_s},
};

/// Whether the field's range takes 0, as its message tells.
bool TakesZero(const HeightField& field)
{
    return field.told.startsWith(u"0~"_s);
}

TEST_F(ColumnPropertyPage, EachHeightHasOneRangeOnTheMakePageAndInTheSectionGrid)
{
    // On a DOWEL floor with a middle storey every height applies.
    SetUpOn(1);
    // The column and the template get the same floor kind, so both pages offer all four heights
    // and each row is found below.
    column.SetFloorKind(static_cast<int>(ColumnFloorKind::DowelAndMiddle));
    RbColumn tpl;
    tpl.TakeSettings(1);
    tpl.SetFloorKind(static_cast<int>(ColumnFloorKind::DowelAndMiddle));
    CRbColumnMakeDlg make(tpl);
    make.Load({}, 0);
    Show(make);
    CRbColumnSub1Dlg section(member, column);
    Show(section);
    KtPropertyGridCtrl& grid = *section.Grid();
    ScriptedPrompts prompts;
    for (const HeightField& field : kHeightFields) {
        SCOPED_TRACE(field.list);
        const int row = grid.RowOfKey(static_cast<int>(field.property));
        ASSERT_GE(row, 0);
        for (const QString& typed : {u"abc"_s, u"-1"_s, u"0"_s, u"450"_s}) {
            SCOPED_TRACE(typed.toStdString());
            // 450 fits every field. 0 is taken for the slab and the girder but refused for the
            // storey and the footing, while the text and the negative number are refused
            // everywhere.
            const bool taken = typed == u"450"_s || (typed == u"0"_s && TakesZero(field));
            // The values before the input are kept, because a refused text must leave both objects
            // exactly as they were.
            const int made = tpl.*field.value;
            const int edited = column.*field.value;
            const qsizetype told = prompts.Texts().size();

            Type(make, field.list, typed);
            EXPECT_EQ(make.Apply(), taken);
            EXPECT_EQ(tpl.*field.value, taken ? typed.toInt() : made);
            EditGridCell(grid, row, KtPropertyGridCtrl::kValueColumn, typed);
            // Lets events that the edit has posted run before the value and the messages are read.
            QApplication::processEvents();
            EXPECT_EQ(column.*field.value, taken ? typed.toInt() : edited);

            // Only the messages of this case: those told before the two inputs are cut off.
            const QStringList messages = prompts.Texts().sliced(told);
            if (taken) {
                EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
                continue;
            }
            ASSERT_EQ(messages.size(), 2);
            // The part after the first colon leaves out the field's name, which may differ between
            // the two pages. What remains is the range, and it has to be the same text in both.
            EXPECT_EQ(messages[0].section(u": "_s, 1), messages[1].section(u": "_s, 1)) << "one range";
            EXPECT_TRUE(messages[0].endsWith(field.told + u" 입력하십시오."_s)) << messages[0].toStdString();
            // Refused in the grid, the cell is edited again; leave it for the next case.
            grid.setFocus();
            // Each Apply reads the whole make page. A wrong text left here would refuse the valid
            // input that the loop types into the next fields.
            Type(make, field.list, u"Auto"_s);
        }
    }
}

TEST_F(ColumnPropertyPage, ASlabAsDeepAsTheGirderStillLetsTheBeamDepthBeSet)
{
    SetUpOn(1);
    // With both at 200 nothing of the girder shows below the slab, so there is no height left to
    // dimension. The property still has to be reported as active, or its row could not be edited
    // any more.
    column.slabThickness = column.beamDepth = 200;
    KtDrawLib canvas;
    std::vector<int> active;
    // The -1 stands for no selected property.
    DrawColumnElevationPreview(canvas, {0, 0, 400, 600}, column, -1, active);
    EXPECT_NE(std::ranges::find(active, static_cast<int>(ColumnProperty::BeamDepth)), active.end());
}

TEST_F(ColumnPropertyPage, SeveralColumnsOfDifferentFloorTypesShowTheRowsOfEveryTypeAllEditable)
{
    SetUpOn(1);
    // Without main bars and with a mixed floor kind, the column looks like the common object on
    // which several columns are edited together.
    column.mainLinks.RemoveAll();
    column.SetFloorKind(kMixedValue);
    CRbColumnSub1Dlg page(member, column);
    Show(page);
    const QStringList captions = Captions(*page.Grid());
    for (const QString& row : {u"기초깊이"_s, u"하부피복"_s, u"층고"_s, u"슬래브 두께"_s, u"보춤"_s})
        EXPECT_TRUE(captions.contains(row)) << row.toStdString();
    KtPropertyGridCtrl& grid = *page.Grid();
    const int floorType = grid.RowOfKey(static_cast<int>(ColumnProperty::FloorKind));
    // A mixed value is shown as an empty cell and not as a number or as one of the floor types.
    EXPECT_TRUE(grid.GetItemText(floorType, KtPropertyGridCtrl::kValueColumn).isEmpty());
    const int tie = grid.RowOfKey(static_cast<int>(ColumnProperty::DowelDevLength1));
    // For a single column without anchored bars this row has an empty value; here it takes 900 and
    // passes it to the column.
    EXPECT_TRUE(EditGridCell(grid, tie, KtPropertyGridCtrl::kValueColumn, u"900"_s))
        << "every row stays editable";
    EXPECT_EQ(column.dowelDevLength1, 900);
}

TEST_F(ColumnPropertyPage, ABufferOfSeveralShowsOnlyMultiEdit)
{
    RbColumn buffer;
    KtDrawLib canvas;
    // Filled beforehand to show that the call leaves the list alone when there is no single column
    // to draw. The rows that were active before stay active.
    std::vector<int> active{1, 2};
    DrawColumnElevationPreview(canvas, {0, 0, 400, 600}, buffer, -1, active);
    EXPECT_EQ(active, (std::vector<int>{1, 2}));
    // Asserted before the first text is read. The one text and the empty list of lines show that
    // no part of an elevation is drawn beside it.
    ASSERT_EQ(canvas.figures.texts.size(), 1u);
    EXPECT_EQ(canvas.figures.texts[0].text, u"MULTI-EDIT"_s);
    EXPECT_TRUE(canvas.figures.lines.empty());
}

} // namespace
} // namespace kestrane
