/// Rebar tags in memory: the head that both kinds share, the single-bar tag of one bar item and the
/// multi-bar tag of a bar group, with their stored form under the tag keys and their text options.
/// Each tag builds its drawing into a maker of its own; lengths are drawing units.
#pragma once

#include "cadlink/ent_make.h"
#include "cadlink/read_options.h"
#include "rebar/rebar_group.h"
#include "tags/tag_xdata.h"

namespace kestrane {

class TagChangeList;
class UcCadLink;

/// In an option record: the tags differ here, and applying leaves each tag's own value.
inline constexpr int kTagOptionUnchanged = -999;

/// What a build leaves behind.
enum class TagState : int {
    Loose = -999, ///< The entities only, without a block reference.
    Preview = -1, ///< A temporary tag, "TEMP" under its key.
    Final = 0,    ///< Colour 7.
    BySize = 1,   ///< Coloured and layered by the bar size.
};

/// The stored head versions. 1 keeps the old layout of the shape drawing.
inline constexpr int kTagHeadOldLayout = 1;
inline constexpr int kTagHeadCurrent = 3;
inline constexpr int kSingleTagVersion = 2;
inline constexpr int kMultiTagVersion = 3;

/// The head of both tag kinds. Only the first four fields are stored.
struct UcRebarTag {
    int showDetailDim = 0;
    int shortTag = 0;
    /// 0 none; see the builders for the modes.
    int tagShape = 0;
    int shapeId = 0;
    /// 1 justifies the text on its far end and puts shapes and marks on the other side of the leader.
    int textSide = 0;
    /// Where the shape drawing goes; the origin lets the builder choose.
    UcPoint shapePoint;
    TagState tagState = TagState::Final;
    int makeGroup = 1;
    /// As read; 0 for a new tag.
    int headVersion = 0;
    /// Of the drawn text along its leader.
    double textLength = 0;

    void WriteHead(UcTypedBuffer& buffer) const;
    void ReadHead(TypedReader& reader);
    bool IsOldLayout() const { return headVersion == kTagHeadOldLayout; }
};

/// The seven text options of the tag dialog; `kTagOptionUnchanged` where tags differ.
struct TagTextOptions {
    int showDetailDim = 0;
    int showMemberName = 1; ///< A `TextState`.
    int showMark = 1;       ///< A `TextState`.
    int showSpacing = 1;    ///< A `TextState`: `Empty` for a spacing of 0.
    int shortTag = 0;
    int tagShape = 0;
    int ztType = 0;
};

/// The first bar's mark state, shown for an empty array.
TextState GetFirstMarkState(std::span<const UcRebar> bars);
/// Signs every spacing but -1: negative for 0, positive otherwise; `kTagOptionUnchanged` leaves them.
void SetSpacingShown(std::span<UcRebar> bars, int show);
/// Adds `n` places to the bar's places code, keeping its flag digit.
void AddPlaces(UcRebar& bar, int n);

/// The tag of one bar item, stored under "SRebar".
class UcSRebarTag : public UcRebarTag {
public:
    UcSRebarTag();
    explicit UcSRebarTag(const QoEntMake& settings);
    explicit UcSRebarTag(const UcRebar& item);
    UcSRebarTag(const UcRebar& item, const QoEntMake& settings);

    UcRebar bar;
    QoEntMake maker;

    void WriteXData(UcEnt& ref) const;
    /// False for a preview tag, a missing item or a damaged one.
    bool ReadXData(const UcEnt& ent);

    void GetOptions(TagTextOptions& options, bool first) const;
    void ApplyOptions(const TagTextOptions& options);
    /// The tag's text as its block shows it.
    QString GetTagText();
    /// Queues the tag's text, colour and layer for a rewrite by a schedule.
    bool AddSummary(const UcEnt& ref, TagChangeList& list);

    /// Closes `ents` into a block at `point` carrying the tag, and adds its reference to the maker.
    UcEnt* MakeBlockRef(const UcPoint& point, UcEntPtrArray& ents);

    // Building the drawing into `maker`. Each answers the block reference, or null when the state is
    // `Loose` or the text was not made. `widthValue` goes to the text's width factor; -1 takes the
    // environment's.
    UcEnt* BuildEntities(const UcPoint& barPoint, const UcPoint& textPoint, const UcPoint& direction, int style,
                         double widthValue);
    UcEnt* BuildFromPoint(const UcPoint& point, int style, double widthValue);
    UcEnt* BuildAtAngle(const UcPoint& point, double angle, int style, double widthValue);
    /// A leader through the points; the block stands at the end of the leader.
    UcEnt* BuildAlongPoints(PointSpan points, int style, double widthValue);
    UcEnt* BuildFromSinglePoint(const UcPoint& point, int style, double widthValue);
    /// At `fraction` of the way from `a` to `b`, reading from left to right.
    UcEnt* BuildOnLine(UcPoint a, UcPoint b, double fraction, int style, double widthValue);
    /// At the middle of the arc about `center`, `offset` further out, across the radius and centred there.
    UcEnt* BuildBesideLine(const UcPoint& center, const UcPoint& arcStart, const UcPoint& arcEnd, double offset,
                           int style, double widthRatio);
    /// Beside a drawn tag (`kind` 6) or below it (7).
    UcEnt* BuildNextToTag(UcEntList& list, const UcEnt& drawnTag, int kind, double gap, double angle, int style,
                          double widthValue);
    /// Draws the tag again where `drawnTag` stands in the drawing, in its layout; `handles` gets the handles
    /// of the entities that belonged to the old tag's shapes.
    UcEnt* RebuildFromDrawnTag(UcCadLink& link, const UcEnt& drawnTag, EntIdList* handles);

