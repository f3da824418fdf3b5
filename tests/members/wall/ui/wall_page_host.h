/// A detail page for one tab page at a time, over W1 of the wall site: it counts the changes and redraws
/// that the page reports.
#pragma once

#include "members/wall/ui/wall_detail_host.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"

#include <memory>

namespace kestrane {

struct WallPageHost : WallDetailHost {
    WallSite site;
    QoWall& member = site.AddWall(QStringLiteral("W1"), WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    RbWall& wall = Reinforce(member);
    int changes = 0;
    int redraws = 0;
    int rebuilds = 0;
    WallTabPage* page = nullptr;
    WallPageType type = WallPageType::None;

    /// As the wall manager reinforces it: with the zones of a new rebar object.
    RbWall& Reinforce(QoWall& chain)
    {
        RbWall tpl;
        tpl.ResetToFloor(chain.GetFloor());
        MemberList columns;
        auto made = MakeWallRebarObjects(GroupWallChains({&chain}, columns, {.viaColumns = false}), tpl, columns);
        FloorObject& floor = site.site.GetFloor(chain.GetFloor());
        return static_cast<RbWall&>(*floor.AddRbObject(std::move(made.at(0))));
    }

    RbWall* GetWall() const override { return &wall; }
    void RedrawPreview() override { ++redraws; }
    bool RebuildAll() override
    {
        ++rebuilds;
        wall.RebuildZones(-1);
        return true;
    }
    void NotifyParentChanged() override { ++changes; }
    WallTabPage* GetPage(WallPageType asked) const override { return asked == type ? page : nullptr; }
    WallPageType GetCurrentPageType() const override { return type; }

    /// The page made on this host and loaded.
    template <class Page>
    std::unique_ptr<Page> Open(WallPageType pageType)
    {
        auto made = std::make_unique<Page>(*this);
        page = made.get();
        type = pageType;
        made->resize(760, 460);
        made->Reload(false);
        return made;
    }
};

} // namespace kestrane
