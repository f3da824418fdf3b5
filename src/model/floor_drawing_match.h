/// Whether the drawing that the host shows is the one in which a floor's members were drawn: each member
/// that the floor keeps a handle of stands there as a hatch carrying the link back to it. A floor whose
/// drawn members are all missing from the open drawing was worked on in another drawing, and members found
/// in this one would be mixed with them.
#pragma once

namespace kestrane {

class FloorObject;
class UcCadLink;

struct FloorDrawingMatch {
    /// The floor's members that were drawn, of every kind.
    int drawn = 0;
    /// Those of them that the open drawing holds.
    int found = 0;

    bool IsOtherDrawing() const { return drawn > 0 && found == 0; }
};

/// Looks for the floor's drawn members among the hatches of the open drawing. A host that does not answer
/// gives a match, as nothing can be told then.
FloorDrawingMatch MatchFloorDrawing(UcCadLink& link, const FloorObject& floor);

} // namespace kestrane
