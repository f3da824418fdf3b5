/// Values taken from what the drawing already shows: marks, floors, bar notations and spot bars.
/// Texts come back trimmed.
#pragma once

#include "base/bar_spec_text.h"
#include "base/member_kind.h"
#include "geometry/point_list.h"
#include "rebar/bar_size.h"

#include <QStringList>

namespace kestrane {

class UcCadLink;

/// Asks once; `word` says in the prompt which text is wanted.
std::optional<QString> PickTextEntity(UcCadLink& link, const QString& word = {});

struct PickedBarText {
    UcBarSize size;
    int count = 0;
    double rotation = 0;
};

/// Asks once for a text such as "4-HD22".
std::optional<PickedBarText> PickBarText(UcCadLink& link);

// These three ask until a fitting text is picked, or Escape.
std::optional<QString> PickText(UcCadLink& link, const QString& prompt = {});
/// The first floor of a text that ends in "F"; 0 for an empty text.
std::optional<int> PickFloorText(UcCadLink& link, const QString& prompt = {});
std::optional<BarSpec> PickBarSpacingText(UcCadLink& link, const QString& prompt = {});

/// "D13@200" out of "TOP: D13@200" and the like.
QString IsolateBarSpacingText(QString text);

/// A member's mark: picked, typed or, on Enter, the current one. With a kind, a new mark must be in
/// the building's schedule for the current floor. A mark found at a click is the link's last picked entity.
std::optional<QString> InputText(UcCadLink& link, const QString& current,
                                 std::optional<MemberKind> mustBeOfKind = {});

/// Of the texts that hold `part` and lie within `margin` of the polygon's box, the one nearest to a vertex.
QString FindTextNearPolygon(UcCadLink& link, PointSpan polygon, const QString& part, double margin,
                            bool insideOnly);

/// The mark drawn within the outline, for a new member of `kind` on `floor` to take: of the texts inside it
/// that read as one word, the one nearest its middle. A kind that the schedule lists takes only the marks of
/// its types; another takes none of the marks of the schedule's members, such as a girder's drawn beside,
/// nor any of `othersMarks`, the marks of the members that it lies in. Empty when none is drawn.
QString FindMarkWithin(UcCadLink& link, PointSpan outline, MemberKind kind, int floor,
                       const QStringList& othersMarks = {});

/// The centres of the bars that the user selects or, with `inArea`, that lie in a picked polyline, which is
/// then the link's last picked entity. Their diameters are in z.
PointList PickSpotBars(UcCadLink& link, bool inArea);

} // namespace kestrane
