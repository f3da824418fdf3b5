/*
 * Registers the commands that open the administration's windows, each with a handler that tests
 * the program's state when it runs. The system manager and the company list need a server and a
 * user who is not reduced; the upload manager and the building copies need only the server.
 */
#include "admin/ui/admin_commands.h"

#include "admin/ui/building_download_dialog.h"
#include "admin/ui/customer_list_dialog.h"
#include "admin/ui/system_manager.h"
#include "admin/ui/upload_manager.h"
#include "core/app_core.h"
#include "core/commands.h"

using namespace Qt::StringLiterals;

namespace kestrane {

bool OffersAdministration()
{
    // theCore is tested first because the other two tests read through it.
    return theCore && theCore->siteData.IsServerMode() && !theCore->siteData.IsReducedUser();
}

void RegisterAdminCommands(CommandTable& table)
{
    // The condition is both handed to the table and tested in the handler, so a call that comes
    // without the table's test opens nothing.
    table.Register({admin_command::kSystemManager, u"시스템 관리 ..."_s, admin_command::kProjectGroup,
                    CommandNeed::None,
                    [](const CommandCall& call) {
                        if (OffersAdministration())
                            OpenSystemManager(call.parent);
                    },
                    OffersAdministration});
    table.Register({admin_command::kCompanyList, u"고객사 리스트 ..."_s, admin_command::kProjectGroup,
                    CommandNeed::None,
                    [](const CommandCall& call) {
                        if (OffersAdministration())
                            OpenCompanyList(call.parent);
                    },
                    OffersAdministration});
    // No condition is handed over here, so the handler's own test decides alone; without a server
    // the command does nothing.
    table.Register({admin_command::kUploadManager, u"업로드 관리"_s, 0, CommandNeed::None,
                    [](const CommandCall& call) {
                        if (theCore && theCore->siteData.IsServerMode())
                            ShowUploadManager(call.parent);
                    }});
    table.Register({admin_command::kBuildingCopies, u"BUILDING DB 서버에서 가져오기"_s, 0, CommandNeed::None,
                    [](const CommandCall& call) {
                        if (theCore && theCore->siteData.IsServerMode())
                            OpenBuildingCopies(*theCore, false, call.parent);
                    }});
    // Opens the same window as the command before, with the flag set to true.
    table.Register({kBuildingOpenedCommand, u"BUILDING DB 서버 검사"_s, 0, CommandNeed::None,
                    [](const CommandCall& call) {
                        if (theCore && theCore->siteData.IsServerMode())
                            OpenBuildingCopies(*theCore, true, call.parent);
                    }});
}

} // namespace kestrane
