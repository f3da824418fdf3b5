/// The words that dialogs, tables and drawings show for the program's codes. A code without a word
/// gives an empty text.
#pragma once

#include "base/member_kind.h"

#include <QString>

namespace kestrane {

/// The Korean name, as "벽체".
QString GetMemberKindName(MemberKind kind);
/// The short name of lists and area drawings, as "WALL"; empty for a kind that has none.
QString GetMemberKindShortName(MemberKind kind);

/// Bars are grouped by the code of their member kind, or by one of these.
enum class BarGroup : int { Other = 7, Tower = 10, Erection = 20, ColumnDowel = 21, WallDowel = 22 };

QString GetBarGroupName(int group);

/// The name of the hoop, stirrup or tie that a member's schedule marks with `letter`.
QString GetExtraBarName(MemberKind kind, int letter);

/// The word of a bar's position in shop drawings, as "상부근" for 1; empty for a number without one.
QString GetBarPositionName(int position);

/// The fixed captions of bar tables. The two for layers have a %d for the layer's number.
enum class Label : int {
    Part = 1,
    RebarOptions = 2,
    ScheduleSettings = 3,
    RebarSettings = 4,
    RebarGroup = 5,
    Top = 6,
    Bottom = 7,
    BarInfo = 101,
    MemberName = 102,
    Grade = 103,
    Diameter = 104,
    Spacing = 105,
    Quantity = 106,
    Places = 107,
    ItemInfo = 108,
    Mark = 109,
    ElementCount = 110,
    CalculatedLength = 111,
    LengthInfo = 112,
    TotalWeightKg = 113,
    LengthMm = 114,
    QuantityEach = 115,
    TopLayerBars = 311,
    BottomLayerBars = 312,
    TopBars = 313,
    BottomBars = 314,
    SideBars = 315,
    Hoops = 316,
    Stirrups = 317,
    Ties = 318,
    Chairs = 319,
    WidthFixingBars = 320,
    ErectionBars = 321,
    HorizontalSupportBars = 322,
    LapLength = 401,
};

QString GetLabelText(Label label);

// In place of millimetres, a length field may refer to a length of the standard tables.
inline constexpr int kTopLapCode = -991;
inline constexpr int kNormalLapCode = -992;
inline constexpr int kTopAnchorageCode = -993;
inline constexpr int kNormalAnchorageCode = -994;

/// The word of one of these codes, or else the number.
QString FormatLapLength(int value);
int ParseLapLength(QStringView text);

/// The file name of a tag style's picture in the image folder.
QString GetTagStyleBitmapName(int style);

} // namespace kestrane
