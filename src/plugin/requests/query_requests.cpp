// Reading the drawing: what the host is, the entities after a marker, selections read into records,
// the kept table, extents and handle texts.
#include "base/text_file.h"
#include "geometry/polygon.h"
#include "host/editor/document.h"
#include "plugin/cad/blocks.h"
#include "plugin/cad/creation_order.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/cad/editor/views.h"
#include "plugin/cad/entity_edits.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_maker.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/cad/group_edits.h"
#include "plugin/cad/maker_form_reader.h"
#include "plugin/command_window.h"
#include "plugin/ui/progress_display.h"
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

const QString kHostName = QStringLiteral("Drafter");
// A value of key 14: the selection stays in the state as ids and no records are made of it.
constexpr int kKeepIds = static_cast<int>(ReadForm::KeepSelection);
// Compared with key 9. Above it, the block and group modes read a whole set of handles and make a
// separate list of each.
constexpr int kManyHandles = 900;
// A value of key 15 in FindByHandleTexts, where key 1 then holds several handles.
constexpr int kHandleList = 100;
// A kind that exists only in requests. It is turned into the ordinary dimension before the
// selection and remembered as a flag for the reading.
constexpr EntKind kDimensionsExploded{-14};
// A value of key 14 that asks for the form the main program draws in; any other value gives plain
// records.
constexpr int kMakerForm = static_cast<int>(ReadForm::Maker);
/// Where block references stand, beside the lists of their blocks.
const QString kPlacementsFileName = QStringLiteral("qoinfo");

// Tells the main program which host it talks to, in how many bits it runs and how recent the
// plugin's file is.
void ReportCad(Request& request)
{
    request.Result(GetHostVersion(request.editor));
    request.answer.AddKeyInt(Int7, IsX64Host(request.editor) ? 64 : 32);
    // The file's time in whole seconds since 1970, as 64 bits, which is why it travels in a handle
    // key and not as an int. A time before that is sent as 0.
    const qint64 written =
        QFileInfo(request.window.pluginFolder + u"/QoEdit.so"_s).lastModified().toSecsSinceEpoch();
    request.answer.AddKeyHandle(Handle3, UcEntId{std::max<qint64>(written, 0)});
    request.answer.AddKeyString(Text1, kHostName);
}

void GetLastEntity(Request& request)
{
    // The result is 1 whatever the entity turns out to be, so the handle has to be looked at for
    // itself.
    request.Result(1);
    request.AnswerEntity(request.Db().LastEntity());
}

void GetEntitiesAfter(Request& request)
{
    request.Result(1);
    // Key 15 = 100 passes false to EntitiesAfter, and every other value passes true.
    request.AnswerEntities(EntitiesAfter(request.Db(), request.Entity(), request.args.int15 - 100 != 0));
}

/// Reads entities into the kept records, as 1103 has them read.
class RecordReading {
public:
    // Keeps just a reference, so the request must outlive the reading. ReadEntities makes one for
    // each request and hands it through all the modes.
    explicit RecordReading(Request& request) : request_(request) {}

    /// The kinds of key 6, the application of key 2 and the options of keys 5 and 7.
    void ReadKeyed(IdSpan ids, bool explodeDimensions = false)
    {
        // Leaves the records in the state, where the callers that need a list in memory take them
        // out again.
        Read(ids, KeyedOptions(explodeDimensions), request_.Kinds());
    }
    /// The same, written to the answer's file as the records are made, for an answer that only passes
    /// them on.
    void WriteKeyed(IdSpan ids, bool explodeDimensions = false)
    {
        // An empty list of kinds means no filter, so Any must go: alone it leaves the list empty,
        // and beside others it leaves those to decide.
        std::vector<EntKind> kinds = request_.Kinds();
        std::erase(kinds, EntKind::Any);
        // These records don't end up in the state. AnswerRecords sees them by the count of
        // `written`, and prefers them to kept ones.
        UcEntList list;
        EntityReader(request_.Db(), list, KeyedOptions(explodeDimensions))
            .WriteEntities(written, ids, kinds, &request_.window.Progress());
    }
    /// No filter, and the tag group first.
    void ReadPlain(IdSpan ids, const QString& application = {})
    {
        Read(ids, {.application = application, .tagGroupFirst = true}, {});
    }
    // Always sets the kept records, even if nothing was read, by replacing the earlier ones with a
    // new list. Callers rely on this when they take the list out without testing for it.
    void Read(IdSpan ids, const EntityReadOptions& options, std::vector<EntKind> kinds)
    {
        std::erase(kinds, EntKind::Any);
        UcEntList list;
        EntityReader(request_.Db(), list, options).AddEntities(ids, kinds, &request_.window.Progress());
        request_.state.keptEntities = std::move(list);
    }
    /// In the form in which the main program draws, with the blocks that references name.
    void ReadMaker(IdSpan ids)
    {
        // Knows neither kinds nor options and shows no progress, unlike the other ways of reading.
        UcEntList list;
        MakerFormReader(request_.Db(), list).AddEntities(ids);
        request_.state.keptEntities = std::move(list);
    }
    /// By key 14: in the main program's form, or else as plain records.
    void ReadInForm(IdSpan ids)
    {
        // Either way leaves a list in the state, which AnswerBlocksEach depends on.
        if (request_.args.int14 == kMakerForm)
            ReadMaker(ids);
        else
            ReadPlain(ids);
    }

