/// Turns a chain of girder members into the spans of a continuous girder. Lengths are millimetres.
#pragma once

#include "members/girder/qo_girder.h"
#include "model/object_lists.h"

class QWidget;

namespace kestrane {

class RbGirder;

/// Added to the magnitude of an end value when the member runs over its support.
inline constexpr int kOverrunMark = 10000;

/// The end values of a chain: the length of each end's support, negative where that is a girder.
struct ChainEndSupports {
    int start = 0;
    int end = 0;
};

/// False for an empty chain, for members of different Fck, and for a mark without a type, which joins the
/// girder's `missingMarks` and with `report` is shown.
bool BuildSpans(RbGirder& girder, std::span<QoGirder* const> chain, ChainEndSupports ends,
                bool report = false, QWidget* parent = nullptr);

/// Notes in each span which of the candidates cross it, if forced or if the girder deducts stirrups there.
/// The candidates are the floor's members, or at least those near the girder.
void FindCrossingGirders(RbGirder& girder, MemberSpan candidates, bool force = false);

/// Tells the user that the girder schedule lacks the mark on that floor.
void ReportMissingGirderType(const QString& mark, int floor, QWidget* parent);

} // namespace kestrane
