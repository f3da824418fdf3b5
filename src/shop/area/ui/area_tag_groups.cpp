/*
 * Connects area bar groups to the general tag commands by registering handlers for editing,
 * redrawing, mirroring and extending them. The mirror and extend handlers set up a fresh area
 * object on the given link and pass the work on, while the dialog handlers hand the tags over
 * through the command selection. The utility editor instead keeps one area object across its
 * calls: `Load` fills it with the picked groups, `Highlight` marks them and `Apply` changes and
 * redraws them, so `Load` has to come first.
 */
#include "shop/area/ui/area_tag_groups.h"

#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/command_selection.h"
#include "geometry/plane.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/area/area_group_commands.h"
#include "shop/area/shop_rect.h"
#include "shop/area/ui/area_dialog_open.h"
#include "shop/area/ui/area_rebar_dialog.h"
#include "tags/ui/tag_group_commands.h"

#include <algorithm>
#include <set>

namespace kestrane {

namespace {

/// The steel table's grade for a diameter, as the building gives it to the member kind at floor 0.
int GetTableGrade(const VyShopData& data, int diameter)
{
    UcBarSize bar{data.barSize.grade, diameter};
    // Without current settings the group's own grade is returned unchanged.
    if (const StdSettingsDB* settings = GetCurrentSettings())
        settings->AssignSteelGrade(bar, static_cast<MemberKind>(data.GetSettingsKind()), 0);
    return bar.grade;
}

/// The lengths that follow the bar size; an edit that leaves them lets each group compute its own.
void LeaveEndLengths(VyShopData& edit)
{
    // This marker stands for values that differ between groups, so no single length is forced on
    // all of them.
    for (int* length : {&edit.lapLength, &edit.neckLenStart, &edit.neckLenEnd, &edit.bendLenStart,
                        &edit.bendLenEnd, &edit.openingHook, &edit.projectStart, &edit.projectEnd})
        *length = kShopValueDiffers;
}

/// The tag utility's value change of area groups: the groups are read back, take the value, and are drawn
/// again in place of the old ones.
class AreaUtilityEditor final : public TagGroupEditor {
public:
    // The link is held by reference and by pointer, so it must outlive the editor.
    explicit AreaUtilityEditor(UcCadLink& link) : link_(link) { area_.link = &link; }

    bool Load(UcEntPtrArray& tags, int choice) override
    {
        // `tags` is both input and output. It is emptied here and refilled below with what the
        // editor did not take: of five tags with three area groups taken, the other two remain for
        // the caller.
        const UcEntPtrArray picked = tags;
        UcEntPtrArray candidates = tags;
        tags.RemoveAll();
        bool taken = area_.TakeSelection(candidates, false);
        // A count, changed or added to, needs groups laid by count; counts that differ are counts too.
        const bool byCount = choice == static_cast<int>(TagUtilityChoice::Count) ||
                             choice == static_cast<int>(TagUtilityChoice::AddCount);
        const bool counted = area_.barCount > 0 || area_.barCount == kShopValueDiffers;
        if (taken && byCount && !counted) {
            // With the selection emptied, the loop below hands every picked tag back to the
            // caller.
            area_.selection.RemoveAll();
            area_.lineGroups.clear();
            taken = false;
        }
        std::set<UcEntId> kept;
        for (const UcEnt& tag : area_.selection)
            kept.insert(tag.handle);
        for (const UcEnt& tag : picked) {
            // The layer is looked up in the copy, because `tags` was emptied and no longer knows
            // it.
            if (!kept.contains(tag.handle))
                tags.Add(tag, picked.GetEntLayer(tag));
        }
        return taken;
    }

    void Highlight(bool on) override
    {
        HighlightEnts(link_, EntSet(area_.selection.GetHandles()),
                      on ? HighlightMode::On : HighlightMode::Off);
    }

