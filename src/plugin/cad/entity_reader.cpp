#include "plugin/cad/entity_reader.h"

#include "base/number_format.h"
#include "geometry/path.h"
#include "geometry/segments.h"
#include "host/database/explode.h"
#include "host/database/plan_math.h"
#include "host/database/segment.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_text.h"
#include "plugin/cad/ext_data.h"
#include "plugin/cad/groups.h"
#include "plugin/cad/id_filters.h"
#include "plugin/cad/symbols.h"
#include <QScopeGuard>

namespace kestrane {
namespace {

using drafter::Entity;
using drafter::Flat;

constexpr QStringView kKeyPrefixMark = u"#DIZ_";
constexpr QChar kRegularDataMark = u'`';
constexpr std::size_t kMostIdsWithoutProgress = 100;
constexpr std::size_t kIdsPerStep = 10;
// In heights of a dimension's text.
constexpr double kDimensionTextShift = 0.25;
constexpr double kDimensionEndRadius = 0.125;

PointList GetExtentsBox(const Database& db, const Entity& entity)
{
    const std::optional<Extents> found = GetEntExtents(db, entity);
    if (!found && IsTextKind(GetEntKind(entity)))
        return {};
    const auto [low, high] = found.value_or(Extents{{}, {}});
    return {Flat(low), {high.x, low.y}, Flat(high), {low.x, high.y}, Flat(low)};
}

PointList Divided(BulgePolyline outline, double step)
{
    if (step != 0)
        return DividePolyline(outline.points, outline.bulges, step);
    SetPointListZ(outline.points, 0);
    SetBulgesAsZ(outline.points, outline.bulges);
    return outline.points;
}

PointList GetArcPoints(const drafter::Arc& arc, double step)
{
    const drafter::Segment segment = drafter::Segment::Of(arc);
    const UcPoint start = RoundPoint(Flat(segment.start));
    const UcPoint end = RoundPoint(Flat(segment.end));
    const double bulge = std::tan(segment.sweep / 4);
    if (step == 0)
        return {{start.x, start.y, bulge}, end};
    // `DivideArc` would take the shorter way round.
    if (segment.sweep > kPi && start != end)
        return DivideBulgeSegment(start, end, bulge, std::abs(step));
    return DivideArc(RoundPoint(arc.center), start, end, step);
}

PointList GetCirclePoints(const drafter::Circle& circle, double step)
{
    const UcPoint center = RoundPoint(circle.center);
    const UcPoint east(center.x + circle.radius, center.y);
    if (step != 0)
        return DivideArc(center, east, east, step);
    return {center, {east.x, east.y, 1}, {center.x - circle.radius, center.y}};
}

PointList GetTextPoints(const Entity& entity)
{
    PointList outline = TextOutline(entity);
    outline.GetLast().z = entity.AsAnyText()->height;
    return outline;
}

PointList GetPiecePoints(const Database& db, const Entity& reference, double step)
{
    PointList points;
    const std::vector<Entity> pieces = drafter::Explode(reference, db);
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        if (piece->properties.visible && !IsLayerFrozen(db, piece->properties.layer))
            points.Append(GetEntityPoints(db, *piece, step));
    }
    return points;
}

double GetFirstTextAngle(const Database& db, const InsertData& insert)
{
    for (const ObjectId id : db.Entities(insert.block)) {
        if (const auto* text = db.FindShape<drafter::Text>(id))
            return insert.xScale < 0 ? MirrorAngle(text->rotation) : text->rotation;
    }
    return 0;
}

PointList DescribeInsert(const Database& db, const Entity& reference)
{
    const InsertData insert = *GetInsertData(db, reference);
    const auto [low, high] = GetEntExtents(db, reference).value_or(Extents{{}, {}});
    return {
        {insert.point.x, insert.point.y, insert.rotation},
        low,
        {high.x, high.y, insert.xScale},
        {insert.blockBasePoint.x, insert.blockBasePoint.y, insert.rotation + GetFirstTextAngle(db, insert)}};
}

UcEnt MakeRecord(ObjectId id, PointList points, EntKind kind, int color)
{
    UcEnt record;
    record.handle = ToEntId(id);
    record.kind = kind;
    record.color = color;
    record.layer = -1;
    record.extents = GetExtents(points);
    for (int i = 1; i < points.GetCount(); ++i)
        record.numbers.Add(GetAngle(points[i - 1], points[i]));
    record.points = std::move(points);
    return record;
}

void ReadRecordText(const Database& db, const Entity& entity, UcEnt& record)
{
    if (record.kind == EntKind::LwPolyline)
        SetWidthText(record, entity.As<drafter::Polyline>()->constantWidth);
    else if (IsTextKind(record.kind))
        record.text = GetTextOrMText(entity).value_or(TextData()).text;
    else if (record.kind == EntKind::Dimension)
        record.text = FormatDouble(GetDimensionValue(db, entity));
}

/// Gives the record the box of its text, moved onto the line, and marks the line's ends with circles.
void PlaceDimensionText(UcEntPtrArray& list, UcEnt& record, PointList box, const LineSegment& line)
{
    record.points = std::move(box);
    if (record.points.IsEmpty())
        return;
    const double height = GetDistance(record.points[0], record.points[3]);
    const double down = GetAngle(record.points[0], record.points[1]) - kHalfPi;
    record.Move(GetPolarPoint({}, down, height * kDimensionTextShift));
    const UcPoint radius(height * kDimensionEndRadius, 0);
    for (const UcPoint& end : {line.start, line.end})
        AddRecord(list, ObjectId::Null, {end, Flat(end) + radius, Flat(end) - radius}, EntKind::Circle, 0,
                  {});
}

} // namespace

