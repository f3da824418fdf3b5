/// The group dialog of a member drawing ("배근그룹" for girders, "벽체 GROUP" for walls): the lettered groups
/// of the drawing, one tab each, whose entries the user moves between groups, reorders and adds groups
/// for, with the selected rebar objects highlighted in the drawing. The page's groups change only on OK.
/// What the kinds do differently is one row of a table each.
#pragma once

#include "base/member_kind.h"
#include "cadlink/read_options.h"
#include "shop/member/shop_group_list.h"
#include "widgets/forms/form_dialog.h"

class QPushButton;
class QTabBar;
class QTreeWidgetItem;

namespace kestrane {

class KtMultiTree;
struct PourArea;
struct UcPoint;

/// Where the group dialog of one member kind differs from the others.
struct ShopBatchStyle {
    MemberKind kind = MemberKind::None;
    QStringView caption;
    /// The tab of a group, with %1 for its letter.
    QStringView tabLabel;
    /// The button "배근순서\n재설정", by which the user picks the numbering order in the drawing.
    bool picksOrder = false;
    /// The colour value that the drawing gives the selected rebar objects.
    int highlightColour = -1;
    /// The identical objects merged into an entry are highlighted with it.
    bool highlightsIdentical = true;
    /// The host's window is usable while the dialog is open, even when the dialog is not its child.
    bool freesHostAlways = false;
};

/// The row of the kind; a kind without one of its own, as columns, takes the girders' less picking.
const ShopBatchStyle& GetShopBatchStyle(MemberKind kind);

class CVyShopGirderBatchDlg : public FormDialog {
    Q_OBJECT

public:
    explicit CVyShopGirderBatchDlg(MemberKind kind, QWidget* parent = nullptr);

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
    /// The entity handles by which the drawing shows the entry.
    void AddHandles(EntIdList& handles, const ShopGroupItem& item) const;
    int NormalColour() const;
    QList<ShopGroupItem*> SelectedItems() const;
    ShopGroup* CurrentGroup();
    void AddGroup();
    void MoveTo();
    void Step(int step);
    void SelectAll();
    void Invert();
    /// The user picks the entries of the shown group in the drawing, in the order they are to be numbered.
    void PickOrder();
    const ShopGroupItem* PickEntry(const ShopGroup& group, const UcPoint& at,
                                   std::span<const ShopGroupItem* const> picked, double pickSize) const;
    EntIdList HandlesOutside(const ShopGroup& group) const;
    void Finish(bool accepted);
    /// False, and `target_` as it was, when the copy failed.
    bool CopyBack();

    MemberKind kind_;
    const ShopBatchStyle& style_;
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
