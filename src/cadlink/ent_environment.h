/// What entity lists take from the drawing environment: bar colours, frame colours and text widths.
#pragma once

#include <functional>

namespace kestrane {

class UcEntList;
struct TextInfo;
struct UcBarSize;

/// Gives new records the bar's colour and the layer of its tag texts.
void SetCurrentForBarSize(UcEntList& list, const UcBarSize& size);

enum class FrameCount { One = 1, Three = 3 };

/// Gives the first frames from `start` on the colour of welded couplers.
void RecolorFrames(UcEntList& list, int start, FrameCount count);

/// For `InstallTextMeasurer`: asks the host through the current link while a `HostTextMeasuring`
/// stands, and otherwise, or when the host gives no width, the drawing environment.
std::function<double(const TextInfo&)> MakeTextMeasurer();

} // namespace kestrane
