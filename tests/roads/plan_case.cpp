/*
 * Reads a plan's case from JSON text and sets the figures of a walk against what the case expects.
 * ReadPlanCase goes through the text part by part and gives up at the first part it cannot read;
 * its helpers answer with an empty text or false, and it puts the case's name in front of the
 * reason. ComparePlan then turns expected and found figures into a list of differences in a
 * settled order, which DifferenceTable prints a line each. Nothing is kept between calls.
 */
#include "roads/plan_case.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {

/// Kilograms agree up to a row's rounding to the whole kilogram.
constexpr double kKilogramSlack = 0.5 + 1e-6;

// An object that is missing or no object arrives here empty and gives no counts; a value that is
// no number counts as 0.
Counts ReadCounts(const QJsonObject& object)
{
    Counts counts;
    for (auto it = object.begin(); it != object.end(); ++it)
        counts[it.key()] = it.value().toDouble();
    return counts;
}

/// "[x, y]" as a point typed on the command line; empty where it is no point.
QString ReadPoint(const QJsonValue& value)
{
    // toArray gives an empty array for anything that is no array, so a missing value, a number and
    // a text all fail the size test.
    const QJsonArray point = value.toArray();
    if (point.size() != 2 || !point[0].isDouble() || !point[1].isDouble())
        return {};
    // Fixed notation without decimals: [-1000, 6000] becomes "-1000,6000", and a large coordinate
    // never turns into an exponent.
    return u"%1,%2"_s.arg(point[0].toDouble(), 0, 'f', 0).arg(point[1].toDouble(), 0, 'f', 0);
}

/// "[[x1, y1], [x2, y2]]" as two points typed on the command line.
bool ReadWindow(const QJsonValue& value, QString& corner, QString& otherCorner)
{
    const QJsonArray window = value.toArray();
    if (window.size() != 2)
        return false;
    // `corner` is already written when the second point proves to be none, so callers must drop
    // both texts on false.
    corner = ReadPoint(window[0]);
    otherCorner = ReadPoint(window[1]);
    return !corner.isEmpty() && !otherCorner.isEmpty();
}

/// The cells in the order the text gives them: a JSON object keeps no order, and a drawn row reads its
/// headings from the top or the left.
std::vector<std::pair<QString, QString>> ReadCells(const QJsonObject& cells, const QByteArray& json)
{
    std::vector<std::pair<QString, QString>> ordered;
    for (auto it = cells.begin(); it != cells.end(); ++it)
        ordered.emplace_back(it.key(), it.value().toString());
    const QString text = QString::fromUtf8(json);
    // The quotes make the search find a heading as a whole JSON string, not as a part of a longer
    // one.
    std::ranges::stable_sort(ordered, {}, [&](const auto& cell) { return text.indexOf(u'"' + cell.first + u'"'); });
    return ordered;
}

/// The points, box, mark, height and area type that a kind's entry under "scan" gives; false, with what is
/// wrong in `said`, where one of them is no point.
bool ReadInput(const QJsonObject& how, KindInput& input, QString& said)
{
    for (const QJsonValue& value : how[u"points"_s].toArray()) {
        input.points << ReadPoint(value);
        // The empty text is already in the list here; `input` is half filled on false and the
        // caller discards it.
        if (input.points.back().isEmpty()) {
            said = u"a point of \"points\" is no point"_s;
            return false;
        }
    }
    // A window that is left out is fine and leaves both corners empty; only one that is there and
    // malformed is refused.
    if (how.contains(u"window"_s) && !ReadWindow(how[u"window"_s], input.corner, input.otherCorner)) {
        said = u"its \"window\" is no two points"_s;
        return false;
    }
    input.mark = how[u"mark"_s].toString();
    // Only a JSON number sets the height: 3000 becomes "3000", while a text leaves it empty, as if
    // none were given.
    if (const QJsonValue height = how[u"height"_s]; height.isDouble())
        input.height = QString::number(height.toInt());
    input.areaType = how[u"type"_s].toString();
    return true;
}

