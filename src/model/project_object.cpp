/*
 * Keeps the buildings of a site as their sole owner and hands out raw pointers to them, which
 * dangle once RemoveBuilding, ClearBuildings or the project's end destroys the building. One of
 * them may be current, and the code that removes buildings resets that pointer first. A file-wide
 * pointer names the installed project without owning it. The free functions at the end go through
 * it, so model code can reach the current building without being handed a project.
 */
#include "model/project_object.h"

#include <algorithm>

namespace kestrane {

namespace {

ProjectObject* currentProject = nullptr;

} // namespace

ProjectObject::ProjectObject() = default;

ProjectObject::~ProjectObject()
{
    // The buildings go while this project may still be the installed one. Anything that asks
    // during their destruction gets the project, but a null current building.
    ClearBuildings();
    if (currentProject == this)
        currentProject = nullptr;
}

BuildingObject* ProjectObject::GetBuilding(int index) const
{
    return index >= 0 && index < GetBuildingCount() ? buildings_[static_cast<std::size_t>(index)].get() : nullptr;
}

bool ProjectObject::SetCurrentBuilding(BuildingObject* building)
{
    // The test is by identity, not by name, so current_ can only point at a building in the list.
    if (building && IndexOf(building) < 0)
        return false;
    current_ = building;
    return true;
}

int ProjectObject::IndexOf(const BuildingObject* building) const
{
    for (int i = 0; i < GetBuildingCount(); ++i) {
        if (buildings_[static_cast<std::size_t>(i)].get() == building)
            return i;
    }
    return -1;
}

QStringList ProjectObject::GetBuildingNames() const
{
    QStringList names;
    for (const auto& building : buildings_)
        names << building->GetName();
    return names;
}

QString ProjectObject::GetCurrentBuildingName() const
{
    return current_ ? current_->GetName() : QString();
}

BuildingObject* ProjectObject::FindBuildingByPath(QStringView path) const
{
    // Every classification path is tried before any name, so a name match early in the list cannot
    // beat a path match later in it. An empty classification path is skipped because every string
    // starts with the empty one.
    for (const auto& building : buildings_) {
        const QString classPath = building->GetClassPath();
        if (!classPath.isEmpty() && path.startsWith(classPath))
            return building.get();
    }
    for (const auto& building : buildings_) {
        if (path.startsWith(building->GetName()))
            return building.get();
    }
    return nullptr;
}

BuildingObject* ProjectObject::FindBuildingByName(QStringView name) const
{
    const auto found = std::ranges::find_if(buildings_, [name](const auto& b) { return b->GetName() == name; });
    return found == buildings_.end() ? nullptr : found->get();
}

BuildingObject* ProjectObject::AddBuilding(std::unique_ptr<BuildingObject> building)
{
    buildings_.push_back(std::move(building));
    return buildings_.back().get();
}

void ProjectObject::RemoveBuilding(BuildingObject* building)
{
    if (current_ == building)
        current_ = nullptr;
    std::erase_if(buildings_, [building](const auto& b) { return b.get() == building; });
}

void ProjectObject::ClearBuildings()
{
    current_ = nullptr;
    // Popping fixes the order of destruction, which vector::clear leaves open.
    while (!buildings_.empty())
        buildings_.pop_back();
}

QString ProjectObject::GetProjectFilePath() const
{
    return folder + u'/' + kProjectFileName.toString();
}

ProjectObject* GetCurrentProject()
{
    return currentProject;
}

ProjectObject* SetCurrentProject(ProjectObject* project)
{
    // The caller gets the earlier project back and can reinstall it later; neither is deleted
    // here.
    return std::exchange(currentProject, project);
}

BuildingObject* GetCurrentBuilding()
{
    return currentProject ? currentProject->GetCurrentBuilding() : nullptr;
}

} // namespace kestrane
