// The page "상세설계": the column's main bars one by one, their links and detail lengths.
#include "members/column/column_rebar_fixture.h"
#include "members/column/ui/column_detail_page.h"
#include "members/column/ui/column_property_page.h"
#include "model/object_edit_state.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/grid/grid.h"
#include "widgets/grid/property_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// The page edits this column directly, so tests read their results from its links. Open pairs the
// column with members.back(), which means that column has to be the last one made when the page is
// opened.
struct ColumnDetailPage : ColumnRebar {
    ScriptedPrompts prompts;
    RbColumn column = Make(u"C1"_s, 1);

    // The edit state is shared beyond the fixture, so what a page leaves in it would reach the
    // next test without this reset.
    ~ColumnDetailPage() override { GetEditState().Reset(); }

    // Shows a page on the fixture's column. Tests change the column, its floor kind or its type
    // before this call, so that the grids and fields are filled from the changed values.
    std::unique_ptr<CRbColumnSub2Dlg> Open()
    {
        auto page = std::make_unique<CRbColumnSub2Dlg>(*members.back(), column);
        Show(*page);
        return page;
    }

    // Enters a length as a user would. QLineEdit::setText does not emit editingFinished, so the
    // signal is sent by hand; without it the page would not take the text over.
    static void TypeLength(CRbColumnSub2Dlg& page, const char* name, const QString& text)
    {
        auto* edit = page.findChild<QLineEdit*>(QString::fromLatin1(name));
        edit->setText(text);
        emit edit->editingFinished();
    }

    static QLineEdit& Edit(CRbColumnSub2Dlg& page, const char* name)
    {
        return *page.findChild<QLineEdit*>(QString::fromLatin1(name));
    }

    static QComboBox& Combo(CRbColumnSub2Dlg& page, const char* name)
    {
        return *page.findChild<QComboBox*>(QString::fromLatin1(name));
    }
};

TEST_F(ColumnDetailPage, ThreeBarsOfTwoLinksShareNoLinkAndTakeOneUpperLengthEach)
{
    // Only the third bar gets a bent pass, stored as 10, so that the selection made below mixes
    // two kinds of link.
    column.mainLinks[2].linkKind = static_cast<int>(BarLinkKind::Cranked);
    column.mainLinks[2].offset = 40;
    const auto page = Open();
    CheckLooks(*page, u"column_detail_page"_s);
    EXPECT_EQ(page->CurrentGrid()->GetRowCount(), 13) << "a heading and the 12 bars";
    EXPECT_EQ(page->UpperGrid()->GetRowCount(), 13) << "the same type continues above";
    EXPECT_EQ(page->CurrentGrid()->GetItemText(3, 1), u"굽힘통과"_s);

    // Grid row 0 is the heading, so row n belongs to mainLinks[n - 1]. The third argument adds a
    // row to the selection instead of replacing it.
    page->SelectBar(1, false);
    page->SelectBar(2, false, true);
    page->SelectBar(3, false, true);
    EXPECT_EQ(Combo(*page, "mainBarType").currentIndex(), -1) << "two straight passes and a bent one";
    TypeLength(*page, "firstLength", u"700"_s);
    CheckLooks(*page, u"column_detail_page_bars"_s);
    // The common length goes to all three bars, but the link shown as mixed must not be written
    // back: bars 1 and 2 keep 0, bar 3 keeps 10.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(column.mainLinks[i].topEnd, 700);
        EXPECT_EQ(column.mainLinks[i].linkKind, i == 2 ? 10 : 0) << "each keeps its link";
    }
    EXPECT_NE(column.mainLinks[3].topEnd, 700) << "an unselected bar keeps its length";
}

TEST_F(ColumnDetailPage, ALengthThatIsNoWholeNumberIsNotAppliedAndApplyRefusesIt)
{
    const auto page = Open();
    page->SelectBar(1, false);
    const int before = column.mainLinks[0].topEnd;
    // Four ways to miss the rule: no digits at all, digits followed by letters, a lone sign, and a
    // whole number above the limit of 100000.
    for (const QString& wrong : {u"abc"_s, u"700abc"_s, u"-"_s, u"150000"_s}) {
        SCOPED_TRACE(wrong.toStdString());
        TypeLength(*page, "firstLength", wrong);
        EXPECT_EQ(column.mainLinks[0].topEnd, before);
        // The count is taken after typing and before Apply, so mid(told) holds just what Apply
        // itself reports: one message, naming the field by its label UL.
        const qsizetype told = prompts.Texts().size();
        EXPECT_FALSE(page->Apply());
        EXPECT_EQ(prompts.Texts().mid(told), QStringList{u"UL: -100000~100000 사이의 정수를 입력하십시오."_s});
        EXPECT_EQ(page->focusWidget(), &Edit(*page, "firstLength"));
        EXPECT_EQ(column.mainLinks[0].topEnd, before);
    }
    // A valid text after the wrong ones shows that a refusal does not stick: the value is stored
    // at once and Apply succeeds.
    TypeLength(*page, "firstLength", u"700"_s);
    EXPECT_EQ(column.mainLinks[0].topEnd, 700);
    EXPECT_TRUE(page->Apply());
}

