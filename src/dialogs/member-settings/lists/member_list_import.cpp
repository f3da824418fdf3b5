/*
 * Reads into a scratch building that lives only for this call, so `loadThisPage` must copy
 * whatever the page is to keep.
 */
#include "dialogs/member-settings/lists/member_list_import.h"

#include "dialogs/member-settings/lists/list_questions.h"
#include "dialogs/member-settings/page_commands.h"
#include "model/building_object.h"

namespace kestrane {

bool ImportMemberLists(QWidget* page, const BuildingObject& source, bool otherBuilding,
                       const std::function<void(BuildingObject&)>& loadThisPage)
{
    BuildingObject loaded;
    loaded.settings = source.settings;
    if (!ImportBuildingSettings(loaded, source, SettingsFileKind::MemberLists, otherBuilding, page))
        return false;
    const ImportScope scope = AskImportScope(otherBuilding, page);
    if (scope == ImportScope::None)
        return false;
    // When LoadIntoEveryPage returns false, the asking page still takes the lists, so the import
    // counts as done.
    if (scope == ImportScope::ThisPage || !LoadIntoEveryPage(page, loaded))
        loadThisPage(loaded);
    return true;
}

} // namespace kestrane
