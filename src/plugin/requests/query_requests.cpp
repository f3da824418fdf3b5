// Reading the drawing: what the host is, the entities after a marker, selections read into records,
// the kept table, extents and handle texts.
#include "base/text_file.h"
#include "host/editor/document.h"
#include "plugin/cad/blocks.h"
#include "plugin/cad/creation_order.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/cad/editor/views.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_maker.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/cad/group_edits.h"
#include "plugin/command_window.h"
#include "plugin/input/keywords.h"
#include "plugin/input/point_prompts.h"
#include "plugin/input/selections.h"
#include "plugin/input/snap_modes.h"
#include "plugin/requests/entity_sets.h"
#include "plugin/requests/executor.h"
#include "records/ent_file.h"
#include "records/exchange_folder.h"
#include "records/exchange_lines.h"
#include "records/grid_table_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace kestrane {
namespace {

using enum LinkKey;

const QString kHostName = QStringLiteral("GStarCAD");
constexpr int kKeepIds = static_cast<int>(ReadForm::KeepSelection);
constexpr int kManyHandles = 900;
constexpr int kHandleList = 100;
constexpr EntKind kDimensionsExploded{-14};

void ReportCad(Request& request)
{
    request.Result(GetHostVersion(request.editor));
    request.answer.AddKeyInt(Int7, IsX64Host(request.editor) ? 64 : 32);
    const qint64 written =
        QFileInfo(request.window.pluginFolder + u"/QoEdit.so"_s).lastModified().toSecsSinceEpoch();
    request.answer.AddKeyHandle(Handle3, UcEntId{std::max<qint64>(written, 0)});
    request.answer.AddKeyString(Text1, kHostName);
}

void GetLastEntity(Request& request)
{
    request.Result(1);
    request.AnswerEntity(request.Db().LastEntity());
}

void GetEntitiesAfter(Request& request)
{
    request.Result(1);
    request.AnswerEntities(EntitiesAfter(request.Db(), request.Entity(), request.args.int15 - 100 != 0));
}

/// Reads entities into the kept records, as 1103 has them read.
class RecordReading {
public:
    explicit RecordReading(Request& request) : request_(request) {}

    /// The kinds of key 6, the application of key 2 and the options of keys 5 and 7.
    void ReadKeyed(IdSpan ids, bool explodeDimensions = false)
    {
        Read(ids,
             {.application = request_.args.text2,
              .onlyWithData = request_.args.int5 != 0,
              .tagGroupFirst = request_.args.int7 != 0,
              .explodeDimensions = explodeDimensions},
             request_.Kinds());
    }
    /// No filter, and the tag group first.
    void ReadPlain(IdSpan ids, const QString& application = {})
    {
        Read(ids, {.application = application, .tagGroupFirst = true}, {});
    }
    void Read(IdSpan ids, const EntityReadOptions& options, std::vector<EntKind> kinds)
    {
        std::erase(kinds, EntKind::Any);
        UcEntList list;
        EntityReader(request_.Db(), list, options).AddEntities(ids, kinds);
        request_.state.keptEntities = std::move(list);
    }