// Reports no errors: a part left out stays empty, and ComparePlan then has nothing to check for
// it.
PlanFigures ReadExpectations(const QJsonObject& expect)
{
    PlanFigures figures;
    const QJsonObject members = expect[u"members"_s].toObject();
    for (auto it = members.begin(); it != members.end(); ++it)
        figures.members[it.key()] = ReadCounts(it.value().toObject());
    figures.chains = ReadCounts(expect[u"chains"_s].toObject());
    figures.kg = ReadCounts(expect[u"kg"_s].toObject());
    figures.stock = ReadCounts(expect[u"stock"_s].toObject());
    for (const QJsonValue& message : expect[u"told"_s].toArray())
        figures.told << message.toString();
    return figures;
}

// Goes through the expected items first, then, for a whole set, through the found ones that nobody
// expected. Expecting C1 18 and C2 2 where only C1 20 is found adds C1 18/20 and C2 2/0.
void CompareCounts(const QString& what, const KindName& kind, const Counts& expected, const Counts& found,
                   bool wholeSet, double slack, std::vector<PlanDifference>& into)
{
    for (const auto& [item, count] : expected) {
        const auto seen = found.find(item);
        // An item not found counts as 0, so an expected 0 is met by its absence.
        const double figure = seen == found.end() ? 0 : seen->second;
        // With a slack of 0 the figures must be equal. With the kilogram slack 1234 agrees with
        // 1234.4, but 372 differs from 373.
        if (std::abs(figure - count) > slack)
            into.push_back({what, kind, item, count, figure});
    }
    if (!wholeSet)
        return;
    for (const auto& [item, count] : found)
        if (!expected.contains(item))
            into.push_back({what, kind, item, 0, count});
}

// Whole figures print without decimals and others with one: 20 as "20", 1234.4 as "1234.4".
QString Figure(double value)
{
    return QString::number(value, 'f', value == std::floor(value) ? 0 : 1);
}

} // namespace

std::optional<PlanCase> ReadPlanCase(const QByteArray& json, const QString& name, QString& said)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A failed parse leaves a null document, so this one test catches broken text as well as a top
    // level that is a list.
    if (!document.isObject()) {
        said = u"%1: %2 at %3"_s.arg(name, error.errorString()).arg(error.offset);
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    PlanCase plan{.name = name, .floor = root[u"floor"_s].toString()};
    // The floor is the one entry a case cannot do without; a number in its place reads as an empty
    // text and is refused too.
    if (plan.floor.isEmpty()) {
        said = name + u": no \"floor\""_s;
        return std::nullopt;
    }
    if (root.contains(u"window"_s) && !ReadWindow(root[u"window"_s], plan.corner, plan.otherCorner)) {
        said = name + u": the plan's \"window\" is no two points"_s;
        return std::nullopt;
    }
    for (const QJsonValue& value : root[u"schedules"_s].toArray()) {
        const QJsonObject schedule = value.toObject();
        ScheduleToScan scan{.kind = schedule[u"kind"_s].toString(), .format = schedule[u"format"_s].toInt()};
        // Unlike the plan's own window, a schedule's must be given: a missing one fails here like
        // a malformed one.
        if (!ReadWindow(schedule[u"window"_s], scan.corner, scan.otherCorner)) {
            said = name + u": a schedule's \"window\" is no two points"_s;
            return std::nullopt;
        }
        plan.schedules.push_back(scan);
    }
    for (const QJsonValue& value : root[u"types"_s].toArray()) {
        const QJsonObject row = value.toObject();
        plan.types.push_back({row[u"kind"_s].toString(), row[u"format"_s].toInt(),
                              ReadCells(row[u"cells"_s].toObject(), json)});
    }
    const QJsonObject scan = root[u"scan"_s].toObject();
    for (auto it = scan.begin(); it != scan.end(); ++it) {
        const QJsonObject how = it.value().toObject();
        if (const QJsonValue colour = how[u"colour"_s]; colour.isDouble())
            plan.colours[it.key()] = colour.toInt();
        if (how.contains(u"outline"_s)) {
            plan.outlines[it.key()] = ReadPoint(how[u"outline"_s]);
            if (plan.outlines[it.key()].isEmpty()) {
                said = name + u": the "_s + it.key() + u" outline is no point"_s;
                return std::nullopt;
            }
        }
        KindInput input;
        if (!ReadInput(how, input, said)) {
            // `said` holds the helper's reason and is wrapped in place, so the reader learns the
            // case, the kind and the reason in one sentence.
            said = u"%1: the %2 scan's %3"_s.arg(name, it.key(), said);
            return std::nullopt;
        }
        // Each kind under "scan" gets an entry, even if all its fields are empty, so a kind with
        // only an outline can be looked up as well.
        plan.inputs[it.key()] = input;
    }
    for (const QJsonValue& kind : root[u"drawnAgain"_s].toArray())
        plan.drawnAgain << kind.toString();
    plan.expect = ReadExpectations(root[u"expect"_s].toObject());
    return plan;
}

