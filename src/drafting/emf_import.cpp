/*
 * Takes an enhanced metafile apart into polylines and boxed texts and draws them into a rectangle.
 * ReadMetafile walks the records and hands each one to OnRecord, which checks its contents against
 * the record's length and calls back into the importer. The header's frame height has to be stored
 * before any point is made, because it turns y upward. Finish then snaps line ends onto
 * neighbouring polylines and measures the polylines' box, from which DrawInto derives its scale
 * and offset. Thin outlines are already reduced as they are added, so Finish sees the shorter item
 * list.
 */
#include "drafting/emf_import.h"

#include "cadlink/ent_make.h"
#include "drafting/border_index.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "platform/clipboard_metafile.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace kestrane {
namespace {

// Record types of the enhanced metafile format.
enum class EmfRecord : std::uint32_t {
    Header = 1,
    Polyline = 4,
    EndOfFile = 14,
    BitBlt = 76,
    TextOutWide = 84,
    Polyline16 = 87,
};

// A record begins with its type and its length, four bytes each; the length counts these eight
// bytes too.
constexpr std::size_t kRecordHead = 8;
/// Where the figures' records keep their bounds and what follows them.
constexpr std::size_t kBoundsAt = 8;
constexpr std::size_t kFrameAt = 24;
constexpr std::size_t kPointCountAt = 24;
constexpr std::size_t kPointsAt = 28;
// Has(kStringOffsetAt, 4) covers this field as well, since it lies directly before the offset.
constexpr std::size_t kCharCountAt = 44;
constexpr std::size_t kStringOffsetAt = 48;
constexpr std::uint32_t kHeaderSignature = 0x464D4520; // " EMF"
constexpr std::size_t kSignatureAt = 40;

/// Outlines no larger than this either way are dots, and reduce to a line in the direction they are
/// this thin.
constexpr double kThinOutline = 2;
// The reach, in metafile units, within which the end of a two-point line is pulled onto a
// neighbour.
constexpr double kLineSnap = 2.1;
constexpr double kLongNarrowRatio = 5;
constexpr double kNarrowSnapFactor = 1.5;
constexpr double kTextHeightShare = 0.85;
constexpr double kTextWidthFactor = 0.7;
constexpr int kBottomCenter = 2;
// FinishOutlineItem indexes points 0 to 3, so shorter polylines have to be turned away first.
constexpr int kFewestOutlinePoints = 4;
constexpr int kTableLines = 3;
constexpr int kTableTexts = 1;
// HasTextBox asks for more points than this, so that corner 3, the upper left one, exists.
constexpr int kTextBoxPoints = 3;

/// One record's bytes; every read stays inside them.
class RecordView {
public:
    RecordView(const char* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t Size() const { return size_; }
    // Subtracts instead of adding, so a huge offset from the file cannot wrap around. With 20
    // bytes, Has(8, 16) is false because only 12 remain.
    bool Has(std::size_t at, std::size_t bytes) const { return at <= size_ && bytes <= size_ - at; }
    // The readers do not check their position; a caller has to ask Has or compare sizes
    // beforehand. They decode little-endian bytes whatever the host's byte order.
    std::int32_t Int(std::size_t at) const { return qFromLittleEndian<std::int32_t>(data_ + at); }
    std::uint32_t UInt(std::size_t at) const { return qFromLittleEndian<std::uint32_t>(data_ + at); }
    std::int16_t Short(std::size_t at) const { return qFromLittleEndian<std::int16_t>(data_ + at); }
    const char* At(std::size_t at) const { return data_ + at; }

private:
    const char* data_;
    std::size_t size_;
};

// As the record stores them, with y still running downward; MakeRectangle turns them over.
struct Bounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

std::optional<Bounds> ReadBounds(const RecordView& record, std::size_t at)
{
    if (!record.Has(at, 4 * sizeof(std::int32_t)))
        return std::nullopt;
    return Bounds{record.Int(at), record.Int(at + 4), record.Int(at + 8), record.Int(at + 12)};
}

/// The points of a polyline record, of 32-bit or of 16-bit coordinates; nothing when they would run past
/// the record.
std::optional<PointList> ReadPoints(const UcEmfImport& import, const RecordView& record, bool shortPoints)
{
    if (!record.Has(kPointCountAt, sizeof(std::uint32_t)))
        return std::nullopt;
    const std::size_t count = record.UInt(kPointCountAt);
    const std::size_t pointSize = shortPoints ? 2 * sizeof(std::int16_t) : 2 * sizeof(std::int32_t);
    // Dividing the room avoids multiplying an untested count. The check above ensures at least 28
    // bytes, so the subtraction cannot wrap. A 60-byte record has 32 bytes left, enough for 4
    // points of 32-bit or 8 points of 16-bit coordinates.
    if (count > (record.Size() - kPointsAt) / pointSize)
        return std::nullopt;
    PointList points;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kPointsAt + i * pointSize;
        const double x = shortPoints ? record.Short(at) : record.Int(at);
        const double y = shortPoints ? record.Short(at + 2) : record.Int(at + 4);
        points.Add(import.MakePoint(x, y));
    }
    return points;
}

std::optional<QString> ReadWideText(const RecordView& record)
{
    if (!record.Has(kStringOffsetAt, sizeof(std::uint32_t)))
        return std::nullopt;
    const std::size_t count = record.UInt(kCharCountAt);
    const std::size_t offset = record.UInt(kStringOffsetAt);
    // The first test bounds the count before it is doubled. The offset counts from the start of
    // the record, so the string may lie anywhere inside it.
    if (count > record.Size() / sizeof(char16_t) || !record.Has(offset, count * sizeof(char16_t)))
        return std::nullopt;
    QString text(static_cast<qsizetype>(count), Qt::Uninitialized);
    for (std::size_t i = 0; i < count; ++i)
        text[static_cast<qsizetype>(i)] =
            QChar(qFromLittleEndian<std::uint16_t>(record.At(offset + i * sizeof(char16_t))));
    return text;
}

/// Collects what one record draws; a record of another type, or one whose contents do not fit it, adds
/// nothing.
void OnRecord(UcEmfImport& import, EmfRecord type, const RecordView& record)
{
    switch (type) {
    case EmfRecord::Header:
        if (const std::optional<Bounds> frame = ReadBounds(record, kFrameAt))
            // In 64 bits: a frame may run from one end of the 32-bit numbers to the other.
            import.SetFrameSize(static_cast<double>(qint64{frame->right} - frame->left),
                                static_cast<double>(qint64{frame->bottom} - frame->top));
        return;
    case EmfRecord::Polyline:
    case EmfRecord::Polyline16:
        // A single point makes no line, so polylines with fewer than two points are dropped here.
        if (std::optional<PointList> points = ReadPoints(import, record, type == EmfRecord::Polyline16);
            points && points->GetCount() >= 2)
            import.AddPolyline(std::move(*points));
        return;
    case EmfRecord::BitBlt:
        // The transfer counts as the outline of its bounds, and its pixels are ignored. A bar from
        // (100, 50) to (200, 51) is only 1 high, so AddPolyline reduces it to a horizontal line.
        if (const std::optional<Bounds> bounds = ReadBounds(record, kBoundsAt))
            import.AddPolyline(import.MakeRectangle(bounds->left, bounds->top, bounds->right, bounds->bottom));
        return;
    case EmfRecord::TextOutWide: {
        const std::optional<Bounds> bounds = ReadBounds(record, kBoundsAt);
        const std::optional<QString> text = ReadWideText(record);
        if (bounds && text)
            import.AddText(import.MakeRectangle(bounds->left, bounds->top, bounds->right, bounds->bottom), *text);
        return;
    }
    case EmfRecord::EndOfFile:
        return;
    }
}

bool IsMetafile(const QByteArray& bytes)
{
    // The signature ends at byte 44; a shorter array must be refused before either field is read.
    if (static_cast<std::size_t>(bytes.size()) < kSignatureAt + sizeof(std::uint32_t))
        return false;
    const RecordView head(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return head.UInt(0) == static_cast<std::uint32_t>(EmfRecord::Header) &&
           head.UInt(kSignatureAt) == kHeaderSignature;
}

/// The ratio of the target's side to the picture's; a side of no length leaves the picture as it is, and
/// a picture of no span leaves the other side to decide.
double GetSideScale(double target, double picture)
{
    if (target == 0)
        return 1;
    return picture > 0 ? target / picture : std::numeric_limits<double>::infinity();
}

// Counts only texts that have all four corners which DrawInto needs to place them.
bool HasTextBox(const UcEmfItem& item)
{
    return item.kind == EmfItemKind::Text && item.points.GetCount() > kTextBoxPoints;
}

/// How far `now` reaches beyond `before` on any side.
double GetOutgrowth(const Extents& before, const Extents& now)
{
    // The leading 0 keeps a shrunken box from giving a negative result. If x ran from 0 to 10 and
    // now runs from -1.5 to 9, the outgrowth is 1.5.
    return std::max({0.0, before.min.x - now.min.x, before.min.y - now.min.y, now.max.x - before.max.x,
                     now.max.y - before.max.y});
}

} // namespace

bool UcEmfImport::ReadClipboard()
{
    const std::optional<QByteArray> bytes = ReadClipboardMetafile();
    return bytes && ReadMetafile(*bytes);
}

bool UcEmfImport::ReadMetafile(const QByteArray& bytes)
{
    if (!IsMetafile(bytes))
        return false;
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    std::size_t at = 0;
    // `at` never passes `size`, because each length is checked against the rest before it is
    // added; the unsigned subtraction therefore cannot wrap.
    while (size - at >= kRecordHead) {
        const RecordView head(bytes.constData() + at, size - at);
        // The type comes straight from the file and may match no enumerator; OnRecord's switch
        // then does nothing and the record is stepped over by its length.
        const auto type = static_cast<EmfRecord>(head.UInt(0));
        const std::size_t length = head.UInt(4);
        // A length below the head, zero above all, would keep the loop from moving on properly.
        // What was collected up to here is kept, finished and reported as a success.
        if (length < kRecordHead || length > size - at)
            break;
        OnRecord(*this, type, RecordView(bytes.constData() + at, length));
        if (type == EmfRecord::EndOfFile)
            break;
        at += length;
    }
    Finish();
    return true;
}

// Has to run before the first point is made: MakePoint uses the height at once, and stored points
// are not turned again.
void UcEmfImport::SetFrameSize(double width, double height)
{
    frameWidth_ = width;
    frameHeight_ = height;
}

UcPoint UcEmfImport::MakePoint(double x, double y) const
{
    // With a frame height of 100, y = 30 from the top becomes 70 from the bottom.
    return {x, frameHeight_ - y, 0};
}

PointList UcEmfImport::MakeRectangle(int left, int top, int right, int bottom) const
{
    return {MakePoint(left, bottom), MakePoint(right, bottom), MakePoint(right, top), MakePoint(left, top),
            MakePoint(left, bottom)};
}

void UcEmfImport::AddPolyline(PointList points)
{
    items_.push_back({EmfItemKind::Polyline, std::move(points), {}});
    // The new item is the last one, so erasing it as a dot shifts no other index.
    FinishOutlineItem(items_.size() - 1);
}

// The box must have its corners in MakeRectangle's order, because DrawInto takes points 0, 1 and 3
// as lower left, lower right and upper left. Texts are neither reduced nor snapped.
void UcEmfImport::AddText(PointList box, const QString& text)
{
    items_.push_back({EmfItemKind::Text, std::move(box), text});
}

void UcEmfImport::FinishOutlineItem(std::size_t index)
{
    PointList& points = items_[index].points;
    if (points.GetCount() < kFewestOutlinePoints)
        return;
    const Extents box = kestrane::GetExtents(points);
    const bool narrow = box.Width() <= kThinOutline;
    const bool low = box.Height() <= kThinOutline;
    if (narrow && low) {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    } else if (narrow) {
        // In MakeRectangle's order, points 0 and 1 form the bottom side and 2 and 3 the top, so
        // their midpoints give the vertical centre line. The low case pairs the left and right
        // sides instead.
        points = {GetMidPoint(points[0], points[1]), GetMidPoint(points[2], points[3])};
    } else if (low) {
        points = {GetMidPoint(points[0], points[3]), GetMidPoint(points[1], points[2])};
    }
}

void UcEmfImport::SnapLineItem(std::size_t index, const BorderIndex& boxes, double slack)
{
    PointList& points = items_[index].points;
    double snap = kLineSnap;
    if (points.GetCount() != 2) {
        const Extents box = kestrane::GetExtents(points);
        const double w = box.Width();
        const double h = box.Height();
        // Testing the divisor first keeps a flat outline from dividing by zero. An outline 100
        // wide and 3 high has a ratio of 33, becomes its bottom edge and snaps within 4.5.
        if (h > 0 && w / h > kLongNarrowRatio) {
            points = {{box.min.x, box.min.y}, {box.max.x, box.min.y}};
            snap = kNarrowSnapFactor * h;
        } else if (w > 0 && h / w > kLongNarrowRatio) {
            // An upright outline becomes its right edge. DrawLine likewise settles on the lower y
            // and the larger x.
            points = {{box.max.x, box.min.y}, {box.max.x, box.max.y}};
            snap = kNarrowSnapFactor * w;
        } else {
            return;
        }
    }
    // The neighbours in list order; after each move the ends are looked up again from where they are now.
    // The index holds the boxes as they came, which the lines snapped so far have outgrown by `slack` at most.
    const int self = static_cast<int>(index);
    // Rises with each neighbour tried, so none is tried twice and the loop must end. If 5 moves an
    // end, the next lookup considers only neighbours above 5.
    int visited = -1;
    for (bool moved = true; moved;) {
        moved = false;
        const std::vector<int>& near =
            boxes.FindNear(GetPointBox(points[0], snap), GetPointBox(points[1], snap), slack);
        for (const int other : near) {
            if (other <= visited || other == self)
                continue;
            visited = other;
            // Taken from the items and not from the index, so lines that were snapped earlier
            // count where they lie now.
            const PointList& target = items_[static_cast<std::size_t>(other)].points;
            // Both ends are tried on the same neighbour before the lookup is repeated.
            for (int end = 0; end < 2; ++end) {
                if (const std::optional<int> segment = FindSegmentAtPoint(points[end], target, snap)) {
                    points[end] = ProjectPointOnLine(points[end], target[*segment], target[*segment + 1]);
                    moved = true;
                }
            }
            if (moved)
                break;
        }
    }
}

void UcEmfImport::Finish()
{
    // Keeps one entry per item, texts included, so that positions in the index are also positions
    // in `items_`.
    std::vector<Extents> original(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].kind == EmfItemKind::Polyline)
            original[i] = kestrane::GetExtents(items_[i].points);
    const BorderIndex boxes(original);
    double slack = 0;
    std::optional<Extents> all;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].kind != EmfItemKind::Polyline)
            continue;
        SnapLineItem(i, boxes, slack);
        const Extents box = kestrane::GetExtents(items_[i].points);
        // Must follow the snapping of item i and precede that of the next, whose search has to be
        // widened by how far earlier lines have grown.
        slack = std::max(slack, GetOutgrowth(original[i], box));
        if (!all)
            all.emplace();
        UpdateExtents(*all, box.min);
        UpdateExtents(*all, box.max);
    }
    // Without a polyline the former extents stay; texts never contribute to them.
    if (all)
        extents_ = *all;
}

