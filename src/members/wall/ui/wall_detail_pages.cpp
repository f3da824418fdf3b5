/*
 * Ties each page type to the class that edits it, so that the detail page can make its tab pages
 * through the registry without including their headers.
 */
#include "members/wall/ui/wall_detail_pages.h"

#include "members/wall/ui/wall_construction_page.h"
#include "members/wall/ui/wall_detail_host.h"
#include "members/wall/ui/wall_elevation_page.h"
#include "members/wall/ui/wall_end_page.h"
#include "members/wall/ui/wall_horz_page.h"
#include "members/wall/ui/wall_pour_stage_page.h"
#include "members/wall/ui/wall_rebar_options_page.h"
#include "members/wall/ui/wall_shear_page.h"
#include "members/wall/ui/wall_vert_page.h"

namespace kestrane {

namespace {

// Page must derive from WallTabPage and be constructible from the host and a parent widget, which
// then owns it.
template <class Page>
void Register(WallPageType type)
{
    RegisterWallTabPage(
        type, [](WallDetailHost& host, QWidget* parent) -> WallTabPage* { return new Page(host, parent); });
}

} // namespace

// Runs for each detail page constructed; registering again merely replaces each entry with an
// equal maker.
void RegisterWallDetailPages()
{
    Register<CRbWallSub21Dlg>(WallPageType::PourStages);
    Register<CRbWallSub22Dlg>(WallPageType::ElevationDesign);
    Register<CRbWallSub23Dlg>(WallPageType::HorzBars);
    Register<CRbWallSub24Dlg>(WallPageType::VertBars);
    Register<CRbWallSub25Dlg>(WallPageType::EndsAndCrossings);
    Register<CRbWallSub26Dlg>(WallPageType::ShearBars);
    Register<CRbWallSub27Dlg>(WallPageType::ConstructionBars);
    Register<CRbWallSub28Dlg>(WallPageType::RebarOptions);
}

} // namespace kestrane
