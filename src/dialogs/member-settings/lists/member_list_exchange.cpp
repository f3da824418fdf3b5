/*
 * Moves member lists between a building and a file. Export and exchange import describe their file
 * with the same request, built from the current building. Import fills a separate building object
 * that the caller then owns, so the current building stays unchanged whatever the outcome.
 */
#include "dialogs/member-settings/lists/member_list_exchange.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "settings/settings_exchange.h"
#include "widgets/dialogs/choice_dialogs.h"
#include "widgets/windows/message_boxes.h"

#include <QFileInfo>

namespace kestrane {

namespace {

const QString kBuildingFileFilter = u"Building DB Files(Building.dbf)|Building.dbf||"_s;

SettingsFileRequest ListsRequest(const BuildingObject& building, QWidget* owner)
{
    const ProjectObject* project = building.GetProject();
    // The project's name is the last part of its folder, so a folder ending in "/P1" gives "P1"; a
    // building without a project gives an empty name.
    return {SettingsFileKind::MemberLists, project ? QFileInfo(project->folder).fileName() : QString(), building.GetName(), owner};
}

std::unique_ptr<BuildingObject> ReadOtherBuilding(QWidget* owner)
{
    const std::optional<QString> path =
        CurrentPrompts().ChoosePath({FilePrompt::Kind::Open, u"dbf"_s, u"Building.dbf"_s, kBuildingFileFilter, owner});
    if (!path)
        return nullptr;
    // The user picks a file, but the building is opened by the folder that holds it.
    auto building = std::make_unique<BuildingObject>(QFileInfo(*path).absolutePath());
    const FileResult result = building->Load();
    if (result)
        return building;
    // Reached only when loading fails; a cancelled file prompt has returned silently above.
    ShowMessageBoxAt(owner, kProgramCaption, DescribeFileResult(result), MessageIcon::Error);
    return nullptr;
}

} // namespace

bool ExportMemberLists(const BuildingObject& building, QWidget* owner)
{
    const std::optional<QString> path = ExportSettings(building.settings, ListsRequest(building, owner));
    if (!path)
        return false;
    // The lists are already written here, so the answer decides only about opening the folder and
    // the result is true either way.
    if (AskYesNo(owner, kProgramCaption, GetMessageText(Message::AskOpenExportFolder)))
        OpenWithShell(QFileInfo(*path).absolutePath());
    return true;
}

std::unique_ptr<BuildingObject> ImportMemberLists(const BuildingObject& current, bool otherDatabase,
                                                  QWidget* owner)
{
    if (otherDatabase)
        return ReadOtherBuilding(owner);
    auto scratch = std::make_unique<BuildingObject>();
    // On failure the scratch building is discarded with whatever was read into it.
    if (!ImportSettings(scratch->settings, ListsRequest(current, owner)))
        return nullptr;
    return scratch;
}

ImportScope AskImportScope(bool otherDatabase, QWidget* owner)
{
    CSetCheckOptDlg box(kProgramCaption, owner);
    box.firstOption = GetMessageText(Message::ChangeAllPages);
    box.secondOption = GetMessageText(Message::ChangeCurrentPage);
    box.choice = static_cast<int>(otherDatabase ? ImportScope::ThisPage : ImportScope::AllPages);
    if (box.exec() != QDialog::Accepted)
        return ImportScope::None;
    // The cast relies on the dialog's number being 1 for the first option and 2 for the second, as
    // in the enum.
    return static_cast<ImportScope>(box.choice);
}

} // namespace kestrane
