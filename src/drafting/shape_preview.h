/// A catalogue shape on a canvas, labelled with the names or the values of its dimensions.
#pragma once

#include "geometry/point_list.h"

class QRect;

namespace kestrane {

class KtDrawLib;
struct UcBarGeo;
struct XShapeCode;

enum class ShapePreviewMode : int {
    /// As `Values`, in heavy lines without colour.
    HeavyValues = -10,
    /// The names when there is no bar.
    Values = 0,
    Names = 1,
    /// No labels; their places are returned.
    Pick = 2,
    /// Names, in heavy lines without colour.
    Plain = 100,
};

/// `labelPixels` holds when the canvas is fitted into `target`. In the pick mode, returns the middle of
/// each label with its key in z.
PointList DrawPreview(const XShapeCode& shape, KtDrawLib& canvas, const QRect& target, const UcBarGeo* bar,
                      ShapePreviewMode mode, int labelPixels);
void DrawPictureOnCanvas(const XShapeCode& shape, KtDrawLib& canvas, bool coloured, bool heavy);
/// The values of `bar`, or without one the names.
void DrawLabelsOnCanvas(const XShapeCode& shape, KtDrawLib& canvas, double height, const UcBarGeo* bar,
                        bool coloured);

} // namespace kestrane
