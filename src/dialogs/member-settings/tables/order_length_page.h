/// The page "주문길이": the order (stock) length of bars by diameter, and the step to which a short bar's
/// length is rounded by kind of member. Millimetres.
#pragma once

#include "dialogs/member-settings/settings_section_page.h"

class QPushButton;

namespace kestrane {

class KtGridCtrl;

class CSetBarLenDlg final : public SettingsSectionPage {
    Q_OBJECT

public:
    CSetBarLenDlg();

    void Load(const std::any& data, qint64 extra) override;

    KtGridCtrl& LengthGrid() const { return *lengthGrid_; }
    KtGridCtrl& RoundingGrid() const { return *roundingGrid_; }
    const QStringList& LengthChoices() const { return lengthChoices_; }

protected:
    void CopySections(const StdSettingsDB& from, StdSettingsDB& to) const override;
    void Refill() override;

private:
    void FillLengths();
    void FillRounding();
    void OnLengthEdited(int row, int col);
    void OnRoundingEdited(int row, int col);
    /// Asks for a length for the one selected row.
    void OnOther();
    void AskOtherLength(int row);
    std::optional<int> AskLength(const QString& caption, const QString& proposed);
    void OnSetAllLengths();
    void OnSetAllRounding();
    void OnResetLengths();
    void OnResetRounding();
    void TakeTable(BarSizeTable& table, const BarSizeTable& from);

    std::vector<int> diameters_;
    QStringList lengthChoices_;
    KtGridCtrl* lengthGrid_;
    KtGridCtrl* roundingGrid_;
    QPushButton* other_;
    std::vector<QPushButton*> editButtons_;
};

} // namespace kestrane
