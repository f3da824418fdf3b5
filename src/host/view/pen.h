/// How an entity's properties look on the dark canvas.
#pragma once

#include <QColor>

#include <span>

namespace drafter {

class Database;
struct Properties;

inline constexpr QColor kCanvasColor(33, 40, 48);

/// An entry of the 256-colour table; 7, and anything outside the table, is white.
QColor ScreenColor(int index);

struct Pen {
    QColor color;
    /// Positive for a dash, negative for a gap, 0 for a dot; empty for an unbroken line.
    std::span<const double> dashes = {};
    /// From the lengths of the dashes to drawing units.
    double dashScale = 1;
};

/// With everything "by layer" looked up. The dashes belong to the database.
Pen PenOf(const Properties& properties, const Database& database);

} // namespace drafter