bool UcEmfImport::IsTable() const
{
    const auto lines = std::ranges::count_if(items_, [](const UcEmfItem& item) {
        return item.kind == EmfItemKind::Polyline && item.points.GetCount() > 1;
    });
    return lines > kTableLines && std::ranges::count_if(items_, HasTextBox) > kTableTexts;
}

void UcEmfImport::DrawInto(QoEntMake& maker, const UcPoint& corner1, const UcPoint& corner2) const
{
    const UcPoint corner(std::min(corner1.x, corner2.x), std::max(corner1.y, corner2.y), 0);
    // The smaller ratio keeps the whole picture inside. A 100 by 50 picture in a 300 by 100
    // rectangle gives 3 and 2, so it is drawn at 2, as 200 by 100.
    double scale = std::min(GetSideScale(std::abs(corner1.x - corner2.x), extents_.Width()),
                            GetSideScale(std::abs(corner1.y - corner2.y), extents_.Height()));
    // Both ratios are infinite only when the picture has no span in either direction; it then
    // keeps its size.
    if (!std::isfinite(scale))
        scale = 1;
    // Brings the picture's upper left corner onto the target's before scaling, which then holds
    // that corner fixed.
    const UcPoint offset = corner - UcPoint(extents_.min.x, extents_.max.y, 0);
    for (const UcEmfItem& item : items_) {
        if (item.kind == EmfItemKind::Polyline) {
            maker.SetLayer(EntClass::DimensionLine, 0, 0);
            for (int j = 1; j < item.points.GetCount(); ++j)
                DrawLine(maker, item.points[j - 1] + offset, item.points[j] + offset, corner, scale);
            continue;
        }
        const auto place = [&](int at) { return ScalePoint(item.points[at] + offset, corner, scale, scale); };
        maker.SetLayer(EntClass::DimensionText, 0, 0);
        DrawText(maker, place(0), place(1), place(3), item.text);
    }
}

