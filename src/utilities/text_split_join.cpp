/*
 * Cuts one text into placed pieces, and puts several texts into reading order along a line. The
 * two entry points share no state. The cutting walks from left to right with a running offset. The
 * ordering keeps a list of spans sorted along the first text's line, with the outer ends of that
 * list in two points, and places each further text by the middle of its projection.
 */
#include "utilities/text_split_join.h"

#include "geometry/angles.h"
#include "geometry/curve.h"
#include "geometry/plane.h"

#include <cmath>
#include <numbers>

namespace kestrane {
namespace {

const QString kDoubleBlank = QStringLiteral("  ");
constexpr double kHalfHeight = 0.5;
constexpr double kBandTolerance = 0.1;
constexpr double kSameSpanTolerance = 0.01;

/// The texts that share one place on the line.
struct OrderedSpan {
    UcPoint start;
    UcPoint end;
    // Indexes into the caller's texts, in reading order.
    std::vector<int> texts;

    bool IsSame(const UcPoint& otherStart, const UcPoint& otherEnd) const
    {
        return GetDistance(start, otherStart) <= kSameSpanTolerance &&
               GetDistance(end, otherEnd) <= kSameSpanTolerance;
    }
};

bool InBand(const UcPoint& p, const UcPoint& from, const UcPoint& to)
{
    return UcCurve(from, to).IsPointInBand(p, kBandTolerance);
}

/// Into the first gap that holds `middle`: with the span beside it when that is the same.
bool InsertIntoGap(std::vector<OrderedSpan>& spans, OrderedSpan span, const UcPoint& middle)
{
    for (std::size_t j = 1; j < spans.size(); ++j) {
        if (!InBand(middle, spans[j - 1].end, spans[j].start))
            continue;
        if (spans[j - 1].IsSame(span.start, span.end))
            spans[j - 1].texts.push_back(span.texts.front());
        else if (spans[j].IsSame(span.start, span.end))
            spans[j].texts.insert(spans[j].texts.begin(), span.texts.front());
        else
            spans.insert(spans.begin() + static_cast<std::ptrdiff_t>(j), std::move(span));
        return true;
    }
    return false;
}

} // namespace

std::vector<SplitPiece> SplitAtDoubleBlanks(const QString& text, double height, const TextWidthOf& widthOf)
{
    if (!text.contains(kDoubleBlank))
        return {};
    std::vector<SplitPiece> pieces;
    double offset = 0;
    // With height 10 and "A" 8 wide, three blanks before "B" split into "A" and " B", which puts B
    // at 8 + 5 = 13; four leave an empty piece between them, which puts B at 8 + 10 = 18.
    for (QString piece : QString(text).replace(kDoubleBlank, QStringLiteral("\n")).split(u'\n')) {
        if (piece.isEmpty()) {
            offset += height;
            continue;
        }
        if (piece.startsWith(u' ')) {
            offset += kHalfHeight * height;
            while (piece.startsWith(u' '))
                piece.remove(0, 1);
        }
        // A lone blank has added its half height by now but yields no piece.
        if (piece.isEmpty())
            continue;
        pieces.push_back({piece, offset});
        offset += widthOf(piece);
    }
    return pieces;
}

std::vector<int> OrderAlongFirst(std::span<const TextSpan> texts)
{
    if (texts.empty())
        return {};
    // d and c are the outer ends of the texts ordered so far. They move as texts are added but
    // stay on the first text's line, since they take projected points.
    UcPoint d = texts[0].leftMiddle;
    UcPoint c = texts[0].rightMiddle;
    const double reference = GetAngle(d, c);
    std::vector<OrderedSpan> spans{{d, c, {0}}};
    for (std::size_t i = 1; i < texts.size(); ++i) {
        UcPoint start = ProjectPointOnLine(texts[i].leftMiddle, d, c);
        UcPoint end = ProjectPointOnLine(texts[i].rightMiddle, d, c);
        // More than a quarter turn away from the first text means written the other way, so the
        // ends change places and start comes first in reading direction.
        if (std::abs(GetAngleDiff(reference, GetAngle(start, end))) > std::numbers::pi / 2)
            std::swap(start, end);
        const UcPoint middle = (start + end) / 2;
        OrderedSpan span{start, end, {static_cast<int>(i)}};
        // The text goes in front when d lies between its middle and c. With a first text from 0 to
        // 10, one from 20 to 30 goes behind and moves c to 30; one from 12 to 18 then has its
        // middle, 15, in the gap from 10 to 20, so the order is 0, 2, 1.
        if (InBand(d, middle, c)) {
            d = start;
            if (spans.front().IsSame(start, end))
                spans.front().texts.insert(spans.front().texts.begin(), static_cast<int>(i));
            else
                spans.insert(spans.begin(), std::move(span));
        } else if (InBand(c, d, middle)) {
            c = end;
            spans.push_back(std::move(span));
        } else if (!InsertIntoGap(spans, span, middle)) {
            // Reached when the middle falls inside a text already placed, such as 4 in a text from
            // 0 to 10. The gap search took a copy, so the span is still whole; d and c stay as
            // they are.
            spans.push_back(std::move(span));
        }
    }
    std::vector<int> order;
    for (const OrderedSpan& span : spans)
        order.insert(order.end(), span.texts.begin(), span.texts.end());
    return order;
}

} // namespace kestrane