    UcTypedBuffer extra;

private:
    Request& request_;
};

bool SelectedInto(RecordReading& reading, Request& request)
{
    UserInput& input = request.input;
    const UcLinkArgs& args = request.args;
    const std::vector<EntKind> kinds = request.Kinds();
    const auto& points = args.points11;
    const int mode = args.int15;
    const auto keyword = [&] {
        if (input.keywordIndex > 0)
            reading.extra.Write(static_cast<int>(SelectionOutcome::Keyword), input.keywordIndex);
    };
    if (mode == static_cast<int>(ReadMode::AtPoint) && points.size() == 1 && !kinds.empty()) {
        double aperture = args.real9;
        if (aperture <= 0)
            aperture = GetPickTolerance(request.editor) * std::abs(args.real9);
        UngroupedPicking single(request.editor);
        reading.ReadKeyed(SelectAround(input, points[0], kinds, aperture));
        return true;
    }
    if (mode == static_cast<int>(ReadMode::Window) && points.size() == 2 && !kinds.empty()) {
        UngroupedPicking single(request.editor);
        reading.ReadKeyed(SelectInWindow(input, points[0], points[1], SelectMode::Crossing, kinds));
        return true;
    }
    if (mode == static_cast<int>(ReadMode::Fence) && points.size() > 1 && !kinds.empty()) {
        UngroupedPicking single(request.editor);
        reading.ReadKeyed(SelectByPoints(input, points, SelectMode::Fence, kinds));
        return true;
    }
    if (mode == static_cast<int>(ReadMode::Pick) && !kinds.empty()) {
        const KeywordPrompt prompt = SplitPrompt(args.text1);
        ObjectId picked;
        {
            UngroupedPicking single(request.editor);
            picked = PickEntity(input, prompt.text, kinds, prompt.keywords);
        }
        if (picked != ObjectId::Null)
            reading.ReadKeyed({&picked, 1});
        else
            keyword();
        return true;
    }
    const bool selectAgain = mode == static_cast<int>(ReadMode::SelectWithoutGroups);
    if ((mode == static_cast<int>(ReadMode::Select) || selectAgain) && !kinds.empty()) {
        std::vector<EntKind> wanted = kinds;
        const auto dimensions = std::ranges::find(wanted, kDimensionsExploded);
        const bool explode = dimensions != wanted.end();
        if (explode)
            *dimensions = EntKind::Dimension;
        const KeywordPrompt prompt = SplitPrompt(args.text1);
        if (!prompt.text.isEmpty())
            PrintMessage(request.editor, prompt.text.trimmed());
        input.selectingWithKeywords = !prompt.keywords.isEmpty();
        ObjectIds ids;
        if (selectAgain) {
            UngroupedPicking single(request.editor);
            ids = SelectOrPick(input, wanted, prompt.keywords);
        } else {
            ids = SelectOrPick(input, wanted, prompt.keywords);
        }
        input.selectingWithKeywords = false;
        if (ids.empty()) {
            keyword();
        } else if (args.int14 == kKeepIds) {
            reading.extra.Write(static_cast<int>(SelectionOutcome::Kept), static_cast<int>(ids.size()));
            request.state.keptIds = std::move(ids);
        } else {
            reading.ReadKeyed(ids, explode);
        }
        return true;
    }
    return false;
}

bool ReadByKeys(RecordReading& reading, Request& request)
{
    const UcLinkArgs& args = request.args;
    const Database& db = request.Db();
    const int mode = args.int15;
    if (mode == static_cast<int>(ReadMode::Group) && args.real9 < kManyHandles &&
        request.Entity() != ObjectId::Null) {
        const ObjectId group = request.Entity();
        reading.ReadKeyed(db.FindGroup(group) ? GetGroupEntities(db, {&group, 1}) : ObjectIds());
        return true;
    }
    if (mode == static_cast<int>(ReadMode::AllOfKinds) && (args.int5 != 0 || !args.ints6.empty())) {
        std::vector<EntKind> kinds = request.Kinds();
        if (kinds.empty())
            kinds.push_back(static_cast<EntKind>(args.int5));
        const ObjectIds ids = SelectAll(request.input, kinds, args.text2);
        reading.Read(ids, {.application = args.text1, .onlyWithData = args.int7 == 1, .tagGroupFirst = true},
                     {});
        return true;
    }
    if (!args.handles4.empty()) {
        reading.ReadPlain(request.Entities(), args.text1);
        return true;
    }
    if (mode > 99) {
        reading.ReadPlain(
            EntitiesAfter(db, request.Entity(), mode != static_cast<int>(ReadMode::AfterMarker)), args.text1);
        return true;
    }
    return false;
}

/// The whole answer, in the order in which the main program reads it.
void AnswerRecords(Request& request, const UcTypedBuffer& extra)
{
    PluginState& state = request.state;
    const bool kept = state.keptEntities && !state.keptEntities->IsEmpty();
    request.answer.Write(kept ? 1 : 0, static_cast<int>(request.input.status));
    if (kept) {
        request.answer.Write(state.keptEntities->WriteExchangeFile(kShareFileName), request.input.pickPoint);
        request.answer.AppendItems(extra);
    } else if (extra.GetItemCount() > 0) {
        request.answer = extra;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    state.keptEntities.reset();
}

void ReadEntities(Request& request)
{
    request.input.status = LinkInputStatus::Normal;
    const int mode = request.args.int15;
    if (mode != static_cast<int>(ReadMode::Select) && mode != static_cast<int>(ReadMode::Pick))
        FreeKeptSelection(request.input);
    request.state.keptEntities.reset();
    RecordReading reading(request);
    const bool read = SelectedInto(reading, request) || ReadByKeys(reading, request);
    if (!read && reading.extra.GetItemCount() > 0) {
        request.answer = reading.extra;
        return;
    }
    AnswerRecords(request, reading.extra);
}

void ReadKeptEntities(Request& request)
{
    PluginState& state = request.state;
    const bool kept = state.keptEntities.has_value();
    request.answer.Write(kept ? 1 : 0, static_cast<int>(request.input.status));
    if (!kept)
        return;
    request.answer.Write(state.keptEntities->WriteExchangeFile(kShareFileName), request.input.pickPoint);
    state.keptEntities.reset();
}

void ReadRecognizedTable(Request& request)
{
    std::unique_ptr<UcGridTable> table = std::move(request.state.drawnTable);
    if (!table) {
        request.Result(0);
        return;
    }
    const QString path =
        CreateExchangeFile(kShareFileName, [&](UcTextFile& file) { WriteGridTableFile(file, *table); });
    request.answer.Write(path);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    request.Result(1);
}

void AnswerExtents(Request& request, const Extents& box)
{
    request.Result(!box.IsEmpty());
    if (!box.IsEmpty())
        request.answer.AddKeyPointList(Points11, std::array{box.min, box.max});
}

void GetExtents(Request& request)
{
    Database& db = request.Db();
    const UcLinkArgs& args = request.args;
    if (!args.handles4.empty()) {
        const Extents box = GetEntitiesExtents(db, request.Entities());
        request.Result(1);
        if (!box.IsEmpty())
            request.answer.AddKeyPointList(Points11, std::array{box.min, box.max});
        return;
    }
    if (args.int15 == static_cast<int>(ReadMode::Block)) {
        if (!db.Blocks().Find(args.text2) && !args.text1.isEmpty())
            CadEntityMaker(db).InsertDrawingAsBlock(args.text1, args.text2);
        const ObjectIds pieces = db.Blocks().Find(args.text2) ? db.Entities(args.text2) : ObjectIds();
        AnswerExtents(request, GetEntitiesExtents(db, pieces));
        return;
    }
    const ObjectId entity = request.Entity();
    if (entity != ObjectId::Null && args.int15 > 99) {
        const Extents box = GetEntitiesExtents(db, EntitiesAfter(db, entity));
        request.Result(1);
        if (!box.IsEmpty())
            request.answer.AddKeyPointList(Points11, std::array{box.min, box.max});
        return;
    }
    const drafter::Entity* found = db.Find(entity);
    const std::optional<Extents> box = found ? GetEntExtents(db, *found) : std::nullopt;
    AnswerExtents(request, box.value_or(Extents()));
}

void GetHandleTexts(Request& request)
{
    const Database& db = request.Db();
    QStringList texts;
    for (const ObjectId id : request.EntitySet())
        if (const QString text = GetHandleText(db, id); !text.isEmpty())
            texts.append(text);
    request.answer.ClearItems();
    request.Result(static_cast<int>(texts.size()));
    if (texts.size() == 1) {
        request.answer.AddKeyString(Text2, texts.front());
        return;
    }
    request.answer.AddKeyString(Text1, CreateExchangeFile(kShareFileName, [&](UcTextFile& file) {
                                    WriteExchangeStringList(file, texts);
                                }));
}

void FindByHandleTexts(Request& request)
{
    const Database& db = request.Db();
    if (request.args.int15 == 0) {
        const ObjectId found = HandleToEntity(db, request.args.text1);
        request.Result(found != ObjectId::Null);
        request.AnswerEntity(found);
        return;
    }
    if (request.args.int15 != kHandleList)
        return;
    ObjectIds found;
    for (const QString& text : request.args.text1.split(u';', Qt::SkipEmptyParts))
        if (const ObjectId id = HandleToEntity(db, text.trimmed()); id != ObjectId::Null)
            found.push_back(id);
    request.Result(!found.empty());
    request.AnswerEntities(found);
}

constexpr RequestHandler kHandlers[] = {
    {LinkRequest::GetCadInfo, ReportCad},
    {LinkRequest::GetLastEntity, GetLastEntity},
    {LinkRequest::GetEntitiesAfter, GetEntitiesAfter},
    {LinkRequest::ReadEntities, ReadEntities},
    {LinkRequest::ReadKeptEntities, ReadKeptEntities},
    {LinkRequest::ReadRecognizedTable, ReadRecognizedTable},
    {LinkRequest::GetExtents, GetExtents},
    {LinkRequest::GetHandleTexts, GetHandleTexts},
    {LinkRequest::FindByHandleTexts, FindByHandleTexts},
};

} // namespace

RequestFamily QueryRequests()
{
    return kHandlers;
}

} // namespace kestrane
