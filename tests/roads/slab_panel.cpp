#include "roads/slab_panel.h"

#include "base/floor_code.h"
#include "members/column/qo_column.h"
#include "members/girder/qo_girder.h"

#include <memory>
#include <utility>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {

constexpr double kColumnSize = 400;
constexpr double kGirderHalfWidth = 200;

const UcPoint kPanelAt(kSlabPanelAside, 0, 0);

} // namespace

void AddSlabPanelColumns(FloorObject& floor)
{
    for (const auto& [x, y] :
         {std::pair{-400.0, -400.0}, {6000.0, -400.0}, {6000.0, 4000.0}, {-400.0, 4000.0}}) {
        const UcPoint corner = kPanelAt + UcPoint(x, y);
        auto column = std::make_unique<QoColumn>();
        column->Init(u"C1"_s, kCurrentFloor);
        column->outline = {corner, corner + UcPoint(kColumnSize, 0),
                           corner + UcPoint(kColumnSize, kColumnSize), corner + UcPoint(0, kColumnSize),
                           corner};
        floor.AddMember(std::move(column));
    }
}

void AddSlabPanelGirder(FloorObject& floor, const UcPoint& a, const UcPoint& b)
{
    auto girder = std::make_unique<QoGirder>();
    UcCurve left(kPanelAt + a, kPanelAt + b);
    UcCurve right(kPanelAt + a, kPanelAt + b);
    left.Offset(kGirderHalfWidth);
    right.Offset(-kGirderHalfWidth);
    girder->faces.SetFaces(right, left);
    girder->faces.Normalize();
    girder->SetName(u"G1"_s);
    girder->SetFloor(kCurrentFloor);
    floor.AddMember(std::move(girder));
}

int CountHatchesOn(SampleSiteInHost& program, const QString& layer)
{
    int count = 0;
    for (const auto id : program.cad.Db().Entities()) {
        const auto* entity = program.cad.Db().Find(id);
        if (entity->properties.layer.compare(layer, Qt::CaseInsensitive) == 0 &&
            entity->DxfName() == u"HATCH"_s)
            ++count;
    }
    return count;
}

} // namespace kestrane::test
