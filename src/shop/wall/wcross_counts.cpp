/*
 * Turns typed or chosen bar counts into the fields of a VyShopWCross, and keeps the lists of pairs
 * to choose from. A typed answer goes through ParseCountAnswer, which only splits and reads the
 * text, and then ApplyCountAnswer, which limits counts and converts spacings using the object's
 * box and covers. The result of the latter tells the caller whether the pair may join the user
 * list, which InsertCountPair keeps sorted and WriteCountList stores. The object's mode decides
 * both the standard pairs and the list name. The box functions at the end stand apart and work on
 * points alone.
 */
#include "shop/wall/wcross_counts.h"

#include "geometry/bar_count.h"
#include "geometry/plane.h"
#include "records/archive.h"
#include "shop/wall/vy_shop_wcross.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

/// The first int of a user list, which reading skips.
constexpr int kCountListMarker = 1;
/// A box nearly square and larger than this on both sides drops the single mode of the settings.
constexpr double kSquareTolerance = 10;
constexpr double kLargeBoxSide = 150;
constexpr int kMaxEndRows = 2;

const std::vector<CountPair> kThresholdPairs = {{2, 1}, {1, 1}};
const std::vector<CountPair> kSingleModePairs = {{1, 2}, {2, 1}, {1, 1}};
const std::vector<CountPair> kCrossingPairs = {{2, 2}, {3, 2}, {3, 3}, {2, 3}};
const std::vector<CountPair> kEndBarPairs = {{2, 1}, {2, 2}, {3, 1}, {3, 2}};

// Spaces around the number and after the "@" are allowed, and fractions are rounded, so "7.5"
// gives 8. An empty side fails; zero and negative numbers pass and are left to the functions that
// apply them.
std::optional<CountSide> ParseSide(QString text)
{
    text = text.trimmed();
    CountSide side;
    if (text.startsWith(u'@')) {
        side.spacing = true;
        text = text.mid(1).trimmed();
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    side.value = static_cast<int>(std::lround(value));
    return side;
}

double SideAB(const VyShopWCross& cross)
{
    return GetDistance(cross.face1.start, cross.face1.end);
}

// Measures the A-C edge only while both faces run the same way; with face2 reversed it would be
// the diagonal.
double SideAC(const VyShopWCross& cross)
{
    return GetDistance(cross.face1.start, cross.face2.start);
}

int CountOrOne(int value)
{
    return value >= 2 ? value : 1;
}

// Outside the single mode each typed count is raised to at least 2, so "1 x 5" gives 2 and 5. A
// side typed as a spacing then has its count replaced by the one laid out over the side less its
// gaps or covers: 1000 with end gaps of 50 leaves 900. True only when both sides were counts.
bool ApplyToCrossing(VyShopWCross& cross, const std::array<CountSide, 2>& answer)
{
    const int least = cross.IsSingleMode() ? 1 : 2;
    cross.countBottom = std::max(least, CountOrOne(answer[0].value));
    cross.countLeft = std::max(least, CountOrOne(answer[1].value));
    if (answer[0].spacing)
        cross.countBottom = GetBarCountBetween(SideAB(cross) - cross.endGapStart - cross.endGapEnd,
                                               answer[0].value, true, true);
    if (answer[1].spacing)
        cross.countLeft =
            GetBarCountBetween(SideAC(cross) - cross.cover - cross.coverTop, answer[1].value, true, true);
    return !answer[0].spacing && !answer[1].spacing;
}

void ApplyToEndBars(VyShopWCross& cross, const std::array<CountSide, 2>& answer)
{
    cross.endCount = answer[0].spacing
                         ? GetBarCountBetween(SideAB(cross) - cross.endGapStart - cross.endGapEnd,
                                              answer[0].value, true, true)
                         : answer[0].value;
    // Rows stay between 1 and 2: "5 x 0" gives one row and "5 x 3" gives two.
    cross.endRows = answer[1].value <= 0 ? 1 : std::min(answer[1].value, kMaxEndRows);
}

} // namespace

// The binary search needs `pairs` to be in this order already; otherwise both the place and the
// check for a duplicate would be wrong.
void InsertCountPair(std::vector<CountPair>& pairs, const CountPair& pair)
{
    const auto before = [](const CountPair& p, const CountPair& q) {
        return p.n != q.n ? p.n < q.n : p.m < q.m;
    };
    const auto at = std::lower_bound(pairs.begin(), pairs.end(), pair, before);
    if (at == pairs.end() || *at != pair)
        pairs.insert(at, pair);
}

