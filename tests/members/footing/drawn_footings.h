/// Isolated footings drawn in the host as the scan reads them: a rectangle of outline lines and its mark.
#pragma once

#include "host/database/database.h"
#include "host/database/shapes.h"
#include "members/footing/footing_fixture.h"

namespace kestrane::test {

inline constexpr int kFootingOutlineColor = 7;

/// A rectangle of four outline lines from the lower left corner, with the mark "F1" in its middle.
inline void DrawIsoFooting(drafter::Database& db, double x, double y, double width = 2000, double height = 1500)
{
    const PointList box = FootingSite::Box(x, y, x + width, y + height);
    for (std::size_t i = 1; i < box.size(); ++i) {
        drafter::Entity line{drafter::Line{box[i - 1], box[i]}};
        line.properties.color = kFootingOutlineColor;
        db.Append(line);
    }
    drafter::Text mark{
        .text = QStringLiteral("F1"), .position = {x + width / 2 - 150, y + height / 2 - 100, 0}, .height = 200};
    mark.alignmentPoint = mark.position;
    db.Append(drafter::Entity{mark});
}

} // namespace kestrane::test
