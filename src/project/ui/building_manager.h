/// The building manager: the buildings of the open site, from which the user opens one, and adds,
/// changes and deletes buildings.
#pragma once

#include "project/ui/building_catalog.h"

#include <QDialog>

class QPushButton;

namespace kestrane {

class KtGridCtrl;

class CBuildingManager : public QDialog {
    Q_OBJECT

public:
    CBuildingManager(BuildingCatalog& catalog, QWidget* parent = nullptr);

    void Refresh();
    QString SelectedBuilding() const;
    void SelectBuilding(const QString& name);

    void AddBuilding();
    void EditBuilding();
    void DeleteBuilding();
    void OpenBuilding();

private:
    bool Report(const QString& failure);
    void UpdateButtons();

    BuildingCatalog& catalog_;
    std::vector<BuildingEntry> buildings_;
    KtGridCtrl* grid_;
    QPushButton* open_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* delete_;
    QPushButton* close_;
};

} // namespace kestrane
