/// A site whose building has girder types, and small continuous girders on its floors.
#pragma once

#include "members/column/qo_column.h"
#include "members/girder/rb_girder.h"
#include "members/girder/span_builder.h"
#include "support/members/test_site.h"

namespace kestrane {

/// A chain along the x axis whose first support begins at the origin, so that x is the station.
struct TestChain {
    std::vector<int> spans = {6000};
    int support = 600;
    /// For each span, as far as given; the others are G1.
    QStringList marks{};
    /// The top level of each span, as far as given; the others are at 0.
    std::vector<int> levels{};
};

/// The current building for as long as it lives, with default settings and the floors given, 1 to 3 unless
/// told, of which 1 is current. Its schedule has G1: 400 x 700, 3-HD22 top and bottom, HD10@200.
class TestGirders {
public:
    static constexpr int kFloor = 1;

    /// The lowest floor first; it must hold `kFloor`.
    explicit TestGirders(std::vector<int> floors = {1, 2, 3});

    BuildingObject& GetBuilding() { return site_.GetBuilding(); }
    StdSettingsDB& GetSettings() { return GetBuilding().settings; }
    FloorObject& GetFloor() { return site_.GetFloor(kFloor); }

    /// Like G1, for all floors.
    MbGirderType& AddType(const QString& mark, int mainDiameter = 22);
    MbGirderType& GetType(const QString& mark);
    /// As wide as its type, round a centre line.
    QoGirder* AddMember(const UcCurve& centre, const QString& mark = QStringLiteral("G1"), int level = 0);
    QoGirderPtrArray AddMembers(const TestChain& chain);
    /// The members and their rebar object, on the floor.
    RbGirder& AddGirder(const TestChain& chain = {});
    RbGirder& AddGirder(const QoGirderPtrArray& members, ChainEndSupports ends);

private:
    TestSite site_;
};

/// A column C1 of 600 x 600 on the girders' floor, centred on (x, y).
std::unique_ptr<QoColumn> MakeSupportColumn(double x, double y);

} // namespace kestrane
