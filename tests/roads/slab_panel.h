// The panel that the slab window's roads recognise, beside the sample plan: four columns C1 of 400 at the
// corners of (-400,-400)-(6400,4400), and the girders G1 of 400 that each road lays between them.
#pragma once

#include "roads/sample_site_in_host.h"

#include "geometry/point.h"
#include "model/floor_object.h"

#include <QString>

namespace kestrane::test {

inline constexpr int kSlabWindowCommand = 162;
/// How far to the left of the sample plan the panel stands.
inline constexpr double kSlabPanelAside = -40000;

void AddSlabPanelColumns(FloorObject& floor);
/// A girder G1 400 wide along the centre line from `a` to `b`, measured from the panel's corner.
void AddSlabPanelGirder(FloorObject& floor, const UcPoint& a, const UcPoint& b);
/// The hatches, as the supports are drawn, on `layer` of the host's drawing.
int CountHatchesOn(SampleSiteInHost& program, const QString& layer);

} // namespace kestrane::test
