// A drawn cell holds its text in pieces: several lines, parts of a line, a number set into a gap.
// This puts them back together, and takes apart a text that only blanks spread over several places.

#include "records/grid_cell.h"

#include "geometry/angles.h"
#include "platform/strings.h"
#include "platform/text_metric.h"
#include "records/ent_text.h"

namespace kestrane {
namespace {

constexpr int kBoxCorners = 4;
// Used only until a piece has given its text height: a cell 800 high starts with a tolerance of
// 100.
constexpr double kFirstToleranceOfCellHeight = 0.125;
// Half the text height decides whether two pieces share a line.
constexpr double kToleranceOfTextHeight = 0.5;
// For a text 100 high the tolerance is 50, so copies may differ by less than 5 in x.
constexpr double kDuplicateShareOfTolerance = 0.1;
constexpr double kDistantGapInHeights = 2.5;
constexpr double kBlankPairInHeights = 1.25;
constexpr double kBlankInHeights = 0.75;
constexpr double kSplitWidthFactor = 0.75;
// Longest first, because `FillSpacingGap` replaces each run it finds. With 3 tried first, six
// blanks would take the piece twice, and "A      B" with "13" would become "A1313B" instead of
// "A13B".
constexpr int kGapLengths[] = {9, 6, 3};

/// It sits higher than its neighbours, so it gets a tolerance of its own.
constexpr QStringView kTilde = u"~";

double WidthOf(const QString& text, double height, const TextWidthFunction& textWidth)
{
    return textWidth ? textWidth(text, height) : MeasureTextWidth(text, height);
}

/// A text with the segment through the middle of its box.
struct Piece {
    QString text;
    UcPoint start;
    UcPoint end;

    double Length() const { return GetDistance(start, end); }
    UcPoint Middle() const { return GetMidPoint(start, end); }
};

/// A spacing written far from its bar, "D10   @200", gives a piece at each end of the box.
std::vector<Piece> PiecesOf(const UcEnt& ent, double height, const TextWidthFunction& textWidth)
{
    const PointList& box = ent.points;
    // Corners 0 and 3 bound the start of the text and 1 and 2 its end, so the segment runs at half
    // height whatever the angle. The box needs at least four points, which `ComposeText` checks
    // before the call.
    const Piece whole{ent.text.trimmed(), GetMidPoint(box[0], box[3]), GetMidPoint(box[1], box[2])};
    if (!whole.text.contains(u"   @"))
        return {whole};
    const QString bar = whole.text.section(u'@', 0, 0).trimmed();
    // "D10   @200" gives "D10" and "200", without the sign. When nothing follows the sign, it
    // becomes the second piece itself, so that it is not lost.
    QString spacing = whole.text.section(u'@', 1).trimmed();
    if (spacing.isEmpty())
        spacing = u"@"_s;
    const double angle = GetAngle(box[0], box[1]);
    // The first piece is measured forward from the start of the box and the second backward from
    // its end, which leaves the blank stretch between them free for a number drawn there.
    return {{bar, whole.start, GetPolarPoint(whole.start, angle, WidthOf(bar, height, textWidth))},
            {spacing, GetPolarPoint(whole.end, angle, -WidthOf(spacing, height, textWidth)), whole.end}};
}

/// The text of `line` with `piece` in its gap of blanks, when the piece is drawn within the line.
std::optional<QString> FillSpacingGap(const Piece& line, const Piece& piece)
{
    const auto isWithin = [&line](double x) {
        return std::min(line.start.x, line.end.x) < x && x < std::max(line.start.x, line.end.x);
    };
    // Both ends must lie strictly inside the line in x; the height is not compared.
    if (!isWithin(piece.start.x) || !isWithin(piece.end.x))
        return std::nullopt;
    for (const int length : kGapLengths) {
        if (const QString gap(length, u' '); line.text.contains(gap))
            return QString(line.text).replace(gap, piece.text);
    }
    return std::nullopt;
}

/// "HD    @|13|200" is HD13@200 with both numbers drawn apart.
QString CloseSpacingForm(const QString& text)
{
    QStringList parts = text.split(u'|');
    if (!text.contains(u"    @|") || parts.size() != 3)
        return text;
    // Leading blanks must go first, since the first part is then cut at its first blank and would
    // otherwise come out empty. The example's parts are "HD    @", "13" and "200", and the result
    // joins "HD", "13", the sign and "200".
    for (QString& part : parts) {
        while (!part.isEmpty() && part.front().isSpace())
            part.remove(0, 1);
    }
    return parts[0].section(u' ', 0, 0).trimmed() + parts[1] + u'@' + parts[2];
}

/// Sorts pieces into reading order as they come. The widest piece so far sets the height and tolerance.
class TextComposer {
public:
    explicit TextComposer(double cellHeight) : tolerance_(cellHeight * kFirstToleranceOfCellHeight) {}

