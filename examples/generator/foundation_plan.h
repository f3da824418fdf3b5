/// The foundation plan of the sample building, its foundation floor: on the sample grid a mat under the two
/// left bays with a pit, a tower-crane footing and the isolated footing of its middle column in it, isolated
/// footings under the columns of the right grid line beside it, the first floor's walls along the mat's two
/// outer grid lines and an inner wall with a door opening and the lintel wall over it, each with its mark.
/// Millimetres; footings in colour 7 and walls in colour 2, as recognition takes them by default; the mat,
/// pit and crane footing, which are picked, in colour 6.
#pragma once

#include "sample_walls.h"

#include <span>

namespace kestrane {

class MemberSchedules;
class StdSettingsDB;

namespace foundation_plan {

struct Footing {
    const char16_t* mark;
    double x;
    double y;
    double side;
};

/// The sizes are the sample schedule's for each mark. F1 thickens the mat under its middle column, where
/// the mat's window attaches it and its sheet draws its bars; F2 and F3 stand outside the mat.
inline constexpr Footing kFootings[] = {
    {u"F1", 7200, 6000, 2000}, {u"F2", 21600, 6000, 2500}, {u"F3", 21600, 12000, 3000}};

/// Along the grid lines, thicknesses as the sample schedule gives them on the first floor. The inner wall
/// is drawn in two pieces either side of its opening, each with its mark.
inline constexpr sample_walls::Wall kWalls[] = {
    {u"W1", {0, 0, 0}, {14400, 0, 0}, 200},
    {u"W1", {0, 0, 0}, {0, 12000, 0}, 200},
    {u"W2", {7200, 6000, 0}, {10200, 6000, 0}, 250},
    {u"W2", {11400, 6000, 0}, {14400, 6000, 0}, 250},
};

/// The lintel wall over the inner wall's opening, drawn hidden; its bars come from the wall type of its
/// mark, which `AddFoundationTypes` gives the building.
inline constexpr sample_walls::Wall kLintelWall{u"LW1", {10200, 6000, 0}, {11400, 6000, 0}, 250};

inline constexpr const char16_t* kMatMark = u"M1";
inline constexpr const char16_t* kPitMark = u"PIT1";

inline constexpr int kFootingColor = 7;

} // namespace foundation_plan

void DrawFoundationPlan(UcEntList& list);

/// The types that the foundation plan needs beside the drawn schedules, entered as a detailer enters them
/// where no drawn schedule is read: the lintel wall's, the mat's, the pit's, and that of a strip footing
/// that the user adds to the mat.
void AddFoundationTypes(MemberSchedules& schedules, const StdSettingsDB& settings);

} // namespace kestrane
