/// The page "상세설계" of the girder rebar sheet: the spans of one continuous girder in a list whose
/// selection the tabs below edit, a live elevation of the girder annotated after the tab shown, the girder
/// type, and the drawing of the girder's rebar into the host.
#pragma once

#include "members/girder/ui/girder_detail_tabs.h"
#include "members/girder/ui/girder_elevation_preview.h"
#include "widgets/dialogs/option_page.h"

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QStackedWidget;
class QTabBar;

namespace kestrane {

class KtButtonST;
class KtDrawRect;
class KtListCtrlExt;
class RbGirder;
struct RbGirderSpan;
class CRbGirderSub1Dlg;

/// Makes the page of a tab, hosted by the detail page.
using GirderTabPageMaker = std::function<GirderTabPage*(CRbGirderSub1Dlg& host)>;

/// Its data is the `RbGirder*` being edited: one girder, or the buffer that stands for several.
class CRbGirderSub1Dlg : public OptionPage {
    Q_OBJECT

public:
    /// The girder type's entries, by `RbGirder::isSmallGirder`.
    static constexpr int kGirderTypeGirder = 0;
    static constexpr int kGirderTypeBeam = 1;

    explicit CRbGirderSub1Dlg(QWidget* parent = nullptr);

    ~CRbGirderSub1Dlg() override;

    /// The pages that the tabs offer; a tab without one is left out. An empty maker takes the tab away.
    static void RegisterTabPage(GirderDetailTab tab, GirderTabPageMaker maker);

    void Load(const std::any& data, qint64 extra) override;
    void LoadGirder(RbGirder* girder);
    void Shown(int subPage) override;
    bool IsModified() const override;
    bool Check() override;
    bool Store() override;
    void Applied() override;
    void DrawRebar() override;

    RbGirder* GetGirder() const { return girder_; }
    /// The rows of the member list, which are span indices, in list order.
    const std::vector<int>& GetSelectedRows() const { return selectedRows_; }
    std::vector<RbGirderSpan*> GetSelectedSpans() const;
    /// Empty when no tab is current.
    QString GetCurrentTabText() const;
    std::optional<GirderDetailTab> GetCurrentTab() const;
    GirderTabPage* GetTabPage(GirderDetailTab tab) const;
    /// What the pages chose that the preview shows beyond the selection; set before `RedrawPreview`.
    GirderPreviewView& PreviewView() { return view_; }
    void RedrawPreview();
    void RefreshOptionsPage();
    void SelectSpanRow(int row);
    /// The current tab for nothing.
    void ShowPage(std::optional<GirderDetailTab> tab = {});
    void LoadPage(std::optional<GirderDetailTab> tab = {});
    /// A page changed the girder.
    void NotifyOptionChanged();
    /// What the last drawing could not draw, for tests.
    const QStringList& GetDrawingProblems() const { return problems_; }

    KtDrawRect& Preview() const { return *preview_; }

signals:
    /// After the Apply button: the edited girder reached the rebar objects.
    void GirderApplied();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateTabs();
    void FillMemberList();
    void OnTabChanged();
    void FollowShownPage();
    void OnSelectionChanged();
    void OnGirderTypeChosen(int index);
    void ShowPreviewMenu();
    /// The pour part to draw, `kAllPourSegments` for all; nothing when the user chose none.
    std::optional<int> AskPourPart();
    bool CheckBeforeDrawing();
    void DrawPourPart(int pourPart);

    RbGirder* girder_ = nullptr;
    std::vector<int> selectedRows_;
    bool loaded_ = false;
    GirderPreviewView view_;
    QStringList problems_;
    std::array<GirderTabPage*, kGirderDetailTabCount> pages_{};
    /// The tab of each entry of the tab bar.
    std::vector<GirderDetailTab> tabOrder_;

    KtDrawRect* preview_;
    KtButtonST* previewMenu_;
    KtListCtrlExt* memberList_;
    QTabBar* tabs_;
    QStackedWidget* tabPages_;
    QComboBox* girderType_;
};

} // namespace kestrane
