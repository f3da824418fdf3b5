/// The spans of a continuous girder in running order, and the rules that measure along it, in millimetres.
/// A station counts from the outer face of the first support.
#pragma once

#include "geometry/plane.h"
#include "geometry/tolerances.h"
#include "members/girder/girder_joint.h"
#include "members/girder/girder_span.h"

#include <span>

namespace kestrane {

/// Where a station lies. Support i is the one after span i.
struct GirderPlace {
    enum Kind { Outside, InSpan, NearFace, InSupport, FarFace };

    /// `Outside` is the very start of the girder, and all beyond its end.
    Kind kind = Outside;
    int index = 0;

    bool operator==(const GirderPlace&) const = default;
};

enum class SpanOrder : int { First = 1, Interior = 2, Last = 3, Single = 5 };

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
    /// Half the drawing precision: stations are computed from drawn lengths.
    static constexpr double kLocateTolerance = tolerance::kDrawing / 2;

    /// By station.
    RbGirderJointList joints{0, 1};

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
    RbGirderSpan& ElementAt(int index) { return spans_[index]; }
    RbGirderSpan& GetLast() { return spans_.GetLast(); }
    const RbGirderSpan& GetLast() const { return spans_.GetLast(); }
    /// These take `kLastSpan`, and give null outside the list.
    RbGirderSpan* GetSpan(int index);
    const RbGirderSpan* GetSpan(int index) const;
    const MbGirderType* GetType(int index) const;
    /// -1 for a record that is not one of the list's.
    int IndexOf(const RbGirderSpan* span) const;

    int Append(RbGirderSpan span);
    /// Room for `count` spans, so that appending them moves none.
    void Reserve(int count) { spans_.Reserve(count); }
    /// An index outside 0 to the count throws.
    void InsertAt(int index, RbGirderSpan span);
    /// A left support of -1 is the right support of the span before.
    RbGirderSpan& AppendSpan(QoGirder& member, SpanLengths lengths, int offset);
    /// Keeps the first `count` spans.
    void Truncate(int count);
    /// The joints stay.
    void RemoveAll();
    void SetSupportLength(int index, GirderSide side, int length);
    void SetLengths(int index, const SpanLengths& lengths);

    /// The faces of the clear span, or the outer faces of its supports. They take `kLastSpan`.
    double GetSpanStart(int index, bool withSupport = false) const;
    double GetSpanEnd(int index, bool withSupport = false) const;
    double GetTotalLength() const;
    /// The support before that span; for `kLastSpan` the one after the last. 0 outside the list.
    int GetEndLength(int index) const;

    GirderPlace Locate(double station, double tolerance = kLocateTolerance) const;
    /// A support belongs to the span before it, and its far face to the next. Null at the very start and
    /// beyond the end.
    const RbGirderSpan* FindSpanAt(double station) const;
    int FindSpanIndexAt(double station) const;
    /// The first span whose far support face the station does not pass; the count when it passes them all.
    int FindFirstSpanReaching(double station) const;

    SpanPosition GetPosition(int index) const;
    bool HasOffset() const;
    /// One span, of a lintel.
    bool IsSingleLintel() const;
    bool IsInBand(int index, GirderBarKind bars, double lateral) const;
    bool HasCompatibleJunctions() const;

private:
    int Resolve(int index) const { return index == kLastSpan ? GetCount() - 1 : index; }
    void UpdateStarts(int from = 0);
    /// For a list that is not empty.
    std::span<const double> GetFarFaces() const;

    UcArrayTemplate<RbGirderSpan> spans_{0, 8};
    /// The station at which each clear span begins, summed once, and last the far face of the last support:
    /// entry i + 1 is the far face of the support after span i.
    UcArrayTemplate<double> starts_;
};

} // namespace kestrane
