/// The unit in which drawing output travels to the host and entities come back from it.
#pragma once

#include "records/ent_forms.h"
#include "records/ent_ptr_array.h"
#include "records/exchange_folder.h"

#include <deque>

namespace kestrane {

class UcTextFile;

/// In place of a colour: the list's current one.
inline constexpr int kCurrentColor = -1;
inline constexpr int kDefaultEntColor = 7;

struct UcEntBlockDef {
    UcPoint basePoint;
    QString name; ///< When empty, the plug-in names the block.
    UcEntPtrArray ents;
};

/// What a list gives to its new records.
struct EntPen {
    QString layer = QStringLiteral("0");
    int color = kDefaultEntColor;
    QString lineType;
    int lineTypeScale = kDefaultLineTypeScale;
    double width = 0; ///< Only read from records; a new one takes the width that its caller gives.
};

class UcEntList : public UcEntPtrArray {
public:
    EntPen current;

    /// Deletes records, groups and block definitions; the layer names and the pen stay.
    void Clear();

    /// Moves everything of `other` to the end of this list.
    void Append(UcEntList& other);

    /// Appends a record on the current layer, with the current line style where its kind has one.
    UcEnt* NewEnt(EntKind kind, int color = kCurrentColor, double width = 0, const QString& text = {});

    /// Null, and no record, when the ends are the same point.
    UcEnt* AddLine(const UcPoint& a, const UcPoint& b, int color = kCurrentColor);
    UcEnt* AddArc(const UcPoint& center, const UcPoint& start, const UcPoint& end, int color = kCurrentColor);
    UcEnt* AddCircle(const UcPoint& center, double radius, int color = kCurrentColor);
    UcEnt* AddEllipse(const UcPoint& center, double majorRadius, double minorRadius, double axisAngle,
                      int color = kCurrentColor);
    UcEnt* AddPolyline(PointSpan points, bool closed = false, int color = kCurrentColor, double width = 0);
    UcEnt* AddPolylineBulge(PointSpan points, BulgeSpan bulges, bool closed = false,
                            int color = kCurrentColor, double width = 0);
    /// Ends before the first of `c` and `d` that repeats the point before it.
    UcEnt* AddPolyline4(const UcPoint& a, const UcPoint& b, const UcPoint& c, const UcPoint& d,
                        bool closed = false, int color = kCurrentColor, double width = 0);
    UcEnt* AddRectangle(const UcPoint& corner, const UcPoint& opposite, int color = kCurrentColor,
                        double width = 0);
    /// A filled disc of radius `size`.
    UcEnt* AddDot(const UcPoint& center, double size, int color = kCurrentColor);
    UcEnt* AddCross(const UcPoint& center, double halfSize, int color = kCurrentColor);
    UcEnt* AddText(const QString& text, const UcPoint& point, double height, int justification,
                   double rotation, const QString& style, int color = kCurrentColor, double widthFactor = 1);
    UcEnt* AddAttributeDef(const AttributeDefInfo& definition, int color = kCurrentColor);
    UcEnt* AddDimension(const UcPoint& first, const UcPoint& second, const UcPoint& linePoint,
                        const QString& text, const QString& style);
    UcEnt* AddHatch(PointSpan boundary, const QString& pattern, double scale, double angle,
                    int color = kCurrentColor);
    UcEnt* AddHatchBulge(const HatchInfo& hatch, int color = kCurrentColor);
    /// A solid hatch of inner radius `size`.
    UcEnt* AddSolidOctagon(const UcPoint& center, double size, int color = kCurrentColor);
    UcEnt* AddSolid(PointSpan corners, int color = kCurrentColor);
    /// The block of the drawing file `path` or, when that is empty, the drawing's block `name`.
    UcEnt* AddInsert(const QString& path, const QString& name, const InsertPlacement& placement);
    UcEnt* AddBlockDefReference(const UcEntBlockDef& definition, const InsertPlacement& placement);

    /// Takes over the records of `ents`. A definition keeps its address until the list is cleared or its
    /// unused definitions are removed.
    UcEntBlockDef& AddBlockDef(const UcPoint& basePoint, const QString& name, UcEntPtrArray& ents);
    const std::deque<UcEntBlockDef>& GetBlockDefs() const { return blockDefs_; }
    UcEntBlockDef* GetBlockDef(const UcEnt& reference);
    UcEntBlockDef* FindBlockDef(QStringView name);
    /// Drops the unnamed definitions that neither a record nor a kept definition refers to, as after their
    /// references were removed: the host would make each an anonymous block that nothing names.
    void RemoveUnusedBlockDefs();

    /// Puts a reference and the records of its definition on the layer; false when it has none.
    bool SetBlockLayer(UcEnt& reference, const QString& layerName);
    void SetAllBlocksLayer(const QString& layerName);

    // Like the readers of `ent_forms.h`, but on success the record's colour, layer and line style
    // become the current ones.
    void SetCurrentFromRecord(const UcEnt& ent);
    std::optional<CircleInfo> GetCircleInfo(const UcEnt& ent);
    std::optional<PolylineInfo> GetPolylineInfo(const UcEnt& ent);
    std::optional<TextInfo> GetTextInfo(const UcEnt& ent);
    std::optional<HatchInfo> GetHatchInfo(const UcEnt& ent);
    /// A reference to a definition of this list gives that definition's name.
    std::optional<InsertInfo> GetInsertInfo(const UcEnt& ent);

    /// Colours the first `count` closed, frame-like polylines from `start` on.
    void RecolorFrames(int start, int count, int color);

    void WriteFile(UcTextFile& file) const;

    /// The path of the new exchange file; empty when it could not be written.
    QString WriteExchangeFile(const QString& baseName = kShareFileName) const;

    /// Replaces records, groups and block definitions; on failure the list is as it was.
    [[nodiscard]] bool ReadFile(UcTextFile& file);

private:
    template <class Info>
    std::optional<Info> Adopting(const UcEnt& ent, std::optional<Info> info);

    /// The text of the current line style at `width`, which the records drawn in one style share.
    const QString& GetLineStyleText(double width);

    std::deque<UcEntBlockDef> blockDefs_;
    LineStyle lineStyle_;
    QString lineStyleText_; ///< Of `lineStyle_`; null until a record is drawn with a line style.
};

} // namespace kestrane
