// The mat sheet drawn from the mat window over the real host, as the detailer draws it: "타설영역",
// "배근도 작도", a face, OK on the option sheet, and the sheet placed in the drawing. MAT1 (0,0)-(12000,8400)
// 800 thick under MF1 (D22 @200 on both faces) and a chair area over the whole mat, with the building's
// defaults: covers 50, 80 and 80, chair multipliers 3 and 3, C 200 below D19.
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "core/app_core.h"
#include "members/footing/footing_fixture.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/ui/mat_window.h"
#include "members/mat/ui/mat_in_host.h"
#include "members/mat/ui/mat_window_commands.h"
#include "members/mat/ui/pour_areas_page.h"
#include "model/building_object.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/mat/mat_chairs.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"
#include "widgets/application_services.h"

#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <set>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::Click;
using test::ExpectMatChairGrid;
using test::ExpectOneMatChairLegend;
using test::ModalScript;

/// The upper left corner of the sheet's first page, where the detailer places it.
const UcPoint kPlaced{30000, 20000, 0};

struct MatWindowSheet : MatInHost {
    MatWindowSheet()
    {
        RbShopPoly draft = rebar->MakeRebarAreaDraft(FootingSite::Box(0, 0, 12000, 8400));
        draft.typeMark = u"MF1"_s;
        rebar->AddRebarArea(draft, FootingSite::Box(0, 0, 12000, 8400), 0);
        rebar->chairAreas.push_back(
            std::make_unique<RbRChPoly>(rebar->MakeChairArea(FootingSite::Box(0, 0, 12000, 8400))));
    }

    /// "배근도 작도", the face from the menu, OK on the option sheet and the placement; the texts drawn.
    QStringList DrawFace(const QString& face)
    {
        EXPECT_TRUE(OpenOverHost());
        window->ShowPage(MatPage::PourAreas);
        const UcEntId before = GetLastEnt(cad.link).value_or(kNullEntity);
        cad.user.Click(kPlaced);
        {
            ModalScript script({[&](QWidget& menu) {
                                    auto& shown = static_cast<QMenu&>(menu);
                                    for (QAction* action : shown.actions())
                                        if (action->text() == face)
                                            QTest::mouseClick(&shown, Qt::LeftButton, {},
                                                              shown.actionGeometry(action).center());
                                },
                                [&](QWidget& sheet) { Click(sheet, "ok"); }});
            Click(*window, "draw");
            cad.Settle();
        }
        drawn = ReadEntsAfter(cad.link, before).value_or(UcEntList());
        QStringList titles;
        for (const UcEnt& ent : drawn)
            if (ent.kind == EntKind::Text && ent.text.startsWith(u"기초"_s))
                titles << ent.text;
        titles.sort();
        return titles;
    }

    UcEntList drawn;
};

TEST_F(MatWindowSheet, TheBottomSheetHasItsThreePagesAndSeventyChairsInOneLegendTag)
{
    EXPECT_EQ(DrawFace(u"하부 배근도"_s),
              (QStringList{u"기초 우마근"_s, u"기초(하부) - X방향"_s, u"기초(하부) - Y방향"_s}));
    drafter::test::SaveDrawingPicture(cad.Db(), u"mat_window_sheet_bottom"_s);

    // The chairs' crosses: five points round their centre, which is the third.
    std::vector<UcPoint> centres;
    for (const UcEnt& ent : drawn) {
        const PointList& p = ent.points;
        if (ent.kind == EntKind::LwPolyline && p.GetCount() == 5 && std::abs(p[0].x + p[1].x - 2 * p[2].x) < 0.01 &&
            std::abs(p[3].y + p[4].y - 2 * p[2].y) < 0.01 && !(p[0] == p[4]))
            centres.push_back(p[2]);
    }
    ExpectMatChairGrid(centres);

    ExpectOneMatChairLegend(GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication}).value_or(UcEntList()));
    EXPECT_TRUE(std::ranges::any_of(drawn, [](const UcEnt& ent) {
        return ent.kind == EntKind::Text && ent.text == u"530 = 800-50-80-22*3-22*3"_s;
    }));
}

TEST_F(MatWindowSheet, TheTopSheetHasTheTwoBarPagesOnly)
{
    EXPECT_EQ(DrawFace(u"상부 배근도"_s), (QStringList{u"기초(상부) - X방향"_s, u"기초(상부) - Y방향"_s}));
    drafter::test::SaveDrawingPicture(cad.Db(), u"mat_window_sheet_top"_s);
}

} // namespace
} // namespace kestrane
