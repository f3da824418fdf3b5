/// The dialog of one building: where it stands in the site's classification, its type, and its floors
/// with their storey heights, slab thicknesses and girder depths, in millimetres.
#pragma once

#include "model/building_record.h"
#include "widgets/forms/form_dialog.h"

#include <functional>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;

namespace kestrane {

class KtGridCtrl;

/// One level of the classification that the site divides, with the names it has so far.
struct BuildingLevelChoice {
    /// 1 block, 2 work zone, 3 building type, 4 building.
    int level = 4;
    QString title;
    QStringList names;
};

struct BuildingDialogChoices {
    std::vector<BuildingLevelChoice> levels;
    /// The names of the other buildings of the site.
    QStringList takenNames;
    /// On the project server: the site's classification chooser, opened beside the button; the site's levels
    /// again once it took a change, nothing when it did not.
    std::function<std::optional<std::vector<BuildingLevelChoice>>(QWidget* button)> chooseClassDepth;
};

class CSetBuildingDlg : public FormDialog {
    Q_OBJECT

public:
    CSetBuildingDlg(BuildingRecord record, BuildingDialogChoices choices, QWidget* parent = nullptr);

    const BuildingRecord& Record() const { return record_; }
    /// The building's own name: that of the building level.
    QString GetName() const { return record_.levelNames[kBuildingLevel - 1]; }

    static constexpr int kBuildingLevel = 4;
    enum GridColumn { FloorColumn, NameColumn, HeightColumn, SlabColumn, GirderColumn };

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void OnCountsChanged();
    /// The level lists of `choices_.levels` with the record's names.
    void MakeLevels();
    void ShowLevels();
    void ChooseClassDepth();
    /// The floors of a subject of the older program's projects.
    void ImportFloors();
    void ShowFloors();
    bool ReadFloors();

    BuildingRecord record_;
    BuildingDialogChoices choices_;
    std::vector<QComboBox*> levels_;
    std::vector<QWidget*> levelTitles_;
    QGridLayout* levelForm_;
    QPushButton* classChooser_ = nullptr;
    QComboBox* type_;
    QLabel* typeTitle_;
    QSpinBox* basements_;
    QSpinBox* storeys_;
    QSpinBox* penthouses_;
    KtGridCtrl* floors_;
    QPushButton* import_;
};

} // namespace kestrane
