/// The page "길이-1" (and "길이-2", its second tab): the hook and bar-end lengths by hook kind and bar
/// diameter, in millimetres (the end bend in degrees). A length without a row shows its fallback in grey.
#pragma once

#include "dialogs/member-settings/settings_section_page.h"

#include <array>

class QPushButton;
class QTabWidget;

namespace kestrane {

class KtGridCtrl;

class CSetHookDlg final : public SettingsSectionPage {
    Q_OBJECT

public:
    CSetHookDlg();

    void Load(const std::any& data, qint64 extra) override;
    void Shown(int subPage) override;
    bool Store() override;

    static constexpr int kGridCount = 6;
    KtGridCtrl& Grid(int grid) const { return *grids_.at(static_cast<std::size_t>(grid)); }
    int CurrentTab() const;

protected:
    void CopySections(const StdSettingsDB& from, StdSettingsDB& to) const override;
    void Refill() override;

private:
    void FillGrid(int grid);
    void ShowRow(int grid, int row, int diameter);
    void OnCellEdited(int grid, int row, int col);
    void OnResetGrid(int grid);
    void OnResetAll();
    void OnExport();
    void OnImport();
    void RefreshMemberLists(BuildingObject& building, const LengthTableSet& before);

    std::vector<int> diameters_;
    QTabWidget* tabs_;
    std::array<KtGridCtrl*, kGridCount> grids_{};
    std::vector<QPushButton*> editButtons_;
};

} // namespace kestrane
