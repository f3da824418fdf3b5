/// The page "우마철근" of the mat window: one row for each chair area, with the region's thickness under it
/// and its chair spacings, and the commands that add, edit and delete chair areas.
#pragma once

#include "members/mat/ui/area_list_page.h"

namespace kestrane {

class RbRChPoly;

class CRbFootSlabSub8Dlg : public MatAreaListPage {
    Q_OBJECT

public:
    explicit CRbFootSlabSub8Dlg(CRbFootSlabDlg& window, QWidget* parent = nullptr);

    void Refresh() override;
    void UpdateButtons() override;
    /// The outlines of what is selected, as the model view highlights them.
    std::vector<PointList> CollectSelection() const override;

    /// Lists the chair areas and selects the row of `selected`.
    void Fill(const RbRChPoly* selected);
    RbRChPoly* AreaAt(int row) const;

    // The commands, as the buttons run them.

    void EditProperties() override;
    void DeleteSelected() override;
    void ClearAreas();

private:
    std::vector<std::pair<QString, int>> GetExtraAddItems() const override;
    int GetPlatesWhich() const override;
    bool ConfirmsWholeOutline() const override { return false; }
    bool CreateArea(PointSpan polygon) override;
    bool PickAndSelect(int mode) override;
    void AddSelectionTo(UcEntList& list) const override;
    void WriteRow(int row);
};

/// Registers the page with the mat window.
void RegisterMatChairAreasPage();

} // namespace kestrane
