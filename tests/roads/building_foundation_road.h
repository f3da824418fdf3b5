/// The foundation plan's mat window docked in the palette, walked with clicks and keys: its region taken
/// from the mat's drawn outline, the members attached to it, its rebar area and both faces' sheets, the
/// steps that the mat's roads share; and the same window docked for a flat slab.
#pragma once

#include "roads/building_road.h"

#include <QStringList>

#include <functional>

namespace kestrane::test {

/// A point on the left edge of the foundation plan's mat outline, where the user picks it.
inline const QString kMatOutlinePick = QStringLiteral("-1000,6000");

class BuildingFoundationRoad : public BuildingRoad {
protected:
    void ClickPalette(Spot spot, int times = 1);
    /// Chooses `entry` of the menu that has just opened by what it says, as the user steps to it with the keys:
    /// a key down for each entry that `entries` list up to it, the separators stepped over.
    void ChooseEntry(const QStringList& entries, const QString& entry);

    /// The mat window, docked in the palette in place of its tree: only the docked window tells that the
    /// command ran.
    void OpenMatWindow();
    /// The mat's face drawn from the pour-area page at `point`: its menu entry, the sheet's options
    /// confirmed, the placement typed, and the sheet drawn to its end.
    void DrawFace(const QString& entry, const QString& point, const QString& picture);
    /// The region from the mat's drawn outline, picked at `outlinePoint`, with what its sheet proposes.
    void AddRegion(const QString& outlinePoint = kMatOutlinePick,
                   const QString& picture = QStringLiteral("35-mat-region"));
    /// The footings in a window typed by its corners recognised on the isolated footings' page, through its
    /// automatic scan, and attached to the mat: `onSheet` runs on the scan's sheet before it is confirmed;
    /// `sheetPicture` and `attachedPicture`, when given, picture the sheet and the host after.
    void AttachFootingsByScan(const QString& corner, const QString& otherCorner,
                              const std::function<void()>& onSheet = {}, const QString& sheetPicture = {},
                              const QString& attachedPicture = {});
    /// The rebar area over the whole outline, its bars the mat type's.
    void AddRebarArea(const QString& picture);
    /// The attached members' tab at the region page's foot, which shows its first tab, the isolated
    /// footings'.
    void ShowAttachedMembers();
    /// "Add" on the page of the attached members in view, and the entry of the menu that it opens.
    void AddAttached(const QStringList& menu, const QString& entry);
    /// The tower-crane footing attached to the mat from its box of two corners typed, its mark typed: the
    /// foundation plan's TC1 where none are given.
    void AttachTowerFooting(const QString& corner = {}, const QString& otherCorner = {}, const QString& mark = {});
    /// A strip footing attached to the mat on its page under the attached members: its outline picked at
    /// `outlinePoint`, or else its corners typed in turn and closed; the mark that the host offers, the
    /// strip-footing type of the building, and its sheet confirmed, pictured as `picture` when it is given.
    void AttachStripFooting(const QString& outlinePoint, const QStringList& corners = {},
                            const QString& picture = {});
    /// Applied, the floor is saved; both faces drawn from the pour-area page, the top one at `topSheetPoint`
    /// and the bottom one at `bottomSheetPoint` when they are given, and the window ended.
    void ApplyAndDrawBothFaces(const QString& picture, const QString& topSheetPoint = {},
                               const QString& bottomSheetPoint = {});

    /// The same window docked for the flat slabs, chosen until it stands in the palette in place of the tree.
    void OpenFlatSlabWindow();
    /// The flat slab's region from its drawn outline, picked at `outlinePoint`, its sheet confirmed as it
    /// proposes it.
    void AddFlatSlabRegion(const QString& outlinePoint);
    /// The flat slab's region from its corners typed in turn and closed, pictured as `picture` when it is given.
    void AddFlatSlabRegionByCorners(const QStringList& corners, const QString& picture = {});
    /// The rebar area over the flat slab's whole outline, of the first type whose mark begins with `type`.
    void AddFlatSlabRebarArea(const QString& type, const QString& picture = {});
    /// An opening in the flat slab on its inner holes' page: its closed outline picked at `outlinePoint`, or
    /// else its corners typed in turn and closed; the mark that the host offers, and its sheet confirmed,
    /// pictured as `picture` when it is given.
    void AddFlatSlabOpening(const QString& outlinePoint, const QStringList& corners = {},
                            const QString& picture = {});
    /// Applied, which saves the floor, and the pour-area page shown.
    void ApplyFlatSlab();
    /// The face that the drawing menu offers at `entry`, from the top, placed at `point`; the button stays off
    /// until the floor is saved, and while the last drawing is under way.
    void DrawFlatSlabFace(int entry, const QString& point, const QString& picture = {});
    /// Escape ends the window once the user has clicked into its tree, and the palette shows its commands.
    void EndFlatSlabWindow();

private:
    /// At the host's prompt for an outline: the point that picks it, or else the corners typed in turn and
    /// the outline closed; then the mark that the host offers, and the member's sheet confirmed, pictured as
    /// `picture` when it is given.
    void GiveOutlineAndMark(const QString& outlinePoint, const QStringList& corners, const QString& sheet,
                            const QString& picture);
};

} // namespace kestrane::test
