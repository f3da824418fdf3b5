/*
 * Builds a shape from one binary record by reading the fields in exactly the order in which they
 * lie in the file. The small loaders build on one another: points make up polylines, lines and
 * arcs, and these make up the picture. Failure is not passed up through their results but kept in
 * the shared archive, and LoadShapeRecord decides by its state at the end. A read that is moved,
 * added or left out shifts all that follows it.
 */
#include "rebar/shape_archive.h"

#include "records/archive.h"

namespace kestrane {
namespace {

constexpr double kMillion = 1e6;

// Two stored integers make a point: 1500000 and -250000 give (1.5, -0.25).
UcPoint LoadPoint(ArchiveReader& archive)
{
    const double x = archive.ReadInt() / kMillion;
    return {x, archive.ReadInt() / kMillion};
}

PointList LoadPoints(ArchiveReader& archive)
{
    PointList points;
    for (int left = archive.ReadCount(2 * sizeof(std::int32_t)); left > 0; --left)
        points.Add(LoadPoint(archive));
    return points;
}

// Records, elements and lists of elements each begin with a number that nothing depends on.

ShapePolyline LoadPolyline(ArchiveReader& archive)
{
    ShapePolyline polyline;
    archive.ReadInt();
    for (const int bulge : archive.ReadIntArray())
        polyline.bulges.Add(bulge / kMillion);
    polyline.kind = archive.ReadInt();
    polyline.points = LoadPoints(archive);
    return polyline;
}

ShapeLine LoadLine(ArchiveReader& archive)
{
    archive.ReadInt();
    // Braces evaluate from left to right, so the kind is read before the first point and that
    // before the second; the arguments of a plain call would have no fixed order.
    return {archive.ReadInt(), LoadPoint(archive), LoadPoint(archive)};
}

ShapeArc LoadArc(ArchiveReader& archive)
{
    archive.ReadInt();
    const int kind = archive.ReadInt();
    // The file has the centre ahead of the other two points, while ShapeArc takes it last, so it
    // has to be read into a local first.
    const UcPoint centre = LoadPoint(archive);
    return {kind, LoadPoint(archive), LoadPoint(archive), centre};
}

template <class Element>
std::vector<Element> LoadElements(ArchiveReader& archive, Element (*load)(ArchiveReader&))
{
    std::vector<Element> elements;
    archive.ReadInt();
    for (int left = archive.ReadCount(); left > 0 && archive.IsOk(); --left)
        elements.push_back(load(archive));
    return elements;
}

std::vector<ShapeLabel> LoadLabels(ArchiveReader& archive)
{
    const PointList positions = LoadPoints(archive);
    const UcArrayTemplate<int> keys = archive.ReadIntArray();
    const UcArrayTemplate<int> alignments = archive.ReadIntArray();
    const UcArrayTemplate<int> styles = archive.ReadIntArray();
    const UcArrayTemplate<QString> texts = archive.ReadStringArray();
    // Each position needs a key, an alignment and a style; if one of these lists is too short the
    // record fails and the loop below does not run. Only a missing text is accepted, and becomes
    // an empty string.
    if (std::min({keys.size(), alignments.size(), styles.size()}) < positions.size())
        archive.Fail();
    std::vector<ShapeLabel> labels;
    for (int i = 0; i < positions.GetCount() && archive.IsOk(); ++i)
        labels.push_back(
            {positions[i], keys[i], alignments[i], styles[i], texts.IsValidIndex(i) ? texts[i] : QString()});
    return labels;
}

} // namespace

std::optional<XShapeCode> LoadShapeRecord(ArchiveReader& archive, bool withSubDigit)
{
    XShapeCode shape;
    archive.ReadInt();
    shape.letter = archive.ReadChar().unicode();
    shape.group = archive.ReadInt();
    if (withSubDigit)
        shape.subDigit = archive.ReadInt();
    archive.Read(shape.number, shape.dependentLengths);
    for (auto* groups : {&shape.angleGroups, &shape.radiusGroups}) {
        for (UcArrayTemplate<int>& group : *groups)
            group = archive.ReadIntArray();
    }
    for (auto* texts : {&shape.bendList, &shape.angleFormulas, &shape.radiusFormulas, &shape.hFormulas})
        *texts = archive.ReadStringArray();
    shape.collapsedVertices = archive.ReadIntArray();
    shape.startEndKind = archive.ReadInt16();
    shape.endEndKind = archive.ReadInt16();
    shape.picture.outline = LoadPolyline(archive);
    shape.picture.labels = LoadLabels(archive);
    shape.picture.polylines = LoadElements(archive, LoadPolyline);
    shape.picture.lines = LoadElements(archive, LoadLine);
    shape.picture.arcs = LoadElements(archive, LoadArc);
    return archive.IsOk() ? std::optional(std::move(shape)) : std::nullopt;
}

} // namespace kestrane
