/// The hoops, U-bars and ties of a polygon column, in millimetres about its centre.
///
/// A hoop has its `HoopHooks` in `spacing` and its start vertex in `from`. A tie runs from edge `from` to
/// edge `to`, with its distances along them in `spacing` and `diameter`, in thousandths of a millimetre.
#pragma once

#include "geometry/poly_set.h"
#include "schedule/column_type.h"

namespace kestrane {

enum class HoopHooks : int { None = -1, Both90 = 0, Start135 = 1, Both135 = 2 };

inline HoopHooks GetHoopHooks(const SectionBarItem& item)
{
    return static_cast<HoopHooks>(item.spacing);
}
void SetStartOffset(SectionBarItem& tie, double millimetres);
void SetEndOffset(SectionBarItem& tie, double millimetres);

/// The vertex to which the base of a U-bar is moved.
struct UBarAnchor {
    int vertex = 0;
    /// Millimetres, or `kNormalLapCode` and its kin.
    int legLength = 0;
    /// The spacing of an added bar, in millimetres; it moves no point of the section.
    int value = 0;
};

std::optional<UBarAnchor> GetAnchorEntry(const SectionBarItem& item);
void SetAnchorEntry(SectionBarItem& item, const UBarAnchor& anchor);

/// An added bar ("덧살 보강근") is a main or cap hoop with an anchor entry. Nothing for another item or an
/// index that the type lacks.
std::optional<UBarAnchor> GetAddedBar(const MbColumnType& type, int item);
/// Gives an added bar its leg length and spacing; false when the item is none.
bool SetAddedBar(MbColumnType& type, int item, int length, int spacing);

/// With its bulges in z. Empty when the item names points that the outline lacks.
PointList GetItemPolyline(const MbColumnType& type, const StdSettingsDB& settings, const SectionBarItem& item,
                          double cover);
/// The outline of a hoop with its hooks, `width` wide. Empty for fewer than three points.
PointList MakeHookedHoopBand(const PointList& hoop, HoopHooks hooks, double width, double scale);
/// The areas that anchored U-bars reach over.
UcPolySet GetAnchoredTieQuads(const MbColumnType& type);

/// Its first and last length. A U-bar has no hooks and stays as it is.
void SetHoopHookLengths(const MbColumnType& type, const StdSettingsDB& settings, SectionBarItem& item);
/// Gives the bar the item's dimensions, without their signs, and the shape that the hoop's outline has.
/// This one serves boxes and circles too.
void AssignHoopShapeCode(const MbColumnType& type, const StdSettingsDB& settings, UcRebar& bar,
                         const SectionBarItem& item);

/// Before the first tie.
void InsertHoopItem(MbColumnType& type, SectionBarItem item);
/// Through `corners`, which are edges and distances along them; without any, round the whole outline.
void AddHoopItem(MbColumnType& type, const StdSettingsDB& settings, char16_t letter, int shapeCode,
                 const ItemPositions& corners = {});
/// Replaces the hoops: one for each rectangle of a T or an L, else one round the outline.
void BuildDefaultHoops(MbColumnType& type, const StdSettingsDB& settings);
// False for a vertex that the outline lacks.
bool AddUBarBetween(MbColumnType& type, const StdSettingsDB& settings, int a, int b, int legLength);
bool AddUBarToVertex(MbColumnType& type, const StdSettingsDB& settings, int a, int b,
                     const UBarAnchor& anchor);

/// Whether the line's middle lies on one of the bars, as the strokes of a bar's symbol do.
bool IsLineOnBar(const UcCurve& line, const UcPolySet& bars, double barSize);
/// A tie for each line that joins two edges. `drawn` is the outline where the lines and bars lie.
void AddTiesFromLines(MbColumnType& type, const StdSettingsDB& settings, PointSpan drawn,
                      const UcCurveArray& lines, double barSize, const UcPolySet& bars = {});

enum class TieShift { BothEnds = 0, Start = 1, End = 2, Reverse = 3 };

/// Moves a tie to its left, or a hoop's hooks on by one vertex. False when the item cannot move so.
bool ShiftItem(const MbColumnType& type, const StdSettingsDB& settings, SectionBarItem& item, double step,
               TieShift mode);

} // namespace kestrane