    // What goes with the records beyond the records themselves. It is appended after the path and
    // pick point when there are records, and takes the place of the whole answer when there are
    // none.
    UcTypedBuffer extra;
    /// The records that `WriteKeyed` wrote.
    EntListFileWriter written;

private:
    // Key 2 is the application, key 5 asks for entities with its data only, and key 7 for the tag
    // group first. The modes in ReadByKeys that take the application from key 1 build their
    // options themselves.
    EntityReadOptions KeyedOptions(bool explodeDimensions) const
    {
        return {.application = request_.args.text2,
                .onlyWithData = request_.args.int5 != 0,
                .tagGroupFirst = request_.args.int7 != 0,
                .explodeDimensions = explodeDimensions};
    }

    Request& request_;
};

/// How near the outline a point still counts as inside it.
constexpr double kInsideTolerance = 0.1;

/// The box of a polyline's vertices, else the entity's extents.
std::optional<Extents> GetEntityBox(const Database& db, const drafter::Entity& entity)
{
    // For a polyline the vertices alone count, so an arc that bulges out beyond them does not
    // widen the box.
    if (const std::optional<BulgePolyline> polyline = GetPolylinePoints(entity))
        return GetExtents(polyline->points);
    return GetEntExtents(db, entity);
}

/// Both corners of the entity's box, and its middle a diagonal's plan length to either side.
bool LiesInside(const Database& db, ObjectId id, PointSpan polygon)
{
    // An entity that can't be found, or that has no box, counts as outside.
    const drafter::Entity* entity = db.Find(id);
    const std::optional<Extents> box = entity ? GetEntityBox(db, *entity) : std::nullopt;
    if (!box)
        return false;
    // The two outer points reach past the box. A box from (0,0) to (3,4) has the diagonal 5 and
    // the middle (1.5,2), so (-3.5,-3) and (6.5,7) are tested as well, and an entity close to the
    // outline is left out although its box fits.
    const double d = std::hypot(box->max.x - box->min.x, box->max.y - box->min.y);
    const UcPoint middle = (box->min + box->max) * 0.5;
    const std::array tested{box->min, box->max, middle - UcPoint(d, d), middle + UcPoint(d, d)};
    // One point outside is enough to refuse the entity; a point on the outline, or within the
    // tolerance of it, passes.
    return std::ranges::all_of(tested, [&](const UcPoint& p) {
        return TestPointInPolygon(p, polygon, kInsideTolerance) != PointLocation::Outside;
    });
}

/// What the window over the polyline of key 3 holds and lies wholly inside its outline.
ObjectIds SelectInsidePolyline(Request& request, ObjectId outline)
{
    const Database& db = request.Db();
    // Key 13 goes along to the routine that turns the outline into points. No points mean no
    // polygon, and then nothing is selected.
    const PointList polygon = GetEntityPointsById(db, outline, request.args.real13);
    if (polygon.IsEmpty())
        return {};
    const Extents box = GetExtents(polygon);
    ObjectIds ids;
    {
        // The braces end the ungrouped picking as soon as the selection is made, before the slower
        // tests begin.
        UngroupedPicking single(request.editor);
        ids = SelectInWindow(request.input, box.min, box.max, SelectMode::Window, request.Kinds());
    }
    // The window is the box round the outline, so it can hold the outline itself and entities
    // beside it. The outline is named outright and the rest must pass the test.
    std::erase_if(ids, [&](ObjectId id) { return id == outline || !LiesInside(db, id, polygon); });
    return ids;
}

