/// The workspace of a program started alone: the palette beside the model tree, with the current
/// building down to its floors and member kinds, and the 3-D model view of the current floor; and the
/// drawing tree of the site.
#pragma once

#include <QMainWindow>

#include <memory>

class QTabWidget;

namespace kestrane {

class CAppCore;
class CTotalSumTab;
class CWsDwgTreeCtrl;
class CWsModelTreeCtrl;
class KtGLView;

class WorkspaceWindow : public QMainWindow {
    Q_OBJECT

public:
    enum class Tab : int { Model = 0, Drawings = 1, Totals = 2 };

    WorkspaceWindow(CAppCore& core, QWidget* palette, QWidget* parent = nullptr);
    ~WorkspaceWindow() override;

    CWsModelTreeCtrl& ModelTree() const { return *modelTree_; }
    CWsDwgTreeCtrl& DrawingTree() const { return *drawingTree_; }
    /// The total-quantity page.
    CTotalSumTab& TotalSums() const { return *totals_; }
    KtGLView& ModelView() const { return *modelView_; }
    /// Builds the trees again for the open site and building.
    void RefreshTrees();

signals:
    void Closed();
    /// Add building or edit building chosen in the drawing tree's pop-up menu.
    void BuildingCommandChosen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CAppCore& core_;
    QTabWidget* tabs_;
    CWsModelTreeCtrl* modelTree_;
    KtGLView* modelView_;
    /// Owns the view where the window system cannot show it.
    std::unique_ptr<KtGLView> unshownView_;
    CWsDwgTreeCtrl* drawingTree_;
    CTotalSumTab* totals_;
};

} // namespace kestrane
