/*
 * Carries out the schedule commands of a list page: scanning, choosing a format in the gallery,
 * placing a sample drawing and drawing the table. Scanning and table drawing go through functions
 * that InstallScheduleServices must set first; until then those commands return at once. The
 * commands take the page's window off the screen while the host is in use and bring it back when
 * they end, except after a scan has started, when it stays hidden. The gallery's result decides
 * whether a scan or the sample insertion follows.
 */
#include "dialogs/member-settings/lists/schedule_commands.h"

#include "cadlink/draw_requests.h"
#include "cadlink/drag_input.h"
#include "cadlink/host_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "core/notices.h"
#include "dialogs/member-settings/lists/schedule_list_page.h"
#include "dialogs/member-settings/lists/scan_format_gallery.h"
#include "dialogs/member-settings/lists/scan_formats.h"
#include "drafting/schedule_tables/sample_schedules.h"
#include "drafting/support_drawing.h"
#include "widgets/dialogs/option_page.h"
#include "records/ent_list.h"
#include "widgets/application_services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

namespace kestrane {

namespace {

/// The standard notice that a list has nothing to show.
constexpr int kEmptyListNotice = 3;
/// Lets the gallery's window go before the host takes the screen.
constexpr int kSettleMilliseconds = 100;
/// The keypad's lower left: the box hangs above and to the right of the cursor.
constexpr int kLowerLeft = 1;

void LetWindowsSettle()
{
    QElapsedTimer settling;
    settling.start();
    // One call can return as soon as no events are waiting, so the loop repeats until the full
    // time has passed.
    while (settling.elapsed() < kSettleMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kSettleMilliseconds);
}

std::optional<QString> SampleScheduleOf(MemberKind kind)
{
    for (const SampleSchedule& sample : kSampleSchedules) {
        if (sample.kind == kind)
            return QString::fromUtf16(sample.name);
    }
    return std::nullopt;
}

ScheduleServices& Installed()
{
    // Begins with default services and is shared by all commands; installing replaces the whole
    // set at once.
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

void StartScheduleScan(ScheduleListPage& page, MemberKind kind, int format, int option)
{
    // Checked before the window is hidden, so without the service nothing changes on the screen.
    if (!Installed().startScan)
        return;
    // The pointer turns null if the window is destroyed meanwhile, which is why it is tested again
    // before the window is shown.
    QPointer<QWidget> host = page.AsPage().window();
    host->hide();
    RunInCadContext(&page.AsPage(), [&page, host, kind, format, option] {
        const ScheduleScanRequest request{kind, format, page.GetSourceBuilding(), &page, option};
        // A false result means that no scan began, so the window returns. After a true result
        // nothing here shows it again.
        if (!Installed().startScan(request) && host)
            host->show();
    });
}

void ScanFromGallery(ScheduleListPage& page, MemberKind kind, const QString& entryCaption,
                     const std::function<bool()>& mayScan)
{
    if (!Installed().startScan)
        return;
    QPointer<QWidget> host = page.AsPage().window();
    host->hide();
    // Above 0 only for the wall family. For other kinds the remembered colour is neither offered
    // to the gallery nor overwritten.
    const int colourFormat = ColourScanFormatOf(kind);
    const ScanGallerySetup setup{.kind = kind,
                                 .building = page.GetSourceBuilding(),
                                 .colourFormat = colourFormat,
                                 .colour = colourFormat > 0 ? RememberedScanColour() : 0};
    const GalleryChoice choice = RunScanFormatGallery(host, setup, entryCaption, RememberedScanFormat(kind));
    switch (choice.result) {
    case GalleryResult::InsertSample:
        LetWindowsSettle();
        InsertSampleSchedule(page, kind);
        break;
    case GalleryResult::Scan:
        // An empty `mayScan` counts as consent. A refusal leaves before the remembered format and
        // colour are changed.
        if (mayScan && !mayScan()) {
            if (host)
                host->show();
            break;
        }
        // Stored before the scan starts, so the next gallery opens at this format even if the scan
        // fails.
        RememberedScanFormat(kind) = choice.format;
        if (colourFormat > 0)
            RememberedScanColour() = choice.colour;
        // The colour goes along whichever of the kind's formats was chosen; a kind without a
        // colour format passes 0.
        StartScheduleScan(page, kind, choice.format, colourFormat > 0 ? choice.colour : 0);
        break;
    case GalleryResult::Cancelled:
        if (host)
            host->show();
        break;
    }
}

void InsertSampleSchedule(ScheduleListPage& page, MemberKind kind)
{
    QPointer<QWidget> host = page.AsPage().window();
    if (!theCore || !SampleScheduleOf(kind)) {
        // The gallery path arrives here with the window already hidden, so it must be shown again
        // before leaving early.
        if (host)
            host->show();
        return;
    }
    RunInCadContext(&page.AsPage(), [host, kind] {
        if (host)
            host->hide();
        // The result is not used: the window comes back whether the drawing was placed or not.
        PlaceSampleSchedule(theCore->GetLink(), kind);
        if (host)
            host->show();
    });
}

// Each step depends on the one before, and the first that fails ends with false. Nothing is drawn
// until the user has given a point.
bool PlaceSampleSchedule(UcCadLink& link, MemberKind kind)
{
    const std::optional<QString> name = SampleScheduleOf(kind);
    if (!name)
        return false;
    const QString path = GetSupportDrawingPath(*name);
    FocusCad(link);
    const std::optional<Extents> extents = GetBlockExtents(link, path, *name);
    if (!extents || extents->IsEmpty())
        return false;
    const PointReply placed = DragBox(link, extents->Width(), extents->Height(), kLowerLeft);
    if (!placed.point)
        return false;
    // The box's lower left is where the drawing's extents begin.
    UcEntList list;
    // Subtracting the extents' minimum makes up for a drawing that does not begin at its origin.
    // With a minimum of (10, 5) and a chosen point of (100, 50), the insertion point is (90, 45),
    // and the lower left lands on the chosen point.
    list.AddInsert(path, *name, {*placed.point - extents->min, 0, 1});
    if (!DrawEntList(link, list))
        return false;
    WaitForEnter(link);
    return true;
}

void DrawScheduleTable(ScheduleListPage& page, MemberKind kind)
{
    if (!Installed().drawTable)
        return;
    // An empty list is reported before the window is hidden, so the notice appears over a visible
    // page.
    if (page.TypeCountOfList() == 0) {
        ShowMessageByCode(&page.AsPage(), kEmptyListNotice);
        return;
    }
    if (!theCore)
        return;
    QPointer<QWidget> host = page.AsPage().window();
    RunInCadContext(&page.AsPage(), [&page, host, kind] {
        if (host)
            host->hide();
        UcCadLink& link = theCore->GetLink();
        // The wait follows only a table that was drawn, and the window stays hidden until it ends.
        if (Installed().drawTable(link, kind, page))
            WaitForEnter(link);
        if (host)
            host->show();
    });
}

} // namespace kestrane
