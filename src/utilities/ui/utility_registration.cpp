#include "core/app_core.h"
#include "core/command_selection.h"
#include "core/continuations.h"
#include "platform/endpoint_token.h"
#include "platform/strings.h"
#include "utilities/ui/alias_command.h"
#include "utilities/ui/arrow_command.h"
#include "utilities/ui/boundary_commands.h"
#include "utilities/ui/cad_cleaning_command.h"
#include "utilities/ui/clip_drawing_commands.h"
#include "utilities/ui/dimension_restore_command.h"
#include "utilities/ui/drawing_aid_commands.h"
#include "utilities/ui/flatten_command.h"
#include "utilities/ui/font_change_dialog.h"
#include "utilities/ui/group_breaking_commands.h"
#include "utilities/ui/group_move_commands.h"
#include "utilities/ui/ole_table_command.h"
#include "utilities/ui/point_bar_command.h"
#include "utilities/ui/rebar_element_commands.h"
#include "utilities/ui/remote_support_command.h"
#include "utilities/ui/scale_commands.h"
#include "utilities/ui/tag_line_command.h"
#include "utilities/ui/tag_vertex_command.h"
#include "utilities/ui/table_copy_command.h"
#include "utilities/ui/tag_conversion_command.h"
#include "utilities/ui/text_calculator_command.h"
#include "utilities/ui/text_split_join_command.h"
#include "utilities/ui/title_sheet_command.h"
#include "utilities/ui/utility_commands.h"
#include "utilities/ui/utility_frame.h"
#include "utilities/ui/version_convert_command.h"
#include "utilities/ui/wall_box_command.h"

#include <QFileInfo>

