/// "단면설계" of a stair's rebar: the settings of the whole stair in a property grid (walls, cover, anchors,
/// bottom clearance, laps, and the hook and neck-anchor lengths of the type's diameters), written into the
/// rebar object at once, beside a sketch of a sample flight in which the selected setting's dimension is
/// highlighted, and a picture of the lap it sets.
#pragma once

#include "members/stair/ui/stair_sheet_page.h"

#include <vector>

class QGroupBox;

namespace kestrane {

class KtDrawLib;
class KtDrawRect;
class KtPropertyGridCtrl;
class RbStair;

class CRbStairSub1Dlg : public StairSheetPage {
    Q_OBJECT

public:
    explicit CRbStairSub1Dlg(RbStair& rebar, QWidget* parent = nullptr);

    void Shown(int subPage) override;

    KtPropertyGridCtrl& Grid() const { return *grid_; }
    const KtDrawLib& Sketch() const;
    /// -1 when no row is selected.
    int SelectedKey() const { return selectedKey_; }
    /// The lap that the "기타설정" box pictures: 23 or 24, else 0.
    int PictureKey() const { return pictureKey_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildGrid();
    void RefreshSketch();
    void RefreshRows();
    void ShowPicture();
    void OnCellEdited(int row);
    void OnCellClicked(int row, int col);
    void OnSelectionChanged(int row);
    void AskOtherThickness();
    void EditWallEnds();
    int KeyRow(int key) const;

    KtPropertyGridCtrl* grid_;
    KtDrawRect* sketch_;
    QGroupBox* pictureBox_;
    KtDrawRect* picture_;
    int selectedKey_ = -1;
    int pictureKey_ = 0;
    std::vector<int> shownKeys_;
};

} // namespace kestrane
