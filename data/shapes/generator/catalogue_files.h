/// The contents of the three files that the programs read.
#pragma once

#include "shape_source.h"

#include <QByteArray>

namespace kestrane::shapes {

/// The shapes (.rsu), in the order given.
QByteArray WriteCatalogue(const std::vector<Shape>& shapes);
/// The conversions of the built-in shapes (.rst).
QByteArray WriteBtlTable(const std::vector<Shape>& shapes);
/// The usual list (.lst).
QByteArray WriteUsualList(const std::vector<Shape>& shapes);

} // namespace kestrane::shapes
