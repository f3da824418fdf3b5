/// An entity list that knows its drawing's scale and paper, and takes layers, colours and styles from the
/// drawing environment. Sizes called "paper" are millimetres on the sheet; angles are radians.
#pragma once

#include "geometry/outlines.h"
#include "geometry/rounding.h"
#include "records/ent_list.h"
#include "settings/drawing/draw_category.h"
#include "settings/drawing/sheets.h"

namespace kestrane {

class KtDrawLib;

enum class TextDirection { AsGiven = 0, Readable = 1, Turned = 2 };
enum class PaperSide { Width, Height };
enum class DimOrder { Forward, Backward };

/// Where texts stand by a dimension line. The codes follow a keypad, negative beyond the line's ends.
enum class DimTextPlace : int {
    AboveAfter = -9,
    AboveBefore = -7,
    BelowAfter = -3,
    BelowBefore = -1,
    Below = 2,
    Above = 8,
};

/// In place of the number of a style: the maker keeps the one it has.
inline constexpr int kKeepStyle = -1;
/// For a leader, any negative type is no symbol.
inline constexpr SymbolType kNoLeaderSymbol{-1};
/// As a leader's text: no text, and the width factor is the symbol's size.
inline constexpr QStringView kDiameterTagText = u"@DiaTag";
/// A leader along its angle that then turns by the step.
inline constexpr DirectionCode kBentLeader{63};

struct MakerSettings {
    double scale = 100;
    /// From the text height of the first dimension style to the paper text size.
    double textSizeRatio = 1;
    PaperSize paper = PaperSize::A3;
    QString textStyle = QStringLiteral("standard");
    QString dimStyle = QStringLiteral("standard");
    TextDirection textDirection = TextDirection::Readable;
    /// The size of a leader's dot for each unit of the scale.
    double markerSizeFactor = 1.5;
};

struct LeaderStyle {
    SymbolType symbol = kNoLeaderSymbol;
    /// Without one, that of rebar tags.
    std::optional<double> widthFactor{};
    /// Paper. Unless 0, a mirrored leader leaves the far end of the text, its tip this far to the left.
    double secondLeaderOffset = 0;
};

struct Bubble {
    UcPoint center;
    /// From the centre to where a text may follow.
    double clearance = 0;
};

class QoEntMake : public UcEntList, public MakerSettings {
public:
    QoEntMake() = default;
    /// An empty list with the settings of `other`, or the defaults for null.
    explicit QoEntMake(const QoEntMake* other);

    void CopySettings(const MakerSettings& other) { MakerSettings::operator=(other); }
    void SetScaleValue(double newScale) { scale = newScale; }
    /// Also sizes the texts for the paper, and selects the class and styles of dimension texts.
    void SetPaperScale(PaperSize newPaper, double newScale);
    void SetScale(double newScale) { SetPaperScale(PaperSize::TitleSheet, newScale); }
    /// Answers `GetTextSize`.
    double SetScaleFromTextHeight(double height);
    /// The class's layer and colour, and the environment's styles of these numbers.
    void SetLayer(EntClass entClass, int textStyleNumber = kKeepStyle, int dimStyleNumber = kKeepStyle);

    /// Without a factor, in the drawing.
    double GetPaperExtent(PaperSide side, std::optional<double> factor = {}) const;
    double GetPaperTextSize() const;
    /// On the paper.
    double GetTextSize() const;
    /// In the drawing.
    double GetTextHeight() const { return GetTextSize() * scale; }

    using UcEntList::AddDimension;
    using UcEntList::AddText;
    UcEnt* AddText(const QString& text, const UcPoint& point, double paperHeight, int justification,
                   double rotation = 0);
    /// The ring's radius is `factor` text heights; a negative factor makes it a bold polygon.
    UcEnt* AddEncircledText(const QString& text, const UcPoint& point, double paperHeight, double factor,
                            int justification = kMiddleCenter, double rotation = 0);

    UcEnt* AddDimension(const UcPoint& first, const UcPoint& second, const UcPoint& linePoint,
                        const QString& text = {});
    /// The points move left by `offset`, where the record's first two points then lie, and the dimension line
    /// `distance` further; without one, 15 mm on the paper. Null when the points coincide.
    UcEnt* AddAlignedDim(const UcPoint& a, const UcPoint& b, double offset = 0,
                         std::optional<double> distance = {}, const QString& text = {});
    /// Lines after the first of `text` go to the side opposite `place`. Without a text, the length over
    /// `divisor`.
    UcEnt* AddDimWithText(const UcPoint& a, const UcPoint& b, DimOrder order, double offset,
                          std::optional<double> distance, QString text = {},
                          DimTextPlace place = DimTextPlace::Above, double divisor = 1);
    /// `lineOffset` counts text heights.
    void AddDimTexts(const UcEnt& dimension, const QString& text, DimTextPlace place, double lineOffset = 0,
                     double sizeFactor = 1);

    /// An arrow at the first point. Null for fewer than two.
    UcEnt* AddArrowLeader(PointSpan points);
    UcEnt* AddSymbolLeader(const UcPoint& tip, const UcPoint& knee, const UcPoint& end, double size,
                           SymbolType symbol);
    /// A labelled circle that begins at `point`. This and the leaders leave the current colour at "by block".
    Bubble AddBubble(const UcPoint& point, const QString& label, double angle);
    /// A text "\A\bar" has a bubble labelled A. Lines stack upward for the upper directions. Answers the
    /// point beyond the end of the first line.
    UcPoint AddLeaderText(const UcPoint& base, const QString& text, double angle, DirectionCode position,
                          std::optional<double> widthFactor = {});
    /// From the first of `tips`; with the dot symbol, the others are marked too.
    void AddLeader(PointSpan tips, const UcPoint& knee, const UcPoint& end, const QString& text,
                   const LeaderStyle& style, DirectionCode position);
    /// The leader leaves the line at `angle` by `angleStep`. Straight up and down draw nothing.
    void AddLeaderByDirection(PointSpan tips, DirectionCode direction, const QString& text, double length,
                              double angle, const LeaderStyle& style, double angleStep);

    /// Its lines, polylines, arcs and texts.
    void AddCanvasDrawing(const KtDrawLib& canvas);

    // Rebar tags. A text "\\A\\body" has the mark A drawn as a circle before the body.
    /// The tag text from `textPoint` towards `direction`, with a leader from the first bar point of 14 points
    /// (text point, bar point, a ring of ten around it, text point and the text's start) and lines from the
    /// others. Without a bar point more than 2 units from the text point there is no leader. The text keeps
    /// the room of a mark circle from its start point, where a mark is drawn. Answers the body's text record.
    UcEnt* AddTagText(PointSpan barPoints, const UcPoint& textPoint, const UcPoint& direction, const QString& text,
                      double widthFactor, int justification);
    /// A leader polyline through the points, and the text after the last one along its last segment, or
    /// along `angle` for a single point.
    UcEnt* AddPolylineTag(PointSpan points, const QString& text, double widthFactor, double angle);
    bool IsTextTurned(double angle) const { return IsTurned(angle); }

private:
    bool IsTurned(double angle) const;
    double GetLeaderSymbolSize(SymbolType symbol) const;
    void AddLeaderLine(PointSpan tips, const UcPoint& knee, const UcPoint& end, double size,
                       SymbolType symbol);
};

} // namespace kestrane
