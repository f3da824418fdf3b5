/// The page "길이-3": six lengths by bar diameter (wall U-bars, opening bars, footing dowels, slab neck
/// anchors), each with a default for the diameters without a row, and the shortest end to which a slab
/// neck anchor applies. Millimetres.
#pragma once

#include "dialogs/member-settings/settings_section_page.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kestrane {

class KtGridCtrl;

class CSetHook2Dlg final : public SettingsSectionPage {
    Q_OBJECT

public:
    CSetHook2Dlg();

    void Load(const std::any& data, qint64 extra) override;

    static constexpr int kTableCount = 6;
    KtGridCtrl& Grid(int table) const { return *grids_.at(static_cast<std::size_t>(table)); }

protected:
    void CopySections(const StdSettingsDB& from, StdSettingsDB& to) const override;
    void Refill() override;

private:
    void FillGrid(int table);
    void OnCellEdited(int table, int row, int col);
    void OnDefault(int table);
    void OnSetAll(int table);
    void OnReset(int table);
    void OnResetAll();
    void OnExport();
    void OnImport();

    std::vector<int> diameters_;
    std::array<KtGridCtrl*, kTableCount> grids_{};
    std::array<QLineEdit*, kTableCount> defaults_{};
    QComboBox* neckAnchor_;
    std::vector<QPushButton*> editButtons_;
};

} // namespace kestrane