/// The host's closed outline round the point, drawn as new polylines; with key 7 = 1 its islands too.
ObjectIds TraceBoundaryAround(Request& request, const UcPoint& point)
{
    // Has to be taken before the command runs, since whatever comes after it in the drawing is
    // taken for the command's work.
    const ObjectId marker = request.Db().LastEntity();
    const bool islands = request.args.int7 == 1;
    // The answers are given blindly, so their number and order must match the questions exactly.
    // With islands they are A, I, Y, empty, the point, empty; without them N replaces Y and a
    // second empty answer precedes the point.
    QStringList answers{u"A"_s, u"I"_s, islands ? u"Y"_s : u"N"_s, QString()};
    // Without islands the host also asks how it finds the outer edge, and takes its default.
    if (!islands)
        answers.append(QString());
    // Seventeen digits bring a double back unchanged. QString::number writes a decimal point in
    // every locale, so the comma can only part x from y: (12.5, 3) becomes "12.5,3".
    answers << QString::number(point.x, 'g', 17) + u',' + QString::number(point.y, 'g', 17) << QString();
    request.editor.Execute(u"-BOUNDARY"_s, answers);
    return EntitiesAfter(request.Db(), marker);
}

// The modes in which a place or the user chooses the entities. True means the mode was dealt with,
// even if nothing was found. A mode whose points or kinds are lacking falls through to false, and
// ReadEntities tries the other readers.
bool SelectedInto(RecordReading& reading, Request& request)
{
    UserInput& input = request.input;
    const UcLinkArgs& args = request.args;
    const std::vector<EntKind> kinds = request.Kinds();
    const auto& points = args.points11;
    const int mode = args.int15;
    // Used when a selection comes back empty. It records the chosen keyword in `extra`, which then
    // becomes the answer because there are no records; with no keyword `extra` stays empty.
    const auto keyword = [&] {
        if (input.keywordIndex > 0)
            reading.extra.Write(static_cast<int>(SelectionOutcome::Keyword), input.keywordIndex);
    };
    if (mode == static_cast<int>(ReadMode::AtPoint) && points.size() == 1 && !kinds.empty()) {
        // A positive key 9 is the aperture itself. A negative one is a multiple of the host's pick
        // tolerance, so -2 searches twice as far as a pick would.
        double aperture = args.real9;
        if (aperture <= 0)
            aperture = GetPickTolerance(request.editor) * std::abs(args.real9);
        UngroupedPicking single(request.editor);
        reading.WriteKeyed(SelectAround(input, points[0], kinds, aperture));
        return true;
    }
    if (mode == static_cast<int>(ReadMode::Window) && points.size() == 2 && !kinds.empty()) {
        UngroupedPicking single(request.editor);
        reading.WriteKeyed(SelectInWindow(input, points[0], points[1], SelectMode::Crossing, kinds));
        return true;
    }
    if (mode == static_cast<int>(ReadMode::Fence) && points.size() > 1 && !kinds.empty()) {
        UngroupedPicking single(request.editor);
        reading.WriteKeyed(SelectByPoints(input, points, SelectMode::Fence, kinds));
        return true;
    }
    if (mode == static_cast<int>(ReadMode::Pick) && !kinds.empty()) {
        const KeywordPrompt prompt = SplitPrompt(args.text1);
        // Declared outside the braces so that the groups are back in effect once the pick is over,
        // before the entity is read.
        ObjectId picked;
        {
            UngroupedPicking single(request.editor);
            picked = PickEntity(input, prompt.text, kinds, prompt.keywords);
        }
        if (picked != ObjectId::Null)
            reading.WriteKeyed({&picked, 1});
        else
            keyword();
        return true;
    }
    const bool selectAgain = mode == static_cast<int>(ReadMode::SelectWithoutGroups);
    if ((mode == static_cast<int>(ReadMode::Select) || selectAgain) && !kinds.empty()) {
        // A copy, because the dimension kind is exchanged in it for the selection while the
        // request's own list stays as it was sent.
        std::vector<EntKind> wanted = kinds;
        const auto dimensions = std::ranges::find(wanted, kDimensionsExploded);
        const bool explode = dimensions != wanted.end();
        if (explode)
            *dimensions = EntKind::Dimension;
        const KeywordPrompt prompt = SplitPrompt(args.text1);
        if (!prompt.text.isEmpty())
            PrintMessage(request.editor, prompt.text.trimmed());
        // Tells the input that keywords are on offer while the selection runs, and is taken back
        // right after it. A return added in between would leave it set for later requests.
        input.selectingWithKeywords = !prompt.keywords.isEmpty();
        ObjectIds ids;
        // The two modes differ only in this: the guard lets members of a group be chosen singly.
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
            reading.WriteKeyed(ids, explode);
        }
        return true;
    }
    if (mode == static_cast<int>(ReadMode::BoundaryAround) && points.size() == 1) {
        // The new polylines stay in the drawing after they are read.
        reading.ReadPlain(TraceBoundaryAround(request, points[0]));
        return true;
    }
    // Key 3 has to name a light polyline; for any other entity the mode is left to the readers
    // that follow.
    if (mode == static_cast<int>(ReadMode::InsidePolyline) &&
        GetEntKind(request.Db(), request.Entity()) == EntKind::LwPolyline) {
        reading.ReadPlain(SelectInsidePolyline(request, request.Entity()));
        return true;
    }
    return false;
}

