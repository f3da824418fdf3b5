/*
 * Works out the picture of a shape: bar outlines, helper lines, end marks and labels, around the
 * origin with y upwards. Walk places the legs of a piece one after another at their own size, and
 * Arrange then scales the pieces together and sets them side by side. Labels and marks are added
 * only afterwards, because their distances are in picture units and must not be scaled. Points are
 * complex numbers, so multiplying by a unit direction turns a vector. LayOut runs these steps and
 * finally sorts the labels by key.
 */
#include "shape_layout.h"

#include <QRectF>

#include <numbers>

namespace kestrane::shapes {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Multiplying a direction by this turns it a quarter to the left: (1, 0) becomes (0, 1).
constexpr Point kLeft(0, 1);

constexpr int kBarKind = 2;
constexpr int kAidKind = 5;
constexpr int kEndMarkKind = 7;

// The room for the bars, leaving a margin for the labels.
constexpr double kWidth = 780;
constexpr double kHeight = 340;
constexpr double kPieceGap = 130;
/// A last hook that turns no further than this lies along the outside of its hoop.
constexpr double kSquareHook = 100;
constexpr double kLabelGap = 16;
constexpr double kAngleArcRadius = 34;
constexpr double kAngleLabelDistance = 78;
constexpr int kListColumns = 4;
constexpr double kListRowHeight = 66;
constexpr double kListColumnWidth = 240;

constexpr int kMiddleLeft = 4;
constexpr int kCentred = 5;
constexpr int kMiddleRight = 6;

// Points into the legs of the Shape, which must outlive it. Arrange moves only start and end: an
// even scale and a shift leave the directions and the sweep as they are.
struct PlacedLeg {
    const Leg* leg;
    Point start;
    Point end;
    /// Unit tangents.
    Point startDirection;
    Point endDirection;

