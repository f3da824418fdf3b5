/// The reinforcement of one continuous girder: its spans, its own copy of the detailing settings and its
/// table of bar sizes. Lengths are millimetres.
#pragma once

#include "members/girder/bar_size_row.h"
#include "members/girder/girder_settings.h"
#include "members/girder/qo_girder.h"
#include "members/girder/span_list.h"
#include "model/rb_object.h"

#include <QStringList>

namespace kestrane {

class QoEntMake;

struct UcRebar;

class RbGirder : public RbObjectOf<RbGirder, QoGirder>, public RbGirderSettings {
public:
    /// The version of the stored form.
    static constexpr int kVersion = 4;

    /// With the current building's options.
    RbGirder();

    /// One for each member; an edit buffer has one for all.
    RbGirderSpanList spans;
    /// One entry for each size of main bar, in the order of the spans; see `bar_size_table.h`.
    UcArrayTemplate<GirderBarSizeEntry> barSizes;
    /// Those for which the spans found no type. Not stored.
    QStringList missingMarks;

    void Write(UcTypedBuffer& out, bool withMembers) const override;
    void Read(TypedReader& in) override;
    /// Links the spans to the members, and brings the bar sizes up to date with the schedule.
    RefreshResult Refresh() override;
    void ClearGeometry() override;
    void ClearBars() override;
    /// For a selection of several: the buffer, a copy of the first, keeps one span and one common row of
    /// bar sizes. A single girder is edited in a plain copy instead, which `ApplyRbObjectEdit` copies back.
    void CopyToEditBuffer(RbObject& buffer, bool first) const override;
    void ApplyEditBuffer(const RbObject& buffer) override;
    void Draw(UcEntList& list, const QString& layer) override;
    std::optional<PointList> GetMarkOutline() override;
    bool OnFloorChanged(int oldFloor, int newFloor = kCurrentFloor) override;

    /// Whether one drawing serves both: the same types and lengths, and the same stored form.
    bool IsSameArrangement(const RbGirder* other) const;

    QoGirderPtrArray GetGirders() const { return GetTypedMembers(); }
    /// The codes of the girder's own two ends; `Inner` for any other span.
    SpanEndCode GetStartEndCode(int span) const;
    SpanEndCode GetFinishEndCode(int span) const;
    /// The default size for a span that does not exist.
    UcBarSize GetSpanMainBarSize(int span) const;
    UcBarSize GetSpanSideBarSize(int span) const;
    bool HasPolylineSpan() const;
    bool AreSpanGradesAllowed() const;
    /// Whether this is the edit buffer that stands for several girders: it has one row for all bar sizes,
    /// under a size without a diameter.
    bool IsBarSizeTableCollapsed() const;
    /// Each member's name, or with `withSize` its name and its type's size, along its second face outside.
    void DrawMemberNames(bool withSize, QoEntMake& maker) const;
    /// The stirrups and ties of the span's type in one section zone, sized for the span.
    int GetSpanBarItems(int span, int zone, UcArrayTemplate<UcRebar>& out) const;

private:
    void PrepareEditBuffer();
    void MergeSideBars(RbGirder& buffer, bool first) const;
    void RefillEndLengths();
    void RefillSideEndLengths();
};

/// Lengthens the second leg of a tie hooked at both ends by the building's allowance.
void AddYlBarExtra(UcRebar& bar);

/// Registers the girder members and their rebar objects with the model.
void RegisterGirderKind();

} // namespace kestrane
