/// The seven lists of tag sizes and ratios that the drawing settings and the tag settings dialog share.
#pragma once

#include <QComboBox>

#include <array>
#include <vector>

namespace kestrane {

enum class TagList { TextSize, TextWidth, ShapeSize, ShapeTextSize, ShapeTextWidth, Offset, ArcSize };
inline constexpr int kTagListCount = 7;

struct TagListSpec {
    const char* name;
    const char16_t* label;
    std::vector<int> values;
    /// The values are tenths of a millimetre, or hundredths of a ratio.
    int scale;
    int decimals;
};

const TagListSpec& GetTagListSpec(TagList list);
QComboBox* MakeTagList(TagList list);

/// What the dialog shows and gives back: the texts of the seven lists, and whether tag shapes show counts.
struct TagSettingTexts {
    std::array<QString, kTagListCount> texts;
    bool showShapeCount = false;
};

} // namespace kestrane
