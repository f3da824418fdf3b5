/// A placed tag read back from the drawing: where its text starts and ends, its angle, height and scale,
/// its mark circle, leader point and shape outline. Lengths are drawing units, angles radians.
#pragma once

#include "records/ent_list.h"

#include <memory>
#include <vector>

namespace kestrane {

class UcCadLink;

/// How the tag stands among the entities it was read with.
enum class TagGroupFlag : int { Alone = 0, Grouped = 1, ShopGroup = 100 };

/// Where and how a block reference stands: from the four points of a reference read from the drawing,
/// or from the numbers of one that a maker made.
struct TagRefPlacement {
    UcPoint point;
    double rotation = 0;
    double scaleX = 1;
};
TagRefPlacement GetTagRefPlacement(const UcEnt& ref);

struct UcTagText {
    UcPoint basePoint;
    /// The mark circle's centre when the block holds one, else the insertion point.
    UcPoint boxStart;
    UcPoint circleCentre;
    UcPoint textStart;
    /// Its z: how far a later text reaches along the first one's baseline beyond its end, else 0.
    UcPoint textEnd;
    double angle = 0;
    double textHeight = 0;
    double circleRadius = 0;
    double scale = 100;
    double widthFactor = 1;
    int justification = 4;
    QString text;
    QString styleName;
    bool hasLeaderPoint = false;
    UcPoint leaderPoint;
    PointList outlinePoints;
    TagGroupFlag groupFlag = TagGroupFlag::Alone;
    /// Of the tag's group, when they were read.
    UcEntPtrArray entities;

    UcTagText();
    UcTagText(const UcTagText&) = delete;
    UcTagText& operator=(const UcTagText&) = delete;

    /// From a reference whose definition lies in `list`. False unless it is a tag whose text was found.
    bool ReadFromEntity(UcEntList& list, const UcEnt& ref);
    /// From the geometry of a reference and the entities of its block, placed at the insertion point but
    /// not turned.
    bool BuildGeometry(const TagRefPlacement& placement, const UcEntPtrArray& blockEnts);

    /// Takes the leader point and the outline from `entities`.
    void ScanEntities();
};

/// Asks the drawing for the reference and its block; with `withGroup`, also for the entities of its group.
bool ReadTagTextFromCad(UcCadLink& link, const UcEnt& ref, bool withGroup, UcTagText& record);
/// Every one of `refs` must be a tag; on any failure `out` is left empty.
bool ReadTagTexts(UcCadLink& link, std::span<const UcEnt* const> refs, bool withEntities,
                  std::vector<std::unique_ptr<UcTagText>>& out);

} // namespace kestrane
