/// The area object of a mat foundation: the bars of a polygon whose outline segments (faces) each end the
/// bars in their own way: running past by the development or the lap length, stopping at a cover with a neck
/// anchor, or stopping at a cover. Keeps its faces and their lengths in the mat's settings file.
/// Millimetres.
#pragma once

#include "shop/area/shop_rect.h"

#include <vector>

namespace kestrane {

/// How the bars end at a face of the mat's outline.
enum class MatFaceKind : int {
    /// Past the face by the development length.
    Development = 0,
    /// Past the face by the lap length.
    Lap = 1,
    /// At the face's cover, with a neck-anchor leg.
    NeckAnchor = 2,
    /// At the face's cover.
    EndLine = 3,
};
inline constexpr int kMatFaceKindCount = 4;

/// The segments of the outline (segment i runs from vertex i to i + 1) that end the bars alike.
struct MatFace {
    MatFaceKind kind = MatFaceKind::EndLine;
    std::vector<int> segments;

    bool operator==(const MatFace&) const = default;
};

/// The length that each kind of face uses.
struct MatFaceLengths {
    int development = 0;
    int lap = 0;
    /// The neck anchor's leg along the face and its turn.
    int neckL1 = 0;
    int neckL2 = 0;
    int neckCover = 0;
    int endLineCover = 0;

    bool operator==(const MatFaceLengths&) const = default;
};

/// The mat's settings file: its header and version.
inline const QString kMatSettingsHeader = QStringLiteral("SHOPMAT_2");
inline constexpr int kMatSettingsVersion = 10;

class VyShopMatRect : public VyShopRect {
public:
    VyShopMatRect();

    std::vector<MatFace> faces;
    MatFaceLengths faceLengths;
    /// The kind that picks assign.
    MatFaceKind currentKind = MatFaceKind::EndLine;

    /// Every outline segment becomes a face of `kind`, which becomes the current kind.
    void SetAllFaces(MatFaceKind kind);
    /// The kind of the first face that holds the segment; nothing for a plain end.
    std::optional<MatFaceKind> GetSegmentKind(int segment) const;
    /// The segment leaves the faces met before the one of `kind` and joins that one, made at the end when
    /// there is none.
    void AssignSegment(int segment, MatFaceKind kind);
    /// Positive past the face, negative short of it.
    int GetFaceLength(MatFaceKind kind) const;
    /// The lap, hooks, covers and face lengths from the building's settings for a mat's bars.
    void UpdateMatEndLengths();
    /// `UpdateMatEndLengths`, and the faces take the projection, lap and hook of the bars.
    void ResetFaceLengths();

    /// At a sump pit, joins the two drawn groups that meet the pit from opposite sides along one line:
    /// their facing bars become one bar down into the pit, across its bottom and up the other side.
    void AfterLayRegion() override;
    /// In sump-pit mode also adds the pieces at a pit that meets a face of the outline to `guideLines`.
    bool AdjustSpanEnds(UcPoint& start, UcPoint& end) override;
    void LayBar(UcPoint& start, UcPoint& end) override;

    /// Joins the last bar of the group of `first`, which ends at the pit, and the first bar of the group of
    /// `second`, which starts there; both tags are of groups in this object's drawing. False, and the
    /// drawing as it was, when they do not join. The old groups stay for the caller to remove.
    bool JoinPitBarGroups(const UcEnt& first, const UcEnt& second);

    bool WriteMatSettings(const QString& path) const;
    /// False, and the object as it was, for a missing or damaged file or another header.
    bool ReadMatSettings(const QString& path);
    bool ReadMatSettings(ArchiveReader& archive);

private:
    /// The outline segment within `reach` of the point.
    std::optional<int> FindOutlineSegment(const UcPoint& point, double reach) const;
    /// The end mark of a span end at a face of `kind`.
    static double GetFaceEndMark(MatFaceKind kind) { return -static_cast<double>(kind); }
    /// `end` lies on the edge of opening `opening` of `boundary`; `inward` points from the bar into it.
    void AddSumpPitPiece(const UcPoint& end, double inward, int opening, bool atSpanEnd);
    /// The drawn group of `tag` in this object's drawing, read into `out`.
    bool ReadTagGroupShopRect(const UcEnt& tag, VyShopRect& out) const;
};

} // namespace kestrane
