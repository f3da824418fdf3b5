/// The page of one footing member list: mats, isolated footings or strip footings, each type with its
/// plan sizes, depth, ground type, top and bottom bars and, for isolated footings, shear-add bars.
#pragma once

#include "base/member_kind.h"
#include "dialogs/member-settings/lists/typed_list_page.h"
#include "schedule/footing_type.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QTabBar;

namespace kestrane {

class CSetMbFootSub1Dlg;
class CSetMbFootSub2Dlg;
class KtDrawRect;

class CSetMbFootDlg : public TypedListPage<MbFootList, MbFootType> {
    Q_OBJECT

public:
    /// `kind` is `MemberKind::Mat`, `IsolatedFooting` or `StripFooting`.
    explicit CSetMbFootDlg(MemberKind kind, QWidget* parent = nullptr);
    ~CSetMbFootDlg() override;

    MemberKind GetKind() const { return kind_; }
    FootingKind GetForm() const;

    void Shown(int subPage) override;
    void PressExtraButton(ExtraButton button) override;

protected:
    MbFootList& ListOf(MemberSchedules& schedules) const override;
    MbFootType MakeDefaultType() const override;
    /// New and Add give a mark that no type of the list has, whatever the floors.
    MbFootType CopyForAdd(const MbFootType& type) const override;
    SettingsSection ListSection() const override;
    bool HasFloors() const override { return false; }
    std::vector<KtGridCtrl::Column> ExtraColumns() const override;
    QStringList ExtraCells(const MbType& type) const override;
    std::pair<bool, bool> ExtraButtonsEnabled() const override { return {true, false}; }
    QLayout* MakeFields() override;
    void ShowFields(const MbType* type) override;
    bool StoreFields(bool strict) override;
    void SetFieldsEditable(bool editable) override;
    void RedrawPreview() override;
    bool CanScanSchedule() const override;
    bool CanOutputSchedule() const override;
    void ScanSchedule() override;
    void OutputSchedule() override;

private:
    void ShowSizes(const MbFootType* type);
    void ShowTab(int tab);
    void OnFieldEdited();
    void OnDetailChanged(bool layerSwitched);
    bool Refuse(QLineEdit* field);

    MemberKind kind_;
    bool editable_ = false;
    QButtonGroup* forms_;
    QRadioButton* isolated_;
    QRadioButton* strip_;
    QRadioButton* mat_;
    QLineEdit* lx_;
    QLineEdit* ly_;
    QLineEdit* depth_;
    QComboBox* ground_;
    KtDrawRect* preview_;
    QTabBar* tabs_;
    QStackedWidget* tabPages_;
    CSetMbFootSub1Dlg* barPage_;
    CSetMbFootSub2Dlg* shearPage_;
};

} // namespace kestrane
