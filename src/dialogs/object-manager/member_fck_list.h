/// The Fck list of a member's page: "Auto" leaves the member the building's strength for its floor and kind,
/// "Other" asks for one, and the strengths of the building follow.
#pragma once

#include "model/object_lists.h"

#include <QStringList>

#include <optional>

class QComboBox;
class QLabel;

namespace kestrane {

void FillMemberFckList(QComboBox* list, const QStringList& strengths);

/// Shows the member's own Fck: none where a selection differs, "Auto" for 0. `note` gives the unit, and for
/// "Auto" outside the scan the strength that the first of `members` takes.
void ShowMemberFck(QComboBox* list, QLabel* note, int ownFck, bool scanMode, const MemberList* members);

/// The Fck chosen: 0 for "Auto"; for "Other" the user's, asked under `caption` from `current`; nothing for
/// an empty list.
std::optional<int> TakeMemberFck(QComboBox* list, const QString& caption, int current);

} // namespace kestrane
