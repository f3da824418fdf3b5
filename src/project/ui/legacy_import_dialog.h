/// The dialog "*DB Import": the projects of the older program and the subjects of the one selected, from
/// which the building dialog takes the floors of a subject and a building its settings.
#pragma once

#include "model/building_record.h"
#include "settings/legacy_settings.h"
#include "widgets/forms/form_dialog.h"

namespace kestrane {

class KtGridCtrl;

class CSetBuildingXDbDlg : public FormDialog {
    Q_OBJECT

public:
    /// `importer` has listed its projects. With a schedule, OK takes the subject's floors into it and
    /// closes only when they could be read.
    CSetBuildingXDbDlg(FenwoldImporter& importer, BuildingFloorSchedule* schedule, QWidget* parent = nullptr);

    /// After OK: the project and subject chosen.
    QString ChosenProject() const { return project_; }
    const FenwoldSubject* ChosenSubject() const;

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void ShowSubjects();
    int SelectedRow(const KtGridCtrl& grid) const;

    FenwoldImporter& importer_;
    BuildingFloorSchedule* schedule_;
    QString project_;
    int subject_ = -1;
    KtGridCtrl* projects_;
    KtGridCtrl* subjects_;
};

/// A building's import from the older program: the dialog, then the chosen subject's standard tables, detailing
/// options or member lists into `settings`. 1 after the import ran; 0 when there is no older project, after a
/// cancel, or when nothing could be read. The user is told of a file that could not be read, and of the member
/// lists that stay as they were.
int ImportLegacySettings(QWidget* parent, StdSettingsDB& settings, LegacyImportKind kind);

} // namespace kestrane
