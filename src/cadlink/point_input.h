/// Asking the user of the drawing for points, outlines and values. A prompt may end in '|' and its
/// keywords, with blanks between them. After a failure the link's status tells Escape from Enter.
#pragma once

#include "base/number_rule.h"
#include "base/prompt_field.h"
#include "geometry/point_list.h"
#include <QStringList>
#include <array>
#include <vector>

namespace kestrane {

class UcCadLink;

// Object snap modes.
inline constexpr int kNoObjectSnap = 0;
inline constexpr int kSnapEndAndNode = 9;
inline constexpr int kSnapEndAndIntersection = 33;

/// In place of a polyline's width: as wide as the pick size.
inline constexpr double kPickSizeWidth = -1;
/// The chord length with which outlines are usually taken.
inline constexpr double kUsualOutlineChord = -1000;

/// What is left empty stays as the user has it, or takes the usual prompt.
struct PointRequest {
    QString prompt{};
    std::optional<int> snap{};
    /// One point gets a rubber line from here; of several points, this is the first.
    std::optional<UcPoint> base{};
    std::optional<int> ortho{};
    /// Snap modes that are switched off meanwhile.
    int snapOff = 0;
};

/// False when the user gave nothing at all.
struct PointReply {
    std::optional<UcPoint> point{};
    int keyword = 0;         ///< Its position, from 1.
    bool enterAlone = false; ///< Only where there are keywords.

    explicit operator bool() const { return point || keyword != 0 || enterAlone; }
};

PointReply GetPoint(UcCadLink& link, const PointRequest& request = {});
PointReply GetPointKeywords(UcCadLink& link, PointRequest request, const QStringList& keywords);
std::optional<LineSegment> GetTwoPoints(UcCadLink& link, const PointRequest& request = {});
std::optional<std::array<UcPoint, 3>> GetThreePoints(UcCadLink& link, const PointRequest& request = {});
/// Two opposite corners.
std::optional<LineSegment> GetRegionCorners(UcCadLink& link, const PointRequest& request = {});

/// The upper and the lower side of a wide rectangle, else the left and the right; both run towards
/// greater x or y. Nothing when the corners coincide.
std::optional<std::array<LineSegment, 2>> GetLongSides(const UcPoint& corner1, const UcPoint& corner2);
std::optional<std::array<LineSegment, 2>> GetRectSides(UcCadLink& link, const PointRequest& request = {});

/// In whole millimetres, between two points.
std::optional<int> InputLineLength(UcCadLink& link);

enum class OutlineMode : int { Path = 0, Polygon = 1 };

struct PolylineRequest {
    OutlineMode mode = OutlineMode::Path;
    /// The user must confirm the outline.
    bool closed = false;
    double chord = kUsualOutlineChord;
    QString prompt{};
    std::optional<int> snap = kSnapEndAndIntersection;
    double previewWidth = kPickSizeWidth;
    std::optional<UcPoint> base{};
    /// The user may select an outline instead of drawing one.
    bool offerSelection = false;
};

struct PolylineReply {
    PointList points; ///< With their bulges in z.
    UcPoint cursor;
};

std::optional<PolylineReply> InputPolyline(UcCadLink& link, const PolylineRequest& request = {});

/// With keywords the text comes back in lower case.
std::optional<QString> InputString(UcCadLink& link, const QString& prompt, const QString& proposed = {});
/// An answer that holds no number, or one that `rule` refuses, is told on the command line, naming the
/// prompt's field and the range, and asked for again; Escape gives nothing. An integer prompt refuses a
/// fraction too.
std::optional<double> InputDouble(UcCadLink& link, const QString& prompt, double proposed,
                                  const NumberRule& rule = number_rules::kAnyNumber);
std::optional<int> InputInt(UcCadLink& link, const QString& prompt, int proposed,
                            const NumberRule& rule = number_rules::kAnyWhole);
/// One of `values`, the first proposed; any other answer, a text that holds no number too, is told on the
/// command line, naming the prompt's field and the values, and asked for again. The one value without asking
/// when there is only one; nothing for none, or for Escape.
std::optional<int> InputChoice(UcCadLink& link, const QString& prompt, const std::vector<int>& values);

} // namespace kestrane
