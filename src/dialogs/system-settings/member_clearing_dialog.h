/// "부재DB 초기화": chooses floors and kinds of members, and deletes them in the drawing host's command
/// context, where each changed floor is linked to the drawing again.
#pragma once

#include "dialogs/system-settings/member_clearing.h"
#include "platform/strings.h"
#include "widgets/forms/form_dialog.h"

#include <array>

class QCheckBox;
class QComboBox;

namespace kestrane {

class CSetSysXClearDlg : public FormDialog {
    Q_OBJECT

public:
    CSetSysXClearDlg(BuildingObject& building, FloorDrawingLink link = {}, QWidget* parent = nullptr);

    MemberClearing clearing;
    /// Where the dialog opens, when both are set.
    QPoint position;
    /// After the floors were cleared, as to refresh the command palette.
    std::function<void()> afterClearing;

protected:
    void OnInitDialog() override;
    /// Never closes by itself: the clearing closes it.
    bool Validate() override;

private:
    void StoreChoice();
    void ShowChoice();
    void RunClearing();
    void OnAllClicked();

    BuildingObject& building_;
    FloorDrawingLink link_;
    QComboBox* startFloor_;
    QComboBox* endFloor_;
    std::array<QCheckBox*, 5> kinds_{};
    QCheckBox* all_;
    QCheckBox* deletePourAreas_;
};

} // namespace kestrane