PointList GetEntityPoints(const Database& db, const Entity& entity, double step, bool explodeInserts)
{
    if (const auto* point = entity.As<drafter::Point>())
        return {RoundPoint(point->position)};
    if (const auto line = GetLineEnds(entity))
        return {Flat(line->start), Flat(line->end)};
    if (const auto* arc = entity.As<drafter::Arc>())
        return GetArcPoints(*arc, step);
    if (const auto* circle = entity.As<drafter::Circle>())
        return GetCirclePoints(*circle, step);
    // An old-style polyline, as older drawings have them, is a path of vertices like a light one.
    if (std::optional<BulgePolyline> path = GetPolylinePoints(entity))
        return Divided(std::move(*path), step);
    if (entity.As<drafter::Text>())
        return GetTextPoints(entity);
    if (entity.As<drafter::Insert>())
        return explodeInserts ? GetPiecePoints(db, entity, step) : DescribeInsert(db, entity);
    if (BulgePolyline boundary = GetHatchBoundary(entity); !boundary.points.IsEmpty())
        return Divided(std::move(boundary), step);
    if (entity.As<drafter::Solid>())
        return GetSolidCorners(entity);
    if (entity.As<drafter::Dimension>()) {
        const auto points = GetDimensionPoints(entity);
        return points ? PointList{points->first, points->second, points->textPoint} : PointList();
    }
    return GetExtentsBox(db, entity);
}

PointList GetEntityPointsById(const Database& db, ObjectId id, double step, bool explodeInserts)
{
    const Entity* entity = db.Find(id);
    return entity ? GetEntityPoints(db, *entity, step, explodeInserts) : PointList();
}

UcEnt& AddRecord(UcEntPtrArray& list, ObjectId id, PointList points, EntKind kind, int color,
                 const QString& layer, const QString& text)
{
    UcEnt record = MakeRecord(id, std::move(points), kind, color);
    record.text = text;
    return layer.isEmpty() ? list.Add(std::move(record)) : list.Add(std::move(record), layer);
}

void SetWidthText(UcEnt& record, double width)
{
    record.text = u"W:"_s + FormatDouble(width);
}

EntityReader::EntityReader(const Database& db, UcEntPtrArray& list, EntityReadOptions options)
    : db_(db), list_(list), options_(std::move(options)),
      readsRegularData_(options_.application.startsWith(kRegularDataMark))
{
    if (readsRegularData_)
        options_.application.remove(0, 1);
    if (options_.keyFilter.startsWith(kKeyPrefixMark))
        keyPrefix_ = std::exchange(options_.keyFilter, {}).mid(kKeyPrefixMark.size());
}

UcEnt* EntityReader::AddEntity(ObjectId id)
{
    const Entity* entity = db_.Find(id);
    if (!entity)
        return nullptr;
    if (options_.explodeDimensions && entity->As<drafter::Dimension>())
        return AddDimensionPieces(*entity);
    return AddRecordFromEntity(id, GetEntColor(db_, *entity), entity->properties.layer);
}

int EntityReader::AddEntities(IdSpan ids, KindSpan kinds, ReadProgress* progress)
{
    ReadEach(ids, kinds, progress, {});
    return list_.GetCount();
}

