/// The wall W1 of the shop tests: its schedule entry and a straight wall of it drawn linked, read back
/// through its tags.
#pragma once

#include "cadlink/read_options.h"
#include "records/ent_list.h"

namespace kestrane {

class StdSettingsDB;
struct MbWallRebar;

namespace test {

class TestCad;

/// Adds W1 for every floor: vertical D16 at 200 and horizontal D13 at 250 on both faces, no second sizes.
MbWallRebar& AddW1(StdSettingsDB& settings);

/// Draws a wall of W1 on floor 1 in the host, linked, 200 thick along the x axis from the origin, with end
/// gaps of 100.
void DrawW1(TestCad& cad, double length);

/// The tags in the drawing that carry their rebar data.
UcEntList DrawnTags(TestCad& cad);

/// The entities of the kinds given that carry the program's data.
UcEntList ReadMarked(TestCad& cad, const EntKinds& kinds);
/// Its circles, references and polylines: the tags and the markers of the drawn groups.
UcEntList ReadMarked(TestCad& cad);

/// The insertion point of the first vertical bars' tag of a wall, where a user picks the wall.
UcPoint WallTagPoint(TestCad& cad);

} // namespace test
} // namespace kestrane
