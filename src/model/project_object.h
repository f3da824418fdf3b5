/// The model's root: the buildings of the open site and the one the user works in.
#pragma once

#include "model/building_object.h"

namespace kestrane {

class ProjectObject {
public:
    ProjectObject();
    ~ProjectObject();
    ProjectObject(const ProjectObject&) = delete;
    ProjectObject& operator=(const ProjectObject&) = delete;

    /// The site folder; empty while no site is open.
    QString folder;
    int siteId = 0;
    /// The open site's name, which title blocks take for the project.
    QString siteName;

    int GetBuildingCount() const { return static_cast<int>(buildings_.size()); }
    BuildingObject* GetBuilding(int index) const;
    BuildingObject* GetCurrentBuilding() const { return current_; }
    /// False for a building that is not of this project; null makes none current.
    bool SetCurrentBuilding(BuildingObject* building);
    int IndexOf(const BuildingObject* building) const;
    QStringList GetBuildingNames() const;
    QString GetCurrentBuildingName() const;
    /// The building whose classification path, or else whose name, begins the path.
    BuildingObject* FindBuildingByPath(QStringView path) const;
    BuildingObject* FindBuildingByName(QStringView name) const;

    BuildingObject* AddBuilding(std::unique_ptr<BuildingObject> building);
    void RemoveBuilding(BuildingObject* building);
    /// Deletes them from the last to the first.
    void ClearBuildings();

    /// The project file of the site folder, which marks it as a site.
    QString GetProjectFilePath() const;
    static constexpr QStringView kProjectFileName = u"Project.dbf";

private:
    std::vector<std::unique_ptr<BuildingObject>> buildings_;
    BuildingObject* current_ = nullptr;
};

/// The project that the program works on; null without one.
ProjectObject* GetCurrentProject();
/// Answers the one installed before. The core installs its own, and a test may.
ProjectObject* SetCurrentProject(ProjectObject* project);
/// The current project's current building, or null.
BuildingObject* GetCurrentBuilding();

} // namespace kestrane
