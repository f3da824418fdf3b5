/*
 * Pairs every tab value named here with a function that can construct the page shown on that tab,
 * and hands the pairs to CRbGirderSub1Dlg. No page is created during registration.
 */
#include "members/girder/ui/girder_tab_pages.h"

#include "members/girder/ui/girder_connection_page.h"
#include "members/girder/ui/girder_detail_page.h"
#include "members/girder/ui/girder_joint_page.h"
#include "members/girder/ui/girder_main_bar_page.h"
#include "members/girder/ui/girder_member_info_page.h"
#include "members/girder/ui/girder_rebar_options_page.h"
#include "members/girder/ui/girder_side_bar_page.h"
#include "members/girder/ui/girder_steps_page.h"
#include "members/girder/ui/girder_stirrup_page.h"

namespace kestrane {

namespace {

// The lambda captures nothing, so a maker holds no state. Each call news a page for the host it is
// given and returns the raw pointer, which nothing here deletes.
template <class Page>
GirderTabPageMaker MakerOf()
{
    return [](CRbGirderSub1Dlg& host) { return new Page(host); };
}

} // namespace

// All makers share one type, so the compiler cannot notice two page classes swapped between tabs.
void RegisterGirderTabPages()
{
    CRbGirderSub1Dlg::RegisterTabPage(GirderDetailTab::MemberInfo, MakerOf<CRbGirderSub10Dlg>());
    CRbGirderSub1Dlg::RegisterTabPage(GirderDetailTab::MainBars, MakerOf<CRbGirderSub11Dlg>());
    CRbGirderSub1Dlg::RegisterTabPage(GirderDetailTab::SideBars, MakerOf<CRbGirderSub12Dlg>());
    CRbGirderSub1Dlg::RegisterTabPage(GirderDetailTab::Stirrups, MakerOf<CRbGirderSub13Dlg>());
    CRbGirderSub1Dlg::RegisterTabPage(GirderDetailTab::Connections, MakerOf<CRbGirderSub14Dlg>());
    CRbGirderSub1Dlg::RegisterTabPage(GirderDetailTab::ConstructionJoints, MakerOf<CRbGirderSub15Dlg>());
    CRbGirderSub1Dlg::RegisterTabPage(GirderDetailTab::Steps, MakerOf<CRbGirderSub16Dlg>());
    CRbGirderSub1Dlg::RegisterTabPage(GirderDetailTab::RebarOptions, MakerOf<CRbGirderSub17Dlg>());
}

} // namespace kestrane
