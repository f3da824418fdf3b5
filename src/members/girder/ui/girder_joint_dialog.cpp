/*
 * Asks for the coupler options and sets the joints of the given girders at the division lines of
 * the pour areas. SetGirderJointsFromPours finds the floor's pour areas, RunGirderJointBatch shows
 * the dialog, collects the girders and applies the lines. Nothing is changed until the dialog is
 * accepted.
 */
#include "members/girder/ui/girder_joint_dialog.h"

#include "base/messages.h"
#include "members/girder/girder_rebar_list.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/pour_area.h"
#include "model/project_object.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

/// Told once some girder took its joints.
const QString kFinishedText = u"Ok. Finished."_s;

} // namespace

CRbGirderCjDlg::CRbGirderCjDlg(QWidget* parent)
    : FormDialog(u"C.J 일괄설정"_s, parent), coupler_(MakeCheck("coupler", u"커플러"_s)),
      overlaid_(MakeCheck("overlaid", u"커플러 덧댐시공"_s))
{
    SetContent(Column({MakeLabel("notice", GetMessageText(Message::ResetConstructionJoints)),
                       Group(u"옵션"_s, Column({coupler_, overlaid_}))}));
    connect(coupler_, &QCheckBox::clicked, this, [this] {
        // The boxes are read first, so that SetCoupler works on the state just clicked. ShowCode
        // may set the boxes freely, since setChecked does not emit clicked.
        ReadCode();
        // Switching the coupler on brings the overlaid bar with it.
        choice_.SetCoupler(choice_.coupler);
        ShowCode();
    });
    ShowCode();
}

void CRbGirderCjDlg::ShowCode()
{
    coupler_->setChecked(choice_.coupler);
    overlaid_->setChecked(choice_.overlaid);
    overlaid_->setEnabled(choice_.IsOverlaidEnabled());
}

void CRbGirderCjDlg::ReadCode()
{
    // The boxes go through the code and back, so `choice_` holds just what a code can express.
    choice_ = JointCouplerChoice::FromCode(
        JointCouplerChoice{coupler_->isChecked(), overlaid_->isChecked()}.ToCode());
}

bool CRbGirderCjDlg::Validate()
{
    // The overlaid box has no handler of its own; its last state enters `choice_` here, before
    // GetCouplerCode is asked.
    ReadCode();
    return true;
}

int RunGirderJointBatch(RbObjectSpan objects, const PourAreaSet& pours, QWidget* parent)
{
    CRbGirderCjDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    GirderRebarList list;
    if (list.CollectGirders(objects) == 0)
        return 0;
    // Lines and directions are filled together and must be passed on as a pair.
    UcCurveArray lines;
    UcArrayTemplate<int> directions;
    GetPourDivisionLines(pours, lines, directions);
    return list.ApplyJoints(lines, directions, dialog.GetCouplerCode());
}

bool SetGirderJointsFromPours(const MemberCommandContext& context, RbObjectSpan objects)
{
    const PourAreaSet* pours = FindFloorPours(context.floor);
    if (!pours || RunGirderJointBatch(objects, *pours, context.parent) == 0)
        return false;
    ShowMessageBoxAt(context.parent, std::nullopt, kFinishedText, MessageIcon::Information);
    return true;
}

const PourAreaSet* FindFloorPours(int floor)
{
    const BuildingObject* building = GetCurrentBuilding();
    const FloorObject* found = building ? building->FindFloor(floor) : nullptr;
    // The pointer leads into the floor object itself, so it must not outlive that floor.
    return found ? &found->pourAreas : nullptr;
}

} // namespace kestrane
