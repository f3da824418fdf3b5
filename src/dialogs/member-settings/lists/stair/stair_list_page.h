/// The page of the stair member list: each type's slab thickness, the two sets of bars by their roles in
/// the stair, top and bottom, and the reinforcing bars by count.
#pragma once

#include "dialogs/member-settings/lists/typed_list_page.h"
#include "schedule/stair_type.h"

#include <array>

class QComboBox;

namespace kestrane {

class CSetMbStairDlg : public TypedListPage<MbStairList, MbStairType> {
    Q_OBJECT

public:
    explicit CSetMbStairDlg(QWidget* parent = nullptr);
    ~CSetMbStairDlg() override;

protected:
    MbStairList& ListOf(MemberSchedules& schedules) const override;
    /// D13@200 throughout, 2-D13 at top and bottom, a slab of 150.
    MbStairType MakeDefaultType() const override;
    SettingsSection ListSection() const override;
    std::vector<KtGridCtrl::Column> ExtraColumns() const override;
    QStringList ExtraCells(const MbType& type) const override;
    QLayout* MakeFields() override;
    void ShowFields(const MbType* type) override;
    bool StoreFields(bool strict) override;
    void SetFieldsEditable(bool editable) override;

private:
    /// A diameter and a spacing, or a count and a diameter.
    struct BarEntry {
        QComboBox* first;
        QComboBox* second;
    };

    QComboBox* slab_;
    /// By set (0 the first, 1 the second), group and layer, at the type's position.
    std::array<std::array<BarEntry, 4>, 2> sets_;
    /// Top and bottom.
    std::array<BarEntry, 2> countBars_;
};

} // namespace kestrane
