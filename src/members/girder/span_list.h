/// The spans of a continuous girder in running order, and the rules that measure along it, in millimetres.
#pragma once

#include "members/girder/girder_joint.h"
#include "members/girder/girder_span.h"

namespace kestrane {

/// Where a station lies. Support i is the one after span i, and the first support counts to span 0.
struct GirderPlace {
    enum Kind { Outside, InSpan, NearFace, InSupport, FarFace };

    /// `Outside` is the very start of the girder, and all beyond its end.
    Kind kind = Outside;
    int index = 0;

    bool operator==(const GirderPlace&) const = default;
    bool IsOnFace() const { return kind == NearFace || kind == FarFace; }
};

enum class SpanOrder : int { First = 1, Interior = 2, Last = 3, Single = 5 };
enum class SpanEndCode : int { Inner = 0, Outer = 1, OuterByMark = 2 };

struct SpanPosition {
    SpanOrder order = SpanOrder::Single;
    SpanEndCode left = SpanEndCode::Inner;
    SpanEndCode right = SpanEndCode::Inner;
};

struct OuterEnds {
    bool left = false;
    bool right = false;
};

class RbGirderSpanList {
public:
    static constexpr double kLocateTolerance = 0.05;

    RbGirderJointList joints;

    int GetCount() const { return spans_.GetCount(); }
    bool IsEmpty() const { return spans_.IsEmpty(); }
    bool IsValidIndex(int index) const { return spans_.IsValidIndex(index); }
    auto begin() { return spans_.begin(); }
    auto end() { return spans_.end(); }
    auto begin() const { return spans_.begin(); }
    auto end() const { return spans_.end(); }
    /// An index outside the list throws.
    RbGirderSpan& operator[](int index) { return spans_[index]; }
    const RbGirderSpan& operator[](int index) const { return spans_[index]; }
    /// These take `kLastSpan`, and give null outside the list.
    RbGirderSpan* GetSpan(int index);
    const RbGirderSpan* GetSpan(int index) const;
    const MbGirderType* GetType(int index) const;
    int IndexOf(const RbGirderSpan* span) const;

    RbGirderSpan& Append(RbGirderSpan span);
    /// A left support of -1 is the right support of the span before.
    RbGirderSpan& AppendSpan(QoGirder& member, SpanLengths lengths, int offset);
    /// The joints stay.
    void RemoveAll();
    void SetSupportLength(int index, GirderSide side, int length);

    /// The faces of the clear span, or the far faces of its supports. They take `kLastSpan`.
    double GetSpanStart(int index, bool withSupport = false) const;
    double GetSpanEnd(int index, bool withSupport = false) const;
    double GetTotalLength() const;
    /// The support before that span; for `kLastSpan` the one after it.
    int GetEndLength(int index) const;

    GirderPlace Locate(double station, double tolerance = kLocateTolerance) const;
    /// A support belongs to the span before it, and its far face to the next.
    const RbGirderSpan* FindSpanAt(double station) const;
    const MbGirderType* FindTypeAt(double station) const;

    /// In the straightened plan: the left face, then the right one.
    std::array<LineSegment, 2> GetSideLines(int index, bool withSupport) const;
    SpanPosition GetPosition(int index) const;
    /// Which ends take the type's outer section.
    OuterEnds GetOuterEnds(int index) const;
    bool HasOffset() const;
    bool IsSingleLintel() const;
    bool IsInBand(int index, GirderBarKind bars, double lateral) const;

private:
    int Resolve(int index) const { return index == kLastSpan ? GetCount() - 1 : index; }

    UcArrayTemplate<RbGirderSpan> spans_;
    /// The station at which each clear span begins.
    UcArrayTemplate<double> starts_;
};

} // namespace kestrane
