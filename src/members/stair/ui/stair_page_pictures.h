/// The pictures of the stair rebar pages, drawn from what they stand for: the laps that the section
/// settings set, and the walls of a bar section across and along a flight.
#pragma once

namespace kestrane {

class KtDrawLib;

/// The flight's top bar bent down into the upper landing by lap length 2.
void DrawLandingLapPicture(KtDrawLib& canvas, int lapLength);
/// Two cross bars from their walls, lapped by lap length 3.
void DrawCrossBarLapPicture(KtDrawLib& canvas, int lapLength);
/// A part between its two walls, "벽체1" and "벽체2", as a flight's cut (`alongFlight`) or across it.
void DrawSectionWallsPicture(KtDrawLib& canvas, bool alongFlight);

} // namespace kestrane
