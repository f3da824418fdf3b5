/// The base of the mat window's pages that list areas of its rebar object in a grid: the rebar areas and
/// the chair areas. It holds the buttons they share, adds areas from the host one after the other until the
/// user cancels, picks them in the host and asks the window's questions.
#pragma once

#include "geometry/point_list.h"
#include "members/mat/ui/mat_window_page.h"
#include "records/ent_list.h"
#include "widgets/grid/grid.h"

#include <QStringList>

class QBoxLayout;
class QCheckBox;
class QPushButton;

namespace kestrane {

class QoFSlab;
class RbFSlab;

/// Closed, in the colour of what can be picked, on the temporary layer.
UcEnt* AddPickableOutline(UcEntList& list, PointSpan outline);

class MatAreaListPage : public MatWindowPage {
    Q_OBJECT

public:
    /// How "&Add" takes an area: as `RegionMethod` does, or the mat's whole outline.
    enum AddMethod : int {
        NoMethod = 0,
        EnterPoints = 1,
        SelectPolyline = 2,
        TwoPointBox = 3,
        ThreePointBox = 4,
        FacePair = 7,
        WholeOutline = 100
    };

    void ShowPage(bool show) override;
    void RedrawSelection(int flag) override;
    /// The selection's outlines for the highlight plates of the mat's solid.
    bool FillPlates(int what, UcPolySet& polylines) override;

    KtGridCtrl& Grid() const { return *grid_; }
    /// The data rows selected, in row order.
    std::vector<int> GetSelectedRows() const;
    int GetDataRowCount() const;

    // The shared commands, as the buttons run them.

    void ShowAddMenu();
    /// In the host's context: one area by the method; repeated by Enter until the user cancels.
    void AddAreaInput(int method);
    /// In the host's context: the areas picked, selected in the list, then their properties (or, with
    /// `deleting`, their deletion).
    void PickAtScreen(bool deleting);
    void SelectAllRows();

protected:
    MatAreaListPage(CRbFootSlabDlg& window, const char* name, const QString& caption);

    QoFSlab& Mat() const;
    RbFSlab& Rebar() const;
    /// The grid's columns are the page's; the buttons go in this column, at the top right.
    void SetUp(std::initializer_list<KtGridCtrl::Column> columns, QBoxLayout* commands, QWidget* above = nullptr);

    // What differs between the pages.

    /// The add menu's items after the title and the two polyline items, with their methods.
    virtual std::vector<std::pair<QString, int>> GetExtraAddItems() const = 0;
    /// The whole outline waits for Enter before it is taken.
    virtual bool ConfirmsWholeOutline() const = 0;
    /// Makes the area, with its sheet; false when none was made.
    virtual bool CreateArea(PointSpan polygon) = 0;
    /// Draws the areas with their tags, picks them, and selects their rows; false when none was picked.
    virtual bool PickAndSelect(int mode) = 0;
    /// The selection, into the list that is drawn on the temporary layer.
    virtual void AddSelectionTo(UcEntList& list) const = 0;
    virtual std::vector<PointList> CollectSelection() const = 0;
    /// The `Build3D` plates of the mat that show the page's selection in the model view.
    virtual int GetPlatesWhich() const = 0;
    void ShowSelectionInModel();
    virtual void EditProperties() = 0;
    virtual void DeleteSelected() = 0;

    /// Before a pick by selection: each area's outline on the temporary layer, tagged with its index.
    template <class Area>
    void DrawPickable(const std::vector<std::unique_ptr<Area>>& areas, void (*tag)(UcEnt&, int), int mode);
    /// Exactly the rows for which `picked` holds.
    void SelectRowsWhere(const std::function<bool(int row)>& picked);
    void DrawPickableList(const UcEntList& list, int mode);

    void ShowSelection(bool show, bool eraseFirst);
    void DrawSelectionInCad(bool eraseFirst);
    void EnableHost(bool enable);
    bool AskYesNo(const QString& text);
    void ShowWarning(const QString& text);
    void FocusCad();
    /// The place of the area sheets: beside the window in the program, over the host when it is docked.
    QWidget* SheetOwner();
    bool IsSheetBeside() const;
    /// Once the add has ended, the same add waits for Enter in the host.
    void RearmAdd(int method);

    KtGridCtrl* grid_;
    QPushButton* add_;
    QPushButton* properties_;
    QPushButton* selectAtScreen_;
    QCheckBox* selectMulti_;
    QPushButton* delete_;
    QPushButton* deleteAtScreen_;
    QCheckBox* deleteMulti_;
    QPushButton* clear_;
    QPushButton* selectAll_;
};

template <class Area>
void MatAreaListPage::DrawPickable(const std::vector<std::unique_ptr<Area>>& areas, void (*tag)(UcEnt&, int),
                                   int mode)
{
    UcEntList pickable;
    for (int i = 0; i < static_cast<int>(areas.size()); ++i) {
        if (UcEnt* ent = AddPickableOutline(pickable, areas[static_cast<std::size_t>(i)]->outline.points))
            tag(*ent, i);
    }
    DrawPickableList(pickable, mode);
}

} // namespace kestrane
