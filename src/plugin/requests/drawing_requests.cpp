// Putting the main program's drawings into the host: its environment, whole entity lists, single
// entities, texts, and entities written into a drawing of their own.
#include "base/text_file.h"
#include "host/editor/document.h"
#include "plugin/cad/block_text_edit.h"
#include "plugin/cad/blocks.h"
#include "plugin/cad/creation_order.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/cad/editor/views.h"
#include "plugin/cad/entity_edits.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_list_writer.h"
#include "plugin/cad/entity_maker.h"
#include "plugin/cad/group_edits.h"
#include "plugin/cad/groups.h"
#include "plugin/cad/style_map.h"
#include "plugin/cad/symbols.h"
#include "plugin/command_window.h"
#include "plugin/input/selections.h"
#include "plugin/requests/entity_sets.h"
#include "plugin/requests/executor.h"
#include "plugin/takeoff/tag_reactor.h"
#include "records/ent_file.h"
#include "records/exchange_folder.h"
#include "records/exchange_lines.h"

namespace kestrane {
namespace {

using enum LinkKey;

constexpr int kEraseLayerFirst = 100;
constexpr int kEraseAllFirst = -999;
constexpr int kAnswerSolidHandles = -3;
constexpr int kGroupedEntitiesAfter = -99;
constexpr int kPickFirstOrSelect = 100;
constexpr double kLargestPickWidth = 300;
constexpr double kClosedTolerance = 0.1;
constexpr double kBasePointFromExtents = -999;
const QString kEditAnswerFileName = QStringLiteral("qoshare2");

void ApplyEnvironment(Request& request)
{
    Database& db = request.Db();
    SetCurrentDimStyle(db, GetCurrentDimStyleName(db));
    ApplyStyleMapFile(db, request.args.text1, request.args.real9);
    ApplyFontFile(db, request.args.text2);
    request.Result(1);
}

/// Erases what the drawing is to be cleared of before a list is drawn again.
void EraseBeforeDrawing(Request& request)
{
    Database& db = request.Db();
    if (request.args.int5 == kEraseAllFirst) {
        request.editor.Execute(u"_ERASE"_s, {u"ALL"_s, QString()});
        return;
    }
    if (request.args.int5 != kEraseLayerFirst)
        return;
    const QStringList layers = SplitLayers(request.args.text2);
    QStringList blocks;
    ObjectIds erased;
    for (const ObjectId id : EntitiesAfter(db, request.Entity())) {
        if (!layers.isEmpty() && !IsOnLayers(db, id, layers))
            continue;
        if (const auto* insert = db.FindShape<drafter::Insert>(id); insert && !insert->block.startsWith(u'*'))
            blocks.append(insert->block);
        erased.push_back(id);
    }
    EraseEntities(db, erased);
    PurgeBlocks(db, blocks);
    PurgeEmptyGroups(db);
}

/// Makes the entities after the marker one anonymous block, and answers its one reference.
ObjectId GroupIntoBlockReference(Database& db, ObjectId marker, const QString& layer, int color)
{
    const ObjectIds drawn = EntitiesAfter(db, marker);
    const QString block = MakeBlockFromEntities(db, u"*U"_s, {}, drawn);
    if (block.isEmpty())
        return ObjectId::Null;
    EraseEntities(db, drawn);
    if (!layer.isEmpty())
        CreateLayer(db, layer, color);
    CadEntityMaker maker(db);
    if (!layer.isEmpty())
        maker.properties.layer = layer;
    maker.properties.color = color;
    return maker.AddBlockRef({}, block, {});
}

void DrawEntList(Request& request)
{
    Database& db = request.Db();
    UnlockSystemLayers(db);
    EraseBeforeDrawing(request);
    ObjectId marker = db.LastEntity();
    UcEntList list;
    const bool read = LoadEntListFile(list, request.args.text1);
    if (read) {
        WriterContext context = MakeWriterContext(request.editor);
        context.continuePrompt = [&window = request.window](int delay) { window.ContinuePrompt(delay); };
        // Tags that come in with an inserted drawing are copies: they lose their schedule.
        context.takeTagReferences = [&db](IdSpan ids) { XTAGReactor().AddTagReferences(db, ids); };
        EntityListWriter(db, context).DrawList(list, request.args.int14 == -1 ? 0 : request.args.int14);
    }
    request.Result(read);
    if (!read)
        return;
    const int mode = request.args.int15;
    if (mode == kAnswerSolidHandles)
        request.answer.AddKeyString(Text2, GetSolidHandlesWithExtData(db, list));
    else if (mode > 0)
        marker = GroupIntoBlockReference(db, marker, request.args.text8, request.args.int7);
    request.AnswerEntity(marker);
}

/// Draws into the layer of key 8, or else with what the user has chosen; always in the colour of key 7.
CadEntityMaker MakerFor(Request& request)
{
    CadEntityMaker maker(request.Db());
    if (request.args.text8.isEmpty())
        maker.TakeCurrentProperties();
    else
        maker.properties.layer = request.args.text8;
    maker.properties.color = request.args.int7;
    return maker;
}

void AnswerMade(Request& request, ObjectId made)
{
    request.Result(made != ObjectId::Null);
    request.AnswerEntity(made);
}

void DrawArc(Request& request)
{
    const auto& points = request.args.points11;
    ObjectId made = ObjectId::Null;
    if (points.size() == 3)
        made = MakerFor(request).AddArcFromPoints(points[0], points[1], points[2]);
    AnswerMade(request, made);
}

void DrawLine(Request& request)
{
    const auto& points = request.args.points11;
    ObjectId made = ObjectId::Null;
    if (points.size() == 2) {
        made = MakerFor(request).AddLine(points[0], points[1]);
        DrawTempPolyline(request.editor, points, request.args.int7);
    }
    AnswerMade(request, made);
}

void DrawPolyline(Request& request)
{
    const auto& points = request.args.points11;
    ObjectId made = ObjectId::Null;
    if (points.size() >= 2) {
        double width = request.args.real9;
        if (width == -1)
            width = std::min(GetPickTolerance(request.editor), kLargestPickWidth);
        const BulgeList bulges(request.args.reals12.begin(), request.args.reals12.end());
        made = MakerFor(request).AddPolyline(points, bulges, false, kCurrentColor, width);
        DrawTempBulgePolyline(request.editor, points, bulges, request.args.int7);
    }
    AnswerMade(request, made);
}

void DrawText(Request& request)
{
    const UcLinkArgs& args = request.args;
    ObjectId made = ObjectId::Null;
    if (!args.text1.isEmpty() && !args.text2.isEmpty()) {
        made = MakerFor(request).AddText({.text = args.text1,
                                          .point = args.point10,
                                          .height = args.real9,
                                          .justification = args.int15,
                                          .rotation = args.real13,
                                          .style = args.text2});
    }
    AnswerMade(request, made);
}

void DrawHatch(Request& request)
{
    const UcLinkArgs& args = request.args;
    const auto& points = args.points11;
    ObjectId made = ObjectId::Null;
    const std::size_t count = points.size();
    const bool closed = count > 3 && std::abs(points[0].x - points[count - 1].x) < kClosedTolerance &&
                        std::abs(points[0].y - points[count - 1].y) < kClosedTolerance;
    if (closed) {
        made = MakerFor(request).AddHatch({.boundary = PointList(points.begin(), points.end()),
                                           .bulges = BulgeList(args.reals12.begin(), args.reals12.end()),
                                           .pattern = args.text1,
                                           .scale = args.real9,
                                           .angle = args.real13});
    }
    AnswerMade(request, made);
}

void SetTexts(Request& request)
{
    Database& db = request.Db();
    ObjectIds ids = request.Entities();
    // An empty text has no lines, and so changes no entity of the list.
    QStringList texts = request.args.text1.isEmpty() ? QStringList() : request.args.text1.split(u'\n');
    if (!request.args.text2.isEmpty()) {
        ids.clear();
        texts.clear();
        UcTextFile file;
        UcArrayTemplate<UcEntId> handles;
        if (file.OpenRead(request.args.text2) && ReadExchangeHandleList(file, handles) &&
            ReadExchangeStringList(file, texts))
            ids = ToObjectIds(handles);
    }
    if (!ids.empty() && !texts.isEmpty()) {
        for (std::size_t i = 0; i < ids.size() && i < static_cast<std::size_t>(texts.size()); ++i)
            SetTextString(db, ids[i], texts[static_cast<qsizetype>(i)]);
        request.Result(1);
        return;
    }
    request.Result(SetTextString(db, request.Entity(), request.args.text1));
}

void EditBlockTexts(Request& request)
{
    UcBlockTextEditList edits;
    UcTextFile file;
    if (!file.OpenRead(request.args.text1) || !edits.Read(file)) {
        request.Result(0);
        return;
    }
    edits.Apply(request.Db(), request.args.int15 > 0);
    const QString path =
        CreateExchangeFile(kEditAnswerFileName, [&](UcTextFile& file) { edits.WriteHandlePairs(file); });
    request.Result(1);
    request.answer.AddKeyString(Text2, path);
    SendCommandString(request.editor, u"REDRAW "_s, false);
}

ObjectIds EntitiesToWrite(Request& request)
{
    if (request.args.int7 / 100 != 0) {
        ObjectIds kept = std::exchange(request.state.keptIds, {});
        return kept;
    }
    switch (request.args.int15) {
    case kPickFirstOrSelect:
        return SelectOrPickKind(request.input, EntKind::Any);
    case kGroupedEntitiesAfter:
        if (request.Db().Find(request.Entity()))
            return EntitiesAfter(request.Db(), request.Entity());
        [[fallthrough]];
    default:
        return request.EntitySet(request.args.text2);
    }
}

void WriteToNewDrawing(Request& request)
{
    Database& db = request.Db();
    const ObjectIds ids = EntitiesToWrite(request);
    const bool keepGroups = request.args.int5 != 0;
    if (keepGroups)
        SaveGroupsAsRecords(db, ids, request.state.nameText);
    UcPoint base = request.args.point10;
    if (base.z == kBasePointFromExtents)
        base = GetEntitiesExtents(db, ids).min;
    base.z = 0;
    const bool written = WriteEntitiesToFile(db, ids, base, request.args.text1, request.args.int14);
    // The entities leave the drawing only once they are safe in the file.
    if (written && request.args.int7 % 100 != 0)
        EraseEntities(db, ids);
    else if (keepGroups)
        RemoveGroupRecords(db, ids);
    request.Result(written);
}

constexpr RequestHandler kHandlers[] = {
    {LinkRequest::ApplyEnvironment, ApplyEnvironment},
    {LinkRequest::DrawEntList, DrawEntList},
    {LinkRequest::DrawArc, DrawArc},
    {LinkRequest::DrawLine, DrawLine},
    {LinkRequest::DrawPolyline, DrawPolyline},
    {LinkRequest::DrawText, DrawText},
    {LinkRequest::DrawHatch, DrawHatch},
    {LinkRequest::SetTexts, SetTexts},
    {LinkRequest::EditBlockTexts, EditBlockTexts},
    {LinkRequest::WriteToNewDrawing, WriteToNewDrawing},
};

} // namespace

RequestFamily DrawingRequests()
{
    return kHandlers;
}

} // namespace kestrane
