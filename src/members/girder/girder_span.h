/// One span of a continuous girder: a member between two supports. Lengths are millimetres.
#pragma once

#include "geometry/dbl_line.h"
#include "members/girder/girder_terms.h"
#include "members/girder/level_profile.h"
#include "model/member_id.h"
#include "settings/option_values.h"

#include <optional>

namespace kestrane {

class QoGirder;
class TypedReader;
class UcTypedBuffer;

enum class JunctionCondition : int { Through = 0, Anchored = 1, Hooked = 2 };

struct JunctionEnd {
    JunctionCondition condition = JunctionCondition::Through;
    int anchorage = 0;

    bool operator==(const JunctionEnd&) const = default;
};

/// What a span knows of its top or its bottom face, and of the bars there.
struct SpanFace {
    RbGirderLevelPointArray levels;

    // These are about the support after the span.
    RbGirderJunctionStep step;
    /// The bars of the next span, which end leftwards into the support, and those of this one, which end
    /// rightwards.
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
    int distance = 0; ///< Along the span's centre line from its start.
    int level = 0;
    int width = 0;
    int depth = 0;

    bool operator==(const RbGirderCrossing&) const = default;
};

/// What lies beyond the two ends of a span. The file keeps them as one number, the left end's code in the
/// tens and the right end's in the units.
struct SpanEnds {
    SpanEndCode left = SpanEndCode::Inner;
    SpanEndCode right = SpanEndCode::Inner;

    bool operator==(const SpanEnds&) const = default;
};

class RbGirderSpan {
public:
    /// The version of the stored form.
    static constexpr int kVersion = 2;

    /// Unlinked, flat, with the building's stirrup options.
    RbGirderSpan();
    /// Of that member, flat at level 0.
    RbGirderSpan(QoGirder& girder, SpanLengths lengths, int lateralOffset);

    QString mark;
    /// Null from reading until the girder's `Refresh`.
    QoGirder* member = nullptr;
    MemberId memberId;
    int levelStart = 0;
    int levelEnd = 0;
    /// Created with a support length of 0 or more on that side.
    bool leftSupported = true;
    bool rightSupported = true;
    /// Of its centre line from the girder's axis, positive to the left.
    int offset = 0;
    /// How far the member ran over the girder that carries that end of the chain; not stored.
    int leftOverrun = 0;
    int rightOverrun = 0;
    /// Pieces of the member's double line along the span. Not stored: the girder keeps only their count.
    UcDblLineArray pieces;

    /// The stirrups' end zones as a share of the span, `kZoneByCutoff` or `kZoneTwoDepths`.
    double zoneRatio = 0;
    int firstStirrupDistance = 0;
    /// 1 as the stirrups, 2 to 9 one in that many, else a spacing.
    int capLayout = 1;
    int extraBarLayout = 1;
    /// Where the cap bars follow every stirrup: below 10 in depths, else millimetres; 0 none.
    int capEndZone = 0;
    int extraBarEndZone = 0;
    int widthFixingCount = 0;
    /// None in an edit buffer of girders whose ends differ.
    std::optional<SpanEnds> ends = SpanEnds{};

    SpanFace top;
    SpanFace bottom;
    UcArrayTemplate<RbGirderCrossing> crossings;
    /// The bulges of the centre lines of the member and its pieces, as read; rebuilt when written.
    UcArrayTemplate<double> spare;

    static constexpr double kZoneByCutoff = -1;
    static constexpr double kZoneTwoDepths = -2;

    /// Takes the member, its id, its floor and its mark.
    void Link(QoGirder& girder);
    int GetFloor() const { return floor_; }
    void SetFloor(int floor) { floor_ = floor; }
    /// Found by mark and floor in the current building whenever asked, so that it follows the schedule.
    /// Null when that has none.
    const MbGirderType* GetType() const;

    const SpanLengths& GetLengths() const { return lengths_; }
    int GetLength() const { return lengths_.clear; }
    // Without a type, these are 0 or the default size.
    int GetWidth() const;
    int GetDepth() const;
    bool IsLintel() const;
    bool IsPrecast() const;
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
    /// The same without the overruns at the chain's ends.
    UcDblLine GetClearLine() const;
    /// `pieces`, or else the clear line alone.
    UcDblLineArray GetPieces() const;
    bool IsPolylineMember() const;

    SpanFace& GetFace(GirderFace face) { return face == GirderFace::Bottom ? bottom : top; }
    const SpanFace& GetFace(GirderFace face) const { return face == GirderFace::Bottom ? bottom : top; }
    /// Null for the side bars.
    SpanFace* FindFace(GirderBarKind bars);
    const SpanFace* FindFace(GirderBarKind bars) const;
    /// The level of the face at the span's start.
    int GetStartLevel(GirderFace face) const;
    bool HasInnerSteps() const;

    // The stored conditions at the support after the span; `SpanFace` explains the sides.
    std::optional<JunctionCondition> GetCondition(GirderBarKind bars, GirderSide side) const;
    int GetAnchorage(GirderBarKind bars, GirderSide side) const;
    /// "통과", or "정착:" or "후크:" with the length.
    QString GetConditionText(GirderBarKind bars, GirderSide side) const;
    bool IsInBand(GirderBarKind bars, double lateral) const;
    void SetBand(GirderFace face, int width, bool inside);

    SpanEndCode GetLeftEndCode() const { return ends.value_or(SpanEnds{}).left; }
    SpanEndCode GetRightEndCode() const { return ends.value_or(SpanEnds{}).right; }
    void SetEndCodes(SpanEndCode left, SpanEndCode right);

    /// `kMixedValue` passes through as that.
    static int GetLayoutMode(int layout);
    int GetCapMode() const { return GetLayoutMode(capLayout); }
    int GetExtraBarMode() const { return GetLayoutMode(extraBarLayout); }
    /// A change of mode starts from that mode's usual value.
    void SetCapMode(TiePlacement mode);
    void SetExtraBarMode(TiePlacement mode);
    /// These two refuse a layout below 1, which would count no bars.
    bool SetCapLayout(int layout);
    bool SetExtraBarLayout(int layout);

    /// The stirrup fields, for a multiple edit.
    void MergeEdit(RbGirderSpan& buffer, bool first) const;
    void ApplyEdit(const RbGirderSpan& buffer);

    /// All three parts of the stored form.
    void Write(UcTypedBuffer& out, bool withMember) const;
    void Read(TypedReader& in);

private:
    friend class RbGirderSpanList;

    void TakeOptions();
    void WriteConditions(UcTypedBuffer& out) const;
    void ReadConditions(TypedReader& in, int version);
    static void WriteFace(UcTypedBuffer& out, const SpanFace& face);
    static void ReadFace(TypedReader& in, SpanFace& face);

    SpanLengths lengths_;
    int floor_ = 0;
};

} // namespace kestrane
