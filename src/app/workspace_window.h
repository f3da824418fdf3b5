/// The workspace of a program started alone: the palette beside the model tree, with the current
/// building down to its floors and member kinds, and the 3-D model view of the current floor; and the
/// drawing tree of the site. Beside the host the palette opens it without itself, for the drawing register
/// and the model view.
#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QStackedWidget;
class QTabWidget;

namespace kestrane {

class CAppCore;
class CDrawingListPage;
class CDrawingRegisterActions;
class CReportManager;
class CSubGridWnd2;
struct DwgItem;
class CTotalSumTab;
struct ClassFilter;
class SiteRow;
class CWsDwgTreeCtrl;
class CWsModelTreeCtrl;
class KtGLView;

/// The list in view handed to the spreadsheet program and to the print preview, as commands of the menu.
inline constexpr int kExportListCommand = 32847;
inline constexpr int kPrintListCommand = 32848;
inline const QString kExportListText = QStringLiteral("목록 엑셀 출력");
inline const QString kPrintListText = QStringLiteral("목록 인쇄");

class WorkspaceWindow : public QMainWindow {
    Q_OBJECT

public:
    enum class Tab : int { Model = 0, Drawings = 1, Stages = 2, Totals = 3 };
    /// The page that stands for no page while nobody is logged in.
    static constexpr int kEmptyPage = 100;
    /// How `ShowWorkspacePage` treats a list page: as it is, or with the list read again.
    enum PageOption : int { KeepList = 0, ShowList = 1 };

    /// `palette` is null beside the host, where the palette docks into the host's window.
    WorkspaceWindow(CAppCore& core, QWidget* palette, QWidget* parent = nullptr);
    ~WorkspaceWindow() override;

    CWsModelTreeCtrl& ModelTree() const { return *modelTree_; }
    CWsDwgTreeCtrl& DrawingTree() const { return *drawingTree_; }
    /// The total-quantity page.
    CTotalSumTab& TotalSums() const { return *totals_; }
    KtGLView& ModelView() const { return *modelView_; }
    /// Builds the trees again for the open site and building.
    void RefreshTrees();
    /// Refreshes the page in view; logged out the window shows the empty page. With `reset` the pages
    /// come back and the totals forget their worker filters and counts.
    void RefreshWorkspace(bool reset);
    /// Shows a tab, or `kEmptyPage`; a list page with `ShowList` shows its list again.
    void ShowWorkspacePage(int page, int option);
    /// The page in view: a tab, or `kEmptyPage`.
    int GetShownPage() const;

    CDrawingListPage& DrawingPage() const { return *drawingPage_; }
    CDrawingListPage& StagePage() const { return *stagePage_; }
    /// Reads the drawings of the drawing tree's selection again when the site takes its path, or a reduced
    /// user's status item's; with `reset` the drawings of the tree's path whatever it is.
    void RefreshDrawingLists(bool reset = false);
    /// A reduced user's status item: the drawings of its work state on the drawing page, or the totals
    /// page by date (200) or by member (300).
    void ShowStatusStage(int stage);
    /// The drawing list that the page in view shows.
    const std::vector<DwgItem>& GetActiveDrawingList() const;
    /// The grid of the list in view and its title; null where no list is in view.
    CSubGridWnd2* GetCurrentListGrid(QString& title);
    /// Hand the list in view to the spreadsheet program or to the print preview; false without one.
    bool ExportCurrentList(const QString& savePath = {});
    bool PrintCurrentList();
    /// "목록 엑셀 출력" and "목록 인쇄", which `run` runs as their commands.
    void AddListActions(QMenu& menu, const std::function<void(int command)>& run);

signals:
    void Closed();
    /// Add building or edit building chosen in the drawing tree's pop-up menu.
    void BuildingCommandChosen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// "모델 영역 - Kestrane" and so on; the empty page is the program's alone.
    void UpdateTitle();
    /// The site whose totals the page shows: the drawing tree's, or the current one on a status item.
    SiteRow* GetSummationSite() const;
    /// The building or folder chosen in the drawing tree as a class filter of the totals.
    std::vector<ClassFilter> GetTreeClassFilter() const;
    /// Whether the page in view lists a work state's drawings.
    bool ShowsStageList() const;
    void ShowRowMenu(const CDrawingListPage& page, int index);
    /// The stage page's drawings of that work state read again.
    void RefreshStagePage(int state);

    CAppCore& core_;
    QStackedWidget* pages_;
    QTabWidget* tabs_;
    QWidget* emptyPage_;
    CWsModelTreeCtrl* modelTree_;
    KtGLView* modelView_;
    /// Owns the view where the window system cannot show it.
    std::unique_ptr<KtGLView> unshownView_;
    CWsDwgTreeCtrl* drawingTree_;
    CTotalSumTab* totals_;
    CDrawingListPage* drawingPage_;
    CDrawingListPage* stagePage_;
    std::unique_ptr<CReportManager> reports_;
    CDrawingRegisterActions* registerActions_;
};

} // namespace kestrane
