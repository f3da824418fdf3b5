// Changing what the main program has drawn: kinds and points, erasing, copies and transforms, clipping
// to a boundary, highlighting, showing, draw order, colours and layers, and a few facts of styles.
#include "base/cad_color.h"
#include "host/database/text_layout.h"
#include "host/editor/document.h"
#include "plugin/cad/blocks.h"
#include "plugin/cad/clipping.h"
#include "plugin/cad/creation_order.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/cad/editor/views.h"
#include "plugin/cad/entity_edits.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_maker.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/cad/entity_text.h"
#include "plugin/cad/group_edits.h"
#include "plugin/cad/groups.h"
#include "plugin/cad/id_filters.h"
#include "plugin/cad/symbols.h"
#include "plugin/command_window.h"
#include "plugin/input/selections.h"
#include "plugin/requests/entity_sets.h"
#include "plugin/requests/executor.h"

namespace kestrane {
namespace {

using enum LinkKey;

constexpr int kWholeLayers = 999;
constexpr int kMostClippedEntities = 10000;
constexpr double kClosedTolerance = 0.1;
constexpr double kLargestPickWidth = 300;
constexpr double kSmallestTransparency = 0.01;
constexpr int kMeasureColor = 250;
constexpr int kRestoreSwitch = 1000;
constexpr int kFrontColorCodes = 1000;
constexpr std::array kKindsWithoutCopiedData = {EntKind::Hatch, EntKind::Dimension, EntKind::Image,
                                                EntKind::Ole2Frame};

/// Key 5 asks for the groups' entities in place of the groups.
ObjectIds WithGroupsExpanded(const Request& request, ObjectIds ids)
{
    return request.args.int5 != 0 ? ExpandGroups(request.Db(), ids) : ids;
}

void GetKind(Request& request)
{
    request.Result(1);
    request.answer.AddKeyInt(Int5, static_cast<int>(GetEntKind(request.Db(), request.Entity())));
}

void GetPoints(Request& request)
{
    const Database& db = request.Db();
    const ObjectId id = request.Entity();
    const EntKind kind = db.Find(id) ? GetEntKind(db, id) : EntKind::Any;
    const PointList points = GetEntityPointsById(db, id, request.args.real13);
    request.Result(static_cast<int>(kind) > 0);
    request.answer.AddKeyInt(Int5, static_cast<int>(kind));
    request.answer.AddKeyPointList(Points11, points);
    if (kind == EntKind::LwPolyline && request.args.real13 == 0) {
        std::vector<double> bulges;
        for (const UcPoint& point : points)
            bulges.push_back(point.z);
        if (!bulges.empty())
            request.answer.AddKeyDoubleList(Reals12, bulges);
    }
}

ObjectIds FirstGroupsOf(const Database& db, IdSpan ids, bool keepUngrouped)
{
    ObjectIds expanded;
    for (const ObjectId id : ids) {
        const ObjectId group = GetFirstGroup(db, id);
        if (group != ObjectId::Null) {
            for (const ObjectId member : db.GroupEntities(group))
                expanded.push_back(member);
        } else if (keepUngrouped) {
            expanded.push_back(id);
        }
    }
    return expanded;
}

void Erase(Request& request)
{
    Database& db = request.Db();
    const int mode = request.args.int15;
    QStringList layers = SplitLayers(request.args.text2);
    ObjectIds ids = request.EntitySet();
    UnlockSystemLayers(db);
    if (request.args.int14 == kWholeLayers) {
        // Without layers the set goes as it is, neither widened nor filtered.
        if (!layers.isEmpty())
            ids.clear();
        for (const QString& layer : layers)
            for (const ObjectId id : SelectAllOfKind(request.input, EntKind::Any, layer))
                ids.push_back(id);
        layers.clear();
    } else if (ids.size() == 1 && mode / 100 != 0) {
        ids = EntitiesAfter(db, ids.front());
    } else {
        switch (static_cast<EraseScope>(request.args.int5)) {
        case EraseScope::Entities:
            break;
        case EraseScope::OwningGroups:
        case EraseScope::OwningGroupsOrEntities:
            ids = FirstGroupsOf(db, ids,
                                request.args.int5 == static_cast<int>(EraseScope::OwningGroupsOrEntities));
            break;
        default:
            ids = ExpandGroups(db, ids);
        }
    }
    QStringList blocks;
    ObjectIds erased;
    for (const ObjectId id : ids) {
        if (!layers.isEmpty() && !IsOnLayers(db, id, layers))
            continue;
        if (const auto* insert = db.FindShape<drafter::Insert>(id);
            insert && mode % 100 != 0 && !insert->block.startsWith(u'*'))
            blocks.append(insert->block);
        erased.push_back(id);
    }
    EraseEntities(db, erased);
    if (!blocks.isEmpty())
        PurgeBlocks(db, blocks);
    if (mode % 100 != 0 || request.args.int5 != 0)
        PurgeEmptyGroups(db);
    request.Result(1);
}

void Transform(Request& request)
{
    Database& db = request.Db();
    const UcLinkArgs& args = request.args;
    const int mode = args.int15;
    const UcPoint target = args.point10;
    UcPoint base;
    double value = 0;
    if (args.reals12.size() == 3) {
        base = {args.reals12[0], args.reals12[1], 0};
        value = args.reals12[2];
    }
    const ObjectIds ids = WithGroupsExpanded(request, request.EntitySet());
    const ObjectId marker = db.LastEntity();
    UnlockSystemLayers(db);
    const QString application = args.int7 != 0 ? request.state.nameText : QString();
    switch (static_cast<TransformOperation>(mode)) {
    case TransformOperation::MirrorCopy:
        // A mirrored copy is a new piece of drawing; the records of the original stay its own.
        CopyEntities(db, ids, {}, QString());
        break;
    case TransformOperation::Move:
        MoveEntities(db, ids, target);
        break;
    case TransformOperation::Rotate:
        RotateEntities(db, ids, base, base + UcPoint{0, 0, 1}, value);
        break;
    default:
        if (mode / 10 != 0) {
            CopyByCommand(request.editor, ids, target);
        } else {
            for (const ObjectId id : ids) {
                const bool keepsData = !application.isEmpty() &&
                                       std::ranges::find(kKindsWithoutCopiedData, GetEntKind(db, id)) ==
                                           kKindsWithoutCopiedData.end();
                CopyEntities(db, {&id, 1}, {target.x, target.y}, keepsData ? application : QString());
            }
        }
    }
    if (args.int14 > 0)
        request.window.ContinuePrompt(args.int14);
    request.Result(1);
    const ObjectIds made = EntitiesAfter(db, marker);
    if (mode == static_cast<int>(TransformOperation::MirrorCopy))
        MirrorEntities(db, made, base, target);
    else if (mode != static_cast<int>(TransformOperation::Rotate) && value != 0)
        ScaleEntities(db, made, base, value);
    if (!made.empty() && args.text1.isEmpty() && args.int5 == 0)
        request.AnswerEntities(made);
    else
        request.AnswerEntity(marker);
}

bool IsClosedOutline(PointSpan points)
{
    return points.size() > 3 && std::abs(points.front().x - points.back().x) < kClosedTolerance &&
           std::abs(points.front().y - points.back().y) < kClosedTolerance;
}

void CollectInBoundary(Request& request)
{
    Database& db = request.Db();
    const UcLinkArgs& args = request.args;
    const QStringList excluded = SplitLayers(args.text8);
    const ObjectId marker = db.LastEntity();
    const PointList outline(args.points11.begin(), args.points11.end());
    const bool temporary = IsClosedOutline(outline);
    const ObjectId boundary = temporary ? CadEntityMaker(db).AddClosedPolyline(outline) : request.Entity();
    const drafter::Entity* found = db.Find(boundary);
    const std::optional<Extents> box = found ? GetEntExtents(db, *found) : std::nullopt;
    ObjectIds ids;
    if (box)
        ids = SelectCrossingBox(request.input, box->min, box->max, EntKind::Any);
    std::erase_if(ids, [&](ObjectId id) { return id == boundary || IsOnLayers(db, id, excluded); });
    if (ids.size() >= static_cast<std::size_t>(kMostClippedEntities)) {
        request.Result(0);
        request.answer.AddKeyInt(Int15, static_cast<int>(ids.size()));
    } else {
        const bool clipped = ClipEntities(db, boundary, ids);
        if (clipped) {
            const ObjectIds made = EntitiesAfter(db, temporary ? boundary : marker);
            RemoveFromAllGroups(db, made);
            if (!args.point10.IsWithin({}, 1e-6))
                MoveEntities(db, made, args.point10);
        }
        request.Result(clipped);
        if (clipped)
            request.AnswerEntity(marker);
    }
    if (temporary)
        EraseEntities(db, {&boundary, 1});
    else if (boundary != ObjectId::Null)
        CopyEntity(db, boundary, {args.point10.x, args.point10.y});
}

void Highlight(Request& request)
{
    Database& db = request.Db();
    int mode = request.args.int15;
    ObjectIds ids = EntitiesAfterMarker(db, request.EntitySet(), mode / 1000 != 0);
    ids = WithGroupsExpanded(request, ids);
    if (const std::vector<EntKind> kinds = request.Kinds(); !kinds.empty())
        std::erase_if(
            ids, [&](ObjectId id) { return std::ranges::find(kinds, GetEntKind(db, id)) == kinds.end(); });
    UnlockSystemLayers(db);
    mode %= 1000;
    if (mode >= 0)
        HighlightEntities(db, ids, mode != 0);
    if (std::abs(mode) == static_cast<int>(HighlightMode::OnAndKeep))
        request.state.keptIds = ids;
    request.Result(1);
}

void ShowOrHide(Request& request)
{
    Database& db = request.Db();
    const int mode = request.args.int15;
    ObjectIds ids = request.Entities();
    if (!request.args.text1.isEmpty()) {
        ids = request.EntitySet();
    } else if (ids.size() == 1 && mode / 100 != 0) {
        ids = EntitiesAfter(db, ids.front());
        if (!request.args.text2.isEmpty())
            std::erase_if(ids, [&](ObjectId id) { return !IsOnLayers(db, id, {request.args.text2}); });
    }
    ids = WithGroupsExpanded(request, ids);
    UnlockSystemLayers(db);
    ShowEntities(db, ids, mode % 100 != 0);
    if (mode % 100 != 0 && request.args.int7 == kWholeLayers) {
        KeepHatchIds(db, ids);
        SetDrawOrder(db, ids, false);
    }
    request.Result(1);
}

void SendToBack(Request& request)
{
    Database& db = request.Db();
    const int mode = request.args.int15;
    ObjectIds ids;
    if (mode == -1) {
        ids = SelectAllOfKind(request.input, static_cast<EntKind>(request.args.int5), request.args.text2);
    } else {
        ids = request.Entities();
        if (ids.size() == 1 && mode / 100 != 0)
            ids = EntitiesAfter(db, ids.front());
        else if (!request.args.text1.isEmpty())
            ids = request.EntitySet();
    }
    UnlockSystemLayers(db);
    SetDrawOrder(db, ids, false);
    if (request.args.real13 > kSmallestTransparency)
        SetTransparency(db, ids, static_cast<int>(request.args.real13));
    request.Result(1);
}

void SetProperties(Request& request)
{
    Database& db = request.Db();
    const UcLinkArgs& args = request.args;
    const int code = args.int7;
    const int color = std::abs(code % 1000);
    const bool restore = args.int14 / kRestoreSwitch != 0;
    const int plainColor = args.int14 % kRestoreSwitch;
    const bool isFilter = args.text8.startsWith(u'\n');
    const QString layer = QString(args.text8).remove(u'\n');
    if (!isFilter && !layer.isEmpty() && color > 0 && !db.Layers().Has(layer))
        CreateLayer(db, layer, color);

    ObjectIds ids = request.Entities();
    if (!args.text1.isEmpty())
        ids = request.EntitySet();
    else if (ids.size() == 1 && args.int15 / 100 != 0)
        ids = EntitiesAfter(db, ids.front());
    ids = WithGroupsExpanded(request, ids);

    if (restore && !request.state.keptIds.empty() && plainColor > 0) {
        for (const ObjectId id : request.state.keptIds) {
            const drafter::Entity* entity = db.Find(id);
            if (entity && GetEntKind(db, id) != EntKind::Hatch && entity->properties.color == color)
                SetEntColorLayer(db, id, plainColor);
        }
    }
    if (restore)
        request.state.keptIds = ids;

    double width = args.real9;
    if (width == -1)
        width = std::min(GetPickTolerance(request.editor), kLargestPickWidth);
    UnlockSystemLayers(db);
    const ObjectId polyline = request.Entity();
    if (GetEntKind(db, polyline) == EntKind::LwPolyline && args.points11.size() > 1) {
        const BulgeList bulges(args.reals12.begin(), args.reals12.end());
        SetPolylinePoints(db, polyline, PointList(args.points11.begin(), args.points11.end()), bulges);
    } else if (color > 0 || !isFilter || width > 0) {
        if (!layer.isEmpty()) {
            for (const ObjectId id : ids) {
                const drafter::Entity* entity = db.Find(id);
                if (!entity || (plainColor >= 1 && entity->properties.color != plainColor))
                    continue;
                if (width > 0)
                    SetConstantWidth(db, id, width);
                if (!isFilter)
                    SetEntColorLayer(db, id, color, layer);
                else if (entity->properties.layer.compare(layer, Qt::CaseInsensitive) == 0)
                    SetEntColorLayer(db, id, color);
            }
        } else if (color > 0) {
            SetEntitiesColor(db, ids, color);
        }
    }
    KeepHatchIds(db, ids);
    if (args.real13 > kSmallestTransparency)
        SetTransparency(db, ids, static_cast<int>(args.real13));
    if (code < 0)
        SetDrawOrder(db, ids, false);
    else if (code > kFrontColorCodes)
        SetDrawOrder(db, ids, true);
    request.Result(1);
}

void GetInsert(Request& request)
{
    const Database& db = request.Db();
    const drafter::Entity* entity = db.Find(request.Entity());
    const std::optional<InsertData> insert = entity ? GetInsertData(db, *entity) : std::nullopt;
    request.Result(insert.has_value());
    if (!insert)
        return;
    request.answer.AddKeyPoint(Point10, insert->point);
    request.answer.AddKeyString(Text1, insert->block);
    request.answer.AddKeyDoubleList(Reals12, std::array{insert->xScale, insert->yScale, insert->rotation,
                                                        insert->blockBasePoint.x, insert->blockBasePoint.y});
}

void ListTextStyles(Request& request)
{
    QStringList names = request.Db().TextStyles().Names();
    names.removeIf([](const QString& name) { return name.contains(u'$'); });
    request.Result(1);
    request.answer.AddKeyString(Text1, names.join(u'\n'));
}

void MeasureText(Request& request)
{
    Database& db = request.Db();
    const UcLinkArgs& args = request.args;
    CadEntityMaker maker(db);
    const ObjectId text = maker.AddText(
        {.text = args.text1, .height = args.real9, .justification = 5, .style = args.text2}, kMeasureColor);
    SetWidthFactor(db, text, args.real13);
    const drafter::Entity* entity = db.Find(text);
    const PointList box = entity ? GetTextBox(*entity) : PointList();
    const double factor = args.real13 == 0 ? 1 : args.real13;
    const double width =
        box.size() >= 2 ? box[1].x - box[0].x : drafter::TextWidth(args.text1, args.real9, factor);
    EraseEntities(db, {&text, 1});
    request.Result(1);
    request.answer.AddKeyDouble(Real13, width);
}

void GetColorRgb(Request& request)
{
    request.Result(1);
    request.answer.AddKeyInt(Int15, static_cast<int>(AciToRgb(request.args.int7).ToStored()));
}

constexpr RequestHandler kHandlers[] = {
    {LinkRequest::GetEntityKind, GetKind},
    {LinkRequest::GetEntityPoints, GetPoints},
    {LinkRequest::Erase, Erase},
    {LinkRequest::Transform, Transform},
    {LinkRequest::CollectInBoundary, CollectInBoundary},
    {LinkRequest::Highlight, Highlight},
    {LinkRequest::ShowOrHide, ShowOrHide},
    {LinkRequest::SendToBack, SendToBack},
    {LinkRequest::SetProperties, SetProperties},
    {LinkRequest::GetInsertData, GetInsert},
    {LinkRequest::ListTextStyles, ListTextStyles},
    {LinkRequest::MeasureText, MeasureText},
    {LinkRequest::GetColorRgb, GetColorRgb},
};

} // namespace

RequestFamily EditRequests()
{
    return kHandlers;
}

} // namespace kestrane
