/*
 * Registers the three pages the slab window itself provides, then the editor entry that opens the
 * window, so the pages are known before one is constructed.
 */
#include "members/slab/ui/slab_window_commands.h"

#include "dialogs/object-manager/member_kind_editors.h"
#include "members/slab/ui/slab_level_page.h"
#include "members/slab/ui/slab_member_page.h"
#include "members/slab/ui/slab_region_page.h"
#include "members/slab/ui/slab_window.h"

namespace kestrane {

void RegisterSlabWindow()
{
    RegisterSlabMemberPage();
    RegisterSlabRegionPage();
    RegisterSlabLevelPage();
    MemberKindEditor editor;
    editor.kind = MemberKind::FourEdgeSlab;
    editor.openWindow = [](int floor, QoObject* member, Placement placement) {
        (void)floor;
        // No member, or one without a rebar object, gives null here, and `Open` then chooses the
        // slab itself.
        RbObject* rebar = member ? member->FindRbObject() : nullptr;
        CRb4SlabDlg::Open(dynamic_cast<Rb4Slab*>(rebar), placement);
    };
    RegisterMemberKindEditor(std::move(editor));
}

} // namespace kestrane
