/// The drawing as a whole: its files, blocks and layers, and copying out of it.
#pragma once

#include "cadlink/read_options.h"
#include "geometry/point_list.h"
#include <QStringList>

namespace kestrane {

class UcCadLink;

/// The host opens it shortly after. False when there is no such file.
bool OpenDrawing(UcCadLink& link, const QString& path, int mode = 0);

struct WriteOptions {
    /// Without one, the lower left corner of what is written.
    std::optional<UcPoint> base{};
    bool eraseAfterwards = false;
    bool keepGroups = false;
    /// 2010 or 2013; 0 is the newest form and anything else the oldest.
    int version = 0;
};

// These write a new drawing file.
bool WriteEntsToDrawing(UcCadLink& link, EntIdSpan ids, const QString& path,
                        const WriteOptions& options = {});
bool WriteEntsAfterToDrawing(UcCadLink& link, UcEntId marker, const QString& path,
                             const WriteOptions& options = {});
bool WriteKeptEntsToDrawing(UcCadLink& link, const QString& path, const WriteOptions& options = {});

/// True also when the drawing has that block already.
bool InsertDrawingBlock(UcCadLink& link, const QString& path, const QString& blockName);
/// False while a reference uses it.
bool PurgeBlock(UcCadLink& link, const QString& blockName);

/// Also unlocks them. A layer without a value is switched on.
bool SetLayersOn(UcCadLink& link, const QStringList& layers, std::span<const int> on);

/// False when nothing was copied.
struct BoundaryCopy {
    /// Stands before the copies.
    UcEntId marker{};
    /// The number of entities, when there were too many to copy.
    int tooMany = 0;

    explicit operator bool() const { return !marker.IsNone(); }
};

/// Copies what lies inside a closed boundary, cut at it. The layer names have line feeds between them.
BoundaryCopy CopyInsideBoundary(UcCadLink& link, PointSpan boundary, const UcPoint& displacement,
                                const QString& excludedLayers = {});
/// The boundary is copied too.
BoundaryCopy CopyInsideBoundaryEnt(UcCadLink& link, UcEntId boundary, const UcPoint& displacement,
                                   const QString& excludedLayers = {});

bool CopyEntsToClipboard(UcCadLink& link, EntIdSpan ids);

} // namespace kestrane
