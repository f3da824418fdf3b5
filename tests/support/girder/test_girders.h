/// A building with girder types, and small continuous girders in it.
#pragma once

#include "members/girder/rb_girder.h"
#include "members/girder/span_builder.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/project_object.h"

namespace kestrane {

/// A chain along the x axis whose first support begins at the origin, so that x is the station.
struct TestChain {
    std::vector<int> spans = {6000};
    int support = 600;
    /// For each span, as far as given; the others are G1 at level 0.
    QStringList marks{};
    std::vector<int> levels{};
};

/// The current building for as long as it lives, with default settings and the floors 1 to 3, of which 2 is
/// current. Its schedule has G1: 400 x 700, 3-HD22 top and bottom, HD10@200.
class TestGirders {
public:
    static constexpr int kFloor = 2;

    TestGirders();
    ~TestGirders();

    BuildingObject& GetBuilding() { return *project_.GetCurrentBuilding(); }
    StdSettingsDB& GetSettings() { return GetBuilding().settings; }
    FloorObject& GetFloor() { return *GetBuilding().FindFloor(kFloor); }

    /// Like G1, for all floors.
    MbGirderType& AddType(const QString& mark, int mainDiameter = 22);
    MbGirderType& GetType(const QString& mark);
    /// As wide as its type, round a centre line.
    QoGirder* AddMember(const UcCurve& centre, const QString& mark = QStringLiteral("G1"));
    QoGirderPtrArray AddMembers(const TestChain& chain);
    /// The members and their rebar object, on the floor.
    RbGirder& AddGirder(const TestChain& chain = {});
    RbGirder& AddGirder(const QoGirderPtrArray& members, ChainEndSupports ends);

private:
    ProjectObject project_;
    ProjectObject* previous_;
    BarContext bars_;
    SettingsContext context_;
};

} // namespace kestrane
