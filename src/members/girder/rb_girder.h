/// The reinforcement of one continuous girder: its spans and its settings. Its bars are generated from these
/// whenever they are wanted, and whoever generates them keeps them.
#pragma once

#include "members/girder/bar_size_row.h"
#include "members/girder/girder_settings.h"
#include "members/girder/qo_girder.h"
#include "members/girder/span_list.h"
#include "model/rb_object.h"

namespace kestrane {

class RbGirder : public RbObjectOf<RbGirder, QoGirder>, public RbGirderSettings {
public:
    /// With the current building's options.
    RbGirder();

    /// One for each member; an edit buffer has one for all.
    RbGirderSpanList spans;
    /// One entry for each size of main bar; see `bar_size_table.h`.
    UcArrayTemplate<GirderBarSizeEntry> barSizes;
    /// The generation has bent a bar to a Z at a step. Not stored.
    bool hasZShapeBars = false;
    /// Those for which `BuildSpans` found no type. Not stored.
    QStringList missingMarks;

    void Write(UcTypedBuffer& out, bool withMembers) const override;
    void Read(TypedReader& in) override;
    /// Links the spans to the members, and brings the bar sizes up to date with the schedule.
    bool Refresh(bool report = false, QWidget* parent = nullptr) override;
    void ClearGeometry() override;
    void ClearBars() override;
    void CopyToEditBuffer(RbObject& buffer, bool first) const override;
    void ApplyEditBuffer(const RbObject& buffer) override;
    void Draw(UcEntList& list, const QString& layer) override;
    std::optional<PointList> GetMarkOutline() override;
    bool OnFloorChanged(int oldFloor, int newFloor = kCurrentFloor) override;

    /// Whether one drawing serves both.
    bool IsSameArrangement(const RbGirder* other) const;

    QoGirderPtrArray GetGirders() const;
    /// The codes of the girder's own two ends; `Inner` for any other span.
    SpanEndCode GetStartEndCode(int span) const;
    SpanEndCode GetFinishEndCode(int span) const;
    /// The default size for a span that does not exist.
    UcBarSize GetSpanMainBarSize(int span) const;
    UcBarSize GetSpanSideBarSize(int span) const;
    bool HasPolylineSpan() const;
    bool AreSpanGradesAllowed() const;
};

} // namespace kestrane
