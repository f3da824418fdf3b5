/// The page "피복두께": the concrete covers of the building's members, in millimetres, each row with a
/// picture of the faces it covers.
#pragma once

#include "dialogs/member-settings/settings_section_page.h"

class QPushButton;

namespace kestrane {

class KtGridCtrl;

class CSetCoverDlg final : public SettingsSectionPage {
    Q_OBJECT

public:
    CSetCoverDlg();

    bool Store() override;

    KtGridCtrl& Grid() const { return *grid_; }

protected:
    void CopySections(const StdSettingsDB& from, StdSettingsDB& to) const override;
    void Refill() override;

private:
    void OnCellEdited(int row, int col);
    void OnReset();
    void OnImport();
    void RefreshMemberLists(BuildingObject& building, const CoverTable& before);
    KtGridCtrl* grid_;
    QPushButton* reset_;
    QPushButton* copyFrom_;
    QPushButton* export_;
    QPushButton* import_;
};

/// The exchange form: positions 0 to 2, 4 to 16, then 3.
void WriteCoverFile(const CoverTable& covers, UcTypedBuffer& out);
/// A file of `version` 1 has no positions 15, 16 and 3; position 3 is read when the file holds it.
void ReadCoverFile(TypedReader& in, int version, CoverTable& covers);

} // namespace kestrane