    void Add(const Piece& piece, double height)
    {
        // A tilde never sets the height, however wide it is. Pieces placed earlier are not sorted
        // again when a wider one changes the tolerance.
        if (piece.text != kTilde && (height_ == 0 || piece.Length() > widest_)) {
            widest_ = piece.Length();
            height_ = height;
            tolerance_ = height * kToleranceOfTextHeight;
        }
        const UcVector along = piece.end - piece.start;
        // The longer direction of the segment decides; a tie, or a piece of no length, counts as
        // vertical.
        if (std::abs(along.x) > std::abs(along.y))
            PlaceHorizontal(piece);
        else
            PlaceVertical(piece);
    }

    bool IsEmpty() const { return horizontal_.empty() && vertical_.empty(); }
    // One horizontal piece is enough to make the whole cell horizontal, and `Join` then takes its
    // text from the horizontal pieces alone. `Join` must not be called while `IsEmpty` holds,
    // since both ways begin with the first piece.
    bool IsVertical() const { return horizontal_.empty(); }
    double Height() const { return height_; }
    QString Join() const { return IsVertical() ? JoinVertical() : JoinHorizontal(); }

private:
    double LineToleranceOf(const Piece& piece) const
    {
        return piece.text == kTilde ? piece.Length() : tolerance_;
    }

    // Keeps the list sorted by line from the top, and by x within a line. The first search finds a
    // copy of the piece or its right neighbour on the same line. Failing that, the second finds
    // the first piece of a lower line, so the new piece ends its own line. With neither, it goes
    // to the end of the list.
    void PlaceHorizontal(const Piece& piece)
    {
        const double lineTolerance = LineToleranceOf(piece);
        const auto isDuplicate = [&](const Piece& other) {
            const double slack = tolerance_ * kDuplicateShareOfTolerance;
            return other.text == piece.text && std::abs(other.start.x - piece.start.x) < slack &&
                   std::abs(other.end.x - piece.end.x) < slack &&
                   std::abs(other.start.y - piece.start.y) <= lineTolerance;
        };
        auto place = std::ranges::find_if(horizontal_, [&](const Piece& other) {
            return isDuplicate(other) || (std::abs(piece.start.y - other.start.y) <= lineTolerance &&
                                          other.Middle().x > piece.Middle().x);
        });
        // The search also stops at a right neighbour, so the test is made again to tell the two
        // apart. A text drawn twice in one place is kept once.
        if (place != horizontal_.end() && isDuplicate(*place))
            return;
        if (place == horizontal_.end())
            place = std::ranges::find_if(horizontal_, [&](const Piece& other) {
                return piece.start.y - other.start.y > lineTolerance;
            });
        horizontal_.insert(place, piece);
    }

    void PlaceVertical(const Piece& piece)
    {
        // Within a column the lower piece comes first, as text turned by 90 degrees reads upward.
        auto place = std::ranges::find_if(vertical_, [&](const Piece& other) {
            return std::abs(piece.start.x - other.start.x) <= tolerance_ &&
                   other.Middle().y > piece.Middle().y;
        });
        if (place == vertical_.end())
            place = std::ranges::find_if(
                vertical_, [&](const Piece& other) { return piece.start.x - other.start.x > tolerance_; });
        vertical_.insert(place, piece);
    }

    QString JoinHorizontal() const
    {
        // Either of the two may be the line with the gap, as their order depends on where they
        // start. With three or more pieces no gap is filled.
        if (horizontal_.size() == 2) {
            if (const auto filled = FillSpacingGap(horizontal_[1], horizontal_[0]))
                return *filled;
            if (const auto filled = FillSpacingGap(horizontal_[0], horizontal_[1]))
                return *filled;
        }
        QString text = horizontal_.front().text;
        for (std::size_t i = 1; i < horizontal_.size(); ++i) {
            const Piece& before = horizontal_[i - 1];
            const Piece& piece = horizontal_[i];
            // Two pieces that both hold the sign are separate spacings and go on separate lines,
            // even when drawn side by side.
            if (std::abs(before.start.y - piece.start.y) > LineToleranceOf(piece) ||
                (before.text.contains(u'@') && piece.text.contains(u'@')))
                text += u'\n';
            // With a height of 100, a gap of 300 gives a bar and one of 200 a blank. Right after a
            // line feed the distance means nothing, so no bar is put there.
            const bool distant = std::abs(piece.start.x - before.end.x) > height_ * kDistantGapInHeights;
            text += distant && !text.endsWith(u'\n') ? u'|' : u' ';
            text += piece.text;
        }
        return text;
    }

