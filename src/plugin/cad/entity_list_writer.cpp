#include "plugin/cad/entity_list_writer.h"

#include "base/number_parse.h"
#include "base/rounding.h"
#include "plugin/cad/blocks.h"
#include "plugin/cad/entity_edits.h"
#include "plugin/cad/ext_data.h"
#include "plugin/cad/groups.h"
#include "plugin/cad/symbols.h"

namespace kestrane {
namespace {

/// As a polyline's width: a few pixels at the present zoom.
constexpr double kScreenWidth = -1;
/// In a group's value, leads the index of the record whose handle is meant.
constexpr QStringView kRecordReference = u"ID:";

bool IsDrawnKind(EntKind kind)
{
    using enum EntKind;
    return (kind >= Point && kind <= Hatch) || kind == Solid || kind == Dimension || kind == AttDef ||
           kind == Ellipse || kind == Mesh;
}

/// Each face is five numbers: four vertex numbers from 1 (0 for none), and a bit for each visible edge.
/// Numbers that describe no faces give none.
drafter::PolyFaceMesh ReadMesh(const UcEnt& record)
{
    constexpr int kCorners = 4;
    constexpr int kNumbersPerFace = kCorners + 1;
    drafter::PolyFaceMesh mesh{{record.points.begin(), record.points.end()}, {}};
    if (record.numbers.GetCount() % kNumbersPerFace != 0)
        return {};
    for (int start = 0; start < record.numbers.GetCount(); start += kNumbersPerFace) {
        const int visibleEdges = TruncateToInt(record.numbers[start + kCorners]);
        drafter::PolyFaceMesh::Face& face = mesh.faces.emplace_back();
        for (int corner = 0; corner < kCorners; ++corner) {
            const int vertex = TruncateToInt(record.numbers[start + corner]);
            if (vertex < 0 || vertex > record.points.GetCount())
                return {};
            face[corner] = (visibleEdges & (1 << corner)) ? vertex : -vertex;
        }
    }
    return mesh;
}

} // namespace

EntityListWriter::EntityListWriter(Database& db, WriterContext context)
    : db_(db), context_(std::move(context)), maker_(db)
{
}

void EntityListWriter::DrawList(UcEntList& list, int continueDelay)
{
    CreateMissingLayers(list);
    DefineBlocks(list);
    DrawEntities(list);
    if (continueDelay != 0 && context_.continuePrompt)
        context_.continuePrompt(continueDelay);
    SetDrawOrder(db_, backHatches_, false);
    for (const UcEntGroup& group : list.GetGroups())
        MakeGroup(list, group);
}

void EntityListWriter::CreateMissingLayers(const UcEntPtrArray& records)
{
    for (const UcEnt& record : records)
        CreateLayer(db_, records.GetEntLayer(record),
                    record.kind == EntKind::Hatch ? std::abs(record.color) : record.color);
}

void EntityListWriter::DefineBlocks(const UcEntList& list)
{
    for (const UcEntBlockDef& definition : list.GetBlockDefs()) {
        QString name = definition.name;
        if (name.isEmpty() || !db_.Blocks().Has(name)) {
            const ObjectId marker = db_.LastEntity();
            UcEntPtrArray records = definition.ents;
            CreateMissingLayers(records);
            DrawEntities(records);
            const ObjectIds drawn = db_.EntitiesAfter(marker);
            name = MakeBlockFromEntities(db_, name, definition.basePoint, drawn);
            EraseEntities(db_, drawn);
        }
        blockNames_ << name;
    }
    backHatches_.clear();
}

void EntityListWriter::DrawEntities(UcEntPtrArray& records)
{
    for (UcEnt& record : records) {
        if (!IsDrawnKind(record.kind))
            continue;
        TakeProperties(records, record);
        const ObjectId id = Draw(record);
        record.handle = ToEntId(id);
        WriteRecordExtData(db_, id, record);
    }
}

void EntityListWriter::TakeProperties(const UcEntPtrArray& records, const UcEnt& record)
{
    drafter::Properties& properties = maker_.properties;
    properties.layer = records.GetEntLayer(record);
    properties.color = record.color;
    properties.lineweight = drafter::kLineweightByLayer;
    if (const std::optional<LineStyle>& style = LineStyleOf(record)) {
        properties.linetype = style->lineType;
        if (style->scale > 0)
            properties.linetypeScale = style->scale;
        if (record.kind == EntKind::Polyline)
            maker_.SetLineWeightMm(style->width);
    }
}

const std::optional<LineStyle>& EntityListWriter::LineStyleOf(const UcEnt& record)
{
    static const std::optional<LineStyle> kNone;
    if (!HasLineStyle(record.kind))
        return kNone;
    if (styleText_ != record.text) {
        styleText_ = record.text;
        style_ = ReadLineStyle(record);
    }
    return style_;
}

ObjectId EntityListWriter::Draw(const UcEnt& record)
{
    constexpr ObjectId kNone = ObjectId::Null;
    const PointList& points = record.points;
    const auto& numbers = record.numbers;
    if (points.IsEmpty())
        return kNone;
    switch (record.kind) {
    case EntKind::Point:
        return maker_.AddPoint(points[0]);
    case EntKind::Line:
        return points.GetCount() < 2 ? kNone : maker_.AddLine(points[0], points[1]);
    case EntKind::Arc: {
        const auto arc = ReadArc(record);
        return arc ? maker_.AddArcFromPoints(arc->center, arc->start, arc->end) : kNone;
    }
    case EntKind::Circle: {
        const auto circle = ReadCircle(record);
        return circle ? maker_.AddCircle(circle->center, circle->radius) : kNone;
    }
    case EntKind::Polyline:
        return maker_.Add3dPolyline(points);
    case EntKind::LwPolyline:
        return DrawPolyline(record);
    case EntKind::Spline:
        return maker_.AddSpline(points);
    case EntKind::Text: {
        const auto text = ReadText(record);
        return text ? maker_.AddText(*text) : kNone;
    }
    case EntKind::Insert:
        return DrawInsert(record);
    case EntKind::Hatch:
        return DrawHatch(record);
    case EntKind::Solid:
        return maker_.AddSolid(points);
    case EntKind::Dimension:
        return DrawDimension(record);
    case EntKind::AttDef: {
        const auto definition = ReadAttributeDef(record);
        return definition ? maker_.AddAttDef(*definition) : kNone;
    }
    case EntKind::Ellipse:
        return numbers.GetCount() < 3 ? kNone
                                      : maker_.AddEllipse(points[0], numbers[0], numbers[1], numbers[2]);
    case EntKind::Mesh:
        return maker_.AddPolyFaceMesh(ReadMesh(record));
    default:
        return kNone;
    }
}

ObjectId EntityListWriter::DrawPolyline(const UcEnt& record)
{
    const std::optional<PolylineInfo> polyline = ReadPolyline(record);
    if (!polyline)
        return ObjectId::Null;
    const double width = polyline->width == kScreenWidth ? context_.pickTolerance : polyline->width;
    return maker_.AddPolyline(polyline->points, polyline->bulges, false, kCurrentColor, width);
}

ObjectId EntityListWriter::DrawHatch(const UcEnt& record)
{
    const std::optional<HatchInfo> hatch = ReadHatch(record);
    const ObjectId id = hatch ? maker_.AddHatch(*hatch, std::abs(record.color)) : ObjectId::Null;
    if (record.color < 0 && id != ObjectId::Null)
        backHatches_.push_back(id);
    return id;
}

ObjectId EntityListWriter::DrawDimension(const UcEnt& record)
{
    const std::optional<DimensionInfo> dimension = ReadDimension(record);
    if (!dimension)
        return ObjectId::Null;
    return maker_.AddAlignedDim(*dimension,
                                dimension->text == kMeasuredValueText ? std::optional(0) : std::nullopt);
}

ObjectId EntityListWriter::DrawInsert(const UcEnt& record)
{
    std::optional<InsertInfo> insert = ReadInsert(record);
    if (!insert)
        return ObjectId::Null;
    if (const std::optional<int> index = ReadBlockDefIndex(record))
        insert->name = blockNames_.value(*index);
    const ObjectId id =
        maker_.AddBlockRef(insert->path, insert->name, insert->point, insert->rotation, insert->scale);
    if (id == ObjectId::Null)
        return id;
    if (insert->attributeMode == AttributeMode::Tag)
        ExplodeTagDrawing(id);
    else if (insert->attributeMode != AttributeMode::None)
        ShowEntities(db_, ExplodeInsert(db_, id), true);
    else if (insert->attributeHeight != 0)
        maker_.AddAttributes(id, record.attributeTags, record.attributeValues, insert->attributeHeight);
    return id;
}

void EntityListWriter::ExplodeTagDrawing(ObjectId reference)
{
    const ObjectIds pieces =
        ExplodeInsert(db_, reference, {.keepRecords = true, .prefix = context_.application});
    ShowEntities(db_, pieces, true);
    if (!RestoreGroupsFromRecords(db_, pieces).empty() && context_.groupMade)
        context_.groupMade();
    if (context_.takeTagReferences)
        context_.takeTagReferences(pieces);
}

void EntityListWriter::MakeGroup(const UcEntPtrArray& records, const UcEntGroup& group)
{
    const int last =
        group.last == kLastIndex ? records.GetCount() - 1 : std::min(group.last, records.GetCount() - 1);
    ObjectIds members;
    for (int i = std::max(group.first, 0); i <= last; ++i) {
        if (const ObjectId member = ToObjectId(records[i].handle); db_.Find(member))
            members.push_back(member);
    }
    const ObjectId id = CreateAnonymousGroup(db_, members);
    if (id == ObjectId::Null)
        return;
    if (context_.groupMade)
        context_.groupMade();

    auto [application, key, value] = group.names;
    if (value.startsWith(kRecordReference)) {
        const int index = ParseInt(value.mid(kRecordReference.size()));
        const UcEnt* record = index < 0 ? nullptr : records.GetPtrAt(index);
        value = record ? GetHandleText(db_, ToObjectId(record->handle)) : QString();
    }
    if (!application.isEmpty() && !key.isEmpty() && !value.isEmpty())
        SetExtString(db_, id, application, key, value);
}

QString GetSolidHandlesWithExtData(const Database& db, const UcEntPtrArray& records)
{
    QStringList handles;
    for (const UcEnt& record : records) {
        if (record.kind == EntKind::Solid && !record.xdata.empty())
            handles << GetHandleText(db, ToObjectId(record.handle));
    }
    return handles.join(u'\n');
}

} // namespace kestrane
