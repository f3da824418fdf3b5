/// What the points, numbers and text of an entity record mean, kind by kind.
/// The readers give nothing for a record with too few values or a text of another form; they do not
/// look at its kind. Justifications follow a keypad: 1 is bottom left, 5 the middle, 9 top right.
#pragma once

#include "records/ent.h"

namespace kestrane {

/// Separates the parts of the text of a text, dimension or attribute definition.
inline constexpr QChar kEntTextSeparator = u'\5';
inline constexpr int kDefaultLineTypeScale = 100;
inline constexpr int kMiddleCenter = 5;

/// As a dimension's text, has the drawing show the measured value.
inline constexpr QStringView kMeasuredValueText = u"<>";

enum class AttributeMode : int { None = 0, FromDefinitions = 1, Tag = 999 };

struct LineStyle {
    QString lineType;
    int scale = kDefaultLineTypeScale; ///< Per cent.
    double width = 0;
};

struct ArcInfo {
    UcPoint center;
    UcPoint start;
    UcPoint end;
};

struct CircleInfo {
    UcPoint center;
    double radius = 0;
};

struct PolylineInfo {
    PointList points;
    BulgeList bulges;
    double width = 0;
};

struct TextInfo {
    QString text;
    UcPoint point; ///< A z other than 0 is the text's known width.
    double height = 0;
    int justification = 1;
    double rotation = 0;
    QString style;
    double widthFactor = 1;
};

struct AttributeDefInfo {
    QString tag;
    QString prompt;
    QString defaultValue;
    QString style;
    UcPoint point;
    double height = 0;
    int justification = 1;
    double rotation = 0;
};

struct InsertPlacement {
    UcPoint point;
    double rotation = 0;
    double scale = 1;
    AttributeMode attributeMode = AttributeMode::None;
    double attributeHeight = 0;
};

struct InsertInfo : InsertPlacement {
    QString name;
    QString path; ///< Empty unless the block comes from a drawing file.
};

struct DimensionInfo {
    UcPoint first;
    UcPoint second;
    UcPoint linePoint;
    QString text;
    QString style;
    double scale = 1;
};

struct HatchInfo {
    PointList boundary;
    BulgeList bulges;
    QString pattern;
    double scale = 1;
    double angle = 0;
};

QString FormatLineStyle(const LineStyle& style);

/// An empty line type reads as "CONTINUOUS".
std::optional<LineStyle> ReadLineStyle(const UcEnt& ent);
/// An arc as its centre and its ends counter-clockwise: from a record made as centre, start and end, or one
/// read from the drawing as its start, with the bulge in z, and its end.
std::optional<ArcInfo> ReadArc(const UcEnt& ent);
/// Whether an arc record holds the drawing's form: two points, the first with the bulge in z.
bool IsBulgeArc(const UcEnt& ent);
std::optional<CircleInfo> ReadCircle(const UcEnt& ent);
std::optional<PolylineInfo> ReadPolyline(const UcEnt& ent);
std::optional<TextInfo> ReadText(const UcEnt& ent);
std::optional<AttributeDefInfo> ReadAttributeDef(const UcEnt& ent);
std::optional<DimensionInfo> ReadDimension(const UcEnt& ent);
std::optional<HatchInfo> ReadHatch(const UcEnt& ent);

/// For a reference to a block definition of its list, the name is still the reference text.
std::optional<InsertInfo> ReadInsert(const UcEnt& ent);

/// The text of a reference to the block definition `index` of the same list, and its reader.
QString FormatBlockDefReference(int index);
std::optional<int> ReadBlockDefIndex(const UcEnt& ent);

/// The block that a reference's text names: of a path, the file name without its extension.
QString GetBlockName(const QString& text);

// These replace the record's points, numbers and text.
void SetText(UcEnt& ent, const TextInfo& text);
void SetAttributeDef(UcEnt& ent, const AttributeDefInfo& definition);
void SetInsert(UcEnt& ent, const QString& nameOrPath, const InsertPlacement& placement);
void SetDimension(UcEnt& ent, const DimensionInfo& dimension);
void SetHatch(UcEnt& ent, const HatchInfo& hatch);

// These leave a record with fewer than four numbers as it is.
void SetTextWidthFactor(UcEnt& ent, double factor);
void SetInsertRotation(UcEnt& ent, double rotation);

void SetDimensionScale(UcEnt& ent, double scale);

/// Has a dimension show its measured value again.
void ResetDimensionText(UcEnt& ent);

} // namespace kestrane
