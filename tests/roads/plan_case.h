/// A held-back plan and what its walk must give: the JSON file beside a plan's DXF, read into the floor to
/// work on, the drawn schedules to scan, the typed types, the scan colours and the expectations; and the
/// table of what a walk found otherwise than expected.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace kestrane::test {

/// Member kinds by the names a case gives them: "column", "girder", "wall", "slab" (four-edge slab panels,
/// by the marks of their regions), "stair", "ramp", "balcony", "mat", "footing" (isolated footings, attached
/// to the mat), "tower" (the tower-crane footing, attached to the mat), "strip" (strip footings, attached to
/// the mat), "pit", "flatslab" and "opening" (an opening in the flat slab).
using KindName = QString;
/// Counts by a name: of members by mark, of bars or kilograms by size as "D22".
using Counts = std::map<QString, double>;

struct ScheduleToScan {
    KindName kind;
    int format = 0;
    /// Two corners, typed as the user types a point.
    QString corner;
    QString otherCorner;
};

struct TypedRow {
    KindName kind;
    int format = 0;
    /// Heading and text, in the order the case gives them.
    std::vector<std::pair<QString, QString>> cells;
};

/// What a walk found, or what a case expects of it. In an expectation a kind, mark or size left out is
/// not checked.
struct PlanFigures {
    std::map<KindName, Counts> members;
    /// Rebar objects by kind: the girder chains, one for each column.
    Counts chains;
    /// Kilograms and stock bars by size.
    Counts kg;
    Counts stock;
    /// Messages the walk gives; expected ones must each begin one of them.
    QStringList told;
};

/// What the user types where a kind's window asks for it, beyond its scan colour and its outline.
struct KindInput {
    /// Points given in turn: each flight of a stair, a ramp's two sides and its start line, the corners of a
    /// strip footing or an opening that is not picked on its outline.
    QStringList points;
    /// Two corners of a box or a window: a pit's or a tower-crane footing's box, a window round a parapet.
    QString corner;
    QString otherCorner;
    /// The mark typed where the window offers one that names no type.
    QString mark;
    /// A stair's storey height; Enter takes the one proposed where it is empty.
    QString height;
    /// The first letters of a rebar area's type, typed in its sheet's list of types.
    QString areaType;
};

struct PlanCase {
    QString name;
    QString floor;
    /// Two corners round the plan, typed as the user types a point, where the members are recognised; empty
    /// for a window round all that the drawing places.
    QString corner;
    QString otherCorner;
    std::vector<ScheduleToScan> schedules;
    std::vector<TypedRow> types;
    /// The scan colour by kind, where the case sets one.
    std::map<KindName, int> colours;
    /// For a kind that is taken from a drawn outline, the mat, the flat slab, a strip footing or an opening, a
    /// point on that outline, typed.
    std::map<KindName, QString> outlines;
    std::map<KindName, KindInput> inputs;
    /// The kinds whose bending schedule is drawn first under no member kind, then drawn again of the same
    /// tags under the kind it is booked under, as a detailer who forgot "부재속성" does.
    QStringList drawnAgain;
    PlanFigures expect;
};

/// The case in the JSON text; nothing, with what is wrong in `said`, where the text is no case.
std::optional<PlanCase> ReadPlanCase(const QByteArray& json, const QString& name, QString& said);

/// One figure that the walk found otherwise than expected.
struct PlanDifference {
    /// "members", "chains", "kg", "stock" or "told".
    QString what;
    KindName kind;
    /// The mark, the size or the message.
    QString item;
    double expected = 0;
    double found = 0;
};

std::vector<PlanDifference> ComparePlan(const PlanFigures& expected, const PlanFigures& found);

/// What a walk found, a line for each kind and figure, as a case would state it.
QString DescribeFigures(const QString& plan, const PlanFigures& found);

/// A line for each difference, under a heading: what, kind, mark or size, expected and found.
QString DifferenceTable(const QString& plan, const std::vector<PlanDifference>& differences);

} // namespace kestrane::test
