/// What the drawing host of another process and the test that starts it tell each other.
#pragma once

namespace kestrane::cad_peer {

/// Posted to the starter once the plug-in is loaded; wParam is the plug-in's request window.
inline constexpr int kReady = 0x4B50;
/// The second argument: the user clicks `kClickedPoint` at the first prompt.
inline constexpr char kClickOnce[] = "click";
/// The second argument: the host ends at the first prompt, as when it is killed in the middle of a request.
inline constexpr char kDieAtPrompt[] = "die";
inline constexpr double kClickedX = 120;
inline constexpr double kClickedY = -40;

} // namespace kestrane::cad_peer