    // The tangent of a quarter of the sweep: 0 for a straight leg, about 0.414 for 90 degrees and
    // 1 for a half circle, negative when the arc runs clockwise.
    double Bulge() const { return std::tan(leg->sweep * kDegree / 4); }
    // Needs two different ends, since it divides by their distance.
    Point ChordDirection() const { return (end - start) / std::abs(end - start); }
    /// The point after this share of the leg.
    Point At(double share) const
    {
        // The chord to the wanted point is shorter than the whole chord and turned against it.
        // Halfway along a half circle from (0, 0) to (2, 0) the factor is 0.707 and the turn -45
        // degrees, which gives (1, -1). A straight leg is handled apart, as it would divide 0 by
        // 0.
        const double half = leg->sweep * kDegree / 2;
        if (half == 0)
            return start + (end - start) * share;
        return start + (end - start) * (std::sin(half * share) / std::sin(half)) *
                           std::polar(1.0, half * (share - 1));
    }
};
using PlacedPiece = std::vector<PlacedLeg>;

PlacedPiece Walk(const Piece& piece)
{
    PlacedPiece placed;
    Point position;
    double heading = 0;
    for (const Leg& leg : piece) {
        // The turn happens at the corner before the leg, the sweep along the leg itself.
        heading += leg.turn * kDegree;
        const double half = leg.sweep * kDegree / 2;
        // The length is measured along the arc. An arc of 157.08 over 90 degrees has a radius of
        // 100 and so a chord of 141.42, which points halfway between the start and end headings.
        const double chord = half == 0 ? leg.length : leg.length * std::sin(half) / half;
        const Point end = position + std::polar(chord, heading + half);
        placed.push_back(
            {&leg, position, end, std::polar(1.0, heading), std::polar(1.0, heading + 2 * half)});
        position = end;
        heading += 2 * half;
    }
    return placed;
}

QRectF GetBox(const PlacedPiece& piece)
{
    constexpr int kSamples = 32;
    std::vector<double> xs;
    std::vector<double> ys;
    for (const PlacedLeg& leg : piece) {
        // Points along the leg are needed because an arc can reach beyond its two ends. The piece
        // must have at least one leg.
        for (int i = 0; i <= kSamples; ++i) {
            const Point point = leg.At(static_cast<double>(i) / kSamples);
            xs.push_back(point.real());
            ys.push_back(point.imag());
        }
    }
    return {QPointF(std::ranges::min(xs), std::ranges::min(ys)),
            QPointF(std::ranges::max(xs), std::ranges::max(ys))};
}

/// Sets the pieces side by side, as large as the room above `reserved` allows.
void Arrange(std::vector<PlacedPiece>& pieces, double reserved)
{
    const double gaps = kPieceGap * static_cast<double>(pieces.size() - 1);
    // Starting from 1 keeps the division below from meeting a 0, as the height of a straight bar
    // is. A bar of 389 counts as 390 wide and gets the scale 2. The gaps are not scaled.
    double width = 1;
    double height = 1;
    for (const PlacedPiece& piece : pieces) {
        width += GetBox(piece).width();
        height = std::max(height, GetBox(piece).height());
    }
    const double scale = std::min((kWidth - gaps) / width, (kHeight - reserved) / height);
    double left = -(width * scale + gaps) / 2;
    for (PlacedPiece& piece : pieces) {
        // Taken before the points of this piece move, since they are shifted relative to it.
        const QRectF box = GetBox(piece);
        for (PlacedLeg& leg : piece) {
            for (Point* point : {&leg.start, &leg.end})
                *point = (*point - Point(box.left(), box.center().y())) * scale + Point(left, reserved / 2);
        }
        left += box.width() * scale + kPieceGap;
    }
}

Polyline Trace(const PlacedPiece& piece)
{
    // There is one point more than there are bulges; bulge i belongs to the stretch from point i
    // to point i + 1.
    Polyline polyline{{piece.front().start}, {}, kBarKind};
    for (const PlacedLeg& leg : piece) {
        polyline.points.push_back(leg.end);
        polyline.bulges.push_back(leg.Bulge());
    }
    return polyline;
}

/// A label that stands off `point` in the unit direction `away`.
Label MakeLabelBeside(Point point, Point away, const QString& name)
{
    constexpr double kLean = 0.4;
    // The alignment puts the near edge of the text at the point: straight up gives 5 - 3 = 2, to
    // the right gives 4, and up to the right gives 5 - 1 - 3 = 1.
    const auto step = [](double part) { return part > kLean ? -1 : part < -kLean ? 1 : 0; };
    return {point + away * kLabelGap, kCentred + step(away.real()) + 3 * step(away.imag()), name, {}};
}

/// Lengths stand on the outer side of their bends; a hoop's hooks have room only inside.
void LabelLength(Picture& picture, const PlacedPiece& piece, std::size_t i, bool isHoop)
{
    const PlacedLeg& placed = piece[i];
    const bool isLast = i + 1 == piece.size();
    // A positive sum means that the bar bends to the left around this leg, so the label goes to
    // the right. The middle leg of a U with two left turns of 90 has 180. A straight bar has 0 and
    // is labelled on its left.
    const double turns =
        (i > 0 ? placed.leg->turn : 0) + placed.leg->sweep + (isLast ? 0 : piece[i + 1].leg->turn);
    bool onLeft = placed.leg->sweep != 0 ? placed.leg->sweep < 0 : turns <= 0;
    // An end leg of a hoop is compared with the second leg, so a hoop needs at least two legs.
    if (isHoop && placed.leg->sweep == 0 && (i == 0 || (isLast && placed.leg->turn > kSquareHook)))
        onLeft = placed.leg->length < piece[1].leg->length;
    if (!placed.leg->riseName.isEmpty())
        onLeft = placed.end.imag() > placed.start.imag();
    picture.labels.push_back(MakeLabelBeside(
        placed.At(0.5), placed.ChordDirection() * (onLeft ? kLeft : -kLeft), placed.leg->name));
}

void LabelAngle(Picture& picture, const PlacedLeg& before, const PlacedLeg& after)
{
    const Point back = -before.endDirection;
    // The signed inner angle, from the leg before to the leg after: a left turn of 90 gives -90,
    // and the small arc runs clockwise inside the corner.
    const double sweep = std::arg(after.startDirection / back);
    picture.polylines.push_back(
        {{after.start + back * kAngleArcRadius, after.start + after.startDirection * kAngleArcRadius},
         {std::tan(sweep / 4)},
         kAidKind});
    const Point bisector = back * std::polar(1.0, sweep / 2);
    // Sharp corners push the label further out, where there is room between the legs: 78 at 180
    // degrees, about 110 at 90, and no more than 130.
    const double distance = kAngleLabelDistance / std::max(std::sin(std::abs(sweep) / 2), 0.6);
    picture.labels.push_back({after.start + bisector * distance, kCentred, after.leg->angleName, {}, true});
}

void LabelRise(Picture& picture, const PlacedLeg& placed)
{
    const auto [low, high] = placed.start.imag() < placed.end.imag() ? std::pair(placed.start, placed.end)
                                                                     : std::pair(placed.end, placed.start);
    // The corner of a right-angled triangle, below the high end and level with the low one. The
    // label stands beside the upright side, facing away from the slope.
    const Point foot(high.real(), low.imag());
    picture.polylines.push_back({{low, foot, high}, {0, 0}, kAidKind});
    picture.labels.push_back(
        MakeLabelBeside((foot + high) / 2.0, high.real() > low.real() ? 1 : -1, placed.leg->riseName));
    picture.labels.back().small = true;
}

void LabelPiece(Picture& picture, const PlacedPiece& piece, const Shape& shape)
{
    const bool isHoop = shape.code.startsWith(u'H') || shape.code.startsWith(u'R');
    // The catalogue counts angles, radii and heights by their labels, so each has exactly one.
    const auto isNew = [&](const QString& name) {
        // The picture already holds the labels of earlier pieces, so a repeated piece does not
        // label its angles, rises and radii again. Listed names get their label from
        // ListDimensions. Lengths do not pass this test.
        return !name.isEmpty() && !shape.listed.contains(name) &&
               std::ranges::count(picture.labels, name, &Label::name) == 0;
    };
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Leg& leg = *piece[i].leg;
        if (!leg.name.isEmpty())
            LabelLength(picture, piece, i, isHoop);
        if (i > 0 && isNew(leg.angleName))
            LabelAngle(picture, piece[i - 1], piece[i]);
        if (isNew(leg.riseName))
            LabelRise(picture, piece[i]);
        if (isNew(leg.radiusName)) {
            // A radius stands on the side of the arc's centre, opposite to the length label of the
            // same leg.
            picture.labels.push_back(MakeLabelBeside(
                piece[i].At(0.5), piece[i].ChordDirection() * (leg.sweep > 0 ? kLeft : -kLeft),
                leg.radiusName));
            picture.labels.back().small = true;
        }
    }
}