/// The pieces of a block, which is first made from its drawing file when the drawing has none of that name.
ObjectIds GetBlockPieces(Database& db, const QString& name, const QString& file)
{
    // The file is a fallback: a block already in the drawing wins over it, even if the file holds
    // something else under that name.
    if (!db.Blocks().Find(name) && !file.isEmpty())
        CadEntityMaker(db).InsertDrawingAsBlock(file, name);
    // Looks again, since the insertion may have failed. A name that is still unknown gives no
    // pieces and no error.
    return db.Blocks().Find(name) ? db.Entities(name) : ObjectIds();
}

/// One block, named or behind the reference of key 3; a reference adds where it stands to the answer.
void ReadOneBlock(RecordReading& reading, Request& request)
{
    const UcLinkArgs& args = request.args;
    Database& db = request.Db();
    const ObjectId reference = request.Entity();
    QString name = args.text1;
    QString file = args.text2;
    // A name in key 1 goes before the reference in key 3, and then no placement is sent.
    if (name.isEmpty()) {
        const drafter::Entity* entity = db.Find(reference);
        const std::optional<InsertData> insert = entity ? GetInsertData(db, *entity) : std::nullopt;
        // Leaves nothing in the kept records, so the answer says that nothing was read.
        if (!insert)
            return;
        name = insert->block;
        // The name now comes from the reference, so the file of key 2 must not be used to make a
        // block for it.
        file.clear();
        reading.extra.WritePoint(insert->point);
        // The receiver tells these five numbers apart by position alone, after the point: scale in
        // x, scale in y, rotation, then the base point's x and y.
        const std::array placement{insert->xScale, insert->yScale, insert->rotation, insert->blockBasePoint.x,
                                   insert->blockBasePoint.y};
        reading.extra.AddDoubleArrayItem(placement);
    }
    reading.ReadInForm(GetBlockPieces(db, name, file));
}

/// The block placed, turned and scaled as keys 10, 13 and 9 say. The reference is only made to be
/// exploded, and its pieces are erased again once read, since the caller draws what it reads itself.
void ReadPlacedBlock(RecordReading& reading, Request& request)
{
    const UcLinkArgs& args = request.args;
    Database& db = request.Db();
    const ObjectId reference =
        CadEntityMaker(db).AddBlockRef(args.text2, args.text1, args.point10, args.real13, args.real9);
    // If no reference could be made there is nothing to explode, and an empty list is read.
    const ObjectIds pieces = reference == ObjectId::Null ? ObjectIds() : ExplodeInsert(db, reference);
    reading.ReadInForm(pieces);
    // Must follow the reading, which needs the pieces still in the drawing.
    EraseEntities(db, pieces);
}

/// Every list, one after the other, in one exchange file.
QString WriteListsFile(const std::vector<UcEntList>& lists)
{
    return CreateExchangeFile(kShareFileName, [&](UcTextFile& file) {
        for (const UcEntList& list : lists)
            list.WriteFile(file);
    });
}

