/*
 * Cuts chains of points into clipped segments, splits those into dashes and dots, and paints them
 * in batches. Dashes are worked out as each chain comes in, so a batch holds plain lines and
 * points that share just colour and width. What is pending reaches the painter on a change of
 * either, on a full batch, on Flush or on destruction, so the painter must outlive the stroker.
 */
#include "host/view/stroker.h"

#include <QPainter>

#include <cmath>

namespace drafter {
namespace {

constexpr double kFinestPeriod = 5.0;
constexpr double kWindowMargin = 8.0;
constexpr std::size_t kLargestBatch = 4096;

/// The shares of a segment between which it is inside.
struct Span {
    double enter = 0;
    double leave = 1;

    void Keep(double from, double along, double low, double high)
    {
        // A segment parallel to this pair of edges is wholly in or out. When out, leave falls
        // below enter, which stays at 0 or more, and no later call can raise it again.
        if (along == 0) {
            leave = from < low || from > high ? -1 : leave;
            return;
        }
        // From -50 along 200 between -8 and 108, the shares are 0.21 and 0.79. They swap when the
        // segment runs backwards, hence the min and max below.
        const double a = (low - from) / along;
        const double b = (high - from) / along;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
};

} // namespace

Stroker::Stroker(QPainter& painter, QSize window)
    : painter_(painter),
      window_(
          QRectF(QPointF(), window).adjusted(-kWindowMargin, -kWindowMargin, kWindowMargin, kWindowMargin))
{
}

Stroker::~Stroker()
{
    Flush();
}

void Stroker::SetPen(const QColor& color, int width, std::span<const double> dashes, double dashScale)
{
    if (color != color_ || width != width_) {
        Flush();
        color_ = color;
        width_ = width;
    }
    dashes_.clear();
    period_ = 0;
    for (const double dash : dashes) {
        dashes_.push_back(dash * dashScale);
        period_ += std::abs(dashes_.back());
    }
    // The pattern {6, -4} has a period of 10 at scale 1, but 4 at scale 0.4 and is dropped. This
    // also keeps out a period of 0, with which AddDashes would never advance.
    if (!std::isfinite(period_) || period_ < kFinestPeriod) {
        dashes_.clear();
    }
}

void Stroker::Stroke(std::span<const QPointF> chain)
{
    travelled_ = 0;
    // A lone point is paired with itself and has length 0, which AddSegment turns into a dot. An
    // empty chain draws nothing.
    for (std::size_t i = chain.size() == 1 ? 0 : 1; i < chain.size(); ++i) {
        AddSegment(chain[i == 0 ? 0 : i - 1], chain[i]);
    }
    if (lines_.size() + dots_.size() > kLargestBatch) {
        Flush();
    }
}

void Stroker::AddSegment(QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const double length = std::sqrt(QPointF::dotProduct(along, along));
    // Counted before clipping, so that segments out of view still move the pattern on. Once the
    // sum isn't finite, the rest of the chain is skipped.
    const double before = std::exchange(travelled_, travelled_ + length);
    Span inside;
    inside.Keep(from.x(), along.x(), window_.left(), window_.right());
    inside.Keep(from.y(), along.y(), window_.top(), window_.bottom());
    if (!std::isfinite(travelled_) || inside.enter > inside.leave) {
        return;
    }
    const QPointF start = from + along * inside.enter;
    if (length < 1) {
        dots_.push_back(start);
    } else if (dashes_.empty()) {
        lines_.emplace_back(start, from + along * inside.leave);
    } else {
        // No line inside the window is longer than its width plus height. The cap bounds the dash
        // loop when the shares of a huge length lose precision.
        const double shown =
            std::min(length * (inside.leave - inside.enter), window_.width() + window_.height());
        AddDashes(start, along / length, shown, std::fmod(before + length * inside.enter, period_));
    }
}

void Stroker::AddDashes(QPointF start, QPointF direction, double length, double phase)
{
    // Starts before the segment by the phase: with {6, -4} and phase 7, the first dash ends at -1
    // and is skipped, the gap ends at 3, and the next dash covers 3 to 9.
    double at = -phase;
    for (std::size_t i = 0; at <= length; i = (i + 1) % dashes_.size()) {
        const double end = at + std::abs(dashes_[i]);
        if (dashes_[i] >= 1 && end > 0) {
            lines_.emplace_back(start + direction * std::max(at, 0.0),
                                start + direction * std::min(end, length));
        } else if (dashes_[i] >= 0 && at >= 0) {
            dots_.push_back(start + direction * at);
        }
        at = end;
    }
}

void Stroker::Flush()
{
    if (lines_.empty() && dots_.empty()) {
        return;
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
    painter_.setPen(QPen(color_, width_ > 1 ? width_ : 0));
    painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
    painter_.drawPoints(dots_.data(), static_cast<int>(dots_.size()));
    lines_.clear();
    dots_.clear();
}

} // namespace drafter
