/*
 * Asks the questions behind copying a list from another building and finding a mark, each in its
 * own modal exchange. The functions keep no state, and each has a result that means the user
 * backed out: null, None or an empty optional.
 */
#include "dialogs/member-settings/lists/source_building.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/text_picks.h"
#include "core/app_core.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "widgets/dialogs/choice_dialogs.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/windows/popup_menu.h"

namespace kestrane {

BuildingObject* PickSourceBuilding(const BuildingObject& current, QWidget* owner)
{
    ProjectObject* project = current.GetProject() ? current.GetProject() : GetCurrentProject();
    if (!project || project->GetBuildingCount() == 0)
        return nullptr;
    QStringList names;
    QList<int> ids;
    for (int i = 0; i < project->GetBuildingCount(); ++i) {
        const BuildingObject* building = project->GetBuilding(i);
        names.append(building->GetName());
        // The id carries the building's index, so the choice can be turned back into a building.
        // The current one gets the negated id, which cannot pass the test after the menu.
        const int id = kFirstMenuId + i;
        ids.append(building == &current ? -id : id);
    }
    const int chosen = ShowPopupMenu(owner, names, ids);
    if (chosen < kFirstMenuId)
        return nullptr;
    BuildingObject* building = project->GetBuilding(chosen - kFirstMenuId);
    return building == &current ? nullptr : building;
}

CopyChoice AskCopyChoice(const QString& buildingName, QWidget* owner)
{
    CSetCheckOptDlg box(kProgramCaption, owner);
    box.firstOption = FormatMessageText(Message::ReplaceAllDataFrom, buildingName);
    box.secondOption = FormatMessageText(Message::AddDataFrom, buildingName);
    // Preselects replacing; after OK, any choice other than Add counts as Replace.
    box.choice = static_cast<int>(CopyChoice::Replace);
    if (box.exec() != QDialog::Accepted)
        return CopyChoice::None;
    return box.choice == static_cast<int>(CopyChoice::Add) ? CopyChoice::Add : CopyChoice::Replace;
}

// Confirmed blank text returns an empty string, which differs from the missing value returned on
// cancel. Picking from the drawing reopens the box with the picked text.
std::optional<QString> AskMarkToFind(QWidget* owner)
{
    QString value;
    for (;;) {
        CSetDlg box(InputMode::TextOrFromDrawing, u"Find"_s, value, owner);
        const int result = box.exec();
        if (result == QDialog::Accepted)
            return box.value.trimmed();
        if (result != CSetDlg::kFromText || !theCore)
            return std::nullopt;
        QWidget* host = owner ? owner->window() : nullptr;
        // The whole top-level window is hidden during the pick and must be shown again before the
        // box reopens. A pick without a result keeps the previous text.
        if (host)
            host->hide();
        value = PickText(theCore->GetLink()).value_or(value);
        if (host)
            host->show();
    }
}

} // namespace kestrane
