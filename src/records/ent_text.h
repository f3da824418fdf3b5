/// The room that text records take, and the edits that depend on it.
#pragma once

#include "records/ent_forms.h"

#include <functional>

namespace kestrane {

/// The width of `text.text` in its style, height and width factor.
using TextMeasurer = std::function<double(const TextInfo& text)>;

/// The main program installs one that asks the drawing host or the drawing environment; with none,
/// the platform's text metric measures. Answers the one installed before.
TextMeasurer InstallTextMeasurer(TextMeasurer measurer);

/// While one stands, the installed measurer may ask the drawing host: tags are read back and their texts
/// framed as the host drew them, while every other width comes from the drawing environment.
class HostTextMeasuring {
public:
    HostTextMeasuring();
    ~HostTextMeasuring();
    HostTextMeasuring(const HostTextMeasuring&) = delete;
    HostTextMeasuring& operator=(const HostTextMeasuring&) = delete;

    static bool IsOn();

private:
    bool wasOn_;
};

/// Every digit 1 counts as a 2, so that numbers of equal length take equal room.
double MeasureEntText(TextInfo text);

struct TextSize {
    double width = 0;
    double height = 0;
};

std::optional<TextSize> GetTextRecordSize(const UcEnt& ent);

/// The text with the signs that the host draws for the drawing's codes, such as "˚" for "%%D".
QString ResolveTextCodes(QString text);

/// Five points, counter-clockwise from the start of the base line; empty when the record is no text.
PointList GetTextRecordBox(const UcEnt& ent);

/// With `recenter` the text is then anchored at the middle of its new box.
void SetTextHeight(UcEnt& ent, double height, bool recenter = false);

} // namespace kestrane
