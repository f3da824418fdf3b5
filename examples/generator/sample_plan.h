/// The framing plan of the sample site: a grid of three bays by two, square columns at its crossings with
/// their marks, girders between them with theirs, and the site's column and girder schedules drawn below.
/// Millimetres; columns in colour 2 and girders in colour 4, as recognition takes them by default.
#pragma once

#include "records/ent_list.h"

#include <functional>

namespace kestrane {

class StdSettingsDB;

namespace sample_plan {

inline constexpr double kBayX = 7200;
inline constexpr double kBayY = 6000;
inline constexpr int kBaysX = 3;
inline constexpr int kBaysY = 2;
inline constexpr int kColumnColor = 2;
inline constexpr int kGirderColor = 4;
inline constexpr double kMarkHeight = 250;
/// Of what the detailer picks rather than recognises: mats, pits, crane footings, flat slabs, stairs,
/// ramps and balconies.
inline constexpr int kPickedColor = 6;

} // namespace sample_plan

/// A member's mark: a text of the marks' height at `at`, its lower left corner, turned by `angle`.
void AddSampleMark(UcEntList& list, const QString& mark, const UcPoint& at, double angle, int color);

/// A rectangle of the size round its centre, with its mark in the middle.
void DrawMarkedBox(UcEntList& list, const QString& mark, const UcPoint& centre, double width, double height,
                   int color);

/// The grid lines with their bubbles, X1 to X4 and Y1 to Y3, which every plan of the building shares.
void DrawSampleGrid(UcEntList& list);

/// A girder of the plan: along x from the grid crossing (i, j) to (i + 1, j), else along y to (i, j + 1).
struct GirderSpan {
    bool alongX;
    int i;
    int j;
};

/// The grid, columns and marks, and the girders for which `keep` holds, sized as `DrawSamplePlan` sizes them.
void DrawSampleFrame(UcEntList& list, const StdSettingsDB& settings,
                     const std::function<bool(const GirderSpan&)>& keep);

/// The grid, columns, girders and marks. The columns take the size of "C1" and the girders the widths of
/// "G1" (along x) and "G2" (along y) on the first floor.
void DrawSamplePlan(UcEntList& list, const StdSettingsDB& settings);

} // namespace kestrane
