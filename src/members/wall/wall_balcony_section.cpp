// The section through a balcony edge, part by part: the concrete of the parapet, the beam and a stub of the
// slab, the vertical bars of each type, the horizontal bars of the top and bottom parts and in the slab, and
// the short lines that dimensions hang on. x runs from the outer face across the wall, y up.

#include "members/wall/rb_wall.h"

#include <algorithm>

namespace kestrane {

namespace {

/// A floor part whose top or bottom is missing is drawn this far past the slab.
constexpr double kMissingPartExtent = 300;
/// The slab stub reaches this many wall thicknesses beyond the inner face.
constexpr double kStubThicknesses = 3;
constexpr double kStubMarkAt = 0.8;
/// The offsets of bars from faces and from one another, in drawing sizes.
constexpr double kLegOffset = 0.85;
constexpr double kBarOffset = 0.75;
constexpr double kUBarOffset = 0.5;
constexpr double kHorzBarInset = 50;
constexpr double kSecondCapBar = 50;
constexpr int kDoubleCapKind = 4;
constexpr int kSingleSlabBarKind = 2;
constexpr int kUpperPartCode = 100;
constexpr int kOutlinePoints = 8;

enum Code : int {
    kOutline = 0,
    kOutlineRest = 1,
    kClosedOutline = 2,
    kOuterStoreyFace = 5,
    kInnerStoreyFace = 6,
    kTopBars = 10,
    kTopCapOuter = 11,
    kTopCapInner = 12,
    kBottomBars = 15,
    kBottomCapOuter = 16,
    kBottomCapInner = 17,
    kTopEndBar = 21,
    kTopPartBars = 22,
    kSlabBars = 23,
    kBottomPartBars = 24,
    kBottomEndBar = 25,
    kTopEdge = 30,
    kTopPartMark = 31,
    kBottomPartMark = 32,
    kTopClearanceMark = 33,
    kBottomClearanceMark = 34,
    kSlabMark = 35,
    kBeamMark = 36,
    kStoreyMark = 37,
};

} // namespace

int RbWall::GetBalconySectionPart(const UcPoint& origin, int partCode, PointList& out, double size)
{
    out.RemoveAll();
    const bool upper = partCode >= kUpperPartCode;
    const int k = upper ? partCode - kUpperPartCode : partCode;
    const UcPoint o{origin.x, origin.y + (upper ? storeyHeight : 0), 0};
    const double s = size;
    const double x = GetThickness();
    const double cO = GetFaceCover(0);
    const double cI = GetFaceCover(1);
    const double ct = BalconyTopClearance(upper);
    const double cb = BalconyBottomClearance(upper);
    const int h = GetBalconyTopHeight(upper, false);
    const int b = GetBalconyBottomHeight(upper, false);
    const double slab = GetBalconySlab(upper);
    const double hd = h == kNoBalconyPart ? kMissingPartExtent : h;
    const double bd = std::max(b == kNoBalconyPart ? slab + kMissingPartExtent : b, slab);
    const double f = slab == 0 || IsWallType9() ? 0 : kStubThicknesses * x;
    const bool twin = balconyType && balconyType->doubleType;
    const int t = GetBalconyTopType(upper);
    const int bt = GetBalconyBottomType(upper);
    const double l1 = BalconyTopLength(upper, false);
    const double l2 = BalconyTopLength(upper, true);
    const double m1 = BalconyBottomLength(upper, false);
    const double m2 = BalconyBottomLength(upper, true);

    UcPoint q{o.x, o.y + hd, 0};
    UcPoint r{o.x + x, o.y + hd, 0};
    UcPoint sb{o.x, o.y - bd, 0};
    UcPoint p2{o.x + x, o.y - bd, 0};
    const UcPoint t1{o.x + x, o.y, 0};
    const UcPoint t2{o.x + x + f, o.y, 0};
    const UcPoint u1{o.x + x, o.y - slab, 0};
    const UcPoint u2{o.x + x + f, o.y - slab, 0};
    const double mx = o.x + x / 2;
    const double xO = o.x + cO;
    const double xI = o.x + x - cI;
    const double yt = q.y - ct;
    const double yb = sb.y + cb;

    const auto add = [&out](std::initializer_list<UcPoint> points) {
        for (const UcPoint& p : points)
            out.Add(p);
    };
    const auto pair = [&](double y) {
        if (twin)
            add({{xO + kBarOffset * s, y, 0}, {xI - kBarOffset * s, y, 0}});
        else
            add({{mx, y, 0}, {mx, y, 0}});
    };
    const auto lintelRow = [&](int n, double y) {
        const double from = xO + kBarOffset * s;
        const double to = xI - kBarOffset * s;
        const int count = std::max(n, 2);
        for (int i = 0; i < count; ++i)
            out.Add({from + (to - from) * i / (count - 1), y, 0});
    };
    const auto loop = [&](double len1, double len2, bool hooked, double hookRise) {
        const UcPoint a{xO - kLegOffset * s, yt - len2, 0};
        add({a, {a.x, yt, 0}, {xI, yt, 0}, {xI, yt - len1, 0}, {xO, yt - len1, 0}});
        if (hooked)
            add({{xO, yt + hookRise, 0}, {xO + len2, yt + hookRise, 0}});
        else
            out.Add({xO, yt, 0});
    };

    switch (k) {
    case kOutline:
    case kOutlineRest:
    case kClosedOutline:
        if (h == kNoBalconyPart && b == kNoBalconyPart) {
            q.y = r.y = o.y;
            sb.y = p2.y = o.y - slab;
            add({t2, t1, r, q, sb, p2, u1, u2});
        } else if (k == kClosedOutline || (k == kOutline && h >= 0 && b >= 0)) {
            add({t2, t1, r, q, sb, p2, u1, u2});
        } else if (h == kNoBalconyPart) {
            if (k == kOutline)
                add({t2, t1, r});
            else
                add({q, sb, p2, u1, u2});
        } else if (b == kNoBalconyPart) {
            if (k == kOutline)
                add({t2, t1, r, q, sb});
            else
                add({p2, u1, u2});
        }
        break;
    case kOuterStoreyFace:
    case kInnerStoreyFace: {
        PointList current;
        PointList above;
        GetBalconySectionPart(origin, kClosedOutline, current, size);
        GetBalconySectionPart(origin, kClosedOutline + kUpperPartCode, above, size);
        if (current.GetCount() < kOutlinePoints || above.GetCount() < kOutlinePoints)
            break;
        if (k == kOuterStoreyFace)
            add({current[3], above[4]});
        else
            add({current[2], above[5]});
        break;
    }
    case kTopEdge:
        add({q, r});
        break;
    case kTopPartMark:
        if (h >= 1)
            add({{o.x, o.y, 0}, q});
        break;
    case kBottomPartMark:
        if (b > slab)
            add({sb, {o.x, o.y, 0}});
        break;
    case kTopClearanceMark:
        if (h >= 1)
            add({{r.x, r.y - ct, 0}, r});
        break;
    case kBottomClearanceMark:
        if (b >= 1)
            add({p2, {p2.x, p2.y + cb, 0}});
        break;
    case kSlabMark:
        add({{o.x + x + kStubMarkAt * f, o.y - slab, 0}, {o.x + x + kStubMarkAt * f, o.y, 0}});
        break;
    case kBeamMark:
        if (slab >= 1)
            add({{o.x + x + kStubMarkAt * f, sb.y, 0}, {o.x + x + kStubMarkAt * f, o.y - slab, 0}});
        break;
    case kStoreyMark: {
        PointList outline;
        if (GetBalconySectionPart(origin, kOutline + (upper ? kUpperPartCode : 0), outline, size) == 0)
            break;
        const UcPoint first = outline.GetFirst();
        add({first, {first.x, first.y + storeyHeight, 0}});
        break;
    }
    case kTopBars:
        if (h < 1)
            break;
        if (t == 1 || t == 2) {
            const double w = t == 2 ? kLegOffset * s : (b != kNoBalconyPart ? kUBarOffset * s : 0);
            const double d = t == 2 ? l2 : l1;
            add({{xO - w, yt - d, 0}, {xO - w, yt, 0}, {xI + w, yt, 0}, {xI + w, yt - d, 0}});
        } else if (t == 3 || t == 4) {
            loop(l1, l2, t == 4, kBarOffset * s);
        }
        break;
    case kTopCapOuter:
    case kTopCapInner:
        if (t == 2 && h >= 1) {
            const double xs = k == kTopCapOuter ? xO : xI;
            add({{xs, yt - l1, 0}, {xs, yt, 0}});
        }
        break;
    case kBottomBars:
        if (b <= slab)
            break;
        if (bt == 1) {
            add({{xO, yb + m1, 0}, {xO, yb, 0}, {xI, yb, 0}, {xI, yb + m1, 0}});
        } else if (bt == 2) {
            const double w = kLegOffset * s;
            add({{xO - w, yb + m2, 0}, {xO - w, yb, 0}, {xI + w, yb, 0}, {xI + w, yb + m2, 0}});
        } else if (bt == 3 || bt == 4) {
            loop(m1, m2, bt == 4, kLegOffset * s);
        }
        break;
    case kBottomCapOuter:
    case kBottomCapInner:
        if (bt == 2 && b > slab) {
            const double xs = k == kBottomCapOuter ? xO : xI;
            add({{xs, yb + m1, 0}, {xs, yb, 0}});
        }
        break;
    case kTopEndBar:
        if (GetBalconyTopCapKind() > 0 && h >= 1 && (t >= 1 || bt >= 3)) {
            pair(yt - kBarOffset * s);
            if (GetBalconyTopCapKind() == kDoubleCapKind)
                pair(yt - kBarOffset * s - kSecondCapBar);
        }
        break;
    case kTopPartBars: {
        std::vector<double> levels;
        const int n = GetBalconyTopHBarCount(upper, &levels) / (twin ? 2 : 1);
        if (n <= 0 || h <= 0 || !(t > 0 || bt > 2))
            break;
        if (IsWallType9()) {
            lintelRow(n, o.y + h - ct - kBarOffset * s);
            break;
        }
        for (std::size_t i = 0; i < levels.size(); ++i)
            pair(o.y + kHorzBarInset + levels[i] - (i + 1 == levels.size() ? kBarOffset * s : 0));
        break;
    }
    case kBottomPartBars: {
        std::vector<double> levels;
        const int n = GetBalconyBottomHBarCount(upper, &levels) / (twin ? 2 : 1);
        if (n <= 0 || b <= slab || !(bt > 0 || t > 2))
            break;
        if (IsWallType9()) {
            lintelRow(n, o.y + cb - bd + kBarOffset * s);
            break;
        }
        for (std::size_t i = 0; i < levels.size(); ++i)
            pair(o.y - slab - kHorzBarInset - levels[i] + (i + 1 == levels.size() ? kBarOffset * s : 0));
        break;
    }
    case kBottomEndBar:
        if (GetBalconyBottomCapKind() > 0 && b > slab && (bt >= 1 || t >= 3)) {
            pair(yb + kBarOffset * s);
            if (GetBalconyBottomCapKind() == kDoubleCapKind)
                pair(yb + kBarOffset * s + kSecondCapBar);
        }
        break;
    case kSlabBars:
        if (t >= 3 || bt >= 1) {
            const int quarter = static_cast<int>(slab) / 4;
            if (GetBalconySlabBarKind() != kSingleSlabBarKind) {
                pair(o.y - quarter);
                pair(o.y - slab + quarter);
            } else {
                pair(o.y - 0.5 * slab);
            }
        }
        break;
    default:
        break;
    }
    return out.GetCount();
}

} // namespace kestrane
