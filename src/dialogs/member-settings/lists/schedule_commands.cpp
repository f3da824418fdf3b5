#include "dialogs/member-settings/lists/schedule_commands.h"

#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "core/notices.h"
#include "dialogs/member-settings/lists/member_list_page.h"
#include "widgets/application_services.h"

#include <QPointer>

namespace kestrane {

namespace {

/// The standard notice that a list has nothing to show.
constexpr int kEmptyListNotice = 3;

ScheduleServices& Installed()
{
    static ScheduleServices services;
    return services;
}

} // namespace

void InstallScheduleServices(ScheduleServices services)
{
    Installed() = std::move(services);
}

const ScheduleServices& GetScheduleServices()
{
    return Installed();
}

void StartScheduleScan(MemberListPage& page, MemberKind kind, int format)
{
    if (!Installed().startScan)
        return;
    QPointer<QWidget> host = page.window();
    host->hide();
    RunInCadContext(&page, [&page, host, kind, format] {
        const ScheduleScanRequest request{kind, format, page.GetSourceBuilding(), &page};
        if (!Installed().startScan(request) && host)
            host->show();
    });
}

void DrawScheduleTable(MemberListPage& page, MemberKind kind)
{
    if (!Installed().drawTable)
        return;
    if (page.TypeCountOfList() == 0) {
        ShowMessageByCode(&page, kEmptyListNotice);
        return;
    }
    if (!theCore)
        return;
    QPointer<QWidget> host = page.window();
    RunInCadContext(&page, [&page, host, kind] {
        if (host)
            host->hide();
        UcCadLink& link = theCore->GetLink();
        if (Installed().drawTable(link, kind, page))
            WaitForEnter(link);
        if (host)
            host->show();
    });
}

} // namespace kestrane
