/// "배근그룹": the lettered groups of a girder drawing, one tab each, whose entries the user moves between
/// groups, reorders and adds groups for, with the selected girders highlighted in the drawing. The page's
/// groups change only on OK.
#pragma once

#include "members/girder/girder_drawing_groups.h"
#include "cadlink/read_options.h"
#include "widgets/forms/form_dialog.h"

class QPushButton;
class QTabBar;
class QTreeWidgetItem;

namespace kestrane {

class KtMultiTree;
struct PourArea;

class CVyShopGirderBatchDlg : public FormDialog {
    Q_OBJECT

public:
    explicit CVyShopGirderBatchDlg(QWidget* parent = nullptr);

    /// `target` receives the edited groups on OK; the pour area is only shown with them.
    void SetGroups(ShopGroupList& target, const PourArea* pourArea);
    const ShopGroupList& WorkingGroups() const { return working_; }

    void accept() override;
    void reject() override;

protected:
    void OnInitDialog() override;

private:
    void AddTab(int index);
    void FillTree(int group);
    void UpdateButtons();
    void RefreshHighlight(bool show);
    void ClearHighlightForGood();
    QList<ShopGroupItem*> SelectedItems() const;
    ShopGroup* CurrentGroup();
    void AddGroup();
    void MoveTo();
    void Step(int step);
    void SelectAll();
    void Invert();
    /// The user picks the girders of the shown group in the drawing, in the order they are to be numbered.
    void PickOrder();
    const ShopGroupItem* PickEntry(const ShopGroup& group, const UcPoint& at,
                                   std::span<const ShopGroupItem* const> picked, double pickSize) const;
    EntIdList HandlesOutside(const ShopGroup& group) const;
    void Finish(bool accepted);
    /// False, and `target_` as it was, when the copy failed.
    bool CopyBack();

    ShopGroupList working_;
    ShopGroupList* target_ = nullptr;
    EntIdList highlighted_;
    QTabBar* tabs_;
    KtMultiTree* tree_;
    QPushButton* moveTo_;
    QPushButton* up_;
    QPushButton* down_;
};

} // namespace kestrane
