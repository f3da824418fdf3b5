/// "C.J 일괄설정": asks whether the construction joints that are about to be set again for every girder
/// from the pour areas' division lines get couplers, and couplers with an overlaid bar; and the member
/// manager's command that runs it and sets the joints.
#pragma once

#include "members/girder/joint_coupler_choice.h"
#include "model/object_lists.h"
#include "widgets/forms/form_dialog.h"

class QCheckBox;

namespace kestrane {

class PourAreaSet;
struct MemberCommandContext;

class CRbGirderCjDlg : public FormDialog {
    Q_OBJECT

public:
    explicit CRbGirderCjDlg(QWidget* parent = nullptr);

    JointCoupler GetCouplerCode() const { return choice_.ToCode(); }

protected:
    bool Validate() override;

private:
    /// The boxes from the choice, the overlaid bar only with a coupler; and back.
    void ShowCode();
    void ReadCode();

    JointCouplerChoice choice_;
    QCheckBox* coupler_;
    QCheckBox* overlaid_;
};

/// Asks for the coupler choice over `parent` and sets the joints of all girders of `objects` at the floor's
/// division lines. Answers how many girders took them; 0 after Cancel or without girders.
int RunGirderJointBatch(RbObjectSpan objects, const PourAreaSet& pours, QWidget* parent);

/// The member manager's command "C.J 지점 일괄설정", on the pour areas of the context's floor. True when it
/// changed any girder.
bool SetGirderJointsFromPours(const MemberCommandContext& context, RbObjectSpan objects);
/// The pour areas of a floor of the current building; null when there is no such floor.
const PourAreaSet* FindFloorPours(int floor);

} // namespace kestrane
