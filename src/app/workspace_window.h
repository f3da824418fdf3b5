/// The workspace of a program started alone: the palette beside the model tree, with the current
/// building down to its floors and member kinds, and the drawing tree of the site.
#pragma once

#include <QMainWindow>

class QTabWidget;

namespace kestrane {

class CAppCore;
class CWsDwgTreeCtrl;
class CWsModelTreeCtrl;

class WorkspaceWindow : public QMainWindow {
    Q_OBJECT

public:
    enum class Tab : int { Model = 0, Drawings = 1 };

    WorkspaceWindow(CAppCore& core, QWidget* palette, QWidget* parent = nullptr);

    CWsModelTreeCtrl& ModelTree() const { return *modelTree_; }
    CWsDwgTreeCtrl& DrawingTree() const { return *drawingTree_; }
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
    CWsDwgTreeCtrl* drawingTree_;
};

} // namespace kestrane
