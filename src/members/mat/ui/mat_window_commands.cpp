#include "members/mat/ui/mat_window_commands.h"

#include "dialogs/object-manager/member_kind_editors.h"
#include "members/mat/ui/chair_areas_page.h"
#include "members/mat/ui/footing_pages.h"
#include "members/mat/ui/mat_drawing_pages.h"
#include "members/mat/ui/mat_window.h"
#include "members/mat/ui/polygon_pages.h"
#include "members/mat/ui/pour_areas_page.h"
#include "members/mat/ui/rebar_areas_page.h"
#include "members/mat/ui/region_page.h"

namespace kestrane {

void RegisterMatWindows()
{
    RegisterMatRegionPage();
    RegisterMatPolygonPages();
    RegisterMatFootingPages();
    RegisterMatDrawingPages();
    RegisterMatRebarAreasPage();
    RegisterMatChairAreasPage();
    RegisterMatPourAreasPage();
    for (const MemberKind kind : {MemberKind::Mat, MemberKind::FlatSlab}) {
        MemberKindEditor editor;
        editor.kind = kind;
        editor.paletteDocksWindow = true;
        editor.openWindow = [kind](int floor, QoObject* member, Placement placement) {
            (void)floor;
            RbObject* rebar = member ? member->FindRbObject() : nullptr;
            CRbFootSlabDlg::Open(kind, dynamic_cast<RbFSlab*>(rebar), placement);
        };
        RegisterMemberKindEditor(std::move(editor));
    }
}

} // namespace kestrane
