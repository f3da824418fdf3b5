/*
 * Registers the editors through which the member manager handles mats, flat slabs and the members
 * attached to them. The makers of the window's pages are registered first, then an editor for mats
 * and one for flat slabs that both open the same window class. Pits, tower-crane footings, strip
 * footings and openings get an editor without a window, just a text that tells the user where they
 * are made.
 */
#include "members/mat/ui/mat_window_commands.h"

#include "dialogs/object-manager/member_kind_editors.h"
#include "members/mat/ui/chair_areas_page.h"
#include "members/mat/ui/footing_pages.h"
#include "members/mat/ui/mat_drawing_pages.h"
#include "members/mat/ui/mat_window.h"
#include "members/mat/ui/polygon_pages.h"
#include "members/mat/ui/pour_areas_page.h"
#include "members/mat/ui/rebar_areas_page.h"
#include "members/mat/ui/stand_alone_footing_rebar.h"
#include "members/mat/ui/region_page.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The members that only the mat and flat-slab window makes, each with where the user finds it there: their
/// managers list, check and delete them.
struct AttachedKind {
    MemberKind kind;
    const char16_t* madeWhere;
};

constexpr AttachedKind kAttachedKinds[] = {
    {MemberKind::Pit, u"피트는 기초 관리에서 기초판의 [부속부재] - [피트]로 붙여 만들고 배근합니다. 피트 배근도는 피트를 "
                      u"층에 두지 않고 바로 작도합니다."},
    {MemberKind::TowerCraneFooting, u"타워기초는 기초 관리에서 기초판의 [부속부재] - [타워]로 붙여 만듭니다."},
    {MemberKind::StripFooting, u"줄기초는 기초 관리에서 기초판의 [부속부재] - [줄기초]로 붙여 만들고 배근합니다."},
    {MemberKind::Opening, u"개구부는 FLAT 슬라브 관리와 기초 관리의 [내부홀]에서 만듭니다."},
};

void RegisterAttachedKindManagers()
{
    // No openWindow is set here; the editor carries the text instead.
    for (const AttachedKind& attached : kAttachedKinds) {
        MemberKindEditor editor;
        editor.kind = attached.kind;
        editor.madeElsewhere = QString::fromUtf16(attached.madeWhere);
        RegisterMemberKindEditor(std::move(editor));
    }
}

} // namespace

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
        // The kind is captured by value, because the callback outlives this loop. The floor number
        // is ignored: the window opens on the current floor.
        editor.openWindow = [kind](int floor, QoObject* member, Placement placement) {
            (void)floor;
            // No member, or one whose rebar is not an RbFSlab, ends as null, and Open then takes
            // the floor's first object or starts a new one.
            RbObject* rebar = member ? member->FindRbObject() : nullptr;
            CRbFootSlabDlg::Open(kind, dynamic_cast<RbFSlab*>(rebar), placement);
        };
        RegisterMemberKindEditor(std::move(editor));
    }
    RegisterAttachedKindManagers();
    RegisterStandAloneFootingRebar();
}

} // namespace kestrane
