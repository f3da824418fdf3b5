/// The dialog of one building: where it stands in the site's classification, its name and type, and its
/// floors with their storey heights, slab thicknesses and girder depths, in millimetres.
#pragma once

#include "project/ui/building_floor_schedule.h"
#include "widgets/forms/form_dialog.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace kestrane {

class KtGridCtrl;

/// What the dialog edits. `levels` holds one name for each level of the site's classification above the
/// building, from the top.
struct BuildingRecord {
    QStringList levels;
    QString name;
    int type = 1;
    BuildingFloorSchedule schedule;
};

/// What the dialog offers: a list of names for each level, and the names taken by other buildings.
struct BuildingDialogChoices {
    QStringList levelTitles;
    std::vector<QStringList> levelNames;
    QStringList takenNames;
};

class CSetBuildingDlg : public FormDialog {
    Q_OBJECT

public:
    CSetBuildingDlg(BuildingRecord record, BuildingDialogChoices choices, QWidget* parent = nullptr);

    const BuildingRecord& Record() const { return record_; }

    enum GridColumn { FloorColumn, NameColumn, HeightColumn, SlabColumn, GirderColumn };

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void OnCountsChanged();
    void ShowFloors();
    bool ReadFloors();

    BuildingRecord record_;
    BuildingDialogChoices choices_;
    std::vector<QComboBox*> levels_;
    QLineEdit* name_;
    QComboBox* type_;
    QSpinBox* basements_;
    QSpinBox* storeys_;
    QSpinBox* penthouses_;
    KtGridCtrl* floors_;
};

} // namespace kestrane
