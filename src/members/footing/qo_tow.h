/// A tower-crane footing ("타워기초"): the foundation block of a tower crane within a mat, its height the
/// footing's thickness. It has no rebar object. Millimetres.
#pragma once

#include "members/footing/polygon_member.h"

namespace kestrane {

class UcCadLink;
enum class RegionMethod : int;

class QoTOW : public PolygonMemberOf<QoTOW> {
public:
    static constexpr int kFck = 24;
    /// Of a footing that a mat adds.
    static constexpr int kMatThickness = 2000;

    explicit QoTOW(bool newId = true);

    /// The boundary, bulges dropped, extruded from the bottom level to the top.
    bool Build3D(UcPolyFace& mesh, int which = kWholeSolid) const override;
};

using QoTOWPtrArray = UcArrayTemplate<QoTOW*>;

/// "T%d" of the first number that no footing of the list bears.
QString NextTowerName(const QoTOWPtrArray& towers);
/// Of the list, the one whose boundary has the same points in any order within `tolerance`.
QoTOW* FindSameBoundary(const QoTOWPtrArray& towers, PointSpan points, double tolerance);

/// The boundary and the mark from the user; floor 999. Null when the user cancels or when a footing of
/// `existing` has the same boundary, which is said in the host.
std::unique_ptr<QoTOW> CreateTowerFromInput(UcCadLink& link, RegionMethod method, const QString& defaultName,
                                            const QoTOWPtrArray& existing);

} // namespace kestrane
