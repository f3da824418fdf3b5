// Groups, the kept ids, scaling about a box, expanded block references, layer lists, attributes and the
// shading of the view.
#include "base/text_file.h"
#include "host/editor/document.h"
#include "platform/prompts.h"
#include "plugin/cad/blocks.h"
#include "plugin/cad/creation_order.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/cad/entity_edits.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_maker.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/cad/group_edits.h"
#include "plugin/cad/groups.h"
#include "plugin/cad/symbols.h"
#include "plugin/command_window.h"
#include "plugin/ui/progress_display.h"
#include "plugin/input/selections.h"
#include "plugin/requests/entity_sets.h"
#include "plugin/requests/executor.h"
#include "plugin/takeoff/takeoff_export.h"
#include "records/ent_file.h"
#include "records/exchange_folder.h"
#include "records/exchange_lines.h"
#include "records/takeoff_table.h"
#include <QFile>

#include <set>

namespace kestrane {
namespace {

using enum LinkKey;

constexpr int kFirstDimensionCode = 1001;
constexpr int kLastBoxCode = 1000;
constexpr double kSmallestBoxed = 1;

void MarkUndo(Request& request)
{
    if (request.args.int15 == 1) {
        request.window.documents.StartCadTransaction();
    } else {
        PurgeEmptyGroups(request.Db());
        request.window.documents.EndCadTransaction();
    }
    request.Result(1);
}

void DissolveGroups(Request& request)
{
    Database& db = request.Db();
    for (const ObjectId id : request.EntitySet())
        DissolveGroup(db, id);
    PurgeEmptyGroups(db);
    request.Result(1);
}

void EraseGroup(Request& request)
{
    Database& db = request.Db();
    EraseGroupAndEntities(db, request.Entity());
    PurgeEmptyGroups(db);
    request.Result(1);
}

void MakeGroup(Request& request)
{
    Database& db = request.Db();
    ObjectIds members = request.Entities();
    if (members.empty())
        members = EntitiesAfter(db, request.Entity());
    if (const QString& layer = request.args.text1; !layer.isEmpty()) {
        std::erase_if(members, [&](ObjectId id) {
            const drafter::Entity* entity = db.Find(id);
            return !entity || entity->properties.layer != layer;
        });
    }
    if (const QString& leftOut = request.args.text2; !leftOut.isEmpty()) {
        std::erase_if(members, [&](ObjectId id) {
            const drafter::Entity* entity = db.Find(id);
            return !entity || entity->properties.layer == leftOut;
        });
    }
    const ObjectId group = members.empty() ? ObjectId::Null : CreateAnonymousGroup(db, members);
    if (group != ObjectId::Null)
        request.editor.Variables().Set(u"PICKSTYLE"_s, 1);
    request.Result(1);
    request.AnswerEntity(group);
}

/// The point of a box that a keypad-like code names.
UcPoint BoxPoint(const Extents& box, int code)
{
    const double x = code % 3 == 1 ? box.min.x : (code % 3 == 2 ? box.Center().x : box.max.x);
    const double y = code <= 3 ? box.min.y : (code > 6 ? box.max.y : box.Center().y);
    return {x, y, 0};
}

Extents BoxOfLargeEntities(const Database& db, IdSpan ids)
{
    Extents box;
    for (const ObjectId id : ids) {
        const drafter::Entity* entity = db.Find(id);
        const std::optional<Extents> own = entity ? GetEntExtents(db, *entity) : std::nullopt;
        if (own && (own->Width() >= kSmallestBoxed || own->Height() >= kSmallestBoxed)) {
            UpdateExtents(box, own->min);
            UpdateExtents(box, own->max);
        }
    }
    return box;
}

void ScaleEntitiesAbout(Request& request)
{
    Database& db = request.Db();
    const UcLinkArgs& args = request.args;
    const double factor = args.real9;
    const int code = args.int7;
    ObjectIds ids = request.EntitySet();
    if (code >= kFirstDimensionCode) {
        for (const ObjectId id : ids)
            AdjustDimension(db, id, static_cast<DimensionAdjustment>(code - 1000), factor);
    } else if (code >= 1 && code <= kLastBoxCode) {
        for (const ObjectId id : ids) {
            if (args.int5 != 0) {
                const ObjectIds members = GetGroupEntities(db, {&id, 1});
                const Extents box = BoxOfLargeEntities(db, members);
                if (!box.IsEmpty())
                    ScaleEntities(db, members, BoxPoint(box, code), factor);
            } else if (const drafter::Entity* entity = db.Find(id)) {
                if (const std::optional<Extents> box = GetEntExtents(db, *entity))
                    ScaleEntities(db, {&id, 1}, BoxPoint(*box, code), factor);
            }
        }
    } else if (code == 0) {
        if (args.int5 != 0)
            ids = ExpandGroups(db, ids);
        else if (args.int15 >= 100 && !ids.empty())
            ids = EntitiesAfter(db, ids.front());
        ScaleEntities(db, ids, args.point10, factor);
    }
    request.Result(1);
}

void KeepEntities(Request& request)
{
    const ObjectIds ids = request.EntitySet();
    request.state.keptIds = request.args.int5 != 0 ? ExpandGroups(request.Db(), ids) : ids;
}

/// The pieces of a block reference, with the definitions of its attributes turned into texts of its values.
ObjectIds ExplodeWithAttributeTexts(Database& db, ObjectId reference, ObjectIds& nested)
{
    const drafter::Entity* entity = db.Find(reference);
    if (!entity || GetEntKind(db, reference) != EntKind::Insert)
        return {};
    const AttributeTexts attributes = GetAttributes(*entity);
    ObjectIds pieces = ExplodeInsert(db, reference, {.erase = true});
    for (ObjectId& piece : pieces) {
        const EntKind kind = GetEntKind(db, piece);
        if (kind == EntKind::Insert)
            nested.push_back(piece);
        const auto* definition = db.FindShape<drafter::AttributeDefinition>(piece);
        if (!definition)
            continue;
        const qsizetype index = attributes.tags.indexOf(definition->tag);
        if (index < 0)
            continue;
        drafter::Text text = *definition;
        text.text = attributes.values[index];
        const int color = GetEntColor(db, *db.Find(piece));
        drafter::Entity replacement = *db.Find(piece);
        replacement.shape = text;
        replacement.properties.color = color;
        EraseEntities(db, {&piece, 1});
        piece = db.Append(std::move(replacement));
    }
    return pieces;
}

void ExplodeInserts(Request& request)
{
    Database& db = request.Db();
    UcEntList records;
    for (const ObjectId reference : request.EntitySet()) {
        ObjectIds nested;
        const ObjectIds pieces = ExplodeWithAttributeTexts(db, reference, nested);
        if (!pieces.empty())
            EntityReader(db, records, {.tagGroupFirst = true}).AddEntities(pieces, {}, &request.window.Progress());
    }
    request.Result(1);
    request.answer.AddKeyString(Text1, records.WriteExchangeFile(kShareFileName));
}

/// Names with their values, from a file or from keys 1 and 6.
std::vector<std::pair<QString, int>> LayerValues(const Request& request, int defaultValue)
{
    QStringList names;
    std::vector<int> values;
    if (!request.args.text2.isEmpty()) {
        UcTextFile file;
        UcArrayTemplate<int> read;
        if (file.OpenRead(request.args.text2) && ReadExchangeStringList(file, names) &&
            ReadExchangeIntList(file, read))
            values.assign(read.begin(), read.end());
    } else {
        names = request.args.text1.split(u'\n', Qt::SkipEmptyParts);
        values.assign(request.args.ints6.begin(), request.args.ints6.end());
    }
    std::vector<std::pair<QString, int>> pairs;
    for (qsizetype i = 0; i < names.size(); ++i)
        pairs.emplace_back(names[i], static_cast<std::size_t>(i) < values.size() ? values[i] : defaultValue);
    return pairs;
}

void SetLayersOn(Request& request)
{
    Database& db = request.Db();
    for (const auto& [name, value] : LayerValues(request, 1)) {
        if (!db.Layers().Has(name))
            continue;
        SetLayerOn(db, name, value != 0);
        SetLayerLocked(db, name, false);
    }
    request.Result(1);
}

void SetLayersLocked(Request& request)
{
    Database& db = request.Db();
    const auto pairs = LayerValues(request, 0);
    for (const auto& [name, value] : pairs)
        SetLayerLocked(db, name, value != 0);
    if (!pairs.empty() && pairs.back().second != 0)
        request.editor.Variables().Set(u"LAYLOCKFADECTL"_s, 0);
    request.Result(1);
}

void FreeKept(Request& request)
{
    FreeKeptSelection(request.input);
    request.Result(1);
}

void RemoveFromGroups(Request& request)
{
    Database& db = request.Db();
    const bool last = request.args.int7 != 0;
    const ObjectIds ids = request.EntitySet();
    if (request.args.int5 != 0) {
        for (const ObjectId group : ids) {
            const ObjectIds members = GetGroupEntities(db, {&group, 1});
            std::set<ObjectId> chosen;
            for (const ObjectId member : members)
                chosen.insert(GetFirstGroup(db, member, last));
            if (chosen.size() == 1 && *chosen.begin() != ObjectId::Null)
                RemoveGroupMembers(db, *chosen.begin(), members);
        }
    } else {
        for (const ObjectId id : ids)
            if (const ObjectId group = GetFirstGroup(db, id, last); group != ObjectId::Null)
                RemoveGroupMembers(db, group, {&id, 1});
    }
    PurgeEmptyGroups(db);
    request.Result(1);
}

void AddToGroup(Request& request)
{
    Database& db = request.Db();
    const ObjectId group = request.Entity();
    for (const ObjectId id : request.EntitySet())
        ReplaceGroupMember(db, group, ObjectId::Null, id);
    request.Result(1);
}

void SyncAllAttributes(Request& request)
{
    SyncAttributes(request.Db(), request.args.text1);
    request.window.RegenSoon();
    request.Result(1);
}

/// Asks for a drawing whose old take-off file goes, then exports the take-off of the current drawing.
void ExportChosenDrawing(Request& request)
{
    const std::optional<QString> path =
        BrowseOpenFile(u".dxf"_s, {}, u"DXF Files(*.DXF)|*.DXF||"_s, request.window.Frame().Window());
    if (path) {
        QString takeoff = *path;
        if (takeoff.endsWith(u".dxf"_s, Qt::CaseInsensitive))
            takeoff.chop(4);
        takeoff += kTakeoffFileSuffix;
        // Only a take-off file is ever deleted, whatever name was picked.
        QFile::remove(takeoff);
        TakeoffExport(request.window).ExportTakeoff(TakeoffMode::Request, request.args.int15);
    }
    request.Result(1);
}

void ExportTagData(Request& request)
{
    request.Result(TakeoffExport(request.window).ExportDrawingTagData(request.args.text1));
}

void SetShading(Request& request)
{
    static constexpr std::pair<UcPoint, QStringView> kShadings[] = {
        {{0, 0, 1}, u"2D"}, {{-1, -1, 0.75}, u"3D"}, {{-1, -1, 0.75}, u"G"}};
    const int mode = request.args.int15;
    if (mode < 1 || mode > 3)
        return;
    const auto& [direction, name] = kShadings[mode - 1];
    request.editor.Doc().View().SetViewDirection(direction);
    request.editor.Doc().View().ZoomExtents();
}

constexpr RequestHandler kHandlers[] = {
    {LinkRequest::MarkUndo, MarkUndo},
    {LinkRequest::DissolveGroups, DissolveGroups},
    {LinkRequest::EraseGroup, EraseGroup},
    {LinkRequest::MakeGroup, MakeGroup},
    {LinkRequest::ScaleEntities, ScaleEntitiesAbout},
    {LinkRequest::KeepEntities, KeepEntities},
    {LinkRequest::ExplodeInserts, ExplodeInserts},
    {LinkRequest::SetLayersOn, SetLayersOn},
    {LinkRequest::SetLayersLocked, SetLayersLocked},
    {LinkRequest::FreeKeptSelection, FreeKept},
    {LinkRequest::RemoveFromGroups, RemoveFromGroups},
    {LinkRequest::AddToGroup, AddToGroup},
    {LinkRequest::SyncAttributes, SyncAllAttributes},
    {LinkRequest::ExportChosenDrawing, ExportChosenDrawing},
    {LinkRequest::ExportTagData, ExportTagData},
    {LinkRequest::SetShading, SetShading},
};

} // namespace

RequestFamily GroupRequests()
{
    return kHandlers;
}

} // namespace kestrane
