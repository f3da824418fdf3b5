/// The page "단면설계" of the column sheet: every detailing option of one column's rebar, or of the buffer
/// of several, in a property grid grouped by topic.
#pragma once

#include "members/column/ui/column_rebar_page.h"

#include <optional>
#include <vector>

namespace kestrane {

class KtButtonST;
class KtDrawRect;
class KtPropertyGridCtrl;
class QoColumn;
class RbColumn;

class CRbColumnSub1Dlg : public ColumnRebarPage {
    Q_OBJECT

public:
    /// The buffer belongs to the sheet; applying hands it to the rebar objects that the manager edits.
    CRbColumnSub1Dlg(QoColumn& column, RbColumn& buffer, QWidget* parent = nullptr);

    bool Store() override;
    /// While members are made, shows the sheet's choice to draw the column continued into the floor above.
    void Shown(int subPage) override;
    /// Offers the column's sheet or, with dowels, its upper-dowel sheet, and draws it in the host.
    void DrawRebar() override;
    /// "부재정보 ..": the column type of the member schedule.
    void PressExtraButton(ExtraButton which) override;

    KtPropertyGridCtrl* Grid() const { return grid_; }
    KtDrawRect* Preview() const { return preview_; }
    /// The properties that the loaded column has; only their cells can be edited.
    const std::vector<int>& ActiveProperties() const { return activeProperties_; }
    /// As a click on a row, -1 for none.
    void SelectProperty(int property);
    /// Hands the text of a cell to the buffer as the grid would after an edit.
    void EditProperty(int property, const QString& text);

private:
    void BuildGrid();
    void AddRows();
    void RefreshSpliceRows();
    void RefreshCells();
    void OnCellEdited(int row);
    bool ConfirmFloorKind(int previous);
    bool IsMultiEdit() const;
    void RedrawPreview();
    void OnPreviewButton();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QoColumn& column_;
    RbColumn& buffer_;
    KtPropertyGridCtrl* grid_;
    KtDrawRect* preview_;
    KtButtonST* previewButton_;
    int selectedProperty_ = -1;
    std::vector<int> activeProperties_;
};

} // namespace kestrane
