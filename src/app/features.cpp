/*
 * Joins the separate feature modules to the program through one function that calls their
 * registration functions in turn. Commands go into the table passed in; editors, member kinds,
 * list pages and services are registered by calls without an argument, so their effect lies
 * outside the table. A module whose call is left out here adds nothing by this path, even though
 * it is compiled in.
 */
#include "app/features.h"

#include "admin/ui/admin_commands.h"
#include "admin/ui/site_editing.h"
#include "barlist/ui/bar_list_commands.h"
#include "barlist/ui/nesting_commands.h"
#include "dialogs/member-settings/drawings/member_drawings_page.h"
#include "dialogs/member-settings/lists/balcony/balcony_list_pages.h"
#include "dialogs/member-settings/lists/column/column_list_pages.h"
#include "dialogs/member-settings/lists/footing/footing_list_pages.h"
#include "dialogs/member-settings/lists/girder/girder_list_pages.h"
#include "dialogs/member-settings/lists/slab/slab_list_pages.h"
#include "dialogs/member-settings/lists/stair/stair_list_pages.h"
#include "dialogs/member-settings/lists/wall/wall_list_pages.h"
#include "dialogs/member-settings/settings_commands.h"
#include "dialogs/rebar-settings/detailing_option_pages.h"
#include "dialogs/schedule-scan/schedule_services.h"
#include "members/balcony/ui/balcony_editor.h"
#include "project/ui/site_dialog.h"
#include "members/column/ui/column_editor.h"
#include "members/footing/footing_kinds.h"
#include "members/footing/ui/footing_sheets.h"
#include "members/footing/ui/iso_footing_editor.h"
#include "members/footing/ui/pit_command.h"
#include "members/girder/ui/girder_editor.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/ui/mat_window_commands.h"
#include "members/ramp/ui/ramp_editor.h"
#include "members/slab/slab_kind.h"
#include "members/slab/ui/shop_4slab_page.h"
#include "members/slab/ui/slab_window_commands.h"
#include "members/stair/ui/stair_drawing_command.h"
#include "members/stair/ui/stair_editor.h"
#include "members/wall/ui/wall_editor.h"
#include "shop/area/ui/area_commands.h"
#include "shop/area/ui/area_tag_groups.h"
#include "shop/slab/ui/slab_shop_commands.h"
#include "shop/wall/ui/wall_shop_commands.h"
#include "tags/ui/tag_commands.h"
#include "utilities/ui/utility_commands.h"

namespace kestrane {

// The table is filled in place and has to be complete before the palette's SetCommands reads it,
// as the tree lists just the commands registered by then.
void RegisterFeatures(CommandTable& table)
{
    RegisterGirderEditor();
    RegisterColumnEditor();
    RegisterWallEditor();
    RegisterBalconyEditor();
    RegisterFourEdgeSlabKind();
    RegisterStairEditor();
    // The stair editor and its drawing command are registered apart: the editor needs no table,
    // the command does.
    RegisterStairDrawingCommand(table);
    RegisterRampEditor();
    RegisterFootingKinds();
    RegisterFootingEditor();
    RegisterIsoFootingEditor();
    RegisterPitCommand(table);
    RegisterMatKinds();
    RegisterSlabDrawingPages();
    RegisterSlabWindow();
    RegisterMatWindows();
    RegisterTagCommands(table);
    RegisterAreaTagGroups();
    RegisterAreaCommands(table);
    RegisterSlabShopCommands(table);
    RegisterWallShopCommands(table);
    RegisterUtilityCommands(table);
    RegisterAdminCommands(table);
    // Hands over the function itself, not a call of it: EditServerSite runs later, when a site is
    // to be edited.
    InstallSiteEditor(EditServerSite);
    RegisterBarListCommands(table);
    RegisterNestingCommands(table);
    RegisterBuildingSettingsCommands(table);
    // The list pages have calls of their own, apart from the member editors above, so a new member
    // type with both needs two entries here.
    RegisterGirderListPages();
    RegisterDetailingOptionPages();
    RegisterColumnListPages();
    RegisterSlabListPages();
    RegisterScheduleServices();
    RegisterWallListPages();
    RegisterFootingListPages();
    RegisterBalconyListPages();
    RegisterStairListPages();
    RegisterMemberDrawingsPage();
}

} // namespace kestrane