int EntityReader::WriteEntities(EntListFileWriter& writer, IdSpan ids, KindSpan kinds, ReadProgress* progress)
{
    // A record is written while it is still in the cache, and its memory serves the next one.
    writer.Take(list_);
    ReadEach(ids, kinds, progress, [&] { writer.Take(list_); });
    return writer.GetCount();
}

void EntityReader::ReadEach(IdSpan ids, KindSpan kinds, ReadProgress* progress,
                            const std::function<void()>& afterEach)
{
    const bool showsProgress = progress && ids.size() > kMostIdsWithoutProgress;
    if (showsProgress)
        progress->Show(static_cast<int>(ids.size() / kIdsPerStep) + 1);
    const auto closing = qScopeGuard([&] {
        if (showsProgress)
            progress->Close();
    });
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!kinds.empty() && std::ranges::find(kinds, GetEntKind(db_, ids[i])) == kinds.end())
            continue;
        AddEntity(ids[i]);
        if (afterEach)
            afterEach();
        if (showsProgress && i % kIdsPerStep == 0)
            progress->Step();
    }
}

UcEnt* EntityReader::AddRecordFromEntity(ObjectId id, int color, const QString& layer)
{
    const Entity& entity = *db_.Find(id);
    // Most of a plan has no data, so that is settled before any geometry is worked out.
    UcEnt data;
    data.kind = GetEntKind(entity);
    if (!options_.application.isEmpty() && !ReadExtData(id, data) && options_.onlyWithData)
        return nullptr;
    PointList points = GetEntityPoints(db_, entity, 0, options_.explodeInserts);
    if (points.IsEmpty())
        return nullptr;
    UcEnt& record = AddRecord(list_, id, std::move(points), data.kind, color, layer);
    record.xdata = std::move(data.xdata);
    ReadRecordText(db_, entity, record);
    ReadGroups(id, record);
    return &record;
}

UcEnt* EntityReader::AddDimensionPieces(const Entity& dimension)
{
    const DimensionPoints points = GetDimensionPoints(dimension).value_or(DimensionPoints());
    const LineSegment line{points.first + points.linePoint - points.second, points.linePoint};
    const auto isOnLine = [&line](const UcPoint& p) { return IsPointOnSegment(p, line.start, line.end); };
    const int countBefore = list_.GetCount();
    for (const ObjectId id : db_.Entities(dimension.ReferencedBlock())) {
        const EntKind kind = GetEntKind(db_, id);
        if (kind == EntKind::Point || kind == EntKind::Insert)
            continue;
        UcEnt* record = AddRecordFromEntity(id, GetEntColor(db_, dimension), dimension.properties.layer);
        if (!record || line.start == line.end)
            continue;
        if (kind == EntKind::Line && std::ranges::all_of(record->points, isOnLine))
            record->points = {line.start, line.end};
        else if (kind == EntKind::MText)
            PlaceDimensionText(list_, *record, GetMTextBox(*db_.Find(id)), line);
    }
    return list_.GetCount() > countBefore ? list_.GetLast() : nullptr;
}

bool EntityReader::ReadExtData(ObjectId id, UcEnt& record) const
{
    const QString& application = options_.application;
    for (const QString& name : ListExtEntries(db_, id)) {
        const QString key = name.mid(application.size() + 1);
        if (!name.startsWith(application) || !name.endsWith(options_.keyFilter) ||
            (record.kind == EntKind::LwPolyline && !key.startsWith(keyPrefix_)))
            continue;
        if (const drafter::Tags* values = GetExtRecord(db_, id, application, key))
            record.SetXData(application, key, FromExtRecord(*values));
    }
    if (readsRegularData_) {
        const QStringList strings = GetXDataStrings(db_, id, application);
        if (!strings.value(0).isEmpty() && !strings.value(1).isEmpty())
            record.SetXDataString(application, strings[0], strings[1]);
    }
    return !record.xdata.empty();
}

void EntityReader::ReadGroups(ObjectId id, UcEnt& record)
{
    ObjectId first = GetFirstGroup(db_, id, options_.tagGroupFirst);
    ObjectId second = GetFirstGroup(db_, id, !options_.tagGroupFirst);
    if (first != second) {
        const auto [known, isNew] = holdsInsert_.try_emplace(first);
        if (isNew)
            known->second = HasIdOfKind(db_, db_.GroupEntities(first), EntKind::Insert);
        if (known->second != options_.tagGroupFirst)
            std::swap(first, second);
    }
    record.firstRelated = ToEntId(first);
    record.secondRelated = ToEntId(second);
}

} // namespace kestrane
