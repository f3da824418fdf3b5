/// A site folder in a temporary place with one building, the current one, whose floors have the default
/// names and heights; with the test member kind registered.
#pragma once

#include "model/project_object.h"
#include "rebar/bar_context.h"
#include "support/members/test_member.h"

#include <QTemporaryDir>

namespace kestrane {

class TestSite {
public:
    /// The lowest floor first; the current floor is the first above ground.
    explicit TestSite(std::vector<int> floors = {-1, 1, 2, 3}, const QString& buildingName = QStringLiteral("101동"));
    ~TestSite();

    ProjectObject project;
    BarContext bars;
    SettingsContext context;
    TestMemberKind kind;

    QString GetFolder() const { return folder_.path(); }
    BuildingObject& GetBuilding() { return *project.GetCurrentBuilding(); }
    /// Loaded, or made empty.
    FloorObject& GetFloor(int floor);
    /// A test member of the floor, with its rebar object when asked.
    QoTestMember& AddMember(int floor, const QString& mark, const UcPoint& corner, bool withRbObject = false);

private:
    QTemporaryDir folder_;
    ProjectObject* previous_;
};

/// A floor table of one row per floor, with the default long names.
void SetFloors(StdSettingsDB& settings, std::span<const int> floors, int storeyHeight = 3000);

} // namespace kestrane
