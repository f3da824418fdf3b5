#include "members/column/column_fixture.h"
#include "members/column/rb_column.h"
#include "members/column/ui/column_property_page.h"
#include "schedule/column_type.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/property_grid.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

struct ColumnPropertyPage : testing::Test {
    ColumnSite fixture;
    QoColumn member = fixture.MakeColumn(u"C1"_s, ColumnSite::Box(0, 0, 600, 600));
    RbColumn column;

    void SetUpOn(int floor)
    {
        member.SetFloor(floor);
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
};

TEST_F(ColumnPropertyPage, ADowelFloorShowsTheFootingAndNoStoreyRows)
{
    SetUpOn(kFoundationFloor);
    ASSERT_EQ(column.GetFloorKind(), static_cast<int>(ColumnFloorKind::Dowel));
    CRbColumnSub1Dlg page(member, column);
    Show(page);
    CheckLooks(page, u"column_properties_dowel"_s);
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
    page.EditProperty(static_cast<int>(ColumnProperty::SpliceCode), u"4"_s);
    EXPECT_EQ(column.spliceCode, SpliceCode::kWelded);
    KtPropertyGridCtrl& grid = *page.Grid();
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
    prompts.WillAnswer(Answer::No);
    page.EditProperty(static_cast<int>(ColumnProperty::FloorKind), u"1"_s);
    EXPECT_EQ(column.GetFloorKind(), static_cast<int>(ColumnFloorKind::Ordinary));
    prompts.WillAnswer(Answer::Yes);
    page.EditProperty(static_cast<int>(ColumnProperty::FloorKind), u"1"_s);
    EXPECT_EQ(column.GetFloorKind(), static_cast<int>(ColumnFloorKind::Top));
    EXPECT_TRUE(Captions(*page.Grid()).contains(u"최상층"_s));
    for (const ColumnBarLink& link : column.mainLinks)
        EXPECT_EQ(link.topEnd, -column.topClearance);
}

} // namespace
} // namespace kestrane
