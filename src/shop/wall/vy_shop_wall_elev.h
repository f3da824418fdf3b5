/// The elevation of one wall from its drawn shop drawings: the wall picked through one of its tag groups,
/// the openings the user enters in it, and the zones between them that its bars are laid in. It reuses the
/// prefabricated wall's reading of tag groups into pieces and is read again from the drawing each time.
/// Millimetres.
#pragma once

#include "records/ent_id.h"
#include "shop/wall/vy_prefab_wall.h"
#include "shop/wall/wall_elevation_source.h"
#include "shop/wall/wall_elevation_zones.h"
#include "shop/wall/zone_marks.h"

#include <QRect>

#include <optional>
#include <vector>

namespace kestrane {

class KtDrawLib;
class QoEntMake;
class UcCadLink;
class UcEntList;

/// The sill and height that an opening entered in the drawing starts with.
inline constexpr int kProposedSill = 1000;
inline constexpr int kProposedOpeningHeight = 1000;

class VyShopWallElev : public VyPrefabWall {
public:
    VyShopWallElev();

    /// On the zone labels' size, their distance from what they label and the storey dimension's offset.
    double numberSize = 1.0;
    /// Of the circle round a zone label.
    double circleFactor = 1.1;
    /// The wall drawn: the first piece made; not owned.
    VyWallPiece* wall = nullptr;
    /// Of the horizontal bars that the elevation lays.
    int endCover = 0;
    /// Off draws the crossing bars grey, and their tags leave the bar lists.
    bool crossingBars = false;
    bool verticalBars = true;
    bool horizontalBars = true;
    /// A balcony's parapet, unfolded with its return walls.
    bool balconyMode = false;
    WallOpeningArray openings;
    /// The drawing's last entity before the temporary outlines; everything after it is temporary.
    std::optional<UcEntId> temporaryMarker;
    /// A parapet's return walls, as the wall engine found them.
    std::array<std::optional<UcDblLine>, 4> endWalls;

    /// The command's set-up: one tag group picked, read into pieces and its wall shown until the user
    /// presses Enter. False when the dialog should not open.
    bool PickTagGroup(UcCadLink& link);

    /// The wall engine's set-up from the shop drawing of one of its walls: its vertical-bar and
    /// horizontal-bar groups become pieces, the first one the wall, and its crossing groups crossing pieces.
    /// False when no wall was found.
    bool SetupFromWallRebar(const WallElevationSource& source);
    /// The twin of the vertical-bar pieces for a horizontal-bar group; false when it is refused.
    bool AddHorizontalBarPiece(VyShopWallHorz& reader, TagRecord* group);

    void AddOpening(int left, int width, int bottom, int height);
    /// Between two points on either face of the wall, in either order; false when one lies off both.
    bool AddOpeningFromPoints(UcPoint a, UcPoint b, int bottom, int height);
    /// The opening's outline in plan; `index` -1 the last. Nothing outside the list.
    std::optional<UcDblLine> GetOpeningOutline(int index) const;
    /// The outlines of the openings with these 1-based numbers, on the temporary layer.
    void HighlightOpenings(UcCadLink& link, const std::vector<int>& numbers) const;
    /// "&Add": an opening picked on the wall, then its sill and height. True when the list changed, also
    /// when the user stopped at the sill or the height: the opening keeps the proposed ones then.
    bool PickOpening(UcCadLink& link);

    /// The preview of the dialog, fitted to `view`: the frame, the top zone, the openings, and the
    /// dimensions of those whose 1-based numbers are selected.
    void DrawPreview(KtDrawLib& canvas, const std::vector<int>& selectedRows, const QRect& view) const;

    /// The wall's length along its centre, and its clear height below the top zone.
    double GetWallLength() const;
    double GetClearHeight() const;
    std::vector<ElevationZone> GetVerticalZones() const;
    std::vector<ElevationZone> GetHorizontalZones() const;

    /// The elevation dragged into place and drawn in one request: frame, dimensions, crossing bars, the
    /// zones with their bars and labels, and the zones' plans below and beside it. A parapet unfolds
    /// instead. False when the wall does not read or the user cancelled the placing.
    bool Build(UcCadLink& link);

    // The pieces of the drawing, in the maker's units.
    void DrawNumberLabel(QoEntMake& maker, const UcPoint& at, bool vertical, int index) const;
    /// The label left of the direction from `a` to `b`, beside the middle.
    void DrawSegmentLabel(QoEntMake& maker, const UcPoint& a, const UcPoint& b, bool vertical, int index) const;
    /// The tags of `list` moved along `angle` to end at `to.x + offset`; the groups without a tag follow the
    /// last one moved.
    static void AlignTags(UcEntList& list, const UcPoint& to, double offset, double angle);
    /// The crossing groups' bars grey and their tags out of the bar lists, end bars and count bars aside.
    void GreyCrossingTags(UcCadLink& link, UcEntList& list) const;
    /// The lines of the zone's vertical bars where the reader laid their dots along its first face, labelled
    /// above them unless `index` is -1.
    void DrawVerticalBarLines(QoEntMake& maker, const UcPoint& base, const ElevationZone& zone,
                              VyShopWallVert& bars, int index) const;
    /// The levels of the zone's horizontal bars; answers their count.
    int DrawHorizontalBars(QoEntMake& maker, const ElevationZone& zone, const VyShopWallHorz& bars, int index,
                           int color) const;

    // A balcony's parapet: the return wall at the start, the parapet and the return wall at the end side by
    // side, each bar group in the height band that its "TZ" mark gives, and every group again as a section
    // strip below.
    bool BuildBalcony(UcCadLink& link);
    /// From the vertical-bar groups' bands: the top of the one holding the floor level, and the gap above
    /// the first that starts over it. Nothing unless both are found.
    std::optional<std::pair<int, int>> GetBalconyZoneHeights() const;
    /// The band of a piece's group between `from` and `to` raised by its mark, and its list: 1 when the
    /// band holds the floor level, else 2. Nothing without a mark.
    std::optional<std::pair<UcDblLine, int>> GetPieceBand(const VyWallPiece& piece, const UcPoint& from,
                                                          const UcPoint& to) const;
    bool BandOverlapsOther(const VyWallPiece& piece, const UcPoint& base, const UcDblLine& band) const;
    void DrawBandVerticalBars(QoEntMake& maker, const UcPoint& base, const VyWallPiece& piece,
                              const UcDblLine& band, VyShopWallVert& bars, int index) const;
    void DrawBandHorizontalBars(QoEntMake& maker, const UcDblLine& band, const VyShopWallHorz& bars,
                                int color) const;
    /// Into the first piece of `list` with the same bar, end code and lengths, whose merged count takes the
    /// piece's own; else appended with it. A piece that has merged others carries their bars along.
    void MergeHorizontalPiece(VyWallPiece* piece, std::vector<VyWallPiece*>& list) const;
    void DrawVerticalSection(QoEntMake& maker, UcCadLink& link, VyShopWallVert& bars, int index) const;
    void DrawHorizontalSection(QoEntMake& maker, UcCadLink& link, VyShopWallHorz& bars, int count) const;

private:
    /// The tags that the wall engine's groups load from.
    UcEntPtrArray sourceMarkers_;
};

} // namespace kestrane
