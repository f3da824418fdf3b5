/// The workspace of a program started alone: the palette beside the model tree, with the current
/// building down to its floors and member kinds, and the 3-D model view of the current floor; and the
/// drawing tree of the site.
#pragma once

#include <QMainWindow>

#include <memory>

class QMenu;
class QTabWidget;

namespace kestrane {

class CAppCore;
class CDrawingListPage;
class CDrawingRegisterActions;
class CReportManager;
class CSubGridWnd2;
struct DwgItem;
class CTotalSumTab;
class CWsDwgTreeCtrl;
class CWsModelTreeCtrl;
class KtGLView;

class WorkspaceWindow : public QMainWindow {
    Q_OBJECT

public:
    enum class Tab : int { Model = 0, Drawings = 1, Stages = 2, Totals = 3 };

    WorkspaceWindow(CAppCore& core, QWidget* palette, QWidget* parent = nullptr);
    ~WorkspaceWindow() override;

    CWsModelTreeCtrl& ModelTree() const { return *modelTree_; }
    CWsDwgTreeCtrl& DrawingTree() const { return *drawingTree_; }
    /// The total-quantity page.
    CTotalSumTab& TotalSums() const { return *totals_; }
    KtGLView& ModelView() const { return *modelView_; }
    /// Builds the trees again for the open site and building.
    void RefreshTrees();

    CDrawingListPage& DrawingPage() const { return *drawingPage_; }
    CDrawingListPage& StagePage() const { return *stagePage_; }
    /// Reads the drawings of the drawing tree's selection again when the site takes its path.
    void RefreshDrawingLists();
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
    /// The row menu of the list pages and what its entries do.
    CDrawingRegisterActions& RegisterActions() const { return *registerActions_; }
    /// "목록 엑셀 출력" and "목록 인쇄" for the list in view.
    void AddListActions(QMenu& menu);

signals:
    void Closed();
    /// Add building or edit building chosen in the drawing tree's pop-up menu.
    void BuildingCommandChosen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// Whether the page in view lists a work state's drawings.
    bool ShowsStageList() const;
    void ShowRowMenu(const CDrawingListPage& page, int index);
    /// The stage page's drawings of that work state read again.
    void RefreshStagePage(int state);

    CAppCore& core_;
    QTabWidget* tabs_;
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