    // One group can be changed directly in `area_`, which holds its real values. With several,
    // `area_` may hold only the differs marker, so a change that depends on a group's old value
    // goes through `adjust`, which works from that group's own data.
    bool Apply(int choice, const UcRebar& change, int added) override
    {
        if (area_.selection.IsEmpty())
            return false;
        const bool single = area_.selection.GetCount() == 1;
        VyShopRect::GroupEditAdjust adjust;
        bool sizeChanged = false;
        switch (static_cast<TagUtilityChoice>(choice)) {
        case TagUtilityChoice::Grade:
            area_.barSize.grade = change.barSize.grade;
            sizeChanged = true;
            break;
        case TagUtilityChoice::Size: {
            const int diameter = change.barSize.diameter;
            area_.barSize.diameter = diameter;
            // The grade follows the new diameter. For several groups it is looked up group by
            // group, since their member kinds may lead to different grades.
            if (single)
                area_.barSize.grade = GetTableGrade(area_, diameter);
            adjust = [diameter](VyShopData& edit, const VyShopData& own) {
                edit.barSize.grade = GetTableGrade(own, diameter);
            };
            sizeChanged = true;
            break;
        }
        case TagUtilityChoice::Spacing:
            area_.spacing = change.spacing;
            break;
        case TagUtilityChoice::Count:
            area_.barCount = change.count;
            break;
        case TagUtilityChoice::Places:
            area_.places = change.GetMultiplier();
            break;
        case TagUtilityChoice::AddCount:
            if (single)
                area_.barCount = std::max(area_.barCount + added, 1);
            adjust = [added](VyShopData& edit, const VyShopData& own) {
                // Starts from `own` and not from `edit`, and never goes below 1: with -6 added,
                // groups of 5 and 8 bars become 1 and 2.
                edit.barCount = std::max(own.barCount + added, 1);
            };
            break;
        case TagUtilityChoice::AddPlaces:
            if (single)
                area_.places = std::max(area_.places + added, 1);
            adjust = [added](VyShopData& edit, const VyShopData& own) {
                edit.places = std::max(own.places + added, 1);
            };
            break;
        case TagUtilityChoice::Color:
            // Colour is not handled by this editor; it returns before anything is redrawn.
            return false;
        }
        // Waits until after the switch, because the lengths of a single group are computed from
        // the size just set.
        if (sizeChanged) {
            if (single)
                area_.UpdateEndLengths(false);
            else
                LeaveEndLengths(area_);
        }
        return DrawAgain(adjust);
    }

private:
    /// The old groups go only once their new drawing stands.
    bool DrawAgain(const VyShopRect::GroupEditAdjust& adjust)
    {
        UcArrayTemplate<UcEntId> handles;
        // Builds the new bars in `area_.bars.maker` and collects in `handles` the groups to be
        // erased.
        area_.ApplyToGroups(1, &handles, adjust);
        // With nothing built, or a failed drawing, the user gets a message and the old groups stay
        // as they are.
        if (area_.bars.maker.IsEmpty() || !DrawEntList(link_, area_.bars.maker)) {
            MessageBox(link_, GetMessageText(Message::CannotPerform));
            return false;
        }
        // A false result here means that the new bars are drawn but the erasing did not succeed.
        return EraseEnts(link_, EntSet::Groups(handles));
    }

    UcCadLink& link_;
    VyShopRect area_;
};

bool RedrawGroups(UcCadLink& link, UcEntPtrArray& tags, int value, UcEntList& out,
                  UcArrayTemplate<UcEntId>& handles)
{
    return RedrawAreaGroups(link, out, tags, value, &handles);
}

bool MirrorAreaGroups(UcCadLink& link, UcEntPtrArray& tags, const UcPoint& a, const UcPoint& b)
{
    VyShopRect area;
    area.link = &link;
    return MirrorGroups(area, tags, a, b);
}

bool ExtendAreaGroups(UcCadLink& link, UcEntPtrArray& tags, const UcEntPtrArray& boundaries, PointSpan picks,
                      const TagGroupExtension& how)
{
    std::vector<PointList> curves;
    // Only the points of each boundary are passed on.
    for (const UcEnt& boundary : boundaries)
        curves.push_back(boundary.points);
    // A bar may grow as far as the view reaches.
    const std::optional<Extents> view = GetViewCorners(link);
    // The reach is the view's diagonal: corners (0,0) and (3000,4000) give 5000. Without a view it
    // is 0.
    const double reach = view ? GetDistance(view->min, view->max) : 0;
    VyShopRect area;
    area.link = &link;
    return ExtendGroupsToBoundary(
        area, tags, curves, picks,
        {.keepLayout = how.keepLayout, .keepEnds = how.keepEnds, .diameter = how.diameter}, reach);
}

bool ExtendAreaGroupToPoint(UcCadLink& link, UcEntPtrArray& tags, const UcPoint& point,
                            const TagGroupExtension& how)
{
    VyShopRect area;
    area.link = &link;
    return ExtendGroupToPoint(area, tags, point, how.keepLayout);
}

/// The groups open in the area dialog, all of them or those of the diameter asked.
TagGroupHandlers::Edit EditInDialog(int kind)
{
    return [kind](UcCadLink&, UcEntPtrArray& tags, QWidget* parent) {
        UcEntList selection;
        for (const UcEnt& tag : tags)
            selection.Add(tag, tags.GetEntLayer(tag));
        // Must precede the opening, because the dialog's edit kinds read their groups from the
        // command selection.
        SetCommandSelection(std::move(selection));
        return OpenAreaRebarDialog(kind, parent) != nullptr;
    };
}

} // namespace

void RegisterAreaTagGroups()
{
    TagGroupHandlers handlers;
    // Starts from a copy of what is already registered, so handlers not set below survive the new
    // registration.
    if (const TagGroupHandlers* registered = FindTagGroupHandlers(TagGroup::Area))
        handlers = *registered;
    handlers.utilityEditor = [](UcCadLink& link) { return std::make_unique<AreaUtilityEditor>(link); };
    handlers.edit = EditInDialog(area_kind::kEditSelected);
    handlers.editBySize = EditInDialog(area_kind::kEditBySize);
    handlers.redraw = RedrawGroups;
    handlers.mirror = MirrorAreaGroups;
    handlers.extendToBoundaries = ExtendAreaGroups;
    handlers.extendToPoint = ExtendAreaGroupToPoint;
    RegisterTagGroupHandlers(TagGroup::Area, std::move(handlers));
}

} // namespace kestrane
