/// "배근도" of girders: the numbers, title, key plan and overview of the girder sheets, and the lettered
/// groups in which the continuous girders are drawn and numbered. OK draws the sheets.
#pragma once

#include "members/girder/girder_drawing_groups.h"
#include "shop/member/ui/shop_option_page.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;

namespace kestrane {

class CSetColorButton;
class OptionForm;
struct RebarDrawOptions;

class CVyShopGirderDlg : public ShopOptionPage {
    Q_OBJECT

public:
    /// `rebarChanged` is set when applying renumbers a rebar object.
    explicit CVyShopGirderDlg(bool* rebarChanged = nullptr, QWidget* parent = nullptr);
    ~CVyShopGirderDlg() override;

    void FinishInCad(bool accepted) override;

    const ShopGroupList& Groups() const { return groups_; }
    /// True when the sheets were drawn after OK.
    bool Drawn() const { return drawn_; }

protected:
    void SetDefaults() override;
    void Prepare() override;
    bool AfterSave() override;

private:
    void BuildGroups(bool reform);
    void FillGroupCombo();
    /// Dimmed while the girders are drawn as one group.
    void UpdateSplitPicture();
    void EditGroups();
    /// "[보 배근도]": the girders numbered on the plan at a picked base point.
    void DrawNumbers();
    QWidget* MakeNumbersGroup();
    QWidget* MakeFrameGroup();
    QWidget* MakeKeyPlanGroup();
    QWidget* MakeGroupingGroup();
    void BindExpandRatio(QCheckBox* check, QComboBox* list);
    void BindColour(CSetColorButton* button, int RebarDrawOptions::*field);

    std::unique_ptr<OptionForm> form_;
    bool* rebarChanged_;
    /// The selection that the groups are built from, kept whole for every rebuild.
    std::vector<RbObject*> selection_;
    ShopGroupList groups_;
    QComboBox* groupList_ = nullptr;
    QComboBox* textStyles_ = nullptr;
    QLabel* splitPicture_ = nullptr;
    QComboBox* keyPlanOffsets_ = nullptr;
    QLabel* offsetNote_ = nullptr;
    bool drawn_ = false;
    bool hasOverview_ = false;
};

} // namespace kestrane
