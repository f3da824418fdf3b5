/// What the member pages of stairs and ramps show alike: the member's mark, its concrete strength and the
/// levels of its start and its end, each left empty where the members edited together differ.
#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class QoObject;

struct MemberLevelControls {
    QComboBox* mark;
    QComboBox* fck;
    QLabel* fckNote;
    QLineEdit* startLevel;
    QComboBox* endLevel;
};

/// `endLevelText` names an end level as the page's list of end levels does.
void ShowMemberLevels(const MemberLevelControls& controls, const QoObject& member,
                      const std::function<QString(int)>& endLevelText);

} // namespace kestrane
