/// What the core asks of the windows that the shell and the features make: the command window (the
/// palette), the member editors and the upload list. Each is an interface that the window implements;
/// the core finds it in the registry of modeless windows.
#pragma once

#include "geometry/point.h"

#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

namespace kestrane {

/// The dialog ids under which the core knows windows of its registry.
enum class DialogId : int {
    MemberClearing = 100,
    MatWindow = 30313,
    MemberManager = 30340,
    FourEdgeSlabWindow = 30385,
    FlatSlabWindow = 30390,
    UploadWindow = 30442,
    MemberDbCheck = 30443,
};

/// The palette docked in the host; the core owns it.
class CommandWindow {
public:
    virtual ~CommandWindow() = default;

    virtual QWidget* GetWidget() = 0;
    /// Enables or disables its controls while a tool window is open.
    virtual void EnableControls(bool enable) = 0;
    /// Shows a dialog in its own place, hiding its command tree.
    virtual void EmbedDialog(QWidget* dialog) = 0;
    /// Takes its place back from a dialog it showed.
    virtual void ReleaseDialog(QWidget* dialog) = 0;
    virtual void RefreshBuilding() = 0;
    virtual void RefreshLists() = 0;
    virtual void SetFloor(int floor) = 0;
};

/// A window that edits the members of the current floor.
class MemberEditor {
public:
    virtual ~MemberEditor() = default;

    /// The member manager's own mode, or the kind that the window edits.
    virtual int GetEditingMode() const = 0;
    virtual UcPoint GetBasePoint() const = 0;
    /// Redraws its selection in the drawing.
    virtual void RedrawSelection(int flag) = 0;
    /// Reads its current page again from the floor.
    virtual void RereadCurrentPage() = 0;
    /// Off while another command asks the user in the host, on again after it.
    virtual void EnableEditing(bool enable) = 0;
    /// A notice from a dialog that draws in the host over the editor's display: 0 before it draws.
    virtual void Notify(int value) { (void)value; }
    /// A click in the 3-D model view that did not turn the model, at its point in the view's widget.
    virtual void PickInModelView(QPoint point, bool doubleClick)
    {
        (void)point;
        (void)doubleClick;
    }
};

/// The window that lists the files waiting for upload.
class UploadList {
public:
    virtual ~UploadList() = default;

    virtual void AddUploadFile(const QString& path) = 0;
    virtual void RereadUploads() = 0;
};

/// What the core has the workspace refresh after the site, the buildings or the floors changed.
struct WorkspaceHooks {
    std::function<void()> refreshBuildingSelectors;
    std::function<void()> refreshTrees;
    /// The page in view refreshed; with reset after another site opened.
    std::function<void(bool reset)> refreshWorkspace;
    /// A tab of the workspace, or its empty page (100), with an option of the page.
    std::function<void(int page, int option)> showWorkspacePage;
};

/// Whether the window, or one of its parents, was placed over the drawing host.
bool IsUnderCadWindow(const QWidget* window);
/// The window, or the first of its parents, that its placement put over the host; null when none did.
QWidget* FindCadChildAncestor(const QWidget* window);
void SetUnderCadWindow(QWidget* window, bool under);

} // namespace kestrane
