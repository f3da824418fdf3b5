/// The page "타설영역" of the member windows of slabs and mats: the floor's pour areas as a tree under the
/// whole outline, edited with the set's own operations and shown in the host, and the rebar drawing of
/// the whole slab or of one area. What differs between the windows comes through `PourAreaPageHost`.
#pragma once

#include "geometry/point_list.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QTreeWidgetItem;

namespace kestrane {

class KtMultiTree;
class PourAreaSet;
struct PourArea;
struct UcEntId;

/// What the page asks of the window that holds it.
class PourAreaPageHost {
public:
    virtual ~PourAreaPageHost() = default;

    /// The window's working copy of the floor's pour areas.
    virtual PourAreaSet& GetPourAreas() = 0;
    virtual UcPoint GetBasePoint() const = 0;
    /// Over the host, where the page shows its selection.
    virtual bool IsOverCad() const = 0;
    virtual bool IsModified() const = 0;
    virtual void SetModified() = 0;
    /// Off while the host asks the user for input.
    virtual void EnableEditing(bool enable) = 0;
    /// What the members lack for a drawing, said as what to do first; empty when they have it.
    virtual QString GetMissingForDrawing() const = 0;
    /// Draws the rebar under `target`, the outline of area `pourIndex` or (-1) the whole one, as the
    /// window draws it: its menu of faces, its checks. Runs in the host's command context.
    virtual void DrawRebar(PointSpan target, int pourIndex) = 0;
};

/// Where the buttons stand: beside the tree in a window, below it in a window docked in the palette, whose
/// pane is too narrow for both side by side.
enum class PourAreaButtons { BesideTree, BelowTree };

class PourAreaPage : public QWidget {
    Q_OBJECT

public:
    explicit PourAreaPage(PourAreaPageHost& host, QWidget* parent = nullptr,
                          PourAreaButtons buttons = PourAreaButtons::BesideTree);
    ~PourAreaPage() override;

    /// Rebuilds the tree from the set, after a commit or a full refresh.
    void Refresh();
    /// Shown: the selection in the host; hidden: erased there.
    void ShowPage(bool show);
    void UpdateButtons();
    /// Its display is drawn again (`show`) or taken away, in the host's command context.
    void RequestDisplay(bool show);
    /// The display begins after this entity, so that erasing it leaves what the window drew before.
    void SetDisplayMarker(const UcEntId& marker);

    // The commands; those that need the host run in its command context.
    void AddBoundary();
    void AddSingleArea();
    /// `picked` a picked polyline, else one given by its points; then Enter in the host adds the next.
    void AddAreasInOutline(bool picked);
    void ShowProperties();
    void ResetDirections();
    void DeleteSelected(bool confirmed = false);
    void ClearAll();
    void SelectAll();
    void MoveAll();
    void MoveSelected(int step);
    void DrawRebar();

private:
    struct Selection {
        bool boundary = false;
        /// The areas' places, in tree order.
        std::vector<int> areas;
        int Count() const { return static_cast<int>(areas.size()) + (boundary ? 1 : 0); }
    };

    void ShowAddMenu();
    Selection GetSelection() const;
    QTreeWidgetItem* BoundaryItem() const;
    void UpdateBoundaryItem(bool select);
    QTreeWidgetItem* AddAreaItem(int index, bool select);
    void SelectAllItems();
    void ShowSelection();
    void EraseDisplay();
    void RunInCad(std::function<void()> step);
    void Edit(const std::function<bool()>& edit);

    PourAreaPageHost& host_;
    std::optional<std::int64_t> displayMarker_;
    bool ready_ = false;

    KtMultiTree* tree_;
    QPushButton* add_;
    QPushButton* properties_;
    QPushButton* resetDirections_;
    QPushButton* delete_;
    QPushButton* clear_;
    QPushButton* draw_;
    QPushButton* selectAll_;
    QPushButton* move_;
    QPushButton* up_;
    QPushButton* down_;
    /// Why the drawing waits, under the tree while it does.
    QLabel* drawHint_;
};

} // namespace kestrane
