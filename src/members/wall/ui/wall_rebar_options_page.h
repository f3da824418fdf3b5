/// The page "배근옵션" of a wall's detail page: the walls whose horizontal bars run on with this wall's,
/// the covers of the horizontal bars, edited only after "Edit" and stored by "Save", and the order length,
/// the short bar at splices and the extra rows.
#pragma once

#include "members/wall/ui/wall_detail_host.h"
#include "model/member_id.h"

#include <vector>

class QPushButton;

namespace kestrane {

class KtGridCtrl;
class WallHorzOptions;

class CRbWallSub28Dlg : public WallTabPage {
    Q_OBJECT

public:
    explicit CRbWallSub28Dlg(WallDetailHost& host, QWidget* parent = nullptr);

    void Reload(bool keepFaceTab) override;

    KtGridCtrl* Grid() const { return grid_; }
    WallHorzOptions& Options() const { return *options_; }
    /// The ids of the selected rows, in row order.
    std::vector<MemberId> GetSelectedIds() const;

    /// "수평근 그룹추가": the walls picked in the host join the group.
    void OnAddGroup();
    /// "수평근 그룹삭제".
    void OnRemoveGroup();
    /// "객체 화면확인": the grouped walls highlighted in the host until Enter.
    void OnShowGroup();
    /// "Edit" and "Save" of the covers.
    void OnEditCovers();
    void OnSaveCovers();

private:
    void FillGrid();
    void UpdateButtons();
    void OnOptionChosen(bool orderLength);

    KtGridCtrl* grid_;
    WallHorzOptions* options_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* show_;
    QPushButton* edit_;
    QPushButton* save_;
    bool editingCovers_ = false;
};

} // namespace kestrane
