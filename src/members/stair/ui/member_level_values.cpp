/*
 * Copies a member's values into the shared controls, in one direction only: nothing is read back
 * or stored here.
 */
#include "members/stair/ui/member_level_values.h"

#include "base/mixed_value.h"
#include "dialogs/object-manager/member_fck_list.h"
#include "model/object_edit_state.h"
#include "model/qo_object.h"
#include "widgets/forms/control_values.h"

#include <QComboBox>
#include <QLineEdit>

namespace kestrane {

void ShowMemberLevels(const MemberLevelControls& controls, const QoObject& member,
                      const std::function<QString(int)>& endLevelText)
{
    if (member.GetName().isEmpty())
        controls.mark->setCurrentIndex(-1);
    else
        SelectComboString(controls.mark, member.GetName(), ComboSelect::Yes, ComboMatch::Exact);
    ShowMemberFck(controls.fck, controls.fckNote, member.GetOwnFck(), false, GetEditState().editedMembers);
    const int start = member.GetTopLevel();
    // kMixedValue is a marker, not a level, and must not appear as a number.
    controls.startLevel->setText(start == kMixedValue ? QString() : QString::number(start));
    const int end = member.GetBottomLevel();
    // Index -1 leaves no entry current. Otherwise the text from endLevelText has to equal a list
    // entry exactly.
    if (end == kMixedValue)
        controls.endLevel->setCurrentIndex(-1);
    else
        SelectComboString(controls.endLevel, endLevelText(end), ComboSelect::Yes, ComboMatch::Exact);
}

} // namespace kestrane
