/// The page "상세설계" of a wall's sheet: the wall's detail pages under tabs chosen by the kind of wall, and
/// under them the elevation or plan of the wall run that follows every edit and selection. It owns no data:
/// every page edits the wall the sheet hands over. While it lies over the host, the run's "L" and "R" ends
/// are marked in the drawing until the sheet closes.
#pragma once

#include "cadlink/read_options.h"
#include "members/wall/ui/wall_detail_host.h"

#include <map>
#include <vector>

class QPushButton;
class QStackedWidget;
class QTabBar;

namespace kestrane {

class KtButtonST;
class KtDrawRect;

class CRbWallSub2Dlg : public WallRebarPage, public WallDetailHost {
    Q_OBJECT

public:
    /// The wall belongs to the sheet; null shows nothing until one is set.
    explicit CRbWallSub2Dlg(RbWall* wall, QWidget* parent = nullptr);
    ~CRbWallSub2Dlg() override;

    /// A new wall: the pages made once, all reloaded, and the preview drawn.
    void SetWall(RbWall* wall);

    RbWall* GetWall() const override { return wall_; }
    void RedrawPreview() override;
    bool RebuildAll() override;
    void NotifyParentChanged() override { WallRebarPage::NotifyParentChanged(); }
    WallTabPage* GetPage(WallPageType type) const override;
    WallPageType GetCurrentPageType() const override;

    /// The type of the tab, -1 the selected one; `None` outside the tabs.
    WallPageType GetTabPageType(int index = -1) const;
    const std::vector<WallPageType>& GetTabPageTypes() const { return tabPageTypes_; }
    /// The page type that the sheet opens on; the sheet writes the one shown last before showing the page.
    void SetCurrentPageType(WallPageType type) { currentPageType_ = type; }
    /// As a click on the tab of that page; false when the set has none.
    bool SelectPageType(WallPageType type);
    void BuildTabs(bool resetSelection);
    void ReloadAll(bool keepFaceTab);
    void ReloadBarPages();

    void Shown(int subPage) override;
    bool Check() override;
    /// The property page stores the buffer that both pages edit.
    bool Store() override { return true; }
    /// The end marks leave the drawing with the sheet.
    void Release() override;
    /// As on the section page: the wall's elevation preview drawn into the host.
    void DrawRebar() override;
    /// "배근정보".
    void OnRebarInfo();

    KtDrawRect* Preview() const { return preview_; }
    QTabBar* Tabs() const { return tabs_; }
    /// The handles of the end marks drawn in the host.
    const EntIdList& MarkerHandles() const { return markerHandles_; }
    /// Marks the run's ends in the host; done once when the page is first shown over the host.
    void DrawEndMarkers();
    void EraseEndMarkers();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreatePages();
    void ShowPage(int tabIndex);
    void ReloadPage(WallPageType type);
    void OnTabChange(int index);
    void FollowShownPage(int stackIndex);
    void OnPreviewButton();
    std::vector<WallPageType> ChooseTabSet() const;

    RbWall* wall_ = nullptr;
    bool refreshEnabled_ = true;
    std::vector<WallPageType> tabPageTypes_;
    WallPageType currentPageType_ = WallPageType::None;
    EntIdList markerHandles_;
    bool markersDrawn_ = false;
    std::map<WallPageType, WallTabPage*> pages_;
    QTabBar* tabs_;
    QStackedWidget* stack_;
    KtDrawRect* preview_;
    QPushButton* rebarInfo_;
    KtButtonST* previewButton_;
};

} // namespace kestrane