/// The blocks of several references, each as a list of its own, and where each reference stands. One
/// that is no reference fails them all.
void AnswerBlocksEach(RecordReading& reading, Request& request)
{
    Database& db = request.Db();
    // Runs parallel to the placements: the list and the placement at the same position belong to
    // the same reference.
    std::vector<UcEntList> lists;
    std::vector<InsertData> placements;
    for (const ObjectId id : request.EntitySet()) {
        const drafter::Entity* entity = db.Find(id);
        std::optional<InsertData> insert = entity ? GetInsertData(db, *entity) : std::nullopt;
        // Nothing has been written to disk at this point, so the answer is a bare 0 with no paths.
        if (!insert) {
            request.answer.Write(0);
            return;
        }
        reading.ReadInForm(GetBlockPieces(db, insert->block, {}));
        // Taken out of the state and the state cleared, so that a moved-from list is never
        // mistaken for kept records.
        lists.push_back(std::move(*request.state.keptEntities));
        request.state.keptEntities.reset();
        placements.push_back(std::move(*insert));
    }
    // The count comes first, then for each reference its point, its block's base point, and a
    // triple that holds the two scales and the rotation rather than a place.
    const QString placementsPath = CreateExchangeFile(kPlacementsFileName, [&](UcTextFile& file) {
        WriteExchangeInt(file, static_cast<int>(placements.size()));
        for (const InsertData& insert : placements) {
            WriteExchangePoint2D(file, insert.point);
            WriteExchangePoint2D(file, insert.blockBasePoint);
            WriteExchangePoint3D(file, {insert.xScale, insert.yScale, insert.rotation});
        }
    });
    // The two files need different names, as both must exist when the main program reads this
    // answer.
    request.answer.Write(1, WriteListsFile(lists), placementsPath);
}

/// The members of several groups, each as a list of its own, read as keys 2, 5, 6 and 7 say.
void AnswerGroupsEach(RecordReading& reading, Request& request)
{
    const Database& db = request.Db();
    std::vector<UcEntList> lists;
    for (const ObjectId group : request.EntitySet()) {
        // A handle that is no group still gets a list, an empty one, so the lists keep step with
        // the handles sent. The records have to be in memory here, hence ReadKeyed and not
        // WriteKeyed.
        reading.ReadKeyed(db.FindGroup(group) ? GetGroupEntities(db, {&group, 1}) : ObjectIds());
        lists.push_back(std::move(*request.state.keptEntities));
        request.state.keptEntities.reset();
    }
    request.answer.Write(1, WriteListsFile(lists));
}

// None lets the other readers try, Kept leaves AnswerRecords to send what is in the state, and
// Answered means the answer is complete and must not be added to.
enum class BlockReading { None, Kept, Answered };

/// The modes that read blocks, and groups a list for each.
BlockReading ReadBlocksOrGroups(RecordReading& reading, Request& request)
{
    const UcLinkArgs& args = request.args;
    const int mode = args.int15;
    // The test for a whole set stands before the one for a single block, which would otherwise
    // take such a request whenever key 1 or key 3 was filled as well.
    const bool each = args.real9 > kManyHandles;
    if (mode == static_cast<int>(ReadMode::PlacedBlock) && !args.text1.isEmpty()) {
        ReadPlacedBlock(reading, request);
        return BlockReading::Kept;
    }
    if (mode == static_cast<int>(ReadMode::Block) && each) {
        AnswerBlocksEach(reading, request);
        return BlockReading::Answered;
    }
    if (mode == static_cast<int>(ReadMode::Block) &&
        (request.Entity() != ObjectId::Null || !args.text1.isEmpty())) {
        ReadOneBlock(reading, request);
        return BlockReading::Kept;
    }
    if (mode == static_cast<int>(ReadMode::Group) && each) {
        AnswerGroupsEach(reading, request);
        return BlockReading::Answered;
    }
    return BlockReading::None;
}

