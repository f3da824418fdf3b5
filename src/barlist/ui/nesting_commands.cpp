#include "barlist/ui/nesting_commands.h"

#include "barlist/sheet_file.h"
#include "barlist/ui/bar_list_commands.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "core/notices.h"
#include "drafting/report_table.h"
#include "platform/processes.h"
#include "records/nesting_link.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

constexpr CommandNeed kInDrawing = CommandNeed::CadLink | CommandNeed::CadContext;
constexpr int kSelectTables = 3;
constexpr int kOverflowCheck = 0;
const QString kNestingProgram = u"Mollivar"_s;

void Tell(const CommandCall& call, const QString& text, MessageIcon icon = MessageIcon::Warning)
{
    ShowMessageFor(call.parent, kProgramCaption, text, icon);
}

/// The nesting file lies in the host's private folder, which the user never sees, so no message names it;
/// the program is the one installed beside this, named so that the user can look for it.
QString ExplainExport(NestingExport result, const QString& program)
{
    switch (result) {
    case NestingExport::Overflow:
        return u"Overflow!"_s;
    case NestingExport::FileNotWritten:
        return u"장대물량 파일을 쓰지 못했습니다."_s;
    case NestingExport::ProgramNotStarted:
        return u"Mollivar를 시작하지 못했습니다.\n%1"_s.arg(program);
    case NestingExport::Started:
        break;
    }
    return {};
}

void RunExport(const CommandCall& call)
{
    UcBarList picker;
    if (picker.SelectEntities(nullptr, kSelectTables) != 1)
        return;
    UcBarListArray lists;
    if (LoadTables(lists, picker.selection) == 0) {
        Tell(call, u"선택한 집계표에서 철근을 읽지 못했습니다."_s);
        return;
    }
    std::vector<const UcBarList*> sheets;
    for (const auto& list : lists)
        sheets.push_back(list.get());
    const EndpointToken host = GetCadLink().GetCadFrame();
    const QString program = theCore->MakeProgramPath(kNestingProgram);
    const NestingExport result = ExportToNesting(sheets, host, program);
    if (result == NestingExport::Started)
        return;
    Tell(call, ExplainExport(result, program),
         result == NestingExport::Overflow ? MessageIcon::Error : MessageIcon::Warning);
}

/// The table that the nesting program left for the host that `link` serves; false without one. The file
/// lies in the host's private folder, which the user never sees, so no message names it.
bool ReadNestingResult(UcCadLink& link, UcReportTable& report)
{
    const QString path = GetNestingExchangePath(link.GetCadFrame());
    return !path.isEmpty() && report.ReadFile(path);
}

void RunDrawResult(const CommandCall& call)
{
    UcCadLink& link = GetCadLink();
    UcReportTable report;
    if (!ReadNestingResult(link, report)) {
        Tell(call, u"Mollivar의 리스트를 읽지 못했습니다."_s);
        return;
    }
    report.Draw(link);
}

} // namespace

bool DrawNestingResult(UcCadLink& link)
{
    UcReportTable report;
    return ReadNestingResult(link, report) && report.Draw(link).has_value();
}

NestingExport ExportToNesting(std::span<const UcBarList* const> lists, EndpointToken host,
                              const QString& program)
{
    if (std::ranges::any_of(lists, [](const UcBarList* list) { return list->HasOverflow(kOverflowCheck); }))
        return NestingExport::Overflow;
    const QString path = GetNestingExchangePath(host);
    if (path.isEmpty() || !WriteNestingFile(lists, path))
        return NestingExport::FileNotWritten;
    return StartProgram(program, {MakeNestingArgument(host)}) ? NestingExport::Started
                                                              : NestingExport::ProgramNotStarted;
}

void RegisterNestingCommands(CommandTable& table)
{
    table.Register({static_cast<int>(NestingCommand::ExportToNesting), u"장대물량 계산"_s,
                    kBarListCommandGroup, CommandNeed::Building | kInDrawing, RunExport});
    // Asked for by the nesting program, never from the palette.
    table.Register({static_cast<int>(NestingCommand::DrawNestingResult), u"장대물량 작도"_s, 0, kInDrawing,
                    RunDrawResult});
}

} // namespace kestrane
