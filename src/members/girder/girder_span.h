/// One span of a continuous girder: a member between two supports. Lengths are millimetres.
#pragma once

#include "geometry/dbl_line.h"
#include "members/girder/girder_terms.h"
#include "members/girder/level_profile.h"
#include "model/member_id.h"
#include "settings/option_values.h"

namespace kestrane {

class QoGirder;

enum class JunctionCondition : int { Through = 0, Anchored = 1, Hooked = 2 };

struct JunctionEnd {
    JunctionCondition condition = JunctionCondition::Through;
    int anchorage = 0;
};

/// What a span knows of its top or its bottom face, and of the bars there.
struct SpanFace {
    RbGirderLevelPointArray levels;

    // These are about the support after the span.
    RbGirderJunctionStep step;
    /// The bars of the next span, which end leftwards, and those of this one, which end rightwards.
    JunctionEnd leftwards;
    JunctionEnd rightwards;
    /// Marks the bars within that width, or when negative those outside it.
    int band = 0;

    JunctionEnd& GetEnd(GirderSide side) { return side == GirderSide::Left ? leftwards : rightwards; }
    const JunctionEnd& GetEnd(GirderSide side) const
    {
        return side == GirderSide::Left ? leftwards : rightwards;
    }
};

struct SpanLengths {
    int leftSupport = 0;
    int clear = 0;
    int rightSupport = 0;

    bool operator==(const SpanLengths&) const = default;
};

/// From the girder's axis to the left face, and in the other direction to the right face.
struct FaceOffsets {
    double left = 0;
    double right = 0;
};

/// A girder that crosses a span.
struct RbGirderCrossing {
    int distance = 0; ///< From the start of the span.
    int level = 0;
    int width = 0;
    int depth = 0;
};

class RbGirderSpan {
public:
    RbGirderSpan() = default;
    /// With the building's stirrup options, and flat at level 0.
    RbGirderSpan(QoGirder& girder, SpanLengths lengths, int lateralOffset);

    QString mark;
    /// Null from reading until the girder's `Refresh`.
    QoGirder* member = nullptr;
    MemberId memberId;
    int levelStart = 0;
    int levelEnd = 0;
    bool leftSupported = false;
    bool rightSupported = false;
    /// How far the member runs over the girder that carries this end; that part is not of the span.
    int leftOverrun = 0;
    int rightOverrun = 0;
    /// Of its centre line from the girder's axis.
    int offset = 0;
    /// Not stored; see `GetPieces`.
    UcDblLineArray pieces;

    /// The stirrups' end zones as a share of the span, or `kStirrupEndTwoDepths`.
    double zoneRatio = 0;
    int firstStirrupDistance = 0;
    /// 1 as the stirrups, 2 to 9 one in that many, else a spacing. The end zones are full; below 10 they
    /// count in depths.
    int capLayout = 1;
    int extraBarLayout = 1;
    int capEndZone = 0;
    int extraBarEndZone = 0;
    int widthFixingCount = 0;
    /// Tens the left end, units the right: 1 for an outer end.
    int endCodes = 0;

    SpanFace top;
    SpanFace bottom;
    UcArrayTemplate<RbGirderCrossing> crossings;

    /// Takes the member, and its floor for finding the type.
    void Link(QoGirder& girder);
    /// Found by mark and floor in the current building, so it follows the schedule. Null when that has none.
    const MbGirderType* GetType() const;

    const SpanLengths& GetLengths() const { return lengths_; }
    int GetLength() const { return lengths_.clear; }
    // Without a type, these are 0 or the default size.
    int GetWidth() const;
    int GetDepth() const;
    bool IsLintel() const;
    int GetNrcCount() const;
    int GetSideBarCount() const;
    int GetWidthBarSpacing() const;
    int GetWidthBarCount() const;
    UcBarSize GetMainBarSize() const;
    UcBarSize GetSideBarSize() const;
    UcBarSize GetStirrupBarSize() const;
    FaceOffsets GetFaceOffsets() const;

    /// The member's; null without one.
    const UcDblLine* GetDblLine() const;
    /// The same without the overruns.
    UcDblLine GetClearLine() const;
    /// `pieces`, or else the clear line alone.
    UcDblLineArray GetPieces() const;
    bool IsPolylineMember() const;
    /// Unless the centre lines do not meet within the span.
    void AddCrossing(const UcDblLine& other, int level, int width, int depth);

    SpanFace& GetFace(GirderFace face) { return face == GirderFace::Top ? top : bottom; }
    const SpanFace& GetFace(GirderFace face) const { return face == GirderFace::Top ? top : bottom; }
    /// Null for the side bars.
    SpanFace* FindFace(GirderBarKind bars);
    const SpanFace* FindFace(GirderBarKind bars) const;
    int GetStartLevel(GirderFace face) const;
    bool HasInnerSteps() const;

    // The stored conditions at the support after the span; `SpanFace` explains the sides.
    std::optional<JunctionCondition> GetCondition(GirderBarKind bars, GirderSide side) const;
    int GetAnchorage(GirderBarKind bars, GirderSide side) const;
    QString GetConditionText(GirderBarKind bars, GirderSide side) const;
    bool IsInBand(GirderBarKind bars, double lateral) const;
    void SetBand(GirderFace face, int width, bool inside);

    /// `kMixedValue` passes through.
    TiePlacement GetCapMode() const;
    TiePlacement GetExtraBarMode() const;
    /// A change of mode starts from that mode's usual value.
    void SetCapMode(TiePlacement mode);
    void SetExtraBarMode(TiePlacement mode);
    /// These two refuse a layout below 1.
    bool SetCapLayout(int layout);
    bool SetExtraBarLayout(int layout);

    /// The stirrup fields, for a multiple edit.
    void MergeEdit(RbGirderSpan& buffer, bool first) const;
    void ApplyEdit(const RbGirderSpan& buffer);

    void Write(UcTypedBuffer& out, bool withMember) const;
    void Read(TypedReader& in);

private:
    friend class RbGirderSpanList;

    void WriteConditions(UcTypedBuffer& out) const;
    void ReadConditions(TypedReader& in, int version);
    UcBarSize GetBarSize(UcBarSize MbGirderType::*bar) const;

    SpanLengths lengths_;
    int floor_ = 0;
    /// Where the type was last found.
    mutable int typeIndex_ = -1;
};

} // namespace kestrane
