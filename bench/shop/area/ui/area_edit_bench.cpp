// "태그그룹 수정" on many drawn area groups and OK, through the real host and plug-in: four times the groups
// should cost about four times as much, from the one read of the picked groups to their drawing again. One
// pass through the host varies by a tenth or more from run to run, so the medians of three are compared.
#include "cadlink/draw_requests.h"
#include "shop/area/shop_rect.h"
#include "shop/area/ui/area_dialog_open.h"
#include "shop/area/drawn_area_groups.h"
#include "shop/area/ui/area_host_context.h"
#include "shop/area/ui/area_rebar_dialog.h"
#include "shop/area/ui/area_tag_groups.h"
#include "shop/area/ui/tag_group_edit_commands.h"
#include "support/members/test_site.h"

#include <QCoreApplication>
#include <QDialog>

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

// The rows of `DrawRectangleRows`: ten rectangles of 5160, 3000 apart.
constexpr int kGroupsInARow = 10;
constexpr double kLength = 5160;
constexpr double kRowStep = 3000;

void EditAndConfirm(benchmark::State& state)
{
    const int groups = static_cast<int>(state.range(0));
    RegisterAreaTagGroups();
    for (auto _ : state) {
        state.PauseTiming();
        TestSite site;
        test::TestCad cad;
        test::HostContext context(cad);
        test::DrawRectangleRows(cad, groups);
        const double top = kRowStep * (groups / kGroupsInARow + 1);
        cad.user.Click({-500, -500}).Click({kLength * kGroupsInARow + 500, top}).Enter();
        state.ResumeTiming();
        cad.InCommand([&] { EditTagGroupsCommand(cad.link, nullptr); });
        auto* dialog = qobject_cast<CShopRectRebarDlg*>(context.opened[kAreaRebarDialogId].data());
        if (!dialog) {
            state.SkipWithError("the area dialog did not open");
            return;
        }
        state.counters["groups"] = dialog->GetArea().selection.GetCount();
        static_cast<QDialog*>(dialog)->accept();
        cad.Settle();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(EditAndConfirm)->Arg(250)->Arg(1000)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