    QString JoinVertical() const
    {
        QString text = vertical_.front().text;
        for (std::size_t i = 1; i < vertical_.size(); ++i) {
            if (std::abs(vertical_[i - 1].start.x - vertical_[i].start.x) > tolerance_)
                text += u'\n';
            text += vertical_[i].text;
        }
        return text;
    }

    std::vector<Piece> horizontal_;
    std::vector<Piece> vertical_;
    double tolerance_;
    double height_ = 0;
    double widest_ = 0;
};

// Walks along the base line and lays out each part where its blanks put it. `out` is the array
// that holds `ent` itself, and `ent` is read again after each `Add`, so growing the array must
// leave its entities in place.
void AddSpacedParts(const UcEnt& ent, const TextWidthFunction& textWidth, UcEntPtrArray& out)
{
    const double height = GetDistance(ent.points[0], ent.points[3]);
    const double angle = GetAngle(ent.points[0], ent.points[1]);
    const UcVector up = GetPolarPoint({}, angle + kHalfPi, height);
    UcPoint start = ent.points[0];
    for (QString part : ent.text.split(u"  "_s)) {
        // Splitting at pairs turns four blanks into an empty part, which moves the start on by
        // 1.25 heights. Three blanks leave one in front of the next part, worth 0.75 heights; for
        // a height of 100 that is 125 and 75.
        if (part.isEmpty()) {
            start = GetPolarPoint(start, angle, height * kBlankPairInHeights);
            continue;
        }
        if (part.startsWith(u' ')) {
            start = GetPolarPoint(start, angle, height * kBlankInHeights);
            part.remove(0, 1);
        }
        const UcPoint end = GetPolarPoint(start, angle, WidthOf(part, height, textWidth) * kSplitWidthFactor);
        UcEnt& piece = out.Add({});
        // The copy brings the original's text and box along, so both are replaced afterwards.
        piece.CopyFields(ent);
        piece.text = part;
        // The corners keep the order that `PiecesOf` relies on, with the first repeated to close
        // the outline.
        piece.points = {start, end, end + up, start + up, start};
        start = end;
    }
}

} // namespace

bool UcGridCell::ComposeText(const CellRect& bounds, const TextWidthFunction& textWidth)
{
    TextComposer composer(bounds.Height());
    for (const UcEnt& ent : ents) {
        // The centre decides which cell a text belongs to, so one that reaches over the border is
        // still taken by its middle.
        if (!IsTextKind(ent.kind) || ent.points.GetCount() < kBoxCorners ||
            !IsPointInRect(ent.GetCenter(), bounds.topLeft, bounds.bottomRight, 0))
            continue;
        const double height = GetDistance(ent.points[1], ent.points[2]);
        for (const Piece& piece : PiecesOf(ent, height, textWidth))
            composer.Add(piece, height);
    }
    // Nothing in the cell has been touched up to here, which keeps the promise that a false
    // changes nothing.
    if (composer.IsEmpty())
        return false;
    text = ResolveTextCodes(CloseSpacingForm(composer.Join())).trimmed();
    // The angle is either 0 or 90; a slanted text is given the nearer of the two directions.
    textAngle = composer.IsVertical() ? kVerticalTextAngle : 0;
    textHeight = composer.Height();
    return true;
}

void UcGridCell::SplitSpacedTexts(const TextWidthFunction& textWidth)
{
    EntRefs spaced = CollectEntsOfKind(EntKind::Text);
    // A text without a full box stays whole, because its parts could not be placed.
    spaced.RemoveIf(
        [](const UcEnt* ent) { return !ent->text.contains(u"  ") || ent->points.GetCount() < kBoxCorners; });
    // `spaced` was collected beforehand, so the new parts are not walked in turn. The originals
    // are deleted only after the loop, since each part copies its fields from them.
    for (const UcEnt* ent : spaced)
        AddSpacedParts(*ent, textWidth, ents);
    ents.DeleteEntities(spaced);
}

} // namespace kestrane
