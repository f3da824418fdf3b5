/// The keyed arguments of a request to the drawing host, and of its answer.
#pragma once

#include "base/array.h"
#include "geometry/point.h"
#include "records/ent_id.h"

#include <QString>

namespace kestrane {

/// A key fixes the kind of its value; what the value means depends on the request.
enum class LinkKey : int {
    Result = 0,
    Text1 = 1,
    Text2 = 2,
    Handle3 = 3,
    Handles4 = 4,
    Int5 = 5,
    Ints6 = 6,
    Int7 = 7,
    Text8 = 8,
    Real9 = 9,
    Point10 = 10,
    Points11 = 11,
    Reals12 = 12,
    Real13 = 13,
    Int14 = 14,
    Int15 = 15,
};

/// One field for each key. A key that was not sent reads as its default.
struct UcLinkArgs {
    int result = 0; ///< 0 is failure, refusal or cancel. Requests never carry it.
    QString text1;
    QString text2;
    UcEntId handle3;
    UcArrayTemplate<UcEntId> handles4;
    int int5 = 0;
    UcArrayTemplate<int> ints6;
    int int7 = 0;
    QString text8;
    double real9 = 0;
    UcPoint point10;
    UcArrayTemplate<UcPoint> points11;
    UcArrayTemplate<double> reals12;
    double real13 = 0;
    int int14 = -1; ///< Not 0, so that an absent value can be told from 0.
    int int15 = 0;  ///< The mode of a request; in an answer to input, 1 for Escape and 2 for Enter.
};

} // namespace kestrane
