/// "배근도" of walls: the frame, scale and title of the wall rebar sheets, the grouping of the walls by
/// direction, the floor-change mark and, for the vertical bars, the lap added and the short-bar rounding.
/// OK draws the sheet in the host.
#pragma once

#include "dialogs/object-manager/member_kind_editors.h"
#include "shop/member/shop_group_list.h"
#include "shop/member/ui/shop_option_page.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace kestrane {

class ShopDrawPage;

/// The tag dialog that arranges the tags of a page's walls in the host; true when the user kept a layout.
using WallTagDialog = std::function<bool(QWidget* owner, ShopGroupList& groups, ShopDrawPage& page)>;
/// The tag dialog's button stays disabled until one is registered.
void RegisterWallTagDialog(WallTagDialog dialog);

class CVyShopWallDlg : public ShopOptionPage {
    Q_OBJECT

public:
    /// The preview shows the drawing of `drawingKinds`; `rebarChanged` is raised when applying regroups the
    /// walls, the page was changed or the tag dialog kept a layout, so that the floor is saved.
    explicit CVyShopWallDlg(int drawingKinds, bool* rebarChanged = nullptr, QWidget* parent = nullptr);
    ~CVyShopWallDlg() override;

    void FinishInCad(bool accepted) override;

    const ShopGroupList& Groups() const { return groups_; }
    bool Drawn() const { return drawn_; }

    /// Re-forms the groups by direction when `reform` or for walls never grouped; keeps the stored ones
    /// otherwise, only walls inside or across the pour area taken anew.
    void BuildGroups(bool reform);
    /// The walls of all groups in group order, each given order 1 and the group's place.
    std::vector<RbObject*> CollectGroupObjects();

protected:
    void SetDefaults() override;
    void Prepare() override;
    bool AfterSave() override;

private:
    QWidget* MakeFrameGroup();
    QWidget* MakeGroupingGroup();
    QWidget* MakeVerticalGroup();
    void BindScale(QComboBox* scales);
    void BindStep(QCheckBox* check, QComboBox* list, int RebarDrawOptions::*field,
                  std::function<int()> fallback);
    void UpdateSplitPicture();
    void EditGroups();
    void EditTags();
    void MarkRebarChanged();

    ShopGroupList groups_;
    std::vector<RbObject*> selection_;
    QLabel* splitPicture_ = nullptr;
    QCheckBox* openingPage_ = nullptr;
    QPushButton* tagButton_ = nullptr;
    QWidget* verticalGroup_ = nullptr;
    bool* rebarChanged_;
    bool drawn_ = false;
};

/// The wall drawing menu at the owner; false when the user dismisses it.
bool ChooseWallDrawing(ShopDrawPage& page, QWidget* owner);

/// The walls' page of the sheet "배근도", chosen from the wall drawing menu.
void RegisterWallDrawingPages();
/// The sheet "배근도" of the selected wall rebar objects; true when the floor is to be saved.
bool ShowWallDrawingOptions(const MemberCommandContext& context, RbObjectSpan objects);

} // namespace kestrane