TEST_F(ColumnDetailPage, ABentPassGetsItsOffsetAndApplyClearsTheOffsetsOfTheOthers)
{
    // Bar 2 has an offset although its link is not bent. Such a leftover stays while the page is
    // open and is set to 0 by Apply.
    column.mainLinks[1].offset = 30;
    const auto page = Open();
    // Choosing the bent pass in the grid sets both the link kind, 10, and an offset of 50, which
    // the field DS then shows for the selected bar.
    page->EditLink(1, false, u"굽힘통과"_s);
    EXPECT_EQ(column.mainLinks[0].linkKind, 10);
    EXPECT_EQ(column.mainLinks[0].offset, 50);
    page->SelectBar(1, false);
    CheckLooks(*page, u"column_detail_page_bent"_s);
    EXPECT_TRUE(Edit(*page, "thirdLength").isEnabled()) << "DS";
    EXPECT_EQ(Edit(*page, "thirdLength").text(), u"50"_s);
    ASSERT_TRUE(page->Apply());
    EXPECT_EQ(column.mainLinks[0].offset, 50);
    EXPECT_EQ(column.mainLinks[1].offset, 0) << "no bent pass";
}

TEST_F(ColumnDetailPage, OnADowelFloorDlCountsFromTheFootingTop)
{
    // On a dowel floor the field shows footingDepth minus bottomStart: 1000 - 200 = 800. Typing
    // goes the other way, so 700 is stored as 1000 - 700 = 300.
    column.SetFloorKind(static_cast<int>(ColumnFloorKind::Dowel));
    column.footingDepth = 1000;
    column.mainLinks[0].bottomStart = 200;
    const auto page = Open();
    EXPECT_EQ(page->UpperGrid()->GetRowCount(), 1) << "no bars above a dowel set";
    page->SelectBar(1, false);
    EXPECT_EQ(Edit(*page, "secondLength").text(), u"800"_s);
    TypeLength(*page, "secondLength", u"700"_s);
    EXPECT_EQ(column.mainLinks[0].bottomStart, 300);
}

TEST_F(ColumnDetailPage, ATopFloorTiedByUBarsLeavesTheTopLegAndTheLinkAlone)
{
    // With this floor kind and tie method the top end of the bars is not open to editing, so the
    // top length and the link are disabled while the lower length stays free.
    column.SetFloorKind(static_cast<int>(ColumnFloorKind::Top));
    column.topTieMethod = 1;
    const auto page = Open();
    EXPECT_EQ(page->UpperGrid()->GetRowCount(), 1) << "nothing above a top floor";
    page->SelectBar(1, false);
    EXPECT_FALSE(Edit(*page, "firstLength").isEnabled());
    EXPECT_FALSE(Combo(*page, "mainBarType").isEnabled());
    EXPECT_TRUE(Edit(*page, "secondLength").isEnabled()) << "ML";
}

TEST_F(ColumnDetailPage, ACouplerChosenAtOneEndKeepsEachBarsOtherEnd)
{
    column.spliceCode = SpliceCode::kCoupler;
    // The code holds both ends of a bar: the tens digit is the coupler at the start, the units
    // digit the one at the end. 32 and 12 thus differ at the start, 3 against 1, and agree on 2 at
    // the end.
    column.mainLinks[0].barSpliceCode = 32;
    column.mainLinks[1].barSpliceCode = 12;
    const auto page = Open();
    page->SelectBar(1, false);
    page->SelectBar(2, false, true);
    auto& start = Combo(*page, "startCoupler");
    auto& end = Combo(*page, "endCoupler");
    ASSERT_TRUE(start.isEnabled());
    EXPECT_EQ(start.currentIndex(), -1) << "the start couplers differ";
    EXPECT_EQ(end.currentIndex(), 2);
    // setCurrentIndex does not emit activated, the signal of a choice by the user, so it is sent
    // separately. Only the units digit may change: 32 becomes 34 and 12 becomes 14, though the
    // start combo shows no common value.
    end.setCurrentIndex(4);
    emit end.activated(4);
    EXPECT_EQ(column.mainLinks[0].barSpliceCode, 34);
    EXPECT_EQ(column.mainLinks[1].barSpliceCode, 14);
}

