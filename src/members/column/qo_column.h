/// A column of a floor: its plan outline and centre, named by its schedule mark. Millimetres.
///
/// The header's level fields mean, for a column: the top level is its level offset, and the bottom level
/// its own storey height (0 takes the floor's); on the foundation floor the bottom level is the top level
/// less the depth of the footing under it.
#pragma once

#include "model/qo_object.h"

namespace kestrane {

struct MbColumnType;
class UcPolyFace;

/// What stands under a column on the foundation floor: "지내력" or "파일기초".
enum class ColumnFooting : int {
    Soil = 0, ///< A spread footing on the ground.
    Pile = 1,
};

/// The section kind of a column without a type.
inline constexpr int kDefaultSectionKind = 1;

/// In the current building, by mark and floor; on the foundation floor also the mark's lowest type.
const MbColumnType* FindColumnType(QStringView mark, int floor);

/// Its outline runs counter-clockwise and is closed, with the bulge of each edge in the z of its first point.
/// A box has its first edge along the type's width once fitted; a round column has two points, the ends of
/// its horizontal diameter; a polygon is as the type's normaliser leaves it.
class QoColumn : public MemberOf<QoColumn> {
public:
    static constexpr int kColor = 0x818181;
    static constexpr int kVersion = 2;

    explicit QoColumn(bool newId = true);

    UcPoint center;
    PointList outline;
    /// A `ColumnFooting`, or `kMixedValue` in the buffer of a selection.
    int footingType = static_cast<int>(ColumnFooting::Soil);

    /// Name, floor (`kCurrentFloor` the current one) and zero levels, Fck and footing.
    void Init(const QString& name, int floor);

    void Translate(const UcPoint& offset) override;
    /// A round column as a 16-gon; a polygon with its bulges.
    BulgePolyline GetOutline() const override;
    MemberCheck CheckMemberDB(MemberCheckMode mode) const override;
    void CopyToEditBuffer(QoObject& buffer, bool first) const override;
    void ApplyEditBuffer(const QoObject& buffer) override;
    void Write(UcTypedBuffer& out) const override;
    /// A column that does not agree with its type fails the reader.
    void Read(TypedReader& in) override;

    /// The solid from the floor's level plus the level offset, up by the storey height; down into the
    /// footing on the foundation floor.
    bool Build3D(UcPolyFace& mesh, int which = kWholeSolid) const override;

    bool IsOnFoundationFloor() const;
    const MbColumnType* GetMemberType() const;
    /// 1 box, 2 circle, 3 polygon; `kDefaultSectionKind` without a type.
    int GetSectionKind() const;
    UcPoint GetCenter() const { return center; }
    /// Its own storey height, else its floor's.
    int GetStoreyHeight() const;

    /// False when the points make no outline: fewer than three, or a repeated first or second corner. The
    /// outline is replaced in any case.
    bool SetOutline(PointSpan points, const UcPoint& centre);
    /// About the centroid of the points.
    bool SetOutlineAuto(PointSpan points);
    /// 0 outside, 1 inside, 2 on the outline within the tolerance; a round column's two points give 0.
    int ContainsPoint(const UcPoint& p, double tolerance) const;
    bool IsCircular() const;
    bool MatchesTypeShape(const MbColumnType& type) const;
    /// Brings a recognised outline into its type's form. False without a type or with too few points.
    bool FitToType();
    /// On the foundation floor: the footing type and depth of the mat or footing under its centre.
    void RecognizeFooting();
    /// The piece of a girder's faces inside a box column, from the girder's centre curve; nothing for other
    /// sections, or when the curve does not cross the outline twice.
    std::optional<UcDblLine> ClipDblLine(const UcDblLine& faces, const UcCurve& centre) const;

private:
    bool FitBoxToType(const MbColumnType& type);
    bool FitCircleToType();
    void FitPolygonToType();
};

} // namespace kestrane
