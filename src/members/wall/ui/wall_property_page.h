/// The page "단면설계" of a wall's sheet: the structural values and the vertical-bar options of one wall
/// rebar object, or of the buffer of several, in a property grid beside the wall's section; for a balcony
/// parapet the heights, clearances and bar types of its two floor parts.
#pragma once

#include "members/wall/ui/wall_detail_host.h"
#include "members/wall/ui/wall_section_preview.h"

namespace kestrane {

class KtButtonST;
class KtDrawRect;
class KtPropertyGridCtrl;
class RbWall;

class CRbWallSub1Dlg : public WallRebarPage {
    Q_OBJECT

public:
    /// The wall belongs to the sheet; null shows nothing until one is set.
    explicit CRbWallSub1Dlg(RbWall* wall, QWidget* parent = nullptr);

    /// A new wall: the grid built for it and the values shown.
    void SetWall(RbWall* wall);
    RbWall* GetWall() const { return wall_; }

    void Shown(int subPage) override;
    /// The buffer goes to every edited rebar object, and the changed mark is cleared.
    bool Store() override;
    /// "부재정보 ..": the wall's schedule entry, or for a basement outer wall its menu.
    void PressExtraButton(ExtraButton which) override;
    /// The wall's elevation preview drawn into the host; nothing while the sheet holds unsaved changes.
    void DrawRebar() override;

    KtPropertyGridCtrl* Grid() const { return grid_; }
    KtDrawRect* Preview() const { return preview_; }
    const WallSectionView& View() const { return view_; }
    /// As a click on a row; -1 for none.
    void SelectProperty(int property);
    /// Hands the text of a cell to the wall as the grid does after an edit; for a list the text of its
    /// entry.
    void EditProperty(int property, const QString& text);
    /// As a click on the button of a row.
    void PressRowButton(int property);
    /// Whether a row shows its value and takes edits.
    bool IsRowEditable(int property) const;

    void RedrawPreview();
    void RefreshValues();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildGrid();
    void AddWallRows();
    void AddFaceRows(int face);
    void AddBalconyRows();
    void UpdateSpliceRows(int face);
    void OnCellEdited(int row);
    void OnCellClicked(int row, int col);
    bool ConfirmFloorType(int previous);
    void EditLengths(int property);
    void EditDowelLengths(int property);
    void EditBalconyLengths(int property);
    void EditHorzOptions();
    void AfterEdit();
    void OnPreviewButton();
    bool IsMultiEdit() const;
    bool IsSameFaces() const;
    bool IsButtonRow(int property) const;
    QString RowLabel(int property) const;

    RbWall* wall_ = nullptr;
    KtPropertyGridCtrl* grid_;
    KtDrawRect* preview_;
    KtButtonST* previewButton_;
    WallSectionView view_;
};

} // namespace kestrane
