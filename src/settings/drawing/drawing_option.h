/// The numbered options of the drawing environment. A ratio is stored times 100, a text size times 10.
#pragma once

namespace kestrane {

enum class DrawingOption : int {
    MinCountSpacing = 1, ///< Millimetres, or -n for 1/n of the spacing.
    DotBarsRealSpacing,
    TitleSheet, ///< A `PaperSize`.
    TagScale,
    TagTextWidth,     ///< Ratio.
    TextWidth,        ///< Ratio.
    TagShapeSize,     ///< Ratio.
    TagShapeTextSize, ///< Ratio.
    TagLayerByDiameter,
    AskUnknownGrade,
    TextMeasureRatio,
    MultiBarOffsetRatio,
    MultiBarMarkRatio,
    ColumnDetailRatio,
    TagTextFont, ///< With the next: a code of `GetTagFont`, or 0 to leave the style's font.
    TagShapeTextFont,
    MouseMode,
    DynamicInputOff,
    BarCountWarning,     ///< The count above which to warn; 0 never warns.
    WallAddedBarDisplay, ///< 0 polylines, 1 hatches.
    WallDbCheck,         ///< 0 as the user chooses, 1 always.
    ShortcutMenu,
    HatchTransparency,
    GroupTagShapes,
    ScheduleMemberAttribute,
    TagOffsetRatio,
    TagArcSizeRatio,
    TagEditMultiAlways,
    TagReactor,
    SiteListMode,
    WarnModifiedSchedule,
    ShowTagShapeCount,
    RecolorWhiteTagsOnly,
    TagShapeTextWidth, ///< Ratio.
    PreviewWithViewer,
    ShowSelectedCount,
    ObjectManagerIndex,
    BarWindowLocationCombo,
    Reserved39,
    TagTextSize, ///< Text size; 0 goes by the sheet.
    ResetImeEnglish,
};

/// Which clicks in the drawing open the program's editors and menus.
struct MouseMode {
    bool rightClick = false;
    bool doubleClick = false;
};

} // namespace kestrane
