/// Creates entities in model space with one set of properties. Each operation answers the new id, or
/// null. Angles are radians, and a justification is as on a keypad.
#pragma once

#include "plugin/cad/ids.h"
#include "records/ent_list.h"

namespace kestrane {

class CadEntityMaker {
public:
    /// As a line's colour: the maker's, and the line may have no length.
    static constexpr int kAllowEmptyLine = 999;

    explicit CadEntityMaker(Database& db);

    /// What new entities get; `kCurrentColor` below stands for the colour here.
    drafter::Properties properties;

    /// Takes what the user has chosen, but for the lineweight.
    void TakeCurrentProperties();
    /// A width that is no standard lineweight gives "by layer".
    void SetLineWeightMm(double width);

    ObjectId AddPoint(const UcPoint& position);
    ObjectId AddLine(const UcPoint& start, const UcPoint& end, int color = kCurrentColor);
    ObjectId AddArc(const UcPoint& center, double radius, double startAngle, double endAngle,
                    int color = kCurrentColor);
    ObjectId AddArcFromPoints(const UcPoint& center, const UcPoint& start, const UcPoint& end,
                              int color = kCurrentColor);
    ObjectId AddCircle(const UcPoint& center, double radius);
    ObjectId AddEllipse(const UcPoint& center, double majorRadius, double minorRadius, double axisAngle);
    /// It lies at the height of its first point.
    ObjectId AddPolyline(PointSpan points, BulgeSpan bulges = {}, bool closed = false,
                         int color = kCurrentColor, double width = 0);
    ObjectId AddClosedPolyline(PointSpan points, double width = 0);
    ObjectId Add3dPolyline(PointSpan points);
    ObjectId AddSpline(PointSpan fitPoints);
    ObjectId AddSolid(PointSpan corners);
    ObjectId AddHatch(const HatchInfo& hatch, int color = kCurrentColor);
    ObjectId AddPolyFaceMesh(drafter::PolyFaceMesh mesh);
    ObjectId AddText(const TextInfo& text, int color = kCurrentColor);
    ObjectId AddAttDef(const AttributeDefInfo& definition);
    /// With `decimals`, the measurement is written in place of the text. Makes "Standard" the current style.
    ObjectId AddAlignedDim(const DimensionInfo& dimension, std::optional<int> decimals = {});

    /// A missing block is first read from the drawing file `path`, when there is one.
    ObjectId AddBlockRef(const QString& path, const QString& block, const UcPoint& position,
                         double rotation = 0, double scale = 1);
    bool InsertDrawingAsBlock(const QString& path, const QString& block);
    /// Attributes whose tags are not listed get their default values. False for no block reference.
    bool AddAttributes(ObjectId reference, const QStringList& tags, const QStringList& values, double scale);

private:
    ObjectId Add(drafter::Shape shape, int color = kCurrentColor);
    ObjectId Append(drafter::Entity entity, int color);

    Database& db_;
};

} // namespace kestrane
