/// The horizontal and vertical bar pages' common part: face tabs over grids of the wall's zones, "내측면"
/// (face 1), "외측면" and, where the wall has them, "Add-BAR"; one hidden tab "내/외측면" while both faces
/// share their zones. The zones are laid all again, or those of the selected rows deleted.
#pragma once

#include "members/wall/ui/wall_detail_host.h"

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QStackedWidget;
class QTabBar;

namespace kestrane {

class WallBarZoneList;
class WallZoneGrid;

class WallZoneTabPage : public WallTabPage {
    Q_OBJECT

public:
    WallZoneTabPage(WallDetailHost& host, QWidget* parent);

    bool IsInnerTab() const override;

protected:
    enum Tab : int { kInnerTab, kOuterTab, kAddedTab };
    static constexpr int kGridCount = 3;

    /// The wall's list of the zones that the grids show.
    virtual WallBarZoneList& Zones() const = 0;
    /// Whether both faces share their zones, shown on the one hidden tab.
    virtual bool FacesSame() const = 0;
    virtual bool HasAddedTab() const = 0;
    virtual void FillGrid(int tab) = 0;
    /// Shows what the selected rows hold; the grids call it when their selection changes.
    virtual void OnZonesSelected() = 0;
    /// Lays every zone of the page again.
    virtual void LayZonesAgain() = 0;
    /// The places in `Zones()` of the zones selected and of those that go with them.
    virtual std::vector<int> ZonesToDelete(const WallZoneSelection& selected) const = 0;
    /// After a face tab is shown, by the user or by building the tabs.
    virtual void FaceTabShown(int /*tab*/) {}

    int CurrentTab() const;
    WallZoneGrid& CurrentGrid() const;
    void BuildTabs(int tab);
    void ShowGrid(int tab);
    /// Every grid, or the inner one alone while the faces share their zones.
    void FillGrids();
    /// The grids filled again, the row before `selectBefore` selected where it is given, the selection shown,
    /// the preview redrawn and the sheet marked.
    void AfterZonesChanged(std::optional<int> selectBefore = std::nullopt);
    void OnRegen();
    void OnDelete();

    /// True while the page fills its controls, whose signals then change nothing.
    bool filling_ = true;
    QTabBar* tabs_;
    QStackedWidget* stack_;
    std::array<WallZoneGrid*, kGridCount> grids_{};
    QCheckBox* sameFaces_;
};

} // namespace kestrane
