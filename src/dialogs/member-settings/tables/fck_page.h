/// The page "Fck": the concrete strength (MPa) by floors and kind of member, with a default for every
/// floor and kind that no row covers.
#pragma once

#include "dialogs/member-settings/settings_section_page.h"

class QLineEdit;
class QPushButton;

namespace kestrane {

class KtGridCtrl;

class CSetFckDlg final : public SettingsSectionPage {
    Q_OBJECT

public:
    CSetFckDlg();

    KtGridCtrl& Grid() const { return *grid_; }

protected:
    void CopySections(const StdSettingsDB& from, StdSettingsDB& to) const override;
    void Refill() override;

private:
    void ShowRow(int index);
    std::vector<int> SelectedIndexes() const;
    void OnAdd();
    void OnChange();
    void OnDelete();
    void OnClearAll();
    void OnDefault();
    void OnImport();
    void OnNoteEdited(int row, int col);

    KtGridCtrl* grid_;
    QLineEdit* default_;
    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* change_;
    QPushButton* clearAll_;
    QPushButton* editDefault_;
    QPushButton* copyFrom_;
    QPushButton* import_;
    QPushButton* export_;
};

} // namespace kestrane