// The expectation leads: a kind it does not list is not compared. Differences come as members,
// chains, kg, stock and told, and by name within these because the maps are sorted; the tests
// compare the rows in this order.
std::vector<PlanDifference> ComparePlan(const PlanFigures& expected, const PlanFigures& found)
{
    std::vector<PlanDifference> differences;
    // A kind that the case lists is listed whole: a mark it does not name is one too many.
    for (const auto& [kind, marks] : expected.members) {
        const auto seen = found.members.find(kind);
        CompareCounts(u"members"_s, kind, marks, seen == found.members.end() ? Counts() : seen->second, true, 0,
                      differences);
    }
    for (const auto& [kind, chains] : expected.chains) {
        const auto seen = found.chains.find(kind);
        // Chains have one figure for a kind and no marks, hence the "-" as item.
        if (const double figure = seen == found.chains.end() ? 0 : seen->second; figure != chains)
            differences.push_back({u"chains"_s, kind, u"-"_s, chains, figure});
    }
    // Not whole sets: a bar size that the case leaves out is passed over, however much of it was
    // found.
    CompareCounts(u"kg"_s, {}, expected.kg, found.kg, false, kKilogramSlack, differences);
    CompareCounts(u"stock"_s, {}, expected.stock, found.stock, false, 0, differences);
    for (const QString& message : expected.told) {
        const bool given = std::ranges::any_of(found.told, [&](const QString& text) { return text.startsWith(message); });
        if (!given)
            differences.push_back({u"told"_s, {}, message, 1, 0});
    }
    return differences;
}

// The lines for chains, kg and stock are written even when they hold nothing; messages told are
// left out.
QString DescribeFigures(const QString& plan, const PlanFigures& found)
{
    const auto line = [](const QString& what, const Counts& counts) {
        QStringList items;
        for (const auto& [item, figure] : counts)
            items << item + u' ' + Figure(figure);
        return u"  %1: %2"_s.arg(what, items.join(u", "_s));
    };
    QStringList lines{plan + u" gave"_s};
    for (const auto& [kind, marks] : found.members)
        lines << line(kind, marks);
    lines << line(u"chains"_s, found.chains) << line(u"kg"_s, found.kg) << line(u"stock"_s, found.stock);
    return lines.join(u'\n');
}

// Two lines come before the differences, so difference i, counted from 0, stands on line i + 2.
// Negative widths align left and positive ones right; a longer text is not cut but pushes its
// line's later columns along.
QString DifferenceTable(const QString& plan, const std::vector<PlanDifference>& differences)
{
    QStringList lines{u"%1: %2 figures differ"_s.arg(plan).arg(differences.size()),
                      u"%1 %2 %3 %4 %5"_s.arg(u"what"_s, -8).arg(u"kind"_s, -8).arg(u"item"_s, -12)
                          .arg(u"expected"_s, 9).arg(u"found"_s, 9)};
    for (const PlanDifference& difference : differences)
        lines << u"%1 %2 %3 %4 %5"_s.arg(difference.what, -8).arg(difference.kind.isEmpty() ? u"-"_s : difference.kind, -8)
                     .arg(difference.item, -12).arg(Figure(difference.expected), 9).arg(Figure(difference.found), 9);
    return lines.join(u'\n');
}

} // namespace kestrane::test
