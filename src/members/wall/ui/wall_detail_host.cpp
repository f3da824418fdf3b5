/*
 * Keeps the state that the wall pages share: one modified flag for them all and the map of makers
 * by page type. An edit in a tab page sets the flag and emits WallChanged, which the constructor's
 * connection turns into the host's own NotifyParentChanged. Selection queries run the other way,
 * from the host to the tab page that shows the rows asked for, with an empty answer when that page
 * is missing or does not override the query.
 */
#include "members/wall/ui/wall_detail_host.h"

#include "model/object_edit_state.h"

#include <map>

namespace kestrane {

namespace {

bool wallOptionsModified = false;

std::map<WallPageType, WallTabPageMaker>& Makers()
{
    static std::map<WallPageType, WallTabPageMaker> makers;
    return makers;
}

} // namespace

bool WallRebarPage::IsWallOptionsModified()
{
    return wallOptionsModified;
}

void WallRebarPage::SetWallOptionsModified(bool modified)
{
    wallOptionsModified = modified;
    // Clearing resets the edit state too; setting leaves it alone.
    if (!modified)
        GetEditState().modified = false;
}

void WallRebarPage::NotifyParentChanged()
{
    // Set first, so that whatever the calls below set off already reads true from IsModified.
    wallOptionsModified = true;
    SetModified();
    NotifyOptionChanged();
    emit WallChanged();
}

WallTabPage::WallTabPage(WallDetailHost& host, QWidget* parent) : WallRebarPage(parent), host_(host)
{
    // A page tells the detail page, which marks the sheet.
    connect(this, &WallRebarPage::WallChanged, this, [this] { host_.NotifyParentChanged(); });
}

RbWall* WallTabPage::Wall() const
{
    return host_.GetWall();
}

int WallTabPage::GetSelectedZones(WallZoneSelection& out, WallBarZone*, bool)
{
    out.clear();
    return 0;
}

int WallTabPage::GetSelectedZones(WallZoneSelection& out, WallBarGroup*)
{
    out.clear();
    return 0;
}

int WallTabPage::GetSelectedDetails(WallZoneSelection& out, WallBarZone*, bool)
{
    out.clear();
    return 0;
}

int WallTabPage::GetSelectedRegions(WallZoneSelection& out, WallBarZone*)
{
    out.clear();
    return 0;
}

int WallDetailHost::GetSelectedZones(WallZoneSelection& out, WallBarZone* merged, bool withPartners) const
{
    out.clear();
    WallTabPage* page = GetPage(WallPageType::HorzBars);
    return page ? page->GetSelectedZones(out, merged, withPartners) : 0;
}

int WallDetailHost::GetSelectedZones(WallZoneSelection& out, WallBarGroup* merged) const
{
    out.clear();
    WallTabPage* page = GetPage(WallPageType::EndsAndCrossings);
    return page ? page->GetSelectedZones(out, merged) : 0;
}

int WallDetailHost::GetSelectedDetails(WallZoneSelection& out, WallBarZone* merged, bool withPaired) const
{
    out.clear();
    WallTabPage* page = GetPage(WallPageType::VertBars);
    return page ? page->GetSelectedDetails(out, merged, withPaired) : 0;
}

bool WallDetailHost::IsInnerTab(WallPageType type) const
{
    WallTabPage* page = GetPage(type);
    // A missing page counts as showing its first tab, so callers fall back to face 1.
    return !page || page->IsInnerTab();
}

int WallDetailHost::GetSelectedRegions(WallZoneSelection& out, WallBarZone* merged) const
{
    out.clear();
    WallTabPage* page = GetPage(WallPageType::ShearBars);
    return page ? page->GetSelectedRegions(out, merged) : 0;
}

std::vector<int> WallDetailHost::GetSelectedBars() const
{
    WallTabPage* page = GetPage(WallPageType::EndsAndCrossings);
    return page ? page->GetSelectedBars() : std::vector<int>{};
}

void RegisterWallTabPage(WallPageType type, WallTabPageMaker maker)
{
    if (maker)
        Makers()[type] = std::move(maker);
    else
        Makers().erase(type);
}

// The pointer leads into the map: registering other types leaves it valid, erasing this type does
// not.
const WallTabPageMaker* FindWallTabPageMaker(WallPageType type)
{
    const auto it = Makers().find(type);
    return it == Makers().end() ? nullptr : &it->second;
}

} // namespace kestrane
