/// The live elevation of a continuous girder on its rebar sheet: outlines, bars and, after the tab shown,
/// span dimensions, stirrup zones, joint marks, construction joints or steps. Drawing units are millimetres
/// of the girder; texts are sized from pixels of the target.
#pragma once

#include "members/girder/construction_joints.h"
#include "members/girder/ui/girder_detail_tabs.h"

#include <QRect>

#include <vector>

namespace kestrane {

class KtDrawLib;
class RbGirder;

/// A step chosen on the steps page: at `distance` from its span's start, or at the support after the span
/// for `kStepAtSupport`, over `length`.
struct GirderPreviewStep {
    static constexpr int kStepAtSupport = -1;

    int span = 0;
    int distance = 0;
    int length = 0;
    bool bottom = false;
};

/// What the pages have chosen that the preview shows.
struct GirderPreviewView {
    GirderDetailTab tab = GirderDetailTab::MemberInfo;
    /// Span indices, in the order of the member list.
    std::vector<int> selectedSpans;
    /// The pour part whose bars are drawn.
    int pourPart = kAllPourSegments;
    /// The construction joint drawn highlighted and dimensioned; -1 for none.
    int highlightedJoint = -1;
    /// The spans whose following support the connection page edits.
    std::vector<int> connectionSpans;
    std::vector<GirderPreviewStep> steps;
};

/// Replaces what the canvas holds. The girder's bars are generated anew for the preview.
void DrawGirderElevationPreview(KtDrawLib& canvas, const QRect& target, RbGirder& girder,
                                const GirderPreviewView& view);

} // namespace kestrane