/// A thread is two strokes; a coupler is a sleeve, with a mark that tells its kind.
void MarkEnd(Picture& picture, Point end, Point outwards, int kind)
{
    // Corners are given with x pointing out of the bar and y across it; the product turns them
    // into place. With outwards (0, 1) the corner (35, 18) lands at (-18, 35) from the end.
    const auto stroke = [&](std::initializer_list<Point> corners) {
        Polyline polyline{{}, std::vector<double>(corners.size() - 1), kEndMarkKind};
        for (const Point corner : corners)
            polyline.points.push_back(end + corner * outwards);
        picture.polylines.push_back(polyline);
    };
    if (kind == 0)
        return;
    if (kind == 1) {
        stroke({{-20, -18}, {-5, 18}});
        stroke({{-42, -18}, {-27, 18}});
        return;
    }
    // The sleeve reaches 30 back over the bar and 35 beyond its end. Kind 2 has no further mark, 3
    // gets a cross stroke, 4 one diagonal and 5 both.
    stroke({{-30, -18}, {35, -18}, {35, 18}, {-30, 18}, {-30, -18}});
    if (kind == 3)
        stroke({{2, -18}, {2, 18}});
    if (kind >= 4)
        stroke({{-30, -18}, {35, 18}});
    if (kind == 5)
        stroke({{-30, 18}, {35, -18}});
}

void ListDimensions(Picture& picture, const QStringList& names, double top)
{
    const double columns = std::min<double>(kListColumns, static_cast<double>(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        // Rows are centred by the number of columns in use: two names stand at -140 and 100. The
        // division by kListColumns is in whole numbers, so the row drops after every fourth name.
        const Point position((i % kListColumns - (columns - 1) / 2) * kListColumnWidth - 20,
                             top - i / kListColumns * kListRowHeight);
        picture.labels.push_back({position, kMiddleRight, {}, names[i] + u'=', true});
        picture.labels.push_back({position + 5.0, kMiddleLeft, names[i], {}, true});
    }
}

} // namespace

Picture LayOut(const Shape& shape)
{
    // Holds the extra copies of the first piece; the loop below adds the piece itself. The count
    // must therefore be at least 1.
    std::vector<PlacedPiece> pieces(shape.firstPieceCount - 1, Walk(shape.pieces.front()));
    for (const Piece& piece : shape.pieces)
        pieces.push_back(Walk(piece));
    // Rounded up, so five names take two rows. Only rows after the first need room: two rows
    // reserve 66 and start at -153, which puts the last at -219, where a single row stands too.
    const int listRows = static_cast<int>(shape.listed.size() + kListColumns - 1) / kListColumns;
    const double reserved = std::max(listRows - 1, 0) * kListRowHeight;
    Arrange(pieces, reserved);

    Picture picture;
    // The outlines go in before any helper line or mark, so that the first polyline is a bar, as
    // WriteRecord expects.
    for (const PlacedPiece& piece : pieces)
        picture.polylines.push_back(Trace(piece));
    for (const PlacedPiece& piece : pieces) {
        LabelPiece(picture, piece, shape);
        // Out of the bar at its start is against the direction of travel, hence the minus sign.
        MarkEnd(picture, piece.front().start, -piece.front().startDirection, shape.endKinds[0]);
        MarkEnd(picture, piece.back().end, piece.back().endDirection, shape.endKinds[1]);
    }
    ListDimensions(picture, shape.listed, reserved - (kHeight + kListRowHeight) / 2 - kLabelGap);
    // Lists of dimensions follow the order of the labels.
    std::ranges::stable_sort(
        picture.labels, {}, [](const Label& label) { return label.name.isEmpty() ? 0 : GetKey(label.name); });
    return picture;
}

} // namespace kestrane::shapes
