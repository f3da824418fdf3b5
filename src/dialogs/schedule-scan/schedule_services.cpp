/*
 * Supplies the two services behind the member list pages: drawing a list's schedule table into the
 * drawing, and opening the scan wizard on a schedule already drawn there. Drawing goes from the
 * page's building and list through a table maker to the drawing link, and any step that fails or
 * is cancelled ends it with false. Scanning hands the wizard callbacks that reach back to the
 * page, which may be gone by the time they run.
 */
#include "dialogs/schedule-scan/schedule_services.h"

#include "base/program_caption.h"
#include "cadlink/draw_requests.h"
#include "cadlink/read_requests.h"
#include "dialogs/member-settings/lists/schedule_commands.h"
#include "dialogs/member-settings/lists/typed_list_page.h"
#include "core/app_core.h"
#include "dialogs/schedule-scan/schedule_scan_wizard.h"
#include "drafting/schedule_tables/member_table_maker.h"
#include "widgets/dialogs/option_page.h"

#include <QPointer>
#include "widgets/windows/message_boxes.h"

#include <QFileInfo>

namespace kestrane {
namespace {

/// A list of both reinforced and deck slabs draws one of them, as the user says; none on Cancel.
std::optional<SlabTableKind> ChooseSlabTable(const ScheduleListPage& page)
{
    const auto* slabs = dynamic_cast<const TypedListPage<MbSlabList, MbSlabType>*>(&page);
    if (!slabs)
        return SlabTableKind::Reinforced;
    // A slab type counts as deck by its letter alone; any other letter counts as reinforced.
    const auto isDeck = [](const MbSlabType& type) { return type.letter == kDeckLetter; };
    const bool decks = std::ranges::any_of(slabs->GetList(), isDeck);
    const bool reinforced = !std::ranges::all_of(slabs->GetList(), isDeck);
    // An empty list leaves both flags false, since all_of holds for no elements, and so yields
    // Reinforced without a question. A list of deck types only gives decks true and reinforced
    // false, hence Deck.
    if (!decks || !reinforced)
        return decks ? SlabTableKind::Deck : SlabTableKind::Reinforced;
    switch (AskYesNoCancel(nullptr, kProgramCaption, u"RC SLAB 일람표를 출력합니까?\n[아니오] DECK SLAB"_s)) {
    case Answer::Yes:
        return SlabTableKind::Reinforced;
    case Answer::No:
        return SlabTableKind::Deck;
    default:
        return std::nullopt;
    }
}

bool DrawListTable(UcCadLink& link, MemberKind kind, const ScheduleListPage& page)
{
    const BuildingObject* building = page.GetSourceBuilding();
    if (!building)
        return false;
    MemberTableMaker maker(building->settings, GetDefaultGradeLetters());
    if (!page.UseListIn(maker))
        return false;
    if (kind == MemberKind::Slab) {
        const std::optional<SlabTableKind> slabs = ChooseSlabTable(page);
        // Cancel ends here with the same false as a failure, before anything is drawn.
        if (!slabs)
            return false;
        maker.slabKind = *slabs;
    }
    // The block is named after the picture's file without its last suffix: "a.b.dwg" gives "a.b".
    maker.pictureExtents = [&link](const QString& path) {
        return GetBlockExtents(link, path, QFileInfo(path).completeBaseName());
    };
    // The maker builds the entities first; they are sent to the drawing only if that succeeded.
    return maker.DrawSchedule(link, kind) && DrawEntListWithEnv(link, maker).has_value();
}

/// The wizard shows the page's window again when it closes.
bool StartScan(const ScheduleScanRequest& request)
{
    if (!theCore || !request.building)
        return false;
    // The wizard's callbacks can outlive the page, so they hold a QPointer, which turns null when
    // the page is destroyed, and test it before each use.
    QPointer<OptionPage> page = &request.page->AsPage();
    ScanStart start{.kind = request.kind, .mode = request.format, .target = request.building, .scanOption = request.option};
    start.refreshOwner = [page, target = request.building] {
        if (page)
            page->Load(target, 0);
    };
    start.releaseOwner = [page] {
        if (page && page->window())
            page->window()->show();
    };
    return OpenMbListScan(start, theCore->GetLink()) != nullptr;
}

} // namespace

void RegisterScheduleServices()
{
    // Starting from the installed set keeps its other services; only these two are replaced.
    ScheduleServices services = GetScheduleServices();
    services.drawTable = DrawListTable;
    services.startScan = StartScan;
    InstallScheduleServices(std::move(services));
}

} // namespace kestrane
