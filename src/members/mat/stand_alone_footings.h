/// Isolated footings that stand outside every mat of their floor. A mat's window reinforces the footings in
/// its regions and draws them on its sheet; the others get their rebar objects in the footing manager and a
/// sheet of their own: the footing pages and the chair page of a mat's sheet, without a mat's bars. Their
/// chairs have no mat's top bars to clear. Millimetres.
#pragma once

#include <span>

namespace kestrane {

class QoISO;
class RbISO;
class UcCadLink;

/// Whether the footing's centre lies in a region of a mat of its floor, whose window reinforces it.
bool LiesInMat(const QoISO& footing);

/// Whether a footing of the rebar objects has bars on the face (a `ShopFace`).
bool AnyFootingBarsOn(std::span<const RbISO* const> rebars, int face);

/// The sheet of one face for the footings of the rebar objects, placed by the user; nothing without an
/// answer from the link, without a footing or when the user does not place it.
void DrawStandAloneFootingSheet(UcCadLink& link, std::span<const RbISO* const> rebars, int face);

} // namespace kestrane
