/// The elevation of one wall from its drawn shop drawings: the wall picked through one of its tag groups,
/// the openings the user enters in it, and the zones between them that its bars are laid in. It reuses the
/// prefabricated wall's reading of tag groups into pieces and is read again from the drawing each time.
/// Millimetres.
#pragma once

#include "records/ent_id.h"
#include "shop/wall/vy_prefab_wall.h"
#include "shop/wall/wall_elevation_zones.h"

#include <optional>
#include <vector>

namespace kestrane {

class UcCadLink;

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

    /// The command's set-up: one tag group picked, read into pieces and its wall shown until the user
    /// presses Enter. False when the dialog should not open.
    bool PickTagGroup(UcCadLink& link);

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

    /// The wall's length along its centre, and its clear height below the top zone.
    double GetWallLength() const;
    double GetClearHeight() const;
    std::vector<ElevationZone> GetVerticalZones() const;
    std::vector<ElevationZone> GetHorizontalZones() const;
};

} // namespace kestrane
