/// A shape of straight segments that the user places with the cursor.
#pragma once

#include "geometry/point_list.h"
#include "plugin/input/drag_picture.h"
#include "plugin/input/point_prompts.h"

namespace kestrane {

class DragShape {
public:
    /// The shape starts at the base point, and ORTHOMODE applies to its move.
    bool moveFromBase = false;

    void AddSegment(const UcPoint& first, const UcPoint& second);
    void AddPointChain(PointSpan points);
    /// `alignment` says, as on a keypad, which point of the rectangle is the origin.
    void AddAlignedRectangle(double width, double height, int alignment);
    void Move(const UcPoint& offset);

    /// Of the entities that follow the cursor. An empty name changes nothing.
    void SetLayer(const QString& layer);
    void SetKeywords(QStringList keywords) { keywords_ = std::move(keywords); }

    /// With a keyword, the point is where the cursor was. The status is only ever normal or cancelled.
    PointInput Run(UserInput& input, const QString& prompt, DragMode mode, const UcPoint& base = {},
                   const UcPoint& second = {}) const;

private:
    ObjectIds AddLines(Database& db, const UcPoint& origin) const;

    std::vector<LineSegment> segments_;
    QStringList keywords_;
    QString layer_ = drafter::kDefaultLayer;
    std::function<void(const UcPoint&)> callback_;
};

/// The point of a box that a keypad names: 1 is bottom left, 9 top right.
UcPoint GetAlignedPoint(const UcPoint& min, const UcPoint& max, int alignment);

} // namespace kestrane
