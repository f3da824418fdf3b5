/// The counts that the added-bar dialog offers and takes: the standard pairs of each kind, the user's own
/// pairs kept in a file of their own, and the answer typed for "USER", which gives counts or spacings.
/// Also the corners of a crossing box from the points that the user gives. Millimetres.
#pragma once

#include "geometry/point.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kestrane {

class VyShopWCross;

/// n bars on the first side by m on the second, or for end bars n bars in m rows.
struct CountPair {
    int n = 0;
    int m = 0;
    friend bool operator==(const CountPair&, const CountPair&) = default;
};

/// The names of the user lists' files: single mode, end bars, crossing bars.
inline const QString kSingleModeCountList = QStringLiteral("spnArray1");
inline const QString kEndBarCountList = QStringLiteral("spnArray2");
inline const QString kCrossingCountList = QStringLiteral("spnArray3");

/// Sorted by n, then m; a pair already there is not added again.
void InsertCountPair(std::vector<CountPair>& pairs, const CountPair& pair);
/// The standard pairs of the object's kind; the threshold mode's two are not among them.
std::vector<CountPair> GetStandardCountPairs(const VyShopWCross& cross);
/// The name of the user list for the object's kind; empty for the threshold mode, which has none.
QString GetCountListName(const VyShopWCross& cross);
/// The pairs of a user list; none for a file that cannot be read.
std::vector<CountPair> ReadCountList(const QString& path);
bool WriteCountList(const QString& path, const std::vector<CountPair>& pairs);

/// One side of a "USER" answer: a count, or with a leading "@" a spacing.
struct CountSide {
    int value = 0;
    bool spacing = false;
};
/// "5 x 5" or "@200 x @200", in any case; nothing without an "x" or with a side that is no number.
std::optional<std::array<CountSide, 2>> ParseCountAnswer(const QString& answer);
/// The counts of the answer into the object, spacings laid between its covers; true when the pair is
/// one of counts that the user list keeps.
bool ApplyCountAnswer(VyShopWCross& cross, const std::array<CountSide, 2>& answer);
/// The counts shown when the "USER" answer is asked, each at least the kind's least.
QString FormatCurrentCounts(const VyShopWCross& cross);

/// The single mode of the loaded settings is dropped for a box nearly square and large.
bool KeepsSingleMode(double lengthAB, double lengthAC);

/// A, B, C, D of a box: A the lower left, B the lower right, C the upper left and D the upper right.
struct CrossingBox {
    UcPoint a, b, c, d;
};
CrossingBox BoxFromCorners(const UcPoint& first, const UcPoint& second);
/// A and B, the point `third` across from B; with `fourth` D is `third` and C `fourth`, else the box is the
/// rectangle on A-B reaching as far as `third`.
CrossingBox BoxFromPoints(const UcPoint& a, const UcPoint& b, const UcPoint& third,
                          const std::optional<UcPoint>& fourth);

} // namespace kestrane
