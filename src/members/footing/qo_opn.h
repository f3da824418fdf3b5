/// An opening ("개구부"): a hole in a mat or a flat slab, which the mat dialog calls an inner hole
/// ("내부홀"). Millimetres.
#pragma once

#include "members/footing/polygon_member.h"

#include <QStringList>

namespace kestrane {

class UcCadLink;
enum class RegionMethod : int;

class QoOPN : public PolygonMemberOf<QoOPN> {
public:
    static constexpr int kFck = 24;
    /// Of the opening made by a mat: its top and its height.
    static constexpr int kMatHeight = 2000;

    explicit QoOPN(bool newId = true);
};

using QoOPNPtrArray = UcArrayTemplate<QoOPN*>;

/// "#%d" of the first number that no opening of the list bears.
QString NextOpeningName(const QoOPNPtrArray& openings);

/// The boundary and the mark from the user: an outline drawn or taken from entities with `byBoundary` (a
/// mat), else a region picked between faces (a flat slab). The mark offered is the one drawn within the
/// outline unless it is one of `regionMarks`, the marks of the regions of the mat or flat slab that holds it, else
/// `defaultName`. Floor 999 and the building's Fck; null when the user cancels.
std::unique_ptr<QoOPN> CreateOpeningFromInput(UcCadLink& link, RegionMethod method,
                                              const QString& defaultName, bool byBoundary,
                                              const QStringList& regionMarks = {});

} // namespace kestrane
