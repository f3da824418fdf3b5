/// A catalogue shape in the drawing: drawn directly with its dimensions, or as a block with attributes.
/// A size is the picture's height in the drawing; text heights are millimetres on the paper.
#pragma once

#include "geometry/point.h"

namespace kestrane {

class QoEntMake;
class UcEntList;
struct UcBarGeo;
struct UcEnt;
struct XShapeCode;

/// With `uncoloured` everything takes its block's colour.
void AddPictureEntities(const XShapeCode& shape, UcEntList& list, const UcPoint& base, double scale,
                        bool uncoloured);
/// A negative text height makes attribute definitions in place of the values. Returns the layer of the
/// labels.
QString AddShapeEntities(const XShapeCode& shape, QoEntMake& maker, const UcPoint& base, double size,
                         double textHeight, const UcBarGeo& bar, bool uncoloured);
/// All references to a shape in one maker share a block definition.
UcEnt* InsertShapeBlock(const XShapeCode& shape, QoEntMake& maker, const UcPoint& point, double size,
                        double textHeight, const UcBarGeo& bar, bool uncoloured);

/// By which tags size their shape pictures.
struct TagSizes {
    double textSize = 0;
    double percent = 0;
    int pictureSize = 0;
};
/// From the drawing environment.
TagSizes InitTagSizes();

} // namespace kestrane