std::vector<CountPair> GetStandardCountPairs(const VyShopWCross& cross)
{
    // Returned in the order of the table, while the other kinds are sorted below: the single
    // mode's become 1 x 1, 1 x 2, 2 x 1.
    if (cross.IsThresholdMode())
        return kThresholdPairs;
    const std::vector<CountPair>& standard = cross.IsSingleMode() ? kSingleModePairs
                                             : cross.IsEndBars()  ? kEndBarPairs
                                                                  : kCrossingPairs;
    std::vector<CountPair> pairs;
    for (const CountPair& pair : standard)
        InsertCountPair(pairs, pair);
    return pairs;
}

QString GetCountListName(const VyShopWCross& cross)
{
    if (cross.IsThresholdMode())
        return {};
    if (cross.IsSingleMode())
        return kSingleModeCountList;
    return cross.IsEndBars() ? kEndBarCountList : kCrossingCountList;
}

// The stored count is of ints, not pairs, and an odd last one is ignored: 5 gives two pairs. A
// failure at any point yields an empty list instead of the pairs read so far.
std::vector<CountPair> ReadCountList(const QString& path)
{
    ArchiveReader archive = ArchiveReader::FromFile(path);
    archive.ReadInt();
    const int count = archive.ReadCount();
    std::vector<CountPair> pairs;
    for (int i = 0; i + 1 < count; i += 2) {
        const int n = archive.ReadInt();
        const int m = archive.ReadInt();
        pairs.push_back({n, m});
    }
    return archive.IsOk() ? pairs : std::vector<CountPair>{};
}

bool WriteCountList(const QString& path, const std::vector<CountPair>& pairs)
{
    ArchiveWriter archive;
    archive.WriteInt(kCountListMarker);
    archive.WriteInt(static_cast<int>(pairs.size() * 2));
    for (const CountPair& pair : pairs)
        archive.Write(pair.n, pair.m);
    return archive.SaveToFile(path);
}

std::optional<std::array<CountSide, 2>> ParseCountAnswer(const QString& answer)
{
    const QString text = answer.toLower();
    // Splits at the first "x", so "5x5x5" leaves "5x5" as the second side, which is no number and
    // is refused.
    const qsizetype x = text.indexOf(u'x');
    if (x < 0)
        return std::nullopt;
    const std::optional<CountSide> first = ParseSide(text.left(x));
    const std::optional<CountSide> second = ParseSide(text.mid(x + 1));
    if (!first || !second)
        return std::nullopt;
    return std::array<CountSide, 2>{*first, *second};
}

bool ApplyCountAnswer(VyShopWCross& cross, const std::array<CountSide, 2>& answer)
{
    // Answers for end bars are not reported as pairs for the user list, even when both sides are
    // counts.
    if (cross.IsEndBars()) {
        ApplyToEndBars(cross, answer);
        return false;
    }
    return ApplyToCrossing(cross, answer);
}

QString FormatCurrentCounts(const VyShopWCross& cross)
{
    if (cross.IsEndBars())
        return QStringLiteral("%1 x %2").arg(std::max(2, cross.endCount)).arg(std::max(1, cross.endRows));
    // The same least as in ApplyToCrossing.
    const int least = cross.IsSingleMode() ? 1 : 2;
    return QStringLiteral("%1 x %2")
        .arg(std::max(least, cross.countBottom))
        .arg(std::max(least, cross.countLeft));
}

// Both limits are strict: 400 by 405 drops the mode, while 400 by 410 or 150 by 150 keeps it.
bool KeepsSingleMode(double lengthAB, double lengthAC)
{
    const bool squareAndLarge = std::abs(lengthAB - lengthAC) < kSquareTolerance &&
                                lengthAB > kLargeBoxSide && lengthAC > kLargeBoxSide;
    return !squareAndLarge;
}

// Any two opposite corners will do, in either order; the heights are set to 0. (300, 0) and (0,
// 400) give A at (0, 0) and D at (300, 400).
CrossingBox BoxFromCorners(const UcPoint& first, const UcPoint& second)
{
    const double left = std::min(first.x, second.x);
    const double right = std::max(first.x, second.x);
    const double bottom = std::min(first.y, second.y);
    const double top = std::max(first.y, second.y);
    return {{left, bottom, 0}, {right, bottom, 0}, {left, top, 0}, {right, top, 0}};
}

CrossingBox BoxFromPoints(const UcPoint& a, const UcPoint& b, const UcPoint& third,
                          const std::optional<UcPoint>& fourth)
{
    if (fourth)
        return {a, b, *fourth, third};
    // Only the part square to A-B is kept. With A (0, 0), B (400, 0) and `third` (350, 300) the
    // offset is (0, 300), so D is (400, 300) and not `third` itself. A `third` on the line gives a
    // box without depth.
    const UcPoint offset = third - ProjectPointOnLine(third, a, b);
    return {a, b, a + offset, b + offset};
}

} // namespace kestrane
