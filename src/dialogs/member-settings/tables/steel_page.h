/// The page "철근규격": which steel grade a bar of a diameter gets, by floors and kind of member, with
/// the unit weight of each diameter; and the letters written before a diameter for each grade, with
/// the seismic marks of the S grades.
#pragma once

#include "dialogs/member-settings/settings_section_page.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace kestrane {

class KtGridCtrl;

class CSetSteelDlg final : public SettingsSectionPage {
    Q_OBJECT

public:
    CSetSteelDlg();

    KtGridCtrl& SteelGrid() const { return *steel_; }
    KtGridCtrl& LetterGrid() const { return *letters_; }

protected:
    void CopySections(const StdSettingsDB& from, StdSettingsDB& to) const override;
    void CopySection(SettingsSection section, const StdSettingsDB& from, StdSettingsDB& to) const override;
    void Refill() override;

private:
    void FillSteel();
    void ShowSteelRow(int index);
    void FillLetters();
    std::vector<int> SelectedIndexes() const;
    void OnAdd();
    void OnChange();
    void OnDelete();
    void OnLetterEdited(int row, int col);
    void OnSeismicMark(QCheckBox* sender);
    void OnImportSteel();
    void OnImportLetters();

    KtGridCtrl* steel_;
    KtGridCtrl* letters_;
    QLabel* lettersTitle_;
    QCheckBox* markS_;
    QCheckBox* markQuotedS_;
    std::vector<QPushButton*> editing_;
};

} // namespace kestrane
