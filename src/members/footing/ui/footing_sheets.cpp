/*
 * Fills the option sheets of isolated footings, strip footings, pits and openings, and runs the
 * scan sheet for isolated footings. Each Add function first puts in the folder and page of the
 * member, then, when there is a rebar object, the rebar folder with the pages that suit the kind.
 * The caller makes and runs those sheets; the pages work on the objects passed by reference, so
 * these must outlive the sheet. RegisterFootingEditor supplies the wording and picture for the
 * recognition options that the scan sheet shows.
 */
#include "members/footing/ui/footing_sheets.h"

#include "dialogs/object-manager/member_scan_forms.h"
#include "dialogs/object-manager/member_scan_options_page.h"
#include "dialogs/object-manager/member_scan_sheet.h"
#include "members/footing/ui/footing_bars_page.h"
#include "members/footing/ui/footing_flags_page.h"
#include "members/footing/ui/footing_member_page.h"
#include "members/footing/ui/footing_pictures.h"
#include "members/footing/ui/iso_shear_page.h"
#include "members/footing/ui/opening_pages.h"
#include "members/footing/ui/pit_pages.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "settings/std_settings_db.h"
#include "widgets/dialogs/option_sheet.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// A page's key begins with the key of its folder, as "11" under "1" and "21" under "2". Folders
// are added without a page of their own, ahead of their contents.
const QString kMembersKey = u"1"_s;
const QString kMemberKey = u"11"_s;
const QString kRebarKey = u"2"_s;
/// The folder of `kRebarKey`.
constexpr int kRebarGroup = 2;
const QString kFlagsKey = u"21"_s;
const QString kBarsKey = u"22"_s;
const QString kShearKey = u"23"_s;
const QString kMembersCaption = u"구조물"_s;
const QString kMemberCaption = u"부재속성"_s;

// Shared by isolated and strip footings, which differ in their page classes but not in keys or
// captions.
void AddRebarFolder(COptionMainDlg& sheet, OptionPage* flags, OptionPage* bars)
{
    sheet.AddPage(kRebarKey, u"철근배근"_s);
    sheet.AddPage(kFlagsKey, u"기초배근"_s, flags);
    sheet.AddPage(kBarsKey, u"부재배근"_s, bars);
}

} // namespace

void AddIsoFootingPages(COptionMainDlg& sheet, QoISO& footing, RbISO* rebar, const MatSite* mat)
{
    sheet.AddPage(kMembersKey, kMembersCaption);
    // No scan options, so the page shows the foundation of the type. The last argument says
    // whether rebar is edited along with the footing; without it the page never reports itself as
    // modified.
    sheet.AddPage(kMemberKey, kMemberCaption, new CRbISOSub0Dlg(footing, nullptr, rebar != nullptr));
    if (rebar) {
        AddRebarFolder(sheet, new CRbISOSub1Dlg(*rebar), new CRbISOSub2Dlg(*rebar, mat));
        // Only footings with a shear schedule get the shear page; for others its values would have
        // nothing to apply to.
        if (rebar->GetShearSchedule())
            sheet.AddPage(kShearKey, u"전단 보강근"_s, new CRbISOSub3Dlg(*rebar, mat));
    }
}

// As for isolated footings, but strips have no shear page.
void AddLnfFootingPages(COptionMainDlg& sheet, QoLNF& footing, RbLNF* rebar, const MatSite* mat)
{
    sheet.AddPage(kMembersKey, kMembersCaption);
    sheet.AddPage(kMemberKey, kMemberCaption, new CRbLNFSub0Dlg(footing, rebar != nullptr));
    if (rebar)
        AddRebarFolder(sheet, new CRbLNFSub1Dlg(*rebar), new CRbLNFSub2Dlg(*rebar, mat));
}

void AddPitPages(COptionMainDlg& sheet, QoPIT& pit, RbPIT* rebar, bool memberEditorOpen)
{
    sheet.AddPage(kMembersKey, kMembersCaption);
    sheet.AddPage(kMemberKey, kMemberCaption, new CRbPITSub0Dlg(pit));
    if (!rebar)
        return;
    sheet.AddPage(kRebarKey, u"철근배근"_s);
    // While a member editor is open, just the page for the mat's bars round the pit is offered,
    // and the sheet's editable group stays untouched.
    if (memberEditorOpen) {
        sheet.AddPage(kFlagsKey, u"기초보강"_s, new CRbPITSub1Dlg(*rebar));
        return;
    }
    // These keys repeat the values of the flags, bars and shear keys. That does not clash, as the
    // branch above returns before they are used.
    sheet.AddPage(u"21"_s, u"슬라브배근"_s, new CRbPITSub2Dlg(*rebar));
    sheet.AddPage(u"22"_s, u"벽체수평근"_s, new CRbPITSub3Dlg(*rebar));
    sheet.AddPage(u"23"_s, u"벽체수직근"_s, new CRbPITSub4Dlg(*rebar));
    sheet.AddPage(u"24"_s, u"시공철근"_s, new CRbPITSub5Dlg(*rebar));
    // The four pages of the pit's own reinforcement offer its sheet.
    sheet.editableGroup = kRebarGroup;
}

void AddOpeningPages(COptionMainDlg& sheet, QoOPN& opening, RbOPN* rebar, MemberKind parentKind)
{
    sheet.AddPage(kMembersKey, kMembersCaption);
    // The kind of the parent goes to the member page alone; the bars page below does not depend on
    // it.
    sheet.AddPage(kMemberKey, kMemberCaption, new CRbOPNSub0Dlg(opening, parentKind));
    if (!rebar)
        return;
    sheet.AddPage(kRebarKey, u"철근배근"_s);
    sheet.AddPage(kFlagsKey, u"보강근"_s, new CRbOPNSub1Dlg(*rebar));
}

bool ShowIsoScanSheet(QoISO& templateFooting, QWidget* parent)
{
    // The recognition options belong to a building, so without a current one nothing is created.
    // The caller sees the same false as for a cancelled sheet.
    BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return false;
    // Made before the sheet because two parts need the same object: the member page works with its
    // options, and the sheet shows it as its own page.
    auto* options = new CRbScanOptDlg(*building, MemberKind::IsolatedFooting);
    MemberScanSheet sheet({.memberCaption = u"독립기초"_s,
                           .member = new CRbISOSub0Dlg(templateFooting, options, false),
                           .options = options,
                           .recognisesInCad = false},
                          parent);
    return sheet.exec() == QDialog::Accepted;
}

void RegisterFootingEditor()
{
    // The kind matches the one ShowIsoScanSheet gives its options page. The letters in brackets
    // refer to the measures in DrawFootingRecognitionPicture, which is passed as a function, so
    // the picture is drawn at whatever size the form asks for.
    RegisterMemberScanForm({.kind = MemberKind::IsolatedFooting,
                            .options = &StdSettingsDB::footingScan,
                            .defaults = MemberScanOptions::ForFootings,
                            .title = u"독립기초 인식 옵션"_s,
                            .nameKeywords = u"부재명 문자 : "_s,
                            .searchRange = u"부재 인식범위 (a) : "_s,
                            .minSize = u"부재 최소 크기 (Min) : "_s,
                            .maxSize = u"부재 최대 크기 (Max) : "_s,
                            .maxAspect = u"부재 최대 장변비율 : "_s,
                            .drawPicture = DrawFootingRecognitionPicture});
}

} // namespace kestrane
