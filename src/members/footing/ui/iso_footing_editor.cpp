#include "members/footing/ui/iso_footing_editor.h"

#include "cadlink/cad_link.h"
#include "cadlink/region_input.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/member_sheet_place.h"
#include "members/footing/iso_scan.h"
#include "members/footing/qo_iso.h"
#include "members/footing/ui/footing_sheets.h"
#include "model/member_scan_report.h"
#include "widgets/dialogs/option_sheet.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// Two footings whose outlines lie this close, in millimetres, are one.
constexpr double kSameOutlineTolerance = 1;

/// The footings that the manager lists and those made so far, which a new footing must not repeat.
QoISOPtrArray Existing(MemberSpan listed, const NewMembers& made)
{
    QoISOPtrArray footings;
    for (QoObject* member : listed)
        if (auto* footing = dynamic_cast<QoISO*>(member))
            footings.Add(footing);
    for (const std::unique_ptr<QoObject>& member : made)
        if (auto* footing = dynamic_cast<QoISO*>(member.get()))
            footings.Add(footing);
    return footings;
}

/// Outlines drawn or taken from the drawing, each with its mark, until the user stops.
NewMembers PickIsoFootings(const MemberCommandContext& context)
{
    NewMembers made;
    while (std::unique_ptr<QoISO> footing =
               PickIsoFooting(context.link, RegionMethod::Boundary, Existing(context.listed, made)))
        made.push_back(std::move(footing));
    return made;
}

/// "자동스캔" over a template on the manager's floor, then the footings recognised in a selection, none of
/// them on a footing that the manager already lists.
NewMembers ScanIsoFootingsOfDrawing(const MemberCommandContext& context)
{
    if (!context.link.CheckLink())
        return {};
    QoISO templateFooting(false);
    templateFooting.SetFloor(context.floor);
    if (!ShowIsoScanSheet(templateFooting, context.parent))
        return {};
    const QoISOPtrArray listed = Existing(context.listed, {});
    const auto refuse = [&listed](const QoISO& footing) -> std::optional<ScanRefusal> {
        if (FindSameFootprint(listed, footing.faces, kSameOutlineTolerance))
            return ScanRefusal::OnExistingMember;
        return std::nullopt;
    };
    QoISOList found;
    ScanIsoFootings(context.link, IsoScanOptions(), templateFooting, found, refuse);
    NewMembers made;
    for (std::unique_ptr<QoISO>& footing : found)
        made.push_back(std::move(footing));
    return made;
}

/// The sheet "독립기초" on the merge of the footings shown.
bool EditIsoFootings(QWidget* parent, QoObject& buffer, bool)
{
    auto* footing = dynamic_cast<QoISO*>(&buffer);
    if (!footing)
        return false;
    COptionMainDlg sheet(u"독립기초"_s, parent);
    PlaceSheetBesideCaller(sheet, parent);
    AddIsoFootingPages(sheet, *footing, nullptr, nullptr);
    return sheet.exec() == QDialog::Accepted;
}

} // namespace

void RegisterIsoFootingEditor()
{
    MemberKindEditor editor;
    editor.kind = MemberKind::IsolatedFooting;
    editor.pick = PickIsoFootings;
    editor.scan = ScanIsoFootingsOfDrawing;
    editor.editMembers = EditIsoFootings;
    RegisterMemberKindEditor(std::move(editor));
}

} // namespace kestrane