namespace kestrane {
namespace {

using namespace utility_command;

/// A utility with the name that its bar shows as its title.
void Register(CommandTable& table, int number, const QString& name,
              std::function<void(UcCadLink&, const CommandCall&, const QString&)> run)
{
    table.Register(MakeUtilityCommand(number, name, [name, run = std::move(run)](const CommandCall& call) {
        run(UtilityLink(), call, name);
    }));
}

ToolSettings ReadTools()
{
    return theCore ? theCore->ReadToolSettings() : ToolSettings{};
}

/// The cleaning runs after its question, once the host's call has ended.
constexpr int kCleaningLaterMs = 200;

CleaningTools CleaningToolsOfInstallation()
{
    if (!theCore)
        return {};
    return {.script = CleaningScriptPath(ReadTools().cleaningScript, theCore->GetSupportPath()),
            .program = theCore->GetSiblingProgramPath(),
            .hostWindow = ToNumber(theCore->FindCadMainWindow(false))};
}

QString TagConverterOfInstallation()
{
    return GetTagConverterPath(ReadTools(), theCore ? theCore->GetProgramPath() : QString());
}

} // namespace

void RegisterUtilityCommands(CommandTable& table)
{
    table.RegisterGroup(kGroup, u"[도면 유틸리티]"_s);
    Register(table, kPointBars, u"점철근 유틸리티"_s,
             [](UcCadLink& link, const CommandCall& call, const QString& name) {
                 PointBarUtility(link, call.param1, name);
             });
    Register(
        table, kExplodeBlocks, u"블럭해체"_s,
        [](UcCadLink& link, const CommandCall&, const QString& name) { ExplodeBlocksCommand(link, name); });
    Register(
        table, kBoundaryPolyline, u"경계 폴리라인 작도"_s,
        [](UcCadLink& link, const CommandCall&, const QString& name) { DrawBoundaryPolyline(link, name); });
    Register(table, kBoundaryCopy, u"경계 영역복사"_s,
             [](UcCadLink& link, const CommandCall& call, const QString&) { BoundaryAreaCopy(link, call.param1); });
    Register(table, kMoveGroupElements, u"그룹요소 이동"_s,
             [](UcCadLink& link, const CommandCall& call, const QString& name) {
                 GroupElementMove(link, GroupMoveOperation::Move, call.param1, name);
             });
    Register(table, kRotateGroupElements, u"그룹요소 회전"_s,
             [](UcCadLink& link, const CommandCall&, const QString& name) {
                 GroupElementMove(link, GroupMoveOperation::Rotate, 0, name);
             });
    Register(table, kTagLineEdit, u"태그라인 편집"_s,
             [](UcCadLink& link, const CommandCall& call, const QString& name) {
                 TagLineEdit(link, call.param1, name);
             });
    Register(table, kTextCalculator, u"문자 계산기"_s,
             [](UcCadLink& link, const CommandCall&, const QString&) { TextCalculator(link); });
    Register(table, kScaledDimension, u"치수선 작도"_s,
             [](UcCadLink& link, const CommandCall& call, const QString&) {
                 DrawScaledDimension(link, call.param1);
             });
    Register(table, kMultiScale, u"멀티스케일"_s, [](UcCadLink& link, const CommandCall& call, const QString& name) {
        MultiScale(link, call.param1, name);
    });
    Register(table, kReviewBox, u"도면 검토박스"_s,
             [](UcCadLink& link, const CommandCall&, const QString& name) { InsertReviewBox(link, name); });
    Register(table, kColourTable, u"철근 색상표"_s,
             [](UcCadLink& link, const CommandCall&, const QString& name) { DrawColourTable(link, name); });
    Register(table, kProductLayers, u"Qtv 레이어 켜기"_s,
             [](UcCadLink& link, const CommandCall&, const QString&) { TurnOnProductLayers(link); });
    Register(table, kArrow, u"화살표 작도"_s,
             [](UcCadLink& link, const CommandCall& call, const QString&) { DrawArrow(link, call.param1); });
    // The arrow's scale dialog opens once the arrow command's run has ended, and the command comes back.
    RegisterContinuation(kArrow, [](const CommandCall& call) { ArrowScaleDialog(UtilityLink(), call.parent); });
    Register(table, kTagVertexEdit, u"태그정점 편집"_s,
             [](UcCadLink& link, const CommandCall& call, const QString& name) {
                 TagVertexEdit(link, call.param1, name);
             });
    Register(table, kUngroup, u"그룹해체"_s, [](UcCadLink& link, const CommandCall& call, const QString& name) {
        // The drawing's right-click menu hands over what was selected there.
        if (call.param1 == kWithCurrentSelection)
            return UngroupEntities(link, TakeCommandSelection());
        UngroupCommand(link, name);
    });
    Register(
        table, kTextSplitJoin, u"문자 유틸리티"_s,
        [](UcCadLink& link, const CommandCall& call, const QString&) { TextSplitJoin(link, call.param1); });
    RegisterFlattenCommand(table);
    Register(table, kDrawingEntities, u"도면 엔티티"_s,
             [](UcCadLink& link, const CommandCall& call, const QString& name) {
                 DrawingEntities(link, call.param1, name);
             });
    Register(table, kDeleteRebarElements, u"배근요소 삭제"_s,
             [](UcCadLink& link, const CommandCall& call, const QString& name) {
                 if (call.param1 == kWithCurrentSelection)
                     return DeleteSelectedRebarElements(link, TakeCommandSelection());
                 DeleteRebarElements(link, call.param1, name);
             });
    Register(table, kMoveRebarElements, u"배근요소 이동"_s,
             [](UcCadLink& link, const CommandCall& call, const QString& name) {
                 MoveRebarElements(link, call.param1, name);
             });
    // Windows of the program: they ask the host for its command context when they draw.
    table.Register(MakeUtilityCommand(
        kTableToWorkbook, u"도표 엑셀출력"_s,
        [](const CommandCall& call) { OpenTableCopy(UtilityLink(), u"도표 엑셀출력"_s, call.parent); },
        CommandNeed::CadLink));
    table.Register(MakeUtilityCommand(
        kFontChange, u"폰트 일괄변환"_s, [](const CommandCall& call) { OpenFontChange(UtilityLink(), call.parent); },
        CommandNeed::CadLink));
    table.Register(MakeUtilityCommand(
        kDrawingTitle, u"도면 타이틀"_s,
        [](const CommandCall& call) { OpenDrawingTitle(UtilityLink(), call.param1, call.parent); },
        CommandNeed::CadLink));
    // A window of the program: it asks the host for nothing while it is open.
    table.Register(MakeUtilityCommand(
        kCommandAliases, u"명령어 설정"_s,
        [&table](const CommandCall& call) {
            OpenCommandAliases(UtilityLink(), table, call.param1, call.parent);
        },
        CommandNeed::None));
    Register(table, kWallBox, u"벽체 일람박스"_s, [](UcCadLink& link, const CommandCall& call, const QString& name) {
        WallBoxCommand(link, call.param1, name);
    });
    Command scale = MakeUtilityCommand(
        kWallBoxSettings, u"벽체 일람박스 축척"_s,
        [](const CommandCall& call) { WallBoxScale(UtilityLink(), call.parent); }, CommandNeed::CadLink);
    scale.offered = [] { return false; };
    table.Register(std::move(scale));
    Command cleaning = MakeUtilityCommand(kCadCleaning, u"캐드 바이러스"_s, [](const CommandCall& call) {
        const bool ask = call.param1 != kCleanNow;
        if (CadVirusClean(UtilityLink(), CleaningToolsOfInstallation(), ask) && ask && theCore)
            theCore->PostCadRequestLater(nullptr, kCadCleaning, kCleanNow, kCleaningLaterMs);
    });
    cleaning.offered = [] {
        const CleaningTools tools = CleaningToolsOfInstallation();
        return QFileInfo::exists(tools.script) && QFileInfo::exists(tools.program);
    };
    table.Register(std::move(cleaning));
    Command remote = MakeUtilityCommand(
        kRemoteSupport, u"원격제어"_s,
        [](const CommandCall&) {
            const ToolDownload download = [](const QUrl& address, const QString& path) {
                return theCore && theCore->DownloadFile(address, path);
            };
            RemoteSupport(UtilityLink(), ReadTools(), theCore ? theCore->GetProgramPath() : QString(), download);
        },
        CommandNeed::CadLink);
    remote.offered = [] {
        const ToolSettings tools = ReadTools();
        return QFileInfo::exists(RemoteSupportPath(tools, theCore ? theCore->GetProgramPath() : QString())) ||
               (!tools.remoteSupportAddress.isEmpty() && !tools.remoteSupportSha256.isEmpty());
    };
    table.Register(std::move(remote));
    // It converts outside the host's call; the palette offers it once the converter is there.
    Command converter = MakeUtilityCommand(
        kDwgConverter, u"DWG 컨버터"_s, [](const CommandCall&) { ConvertDwgVersion(UtilityLink(), ReadTools()); },
        CommandNeed::CadLink);
    converter.offered = [] { return FindDwgConverter(ReadTools()).has_value(); };
    table.Register(std::move(converter));
    // The outside converter is asked between two requests of the host's command.
    Command tagConversion = MakeUtilityCommand(kTagConversion, u"태그변환"_s, [](const CommandCall&) {
        ConvertTagsCommand(UtilityLink(), TagConverterOfInstallation());
    });
    tagConversion.offered = [] { return QFileInfo::exists(TagConverterOfInstallation()); };
    table.Register(std::move(tagConversion));
    // The host has no server for embedded objects, so the palette leaves it out; its number and alias run it.
    Command oleTables = MakeUtilityCommand(kOleToTables, u"엑셀 OLE=>도표"_s,
                                           [](const CommandCall&) { ExcelOleToTable(UtilityLink()); });
    oleTables.offered = [] { return false; };
    table.Register(std::move(oleTables));
    Register(table, kRestoreDimensions, u"치수선 복원"_s,
             [](UcCadLink& link, const CommandCall&, const QString&) { RestoreDimensions(link); });
}

} // namespace kestrane
