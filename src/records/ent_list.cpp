/*
 * Builds lists of entity records together with the block definitions they use. The Add functions
 * get their record from NewEnt, which applies the pen in `current`, and then fill in its points,
 * numbers and text. An insert can refer to a definition by its position in the list, written into
 * the insert's text, so whatever moves definitions must rewrite those texts, in the list's own
 * records and inside the definitions alike. In the other direction, the Get functions read a
 * record and on success load its colour, layer and line style into the pen, which affects the
 * records added next.
 */
#include "records/ent_list.h"

#include "geometry/angles.h"
#include "geometry/outlines.h"
#include "platform/strings.h"

#include <limits>

namespace kestrane {
namespace {

/// Stored options use this where code uses `kCurrentColor`.
constexpr int kUnsetColor = 999;
constexpr int kOctagonCorners = 8;
constexpr int kClosedRectanglePoints = 5;

void ShiftBlockDefReferences(UcEntPtrArray& ents, int shift)
{
    for (UcEnt& ent : ents) {
        // An empty optional compares less than 0, so records without such a reference fail the
        // same test as negative indexes. With a shift of 3, "DEF:2" becomes "DEF:5".
        const std::optional<int> index = ReadBlockDefIndex(ent);
        // An index beyond any list's definitions, as a damaged file may hold, names none without shifting.
        if (index >= 0 && *index <= std::numeric_limits<int>::max() - shift)
            ent.text = FormatBlockDefReference(*index + shift);
    }
}

/// Marks the definitions that `ents` refer to, and those that the marked ones refer to in turn.
void MarkReferencedBlockDefs(const UcEntPtrArray& ents, const std::deque<UcEntBlockDef>& definitions,
                             std::vector<bool>& used)
{
    for (const UcEnt& ent : ents) {
        const std::optional<int> index = ReadBlockDefIndex(ent);
        if (!index || *index < 0 || *index >= std::ssize(definitions) || used[*index])
            continue;
        // Marking before descending ends the recursion when definitions refer to each other in a
        // circle.
        used[*index] = true;
        MarkReferencedBlockDefs(definitions[*index].ents, definitions, used);
    }
}

/// Each reference to a kept definition takes its new index.
void RenumberBlockDefReferences(UcEntPtrArray& ents, const std::vector<int>& newIndex)
{
    for (UcEnt& ent : ents) {
        const std::optional<int> index = ReadBlockDefIndex(ent);
        // A dropped definition has -1 in `newIndex`; a reference to one, or to an index out of
        // range, keeps its text.
        if (index && *index >= 0 && *index < std::ssize(newIndex) && newIndex[*index] >= 0)
            ent.text = FormatBlockDefReference(newIndex[*index]);
    }
}

bool IsFrame(const UcEnt& ent)
{
    const PointList& points = ent.points;
    if (ent.kind != EntKind::LwPolyline || !IsClosedPolyline(points))
        return false;
    // Any closed outline of five stored points passes, whatever its angles. Others need a right
    // angle at the corner tested, where the remainder by pi lets three quarters of a turn count as
    // well: 3/2 pi leaves 1/2 pi.
    const double corner = GetVertexAngle(points[0], points[1], points[3]);
    return points.GetCount() == kClosedRectanglePoints ||
           std::abs(std::fmod(corner, kPi) - kHalfPi) <= kAngleTolerance;
}

} // namespace

void UcEntList::Clear()
{
    RemoveAll();
    // Pointers and references to definitions of this list end here. The cached line style may
    // stay, because it is compared with the pen before each use.
    blockDefs_.clear();
}

void UcEntList::Append(UcEntList& other)
{
    // Appending a list to itself would grow the definitions while walking over them, and the final
    // Clear would then delete everything.
    if (&other == this)
        return;
    // Taken before any definition moves over: with three definitions here, the other list's
    // "DEF:0" must become "DEF:3".
    const int shift = static_cast<int>(blockDefs_.size());
    for (UcEntBlockDef& definition : other.blockDefs_)
        ShiftBlockDefReferences(blockDefs_.emplace_back(std::move(definition)).ents, shift);
    // This has to come before TakeAll. Afterwards the records would be mixed with this list's own,
    // whose indexes must not shift.
    ShiftBlockDefReferences(other, shift);
    TakeAll(other);
    other.Clear();
}

UcEnt* UcEntList::NewEnt(EntKind kind, int color, double width, const QString& text)
{
    UcEnt& ent = Add({}, current.layer);
    ent.kind = kind;
    ent.color = color == kCurrentColor || color == kUnsetColor ? current.color : color;
    // For a kind with a line style the `text` argument is ignored.
    ent.text = HasLineStyle(kind) ? GetLineStyleText(width) : text;
    return &ent;
}

const QString& UcEntList::GetLineStyleText(double width)
{
    // The text is formatted again only when the line type, scale or width differs from the last
    // call. The returned reference changes with the next such call, so a caller has to copy it.
    if (lineStyleText_.isNull() || lineStyle_.lineType != current.lineType ||
        lineStyle_.scale != current.lineTypeScale || lineStyle_.width != width) {
        lineStyle_ = {current.lineType, current.lineTypeScale, width};
        lineStyleText_ = FormatLineStyle(lineStyle_);
    }
    return lineStyleText_;
}

UcEnt* UcEntList::AddLine(const UcPoint& a, const UcPoint& b, int color)
{
    if (a == b)
        return nullptr;
    UcEnt* ent = NewEnt(EntKind::Line, color);
    ent->points = {a, b};
    return ent;
}

UcEnt* UcEntList::AddArc(const UcPoint& center, const UcPoint& start, const UcPoint& end, int color)
{
    UcEnt* ent = NewEnt(EntKind::Arc, color);
    // The ends are stored as given; the caller must pass them in counter-clockwise order.
    ent->points = {center, start, end};
    return ent;
}

UcEnt* UcEntList::AddCircle(const UcPoint& center, double radius, int color)
{
    UcEnt* ent = NewEnt(EntKind::Circle, color);
    // The record has no radius, only a point on the circle, from which ReadCircle measures it:
    // centre (10,5) and radius 3 store (13,5).
    ent->points = {center, UcPoint(center.x + radius, center.y)};
    return ent;
}

UcEnt* UcEntList::AddEllipse(const UcPoint& center, double majorRadius, double minorRadius, double axisAngle,
                             int color)
{
    UcEnt* ent = NewEnt(EntKind::Ellipse, color);
    ent->points = {center};
    ent->numbers = {majorRadius, minorRadius, axisAngle};
    return ent;
}

UcEnt* UcEntList::AddPolyline(PointSpan points, bool closed, int color, double width)
{
    return AddPolylineBulge(points, {}, closed, color, width);
}

UcEnt* UcEntList::AddPolylineBulge(PointSpan points, BulgeSpan bulges, bool closed, int color, double width)
{
    UcEnt* ent = NewEnt(EntKind::LwPolyline, color, width);
    ent->SetPoints(points, closed);
    // No bulges means straight segments. Otherwise there should be one for each stored vertex,
    // counting the repeated first one of a closed outline.
    ent->numbers = BulgeList(bulges);
    return ent;
}

UcEnt* UcEntList::AddPolyline4(const UcPoint& a, const UcPoint& b, const UcPoint& c, const UcPoint& d,
                               bool closed, int color, double width)
{
    const std::array points{a, b, c, d};
    // When `c` repeats `b`, `d` is dropped too, even if it differs: (0,0), (5,0), (5,0), (5,3)
    // gives a line of two points.
    const std::size_t count = c == b ? 2 : d == c ? 3 : 4;
    return AddPolyline(PointSpan(points).first(count), closed, color, width);
}

UcEnt* UcEntList::AddRectangle(const UcPoint& corner, const UcPoint& opposite, int color, double width)
{
    return AddPolyline(MakeRectPolygon(corner, opposite), true, color, width);
}

UcEnt* UcEntList::AddDot(const UcPoint& center, double size, int color)
{
    // Two half circles are drawn at half the radius with a line as wide as the radius, which fills
    // the disc. For size 4 the path has radius 2 and width 4, so it covers everything from the
    // centre out to 4. The third point already closes the path, and its bulge is 0 because no
    // segment follows.
    const double width = std::abs(size);
    const UcPoint left(center.x - width / 2, center.y);
    const UcPoint right(center.x + width / 2, center.y);
    return AddPolylineBulge(std::array{left, right, left}, std::array{-1.0, -1.0, 0.0}, false, color, width);
}

UcEnt* UcEntList::AddCross(const UcPoint& center, double halfSize, int color)
{
    const PointList square = MakeRectAroundPoint(center, halfSize, halfSize);
    // One open polyline draws both diagonals: along the first, back to the centre, out to a corner
    // of the second and across to its other end.
    return AddPolyline(std::array{square[0], square[2], center, square[1], square[3]}, false, color);
}

UcEnt* UcEntList::AddText(const QString& text, const UcPoint& point, double height, int justification,
                          double rotation, const QString& style, int color, double widthFactor)
{
    UcEnt* ent = NewEnt(EntKind::Text, color);
    SetText(*ent, {text, point, height, justification, rotation, style, widthFactor});
    return ent;
}

UcEnt* UcEntList::AddAttributeDef(const AttributeDefInfo& definition, int color)
{
    UcEnt* ent = NewEnt(EntKind::AttDef, color);
    SetAttributeDef(*ent, definition);
    return ent;
}

UcEnt* UcEntList::AddDimension(const UcPoint& first, const UcPoint& second, const UcPoint& linePoint,
                               const QString& text, const QString& style)
{
    UcEnt* ent = NewEnt(EntKind::Dimension);
    // The scale is not passed, so the record gets the default of 1.
    SetDimension(*ent, {first, second, linePoint, text, style});
    return ent;
}

UcEnt* UcEntList::AddHatch(PointSpan boundary, const QString& pattern, double scale, double angle, int color)
{
    return AddHatchBulge({PointList(boundary), {}, pattern, scale, angle}, color);
}

UcEnt* UcEntList::AddHatchBulge(const HatchInfo& hatch, int color)
{
    UcEnt* ent = NewEnt(EntKind::Hatch, color);
    SetHatch(*ent, hatch);
    return ent;
}

UcEnt* UcEntList::AddSolidOctagon(const UcPoint& center, double size, int color)
{
    return AddHatch(MakeRegularPolygon(center, kOctagonCorners, size, 0, PolygonSize::InnerRadius),
                    u"SOLID"_s, 1, 0, color);
}

UcEnt* UcEntList::AddSolid(PointSpan corners, int color)
{
    UcEnt* ent = NewEnt(EntKind::Solid, color);
    ent->SetPoints(corners);
    return ent;
}

UcEnt* UcEntList::AddInsert(const QString& path, const QString& name, const InsertPlacement& placement)
{
    UcEnt* ent = NewEnt(EntKind::Insert);
    SetInsert(*ent, path.isEmpty() ? name : path, placement);
    return ent;
}

UcEnt* UcEntList::AddBlockDefReference(const UcEntBlockDef& definition, const InsertPlacement& placement)
{
    // From the end, because a reference usually follows its definition at once.
    int index = static_cast<int>(blockDefs_.size()) - 1;
    // The definition is found by its address, so it must be the one stored in this list, not a
    // copy. If it is not found, the index ends at -1, for which GetBlockDef gives null.
    while (index >= 0 && &blockDefs_[index] != &definition)
        --index;
    return AddInsert({}, FormatBlockDefReference(index), placement);
}

UcEntBlockDef& UcEntList::AddBlockDef(const UcPoint& basePoint, const QString& name, UcEntPtrArray& ents)
{
    UcEntBlockDef& definition = blockDefs_.emplace_back(UcEntBlockDef{basePoint, name, {}});
    // A record holds its layer as an index into its list's names, so the names are entered in
    // their old order before the records move over.
    for (const QString& layerName : ents.GetLayerNames())
        definition.ents.GetLayerIndex(layerName);
    // The texts are not rewritten: references by index among these records must already count in
    // this list's definitions.
    ents.DetachFrom(0, definition.ents);
    ents.RemoveAll();
    return definition;
}

UcEntBlockDef* UcEntList::GetBlockDef(const UcEnt& reference)
{
    // A reference by index never falls back to a search by name; out of range it gives null. Other
    // inserts are looked up by name, so "lib/door.dwg" finds the definition "door".
    if (const std::optional<int> index = ReadBlockDefIndex(reference))
        return *index >= 0 && *index < std::ssize(blockDefs_) ? &blockDefs_[*index] : nullptr;
    return reference.kind == EntKind::Insert ? FindBlockDef(GetBlockName(reference.text)) : nullptr;
}

UcEntBlockDef* UcEntList::FindBlockDef(QStringView name)
{
    // The comparison is case-sensitive, and the first of several definitions with the same name is
    // taken.
    const auto found =
        std::ranges::find_if(blockDefs_, [name](const auto& each) { return each.name == name; });
    return found == blockDefs_.end() ? nullptr : &*found;
}

void UcEntList::RemoveUnusedBlockDefs()
{
    std::vector<bool> used(blockDefs_.size());
    // A named block may be referred to by its name, from this list or from the drawing.
    for (std::size_t index = 0; index < blockDefs_.size(); ++index)
        if (!used[index] && !blockDefs_[index].name.isEmpty()) {
            used[index] = true;
            MarkReferencedBlockDefs(blockDefs_[index].ents, blockDefs_, used);
        }
    MarkReferencedBlockDefs(*this, blockDefs_, used);
    // When nothing is dropped, the definitions keep their addresses and the references their
    // texts.
    if (std::ranges::find(used, false) == used.end())
        return;
    std::vector<int> newIndex(blockDefs_.size(), -1);
    std::deque<UcEntBlockDef> kept;
    for (std::size_t index = 0; index < blockDefs_.size(); ++index) {
        if (!used[index])
            continue;
        // If the middle one of three is unused, `newIndex` becomes 0, -1, 1, and "DEF:2" will turn
        // into "DEF:1".
        newIndex[index] = static_cast<int>(kept.size());
        kept.push_back(std::move(blockDefs_[index]));
    }
    blockDefs_ = std::move(kept);
    // Each text must be renumbered exactly once, since a second pass would take a new index for an
    // old one. The kept definitions need it too, for the references nested in them.
    RenumberBlockDefReferences(*this, newIndex);
    for (UcEntBlockDef& definition : blockDefs_)
        RenumberBlockDefReferences(definition.ents, newIndex);
}

bool UcEntList::SetBlockLayer(UcEnt& reference, const QString& layerName)
{
    UcEntBlockDef* definition = GetBlockDef(reference);
    if (!definition)
        return false;
    // The definition is shared, so the other references to it show the change as well, though
    // their own layer stays.
    definition->ents.SetLayerAll(layerName);
    // The index is looked up in this list's names; the definition has names of its own.
    reference.layer = GetLayerIndex(layerName);
    return true;
}

void UcEntList::SetAllBlocksLayer(const QString& layerName)
{
    for (UcEntBlockDef& definition : blockDefs_)
        definition.ents.SetLayerAll(layerName);
    for (UcEnt* reference : CollectByType(EntKind::Insert))
        reference->layer = GetLayerIndex(layerName);
}

void UcEntList::SetCurrentFromRecord(const UcEnt& ent)
{
    current.color = ent.color;
    // The layer is looked up by the record's index, so the record must belong to this list.
    current.layer = GetEntLayer(ent);
    // Kinds whose text holds content instead of a line style change only the pen's colour and
    // layer.
    if (const std::optional<LineStyle> style = ReadLineStyle(ent)) {
        current.lineType = style->lineType;
        current.lineTypeScale = style->scale;
        current.width = style->width;
    }
}

template <class Info>
std::optional<Info> UcEntList::Adopting(const UcEnt& ent, std::optional<Info> info)
{
    if (info)
        SetCurrentFromRecord(ent);
    return info;
}

std::optional<CircleInfo> UcEntList::GetCircleInfo(const UcEnt& ent)
{
    return Adopting(ent, ReadCircle(ent));
}

std::optional<PolylineInfo> UcEntList::GetPolylineInfo(const UcEnt& ent)
{
    return Adopting(ent, ReadPolyline(ent));
}

std::optional<TextInfo> UcEntList::GetTextInfo(const UcEnt& ent)
{
    return Adopting(ent, ReadText(ent));
}

std::optional<HatchInfo> UcEntList::GetHatchInfo(const UcEnt& ent)
{
    return Adopting(ent, ReadHatch(ent));
}

std::optional<InsertInfo> UcEntList::GetInsertInfo(const UcEnt& ent)
{
    std::optional<InsertInfo> info = ReadInsert(ent);
    if (info && ReadBlockDefIndex(ent)) {
        const UcEntBlockDef* definition = GetBlockDef(ent);
        // Leaving here, before Adopting, keeps the pen unchanged when the reference leads to no
        // definition.
        if (!definition)
            return std::nullopt;
        info->name = definition->name;
    }
    return Adopting(ent, std::move(info));
}

void UcEntList::RecolorFrames(int start, int count, int color)
{
    for (UcEnt* ent : CollectFrom(start)) {
        // The count goes down only for frames, because the second test is skipped for other
        // records. With a count of 2, the third frame finds 0 and keeps its colour, as do those
        // after it.
        if (IsFrame(*ent) && count-- > 0)
            ent->color = color;
    }
}

} // namespace kestrane
