/// Erasing, moving, showing and restyling entities of the drawing. An empty set is success for erasing and
/// scaling, and failure for the rest. Several layer names have line feeds between them.
#pragma once

#include "cadlink/ent_set.h"
#include "geometry/point_list.h"
#include "records/link_modes.h"

namespace kestrane {

class UcCadLink;

struct EraseOptions {
    /// Only what lies on these layers.
    QString layers{};
    /// Also deletes the named blocks that fall out of use, and empty groups.
    bool purge = false;
    /// For listed entities: whether their whole groups go.
    EraseScope scope = EraseScope::Entities;
};

bool EraseEnts(UcCadLink& link, const EntSet& set, const EraseOptions& options = {});
/// These three are false for a handle of nothing.
bool EraseEnt(UcCadLink& link, UcEntId id, const EraseOptions& options = {});
bool EraseEntsAfter(UcCadLink& link, UcEntId marker, const EraseOptions& options = {});
bool EraseGroup(UcCadLink& link, UcEntId group, bool purge = false);
bool EraseLayer(UcCadLink& link, const QString& layers);

struct EntTransform {
    TransformOperation operation = TransformOperation::Copy;
    /// The displacement, or for a mirror the second point of its line.
    UcPoint point{};
    UcPoint base{};
    /// The angle of a rotation; for a copy, unless 0, the factor by which it is scaled about `base`.
    double value = 0;
    /// Copies take the program's extended data with them.
    bool copyXData = false;
    /// For how many milliseconds the result is shown; without a value, a short while.
    std::optional<int> pause{};
};

/// The new entities or, for long lists and groups, the marker before them.
struct TransformResult {
    EntIdList created;
    UcEntId marker;
};

std::optional<TransformResult> TransformEnts(UcCadLink& link, const EntSet& set,
                                             const EntTransform& transform);
bool MoveEnts(UcCadLink& link, const EntSet& set, const UcPoint& displacement, std::optional<int> pause = {});
bool RotateEnts(UcCadLink& link, const EntSet& set, const UcPoint& center, double angle,
                std::optional<int> pause = {});

bool ScaleEnts(UcCadLink& link, const EntSet& set, const UcPoint& base, double factor);
/// Each entity about the point of its own extents that `justification` names on a keypad, 1 to 9.
bool ScaleEntsAbout(UcCadLink& link, const EntSet& set, double factor, int justification);

enum class DimensionScaling { SetScale = 1, MultiplyScale, SetTextHeight, MultiplyTextHeight };
bool ScaleDimensions(UcCadLink& link, EntIdSpan ids, DimensionScaling operation, double factor);

/// No kinds take all.
bool HighlightEnts(UcCadLink& link, const EntSet& set, HighlightMode mode = HighlightMode::On,
                   const EntKinds& kinds = {});

enum class ShowMode { Hide, Show, ShowWithHatchesBehind };
/// The layer narrows only a set that follows a marker.
bool ShowEnts(UcCadLink& link, const EntSet& set, ShowMode mode, const QString& layer = {});

bool SendToBack(UcCadLink& link, const EntSet& set);
bool SendKindToBack(UcCadLink& link, const QString& layer, EntKind kind,
                    std::optional<double> transparency = {});

enum class HatchOrder { Keep, Back, Front };

/// What is 0 or empty stays as it is.
struct EntProps {
    int color = 0;
    /// The layer to move to or, after a leading line feed, the only one whose entities change colour.
    QString layerText{};
    /// Of polylines, and only with a layer text; -1 is the pick size.
    double width = 0;
    /// With a layer text, only entities of this colour change.
    int plainColor = 0;
    /// First gives `plainColor` back to what the last such change coloured.
    bool restorePrevious = false;
    HatchOrder hatchOrder = HatchOrder::Keep;
    std::optional<double> hatchTransparency{};
};

bool ChangeEntProps(UcCadLink& link, const EntSet& set, const EntProps& props);
bool SetHatchTransparency(UcCadLink& link, const EntSet& set, double transparency);
bool SetPolylinePoints(UcCadLink& link, UcEntId polyline, PointSpan points, BulgeSpan bulges = {});

} // namespace kestrane
