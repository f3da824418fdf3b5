/// What the pages of a wall rebar object's sheet share: the detail page that hosts the tab pages and its
/// preview, the selection that each tab page shows, and the one flag by which an edit marks the sheet.
#pragma once

#include "widgets/dialogs/option_page.h"

#include <functional>
#include <vector>

namespace kestrane {

class RbWall;
struct WallBarGroup;
struct WallBarZone;
struct WallJunction;

/// The pages of the detail page by what they edit; 3 is no page.
enum class WallPageType : int {
    None = 0,
    PourStages = 1,
    ElevationDesign = 2,
    HorzBars = 4,
    VertBars = 5,
    EndsAndCrossings = 6,
    ShearBars = 7,
    ConstructionBars = 8,
    RebarOptions = 9,
};

/// Zones of the wall's own lists, in the order of their rows.
using WallZoneSelection = std::vector<WallBarZone*>;

/// Any page of the wall's sheet: the property page, the detail page and the pages of its tabs. Every edit
/// calls `NotifyParentChanged`, which marks the sheet: its Cancel then asks, and drawing waits for Apply.
class WallRebarPage : public OptionPage {
    Q_OBJECT

public:
    using OptionPage::OptionPage;

    /// Set by every edit of any wall page since the last apply; the program keeps it while it runs.
    static bool IsWallOptionsModified();
    /// Only the property page's apply clears it.
    static void SetWallOptionsModified(bool modified);

    bool IsModified() const override { return IsWallOptionsModified(); }

    /// Marks the sheet changed and tells the page's parent.
    void NotifyParentChanged();

signals:
    /// After `NotifyParentChanged`: the hosting page passes it on to its sheet.
    void WallChanged();
};

class WallDetailHost;

/// A page shown by a tab of the detail page. It edits the host's wall and answers, for the preview and
/// for the panels it holds, what its rows select; a page answers only what it shows.
class WallTabPage : public WallRebarPage {
    Q_OBJECT

public:
    WallTabPage(WallDetailHost& host, QWidget* parent = nullptr);

    /// Refills the controls from the wall without reporting changes. The horizontal and vertical bar pages
    /// keep their face tab with `keepFaceTab`, else show the first.
    virtual void Reload(bool keepFaceTab) = 0;

    // The vertical-bar page, when the detail page is shown again.

    virtual void SyncSameFacesCheck() {}
    virtual void RestoreTab() {}

    // The selection, read by the preview and by the panels of the page.

    /// The horizontal-bar page: the zones of the selected rows; with `withPartners` also the other face's
    /// zone at the same place where the faces share their zones. `merged` takes their merge (-999 where
    /// they differ). Answers their number.
    virtual int GetSelectedZones(WallZoneSelection& out, WallBarZone* merged, bool withPartners);
    /// The end and crossing page: the zones of the selected rows and the merge of their added bars.
    virtual int GetSelectedZones(WallZoneSelection& out, WallBarGroup* merged);
    /// The vertical-bar page: the selected details; with `withPaired`, on the first face tab while face 0
    /// follows face 1, their face-0 twins too.
    virtual int GetSelectedDetails(WallZoneSelection& out, WallBarZone* merged, bool withPaired);
    /// The horizontal and vertical bar pages: the first face tab, face 1, is shown.
    virtual bool IsInnerTab() const { return true; }
    /// The shear page: the regions of the selected rows in row order.
    virtual int GetSelectedRegions(WallZoneSelection& out, WallBarZone* merged);
    /// The end and crossing page: the selected items of its bar list, 0 for its first bar, in list order.
    virtual std::vector<int> GetSelectedBars() const { return {}; }
    /// The elevation design page: its tab (0 openings, 1 girder line, 2 top steps, 3 bottom steps), the
    /// openings of the selected rows, and the indices in the tab's level line of the selected steps.
    virtual int GetSelectedTab() const { return 0; }
    virtual std::vector<WallJunction*> GetSelectedOpenings() const { return {}; }
    virtual std::vector<int> GetSelectedSteps() const { return {}; }

protected:
    WallDetailHost& Host() const { return host_; }
    RbWall* Wall() const;

private:
    WallDetailHost& host_;
};

/// The detail page as its tab pages and their panels reach it.
class WallDetailHost {
public:
    /// Null until the sheet hands the wall over.
    virtual RbWall* GetWall() const = 0;
    /// The preview again from the wall and the pages' selection; nothing while the pages reload.
    virtual void RedrawPreview() = 0;
    /// Every zone of the wall made again, the bar pages reloaded and the sheet marked; true.
    virtual bool RebuildAll() = 0;
    /// Marks the sheet changed, as every edit does.
    virtual void NotifyParentChanged() = 0;
    /// Null for a page that was not made.
    virtual WallTabPage* GetPage(WallPageType type) const = 0;
    /// The type of the selected tab; `None` when no tab is selected.
    virtual WallPageType GetCurrentPageType() const = 0;

    // The pages' selection, empty while the page is missing.

    int GetSelectedZones(WallZoneSelection& out, WallBarZone* merged, bool withPartners) const;
    int GetSelectedZones(WallZoneSelection& out, WallBarGroup* merged) const;
    int GetSelectedDetails(WallZoneSelection& out, WallBarZone* merged, bool withPaired) const;
    bool IsInnerTab(WallPageType type = WallPageType::VertBars) const;
    int GetSelectedRegions(WallZoneSelection& out, WallBarZone* merged) const;
    std::vector<int> GetSelectedBars() const;

protected:
    ~WallDetailHost() = default;
};

/// Makes the page of a type for the detail page.
using WallTabPageMaker = std::function<WallTabPage*(WallDetailHost& host, QWidget* parent)>;

/// The pages that the detail page makes, by type; an empty maker takes it away.
void RegisterWallTabPage(WallPageType type, WallTabPageMaker maker);
const WallTabPageMaker* FindWallTabPageMaker(WallPageType type);

} // namespace kestrane