    /// The bar's shape beside the tag `ref` of the maker; `mode` 2, -2 and -1 below the text, 6 after it.
    void DrawShape(const UcEnt& ref, double value, int mode);
    /// Draws the bar as a group tag of `sets` sets into `target`. False unless the count divides.
    bool SplitIntoSets(QoEntMake& target, const UcPoint& p1, const UcPoint& p2, const UcPoint& p3, int sets);
    /// A column of tags of `bars` into `target`, under a framed title when there is one.
    void DrawTagColumn(QoEntMake& target, UcPoint point, std::span<const UcRebar> bars, const QString& title,
                       int sets);

private:
    /// The block stands at `blockPoint`, or else at the end of the leader.
    UcEnt* FinishBuild(int leaderCount, std::optional<UcPoint> blockPoint);
};

/// The tag of a bar group, stored under "MRebar", or "MRebar2" when its places are counted from the
/// drawn bars. The group's count is the set count of the text, its multiplier the places.
class UcMRebarTag : public UcRebarTag {
public:
    UcMRebarTag();
    explicit UcMRebarTag(const QoEntMake& settings);

    UcRebarGroup bars;
    QoEntMake maker;
    BarLengthMode lengthMode = BarLengthMode::Full;
    int ztType = 0;
    /// In place of the drawing environment's tag offset ratio, as for bars drawn with a width.
    std::optional<double> offsetRatio;

    int GetSetCount() const { return bars.count; }
    int GetPlaces() const { return bars.multiplier; }
    bool CountsFromBars() const { return bars.multiplier == UcRebarGroup::kCountsFromBars; }

    /// Empties the group and the maker.
    void ClearAll();

    /// Writes the bars' places codes down to their flag digits unless the places come from the bars.
    void WriteXData(UcEnt& ref);
    /// The stored form as it stands. False for a preview tag, a missing item or a damaged one.
    bool ReadXDataRaw(const UcEnt& ent);
    /// Also folds a group counted from its drawn bars into its distinct bars.
    bool ReadFromEntity(const UcEnt& ent);

    void GetOptions(TagTextOptions& options, bool first) const;
    void ApplyOptions(const TagTextOptions& options);
    /// The group's text as its block shows it.
    QString GetTagText();
    bool AddSummary(const UcEnt& ref, TagChangeList& list);
    /// The drawn width of the group's text at the maker's text height.
    double GetTextWidth();

    UcEnt* MakeBlockRef(const UcPoint& point, UcEntPtrArray& ents);

    // Building the drawing into `maker`. `style` -5 makes a plus tag; `markFlag` -1 lets the builder decide.
    UcEnt* Build(PointSpan points, const UcPoint& textPoint, const UcPoint& direction, int style, int markFlag);
    UcEnt* BuildAtAngle(const UcPoint& point, double angle, int style, int markFlag);
    UcEnt* BuildFromPoint(const UcPoint& point, const UcPoint& textPoint, const UcPoint& direction, int style,
                          int markFlag);
    UcEnt* RebuildFromDrawnTag(UcCadLink& link, const UcEnt& drawnTag, EntIdList* handles);

    /// The shapes of the group from `position`, as `DrawBarShapes` lays them out.
    void PlaceShapes(const UcEnt& textEnt, UcPoint position, double angle, int side, int mode);
    void DrawBarShapes(const UcEnt& textEnt, UcPoint position, double angle, int mode);

private:
    /// Moves the shape drawn about `point` in the text's axes, its entities from `first` on within
    /// `extents`: its near end to the point, its edge to the point's level on its side of the text line.
    void SetShapeBesidePoint(const UcEnt& textEnt, int first, const UcPoint& point, const Extents& extents,
                             double angle, double direction);
    void CompactDrawnBars();
    UcEnt* BuildPlus(const UcPoint& at);
    void DrawShapesBeside(const UcEnt& ref, const UcEnt& textEnt, const UcPoint& basePoint, double angle,
                          bool markFlag, bool hasCircles);
};

/// One circle with the bar's mark for each distinct bar of the tag, the first one farthest back along
/// `angle` from `point`. Answers the centre of the last circle drawn.
UcPoint DrawBarMarkCircles(UcMRebarTag& tag, UcEntList& out, const UcPoint& point, double textHeight, double step,
                           double angle, double widthFactor);
/// Brackets over the '+'-separated parts of a group text.
void DrawTagTextBrackets(UcMRebarTag& tag, UcEntList& out, const UcEnt& textEnt);
/// Which tag draws a bar's shape: a group tag turns the hanging U over.
enum class TagShapeUse { Single, Group };
/// The shape of one bar at `point` in `maker` under a marker of `shapeId`; the entities drawn start at the
/// answered index. Nothing when the catalogue lacks the shape.
std::optional<int> DrawBarShapeAt(QoEntMake& maker, UcRebar bar, const UcPoint& point, double size, int shapeId,
                                  TagShapeUse use = TagShapeUse::Single);

/// Whether the tag, or any bar of its group, has this shape once fitted to the catalogue. A code of 0 or
/// less asks only for the kind.
TagKind IsTagOfShapeCode(const UcEnt& tag, int code);

} // namespace kestrane
