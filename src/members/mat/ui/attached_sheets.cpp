/*
 * Runs the modal property sheets of attached members and tells the caller whether to keep the
 * result. Each member dialog builds a COptionMainDlg, places it beside its anchor, adds the pages
 * of its kind, lets RunSheet execute it and then checks the member's name. Two pieces of state
 * outlive a dialog: the map of remembered pages, and the global edit mode, which the footing
 * sheets switch while they are open and then put back.
 */
#include "members/mat/ui/attached_sheets.h"

#include "base/floor_code.h"
#include "core/app_core.h"
#include "dialogs/object-manager/member_scan_options_page.h"
#include "members/footing/rb_iso.h"
#include "members/footing/rb_lnf.h"
#include "members/footing/rb_opn.h"
#include "members/footing/rb_pit.h"
#include "members/footing/ui/footing_member_page.h"
#include "members/footing/ui/footing_sheets.h"
#include "members/footing/ui/tower_page.h"
#include "members/mat/qo_fslab.h"
#include "model/building_object.h"
#include "model/object_edit_state.h"
#include "model/project_object.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/windows/window_tools.h"

#include <unordered_map>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The page that each sheet of a member ended on, by member kind, while the program runs.
std::unordered_map<MemberKind, QString>& RememberedPages()
{
    // Built on first use and shared by every sheet of a kind, whichever window opens it.
    static std::unordered_map<MemberKind, QString> pages;
    return pages;
}

// Without an anchor window the sheet's position is left as it was. QRect::right() is the last
// column inside the frame, hence the + 1: a frame with left 100 and width 400 has right() 499, so
// the sheet starts at x 500 plus the offset.
void PlaceSheet(COptionMainDlg& sheet, const SheetAnchor& anchor)
{
    if (!anchor.window)
        return;
    const QRect frame = WindowFrameAround(*anchor.window);
    sheet.position = QPoint(frame.right() + 1, frame.top()) + anchor.offset;
}

/// Runs the sheet with the remembered page first, and remembers the page it ended on.
bool RunSheet(COptionMainDlg& sheet, MemberKind kind, bool withRebar)
{
    // A remembered page is used only when the rebar pages are present, and it then replaces any
    // startKey the caller set. After a run without them the entry is erased, so the next run with
    // rebar starts on its default page again. This happens on Cancel as well as on OK.
    std::unordered_map<MemberKind, QString>& remembered = RememberedPages();
    if (const auto found = remembered.find(kind); found != remembered.end() && withRebar)
        sheet.startKey = found->second;
    const bool accepted = sheet.exec() == QDialog::Accepted;
    if (!withRebar)
        remembered.erase(kind);
    else if (sheet.startKey.size() == 2)
        remembered[kind] = sheet.startKey;
    return accepted;
}

/// The footing pages read whether they edit a member of a rebar object.
class EditModeScope {
public:
    // before_ takes the old mode before the body overwrites it, and the destructor restores it on
    // every way out. Create the scope before the pages are added, since they read the mode.
    explicit EditModeScope(bool withRebar) : before_(GetEditState().mode)
    {
        GetEditState().mode = withRebar ? EditContext::RebarObjects : EditContext::Normal;
    }
    ~EditModeScope() { GetEditState().mode = before_; }
    EditModeScope(const EditModeScope&) = delete;
    EditModeScope& operator=(const EditModeScope&) = delete;

private:
    EditContext before_;
};

} // namespace

bool ShowIsoFootingDialog(const QoFSlab&, QoISO& footing, RbISO* rebar, const MatSite* site,
                          SheetAnchor anchor)
{
    // Taken before the sheet can change the name. A footing that came in as "F1" and ends empty
    // gives false; one that was unnamed and stays so gives true.
    const bool named = !footing.GetName().isEmpty();
    const EditModeScope mode(rebar != nullptr);
    COptionMainDlg sheet(u"독립기초"_s, anchor.window);
    PlaceSheet(sheet, anchor);
    AddIsoFootingPages(sheet, footing, rebar, site);
    const bool accepted = RunSheet(sheet, MemberKind::IsolatedFooting, rebar != nullptr);
    return accepted && !(named && footing.GetName().isEmpty());
}

bool ShowStripFootingDialog(const QoFSlab&, QoLNF& footing, RbLNF* rebar, const MatSite* site,
                            SheetAnchor anchor)
{
    const EditModeScope mode(rebar != nullptr);
    COptionMainDlg sheet(u"줄기초"_s, anchor.window);
    PlaceSheet(sheet, anchor);
    AddLnfFootingPages(sheet, footing, rebar, site);
    const bool accepted = RunSheet(sheet, MemberKind::StripFooting, rebar != nullptr);
    return accepted && !footing.GetName().isEmpty();
}

bool ShowOpeningDialog(const QoFSlab& mat, QoOPN& opening, RbOPN* rebar, SheetAnchor anchor)
{
    COptionMainDlg sheet(u"내부홀"_s, anchor.window);
    PlaceSheet(sheet, anchor);
    AddOpeningPages(sheet, opening, rebar, mat.GetKind());
    const bool accepted = RunSheet(sheet, MemberKind::Opening, rebar != nullptr);
    return accepted && !opening.GetName().isEmpty();
}

bool ShowPitDialog(const QoFSlab&, QoPIT& pit, RbPIT* rebar, SheetAnchor anchor)
{
    COptionMainDlg sheet(u"피트"_s, anchor.window);
    PlaceSheet(sheet, anchor);
    const bool editorOpen = theCore && theCore->IsEditing();
    AddPitPages(sheet, pit, rebar, editorOpen);
    // Only a default: RunSheet replaces it when a page is remembered for pits.
    if (rebar)
        sheet.startKey = u"21"_s;
    const bool accepted = RunSheet(sheet, MemberKind::Pit, rebar != nullptr);
    return accepted && !pit.GetName().isEmpty();
}

bool ShowTowerDialog(const QoFSlab&, QoTOW& tower, SheetAnchor anchor)
{
    COptionMainDlg sheet(u"타워기초"_s, anchor.window);
    PlaceSheet(sheet, anchor);
    AddTowerPages(sheet, tower);
    // Passing false means that no page is ever remembered for tower footings.
    const bool accepted = RunSheet(sheet, MemberKind::TowerCraneFooting, false);
    return accepted && !tower.GetName().isEmpty();
}

bool ShowIsoAutoScanDialog(const QoFSlab& mat, QoISO& templateFooting)
{
    // These four values are overwritten at each opening, whatever the template held; its other
    // values reach the sheet as the caller left them.
    templateFooting.SetFloor(kCurrentFloor);
    templateFooting.SetTopLevel(0);
    templateFooting.SetHeight(0);
    templateFooting.SetFck(mat.GetOwnFck());
    return ShowIsoScanSheet(templateFooting);
}

} // namespace kestrane
