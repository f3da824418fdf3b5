/// A site with column types C1 (600 x 600), C2 (400 wide, 600 deep) and R1 (round, 600), and columns drawn
/// as records of the drawing.
#pragma once

#include "members/column/column_kind.h"
#include "members/column/qo_column.h"
#include "records/ent_list.h"
#include "schedule/member_schedules.h"
#include "support/members/test_site.h"

namespace kestrane {

struct ColumnSite {
    static constexpr int kMarkColor = 2;

    ColumnSite()
    {
        RegisterColumnKind();
        AddType(QStringLiteral("C1"), SectionKind::Rectangle, 600, 600);
        AddType(QStringLiteral("C2"), SectionKind::Rectangle, 400, 600);
        AddType(QStringLiteral("R1"), SectionKind::Circle, 600, 600);
    }

    // The returned reference is the schedule's entry, so changes made through it reach the columns
    // that use the type. A round type takes x for both sizes and ignores y.
    MbColumnType& AddType(const QString& mark, SectionKind shape, int x, int y)
    {
        MbColumnType type;
        type.Reset(mark, 1);
        type.floors = FloorSet::All();
        type.shape = shape;
        type.sizeX = x;
        type.sizeY = shape == SectionKind::Circle ? x : y;
        return GetSchedules(site.GetBuilding().settings).columns.AddCopy(std::move(type));
    }

    // The mark must already be in the schedule, because the result of the search is dereferenced
    // at once.
    MbColumnType& GetType(const QString& mark)
    {
        return *GetSchedules(site.GetBuilding().settings).columns.FindMark(mark);
    }

    /// Counter-clockwise from the lower left corner.
    static PointList Box(double x, double y, double width, double depth)
    {
        return {{x, y, 0}, {x + width, y, 0}, {x + width, y + depth, 0}, {x, y + depth, 0}, {x, y, 0}};
    }

    static PointList Polygon(const UcPoint& centre, double radius, int corners)
    {
        PointList points;
        for (int i = 0; i <= corners; ++i) {
            // The remainder brings the last point back to angle 0, so with 24 corners point 24
            // equals point 0 exactly and the outline closes without a rounding gap.
            const double angle = 2 * std::numbers::pi * (i % corners) / corners;
            points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), 0});
        }
        return points;
    }

    // Draws a line between neighbouring points and adds no closing one, so the outline must repeat
    // its first point. An empty outline draws nothing.
    static void AddLines(UcEntList& list, const PointList& outline, int color = kMarkColor)
    {
        for (std::size_t i = 1; i < outline.size(); ++i)
            list.AddLine(outline[i - 1], outline[i], color);
    }

    /// The box of a text of 200 at `at`.
    static void AddMark(UcEntList& list, const QString& text, const UcPoint& at)
    {
        UcEnt& mark = list.Add(UcEnt{});
        mark.kind = EntKind::Text;
        mark.text = text;
        // The box is 300 wide however long the text is, with `at` as its lower left corner.
        mark.points = {at, {at.x + 300, at.y, 0}, {at.x + 300, at.y + 200, 0}, {at.x, at.y + 200, 0}};
    }

    QoColumn MakeColumn(const QString& mark, const PointList& outline)
    {
        QoColumn column;
        column.Init(mark, 1);
        column.SetOutlineAuto(outline);
        return column;
    }

    // Initialised before the constructor body runs, so the schedules exist when AddType fills
    // them.
    TestSite site{{999, 1, 2, 3}};
};

} // namespace kestrane