void UcEmfImport::DrawLine(QoEntMake& maker, UcPoint a, UcPoint b, const UcPoint& corner, double scale) const
{
    // Makes each segment exactly horizontal or vertical by its longer direction, which evens out
    // small differences left in its ends. From (0, 10) to (100, 11), both ends get y = 10; equal
    // differences count as vertical.
    if (std::abs(a.x - b.x) > std::abs(a.y - b.y))
        a.y = b.y = std::min(a.y, b.y);
    else
        a.x = b.x = std::max(a.x, b.x);
    if (!settings.drawLines)
        return;
    maker.current.color = settings.lineColor;
    maker.AddLine(ScalePoint(a, corner, scale, scale), ScalePoint(b, corner, scale, scale), kCurrentColor);
}

// `a` to `b` is the box's lower edge and `a` to `d` its left one, both already scaled. The text
// stands on the middle of the lower edge at 0.85 of the box height, so a box 10 high gives text
// 8.5 high.
void UcEmfImport::DrawText(QoEntMake& maker, const UcPoint& a, const UcPoint& b, const UcPoint& d,
                           const QString& text) const
{
    maker.current.color = settings.textColor;
    const double height = GetDistance(a, d);
    maker.AddText(text, GetMidPoint(a, b), kTextHeightShare * height, kBottomCenter, 0, maker.textStyle,
                  kCurrentColor, kTextWidthFactor);
}

void UcEmfImport::Clear()
{
    items_.clear();
}

} // namespace kestrane
