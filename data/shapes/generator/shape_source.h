/// The shapes as shapes.txt describes them. Faults in the table throw `std::runtime_error`.
#pragma once

#include <QMap>
#include <QStringList>

#include <array>
#include <vector>

namespace kestrane::shapes {

struct Leg {
    /// Empty for a leg that is only drawn.
    QString name;
    /// As drawn, in any unit.
    double length = 0;
    /// Degrees to the left before the leg; for the first leg its heading.
    double turn = 0;
    /// Degrees to the left along the leg.
    double sweep = 0;
    QString angleName;
    QString radiusName;
    /// Of the height that the leg climbs.
    QString riseName;
};

/// One bar of the picture; bundles have several.
using Piece = std::vector<Leg>;

struct Conversion {
    int baseCode = 0;
    int variant = 0;
    /// By the name of the dimension that they give. The others keep their value.
    QMap<QString, QString> formulas;
};

struct Shape {
    QString code;
    bool usual = false;
    std::vector<Piece> pieces;
    /// How often the first piece occurs.
    int firstPieceCount = 1;
    /// The formulas of the dimensions that follow from others, by name.
    QMap<QString, QString> derived;
    /// Dimensions that are listed under the picture.
    QStringList listed;
    std::array<int, 2> endKinds{};
    /// The true angle of all bends, where the picture is a perspective.
    int bendAngle = 0;
    std::vector<Conversion> conversions;
};

std::vector<Shape> ParseShapes(const QString& text);

/// The key of "B", "a1", "R1", "H1" or "N1".
int GetKey(const QString& name);

} // namespace kestrane::shapes
