/// Picking and selecting entities, for their handles or their records. A prompt may end in '|' and its
/// keywords; several layer names have line feeds between them.
#pragma once

#include "cadlink/read_options.h"
#include "records/ent_list.h"

namespace kestrane {

class UcCadLink;

/// In the kinds of `SelectEnts`: dimensions, read as the lines and texts that they are made of.
inline constexpr EntKind kExplodedDimension{-static_cast<int>(EntKind::Dimension)};

struct PickFilter {
    EntKinds kinds{}; ///< Empty takes all.
    QString layers{};
    /// Only entities with extended data of this application.
    QString application{};
};

/// False when no entity was picked, as after a keyword.
struct PickedEnt {
    UcEntId id{};
    EntKind kind = EntKind::None;
    UcPoint point{};
    QString text{};
    int keyword = 0;

    explicit operator bool() const { return !id.IsNone(); }
};

/// A point that hits nothing is asked again.
PickedEnt PickOneEnt(UcCadLink& link, const QString& prompt, const PickFilter& filter = {});
std::optional<EntIdList> SelectEntsByPrompt(UcCadLink& link, const QString& prompt,
                                            const PickFilter& filter = {});
std::optional<EntIdList> GetEntsOfKinds(UcCadLink& link, const PickFilter& filter);

struct FenceLine {
    LineSegment line;
    EntIdList crossed;
};

std::optional<FenceLine> PickFenceLine(UcCadLink& link, const EntKinds& kinds, std::optional<int> snap = {},
                                       std::optional<UcPoint> start = {});

/// Makes the entities the host's current selection.
bool SetPickFirst(UcCadLink& link, EntIdSpan ids, bool withGrips);

// What follows selects nothing without kinds; `EntKind::Any` takes all.

/// Those that cross a square of half size `aperture`; a negative one counts pick sizes.
std::optional<UcEntList> SelectEntsAtPoint(UcCadLink& link, const UcPoint& point, const EntKinds& kinds,
                                           double aperture, const ReadOptions& options = {});
std::optional<UcEntList> SelectEntsInWindow(UcCadLink& link, const UcPoint& corner1, const UcPoint& corner2,
                                            const EntKinds& kinds, const ReadOptions& options = {});
std::optional<UcEntList> SelectEntsOnFence(UcCadLink& link, PointSpan fence, const EntKinds& kinds,
                                           const ReadOptions& options = {});
std::optional<UcEntList> SelectEntsOnLine(UcCadLink& link, const UcPoint& start, const UcPoint& end,
                                          const EntKinds& kinds, const ReadOptions& options = {});
std::optional<UcEntList> SelectEntsInsidePolyline(UcCadLink& link, UcEntId polyline, const EntKinds& kinds);
/// In the whole drawing. The layers count only together with an application.
std::optional<UcEntList> GetEntDataOfKinds(UcCadLink& link, const EntKinds& kinds,
                                           const ReadOptions& options = {}, const QString& layers = {});

/// False when it holds no records.
struct UserSelection {
    UcEntList ents{};
    int keyword = 0;
    int keptCount = 0;

    explicit operator bool() const { return !ents.IsEmpty(); }
};

/// One entity; the link keeps the point. A point that hits nothing is asked again.
UserSelection PickEnt(UcCadLink& link, const QString& prompt, const EntKinds& kinds,
                      const ReadOptions& options = {});
UserSelection SelectEnts(UcCadLink& link, const QString& prompt, const EntKinds& kinds,
                         const ReadOptions& options = {});
/// A member of a group does not bring the others with it.
UserSelection SelectEntsNoGroups(UcCadLink& link, const QString& prompt, const EntKinds& kinds,
                                 const ReadOptions& options = {});

/// Replaces the entities that the plug-in keeps; with `groups`, by the members of these groups.
bool SetKeptSelection(UcCadLink& link, EntIdSpan ids, bool groups = false);
bool FreeKeptSelection(UcCadLink& link);

} // namespace kestrane