TEST_F(ColumnDetailPage, TheUpperSectionMovesByTheDistanceToItsRightFace)
{
    // The 600 type is cut back to floor 1 so that the 400 type can take floor 2. The column is
    // made again afterwards, because the one from the fixture was set up before the types changed.
    fixture.GetType(u"C1"_s).floors = FloorSet::FromText(u"1"_s);
    AddSquareType(u"C1"_s, 400, u"2"_s);
    column = Make(u"C1"_s, 1);
    ASSERT_TRUE(column.upperType);
    const auto page = Open();
    // The dialog shows the distance between the right faces, the column stores the shift of the
    // centres. Centred, the distance is (600 - 400) / 2 = 100; entering 150 gives a shift of 150 -
    // 100 = 50.
    ModalScript script({[](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "offset2"), u"100"_s) << "centred: half the difference of 600 and 400";
        Type(dialog, "offset2", u"150"_s);
        emit Find<QLineEdit>(dialog, "offset2")->editingFinished();
        Click(dialog, "ok");
    }});
    Click(*page, "upperOffset");
    EXPECT_EQ(column.upperOffsetX, 50) << "150 from the right face is 50 right of the centre";
    EXPECT_EQ(column.upperOffsetY, 0);
    EXPECT_TRUE(page->IsModified());
}

TEST_F(ColumnDetailPage, EveryFloorTypeOfASquareAndARoundColumnShowsEveryBarAndRow)
{
    Reinforce(fixture.GetType(u"R1"_s));
    for (const QString& mark : {u"C1"_s, u"R1"_s}) {
        for (const ColumnFloorKind kind :
             {ColumnFloorKind::Ordinary, ColumnFloorKind::Top, ColumnFloorKind::Dowel,
              ColumnFloorKind::DowelAndMiddle, ColumnFloorKind::DowelAndTop}) {
            SCOPED_TRACE(mark.toStdString() + " " + std::to_string(static_cast<int>(kind)));
            // A fresh column for each pair of mark and floor kind, so nothing set by one round
            // reaches the next. It is also the last one made, which lets members.back() be its
            // member.
            RbColumn each = Make(mark, 1);
            each.SetFloorKind(static_cast<int>(kind));
            // Setting the kind is followed by this call before a page is built, so the pages open
            // on a column that has already reacted to its new kind.
            each.OnFloorKindChanged();
            CRbColumnSub1Dlg properties(*members.back(), each);
            properties.resize(760, 560);
            Show(properties);
            for (const PropertyItem& item : properties.Grid()->Items())
                properties.SelectProperty(item.key);
            EXPECT_FALSE(properties.ActiveProperties().empty());
            CRbColumnSub2Dlg detail(*members.back(), each);
            Show(detail);
            ASSERT_EQ(detail.CurrentGrid()->GetRowCount(), each.GetBarCount(ColumnBarSet::Main) + 1);
            // Row 0 is the heading. The last row equals the number of bars, so after the loop the
            // current bar, counted from 0, is that number less one.
            for (int row = 1; row < detail.CurrentGrid()->GetRowCount(); ++row)
                detail.SelectBar(row, false);
            EXPECT_EQ(detail.CurrentBar(), each.GetBarCount(ColumnBarSet::Main) - 1);
        }
    }
}

TEST_F(ColumnDetailPage, SkinBarsAreEditedInTheirOwnModeWithoutBarsAbove)
{
    MbColumnType& type = fixture.GetType(u"C1"_s);
    // The type gets its skin bars before the column is made, since the column takes its side bars
    // from the type at that point.
    type.surfaceBar = {kGradeSD400, 13};
    type.cornerGroups = true;
    type.SetSurfaceCount(0, 8);
    column = Make(u"C1"_s, 1);
    const int skin = column.GetBarCount(ColumnBarSet::Side);
    // Without side bars the checks on sideLinks[0] would have nothing to look at, so the test
    // stops here.
    ASSERT_GT(skin, 0);
    const auto page = Open();
    auto* mode = Find<QRadioButton>(*page, "sideBars");
    EXPECT_EQ(mode->text(), u"표면근 설정"_s);
    ASSERT_TRUE(mode->isEnabled());
    mode->click();
    CheckLooks(*page, u"column_detail_page_skin"_s);
    EXPECT_EQ(page->CurrentGrid()->GetRowCount(), skin + 1);
    EXPECT_EQ(page->UpperGrid()->GetRowCount(), 1) << "no bars above in skin-bar mode";
    // In this mode the same row numbers and the same length field address sideLinks instead of
    // mainLinks; the last two checks keep the two sets apart.
    page->SelectBar(1, false);
    TypeLength(*page, "firstLength", u"900"_s);
    EXPECT_EQ(column.sideLinks[0].topEnd, 900);
    EXPECT_NE(column.mainLinks[0].topEnd, 900) << "the main bars keep theirs";
}

} // namespace
} // namespace kestrane