// The last resort, for entities that the keys name outright. The order decides when several keys
// are filled: one group, all of some kinds, the handles of key 4, and then whatever follows a
// marker.
bool ReadByKeys(RecordReading& reading, Request& request)
{
    const UcLinkArgs& args = request.args;
    const Database& db = request.Db();
    const int mode = args.int15;
    if (mode == static_cast<int>(ReadMode::Group) && args.real9 < kManyHandles &&
        request.Entity() != ObjectId::Null) {
        const ObjectId group = request.Entity();
        // A handle that is no group reads an empty list and still counts as dealt with.
        reading.ReadKeyed(db.FindGroup(group) ? GetGroupEntities(db, {&group, 1}) : ObjectIds());
        return true;
    }
    if (mode == static_cast<int>(ReadMode::AllOfKinds) && (args.int5 != 0 || !args.ints6.empty())) {
        // Key 6 names the kinds; when it gives none, key 5 is taken as the single kind. So key 5
        // is a kind here and not the option it is in KeyedOptions.
        std::vector<EntKind> kinds = request.Kinds();
        if (kinds.empty())
            kinds.push_back(static_cast<EntKind>(args.int5));
        const ObjectIds ids = SelectAll(request.input, kinds, args.text2);
        // The kinds were already applied by the selection, so the reading gets no filter. Key 2
        // went into that selection, and the application is in key 1.
        reading.Read(ids, {.application = args.text1, .onlyWithData = args.int7 == 1, .tagGroupFirst = true},
                     {});
        return true;
    }
    if (!args.handles4.empty()) {
        // The application of key 1 matters for plain records only.
        if (args.int14 == kMakerForm)
            reading.ReadMaker(request.Entities());
        else
            reading.ReadPlain(request.Entities(), args.text1);
        return true;
    }
    // Reached when key 4 is empty. Key 3 is the marker, and the entities made after it are read.
    if (mode > 99) {
        // Of the kinds of key 6, when it names any.
        reading.Read(EntitiesAfter(db, request.Entity(), mode != static_cast<int>(ReadMode::AfterMarker)),
                     {.application = args.text1, .tagGroupFirst = true}, request.Kinds());
        return true;
    }
    return false;
}

