/// Outlines shown on the temporary layer for as long as their guard lives. Points carry their bulges in z.
#pragma once

#include "cadlink/point_input.h"
#include "records/ent_id.h"

namespace kestrane {

inline constexpr int kPreviewColor = 6;

/// Shows one outline at a time.
class OutlinePreview {
public:
    explicit OutlinePreview(UcCadLink& link) : link_(link) {}
    ~OutlinePreview() { ErasePreview(); }
    OutlinePreview(const OutlinePreview&) = delete;
    OutlinePreview& operator=(const OutlinePreview&) = delete;

    void DrawPreviewColor(PointSpan outline, int color, double width = kPickSizeWidth);
    void DrawPreview(PointSpan outline, double width = kPickSizeWidth)
    {
        DrawPreviewColor(outline, kPreviewColor, width);
    }
    /// An X through the point; without a half size, one and a half pick sizes.
    void DrawCrossMarker(const UcPoint& point, int color, std::optional<double> halfSize = {});
    void ErasePreview();

    UcEntId GetHandle() const { return handle_; }

private:
    UcCadLink& link_;
    UcEntId handle_;
};

/// Shows several, and erases with them whatever was put on the temporary layer since.
class PolySetPreview {
public:
    explicit PolySetPreview(UcCadLink& link) : link_(link) {}
    ~PolySetPreview() { ErasePreview(); }
    PolySetPreview(const PolySetPreview&) = delete;
    PolySetPreview& operator=(const PolySetPreview&) = delete;

    void DrawAll(std::span<const PointList> outlines, int color = kPreviewColor,
                 double width = kPickSizeWidth);
    void ErasePreview();

private:
    UcCadLink& link_;
    UcEntId marker_;
};

} // namespace kestrane