/// The whole answer, in the order in which the main program reads it.
void AnswerRecords(Request& request, RecordReading& reading)
{
    PluginState& state = request.state;
    const UcTypedBuffer& extra = reading.extra;
    // Records go one of two ways: straight to a file by WriteKeyed, or into the state. An empty
    // list in the state counts as nothing read.
    const bool written = reading.written.GetCount() > 0;
    const bool kept = written || (state.keptEntities && !state.keptEntities->IsEmpty());
    request.answer.Write(kept ? 1 : 0, static_cast<int>(request.input.status));
    if (kept) {
        const QString path =
            written ? reading.written.Close() : state.keptEntities->WriteExchangeFile(kShareFileName);
        request.answer.Write(path, request.input.pickPoint);
        request.answer.AppendItems(extra);
    } else if (extra.GetItemCount() > 0) {
        request.answer = extra;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The records have been handed over, and a later request for kept ones must not get them
    // again.
    state.keptEntities.reset();
}

// Tries the readers in turn until one deals with the mode. The first takes selections, the second
// blocks and groups, the last the entities named by keys. If none does, the answer is still
// written and says that nothing was read.
void ReadEntities(Request& request)
{
    request.input.status = LinkInputStatus::Normal;
    const int mode = request.args.int15;
    // Selecting and picking leave the kept selection alone; every other mode lets go of it first.
    if (mode != static_cast<int>(ReadMode::Select) && mode != static_cast<int>(ReadMode::Pick))
        FreeKeptSelection(request.input);
    // Without this, a mode that reads nothing would send the records of an earlier request.
    request.state.keptEntities.reset();
    RecordReading reading(request);
    bool read = SelectedInto(reading, request);
    if (!read) {
        const BlockReading blocks = ReadBlocksOrGroups(reading, request);
        if (blocks == BlockReading::Answered) {
            // The lists are already in the answer, and AnswerRecords would write a second one
            // behind them.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            return;
        }
        read = blocks == BlockReading::Kept || ReadByKeys(reading, request);
    }
    if (!read && reading.extra.GetItemCount() > 0) {
        request.answer = reading.extra;
        return;
    }
    AnswerRecords(request, reading);
}

// Fetches what an earlier request left in the state, such as the entities of a polygon's window.
// It works once: the records are dropped after sending, and the next call answers 0.
void ReadKeptEntities(Request& request)
{
    PluginState& state = request.state;
    // Asks whether there is a list at all, so an empty one is sent with 1, unlike in
    // AnswerRecords.
    const bool kept = state.keptEntities.has_value();
    request.answer.Write(kept ? 1 : 0, static_cast<int>(request.input.status));
    if (!kept)
        return;
    request.answer.Write(state.keptEntities->WriteExchangeFile(kShareFileName), request.input.pickPoint);
    state.keptEntities.reset();
}

void ReadRecognizedTable(Request& request)
{
    // Takes the table out of the state, so that it can be fetched once and is freed when this
    // request ends.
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

// For the cases in which an empty box is a failure. The two list cases in GetExtents write their
// own answer, because there it is still a success.
void AnswerExtents(Request& request, const Extents& box)
{
    request.Result(!box.IsEmpty());
    if (!box.IsEmpty())
        request.answer.AddKeyPointList(Points11, std::array{box.min, box.max});
}

// Four sources, tried in this order: the handles of key 4, a block, what follows the entity of key
// 3, and that entity itself. It shares its name with the function that takes points; the argument
// decides which is meant.
void GetExtents(Request& request)
{
    Database& db = request.Db();
    const UcLinkArgs& args = request.args;
    if (!args.handles4.empty()) {
        const Extents box = GetEntitiesExtents(db, request.Entities());
        // The result is 1 even for an empty box; the caller learns of that from the missing key
        // 11.
        request.Result(1);
        if (!box.IsEmpty())
            request.answer.AddKeyPointList(Points11, std::array{box.min, box.max});
        return;
    }
    if (args.int15 == static_cast<int>(ReadMode::Block)) {
        // The block's name is in key 2 and its file in key 1, the reverse of ReadOneBlock.
        if (!db.Blocks().Find(args.text2) && !args.text1.isEmpty())
            CadEntityMaker(db).InsertDrawingAsBlock(args.text1, args.text2);
        const ObjectIds pieces = db.Blocks().Find(args.text2) ? db.Entities(args.text2) : ObjectIds();
        AnswerExtents(request, GetEntitiesExtents(db, pieces));
        return;
    }
    const ObjectId entity = request.Entity();
    // Covers everything made after the entity, not the entity itself. A null handle goes on to the
    // last case and is answered with 0.
    if (entity != ObjectId::Null && args.int15 > 99) {
        const Extents box = GetEntitiesExtents(db, EntitiesAfter(db, entity));
        request.Result(1);
        if (!box.IsEmpty())
            request.answer.AddKeyPointList(Points11, std::array{box.min, box.max});
        return;
    }
    const drafter::Entity* found = db.Find(entity);
    // An unknown entity and one without extents both end as an empty box, and so as result 0.
    const std::optional<Extents> box = found ? GetEntExtents(db, *found) : std::nullopt;
    AnswerExtents(request, box.value_or(Extents()));
}

void GetHandleTexts(Request& request)
{
    const Database& db = request.Db();
    QStringList texts;
    // Entities without a text are skipped, so the texts can be fewer than the handles sent and
    // must not be matched with them by position.
    for (const ObjectId id : request.EntitySet())
        if (const QString text = GetHandleText(db, id); !text.isEmpty())
            texts.append(text);
    // Drops whatever the answer already held, so that the count stands first.
    request.answer.ClearItems();
    request.Result(static_cast<int>(texts.size()));
    // A single text travels in key 2 itself. Any other number goes through a file whose path is in
    // key 1, and with no texts that file holds an empty list.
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
    // A key 15 other than 0 or 100 returns without adding anything to the answer.
    if (request.args.int15 != kHandleList)
        return;
    ObjectIds found;
    // Handles are parted by semicolons, with blanks round them allowed: "1A; 2F;;" gives 1A and
    // 2F. Those that lead to no entity are dropped silently, and the result is 1 if at least one
    // was found.
    for (const QString& text : request.args.text1.split(u';', Qt::SkipEmptyParts))
        if (const ObjectId id = HandleToEntity(db, text.trimmed()); id != ObjectId::Null)
            found.push_back(id);
    request.Result(!found.empty());
    request.AnswerEntities(found);
}

// ReadKeptEntities and ReadRecognizedTable fetch what other requests have left in the state, so
// each depends on such a request having come before it.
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

// Refers to a table of static storage, so it stays valid after the call.
RequestFamily QueryRequests()
{
    return kHandlers;
}

} // namespace kestrane
