/*
 * Builds sets of entities from clicks, boxes, chains of points and keywords. `AskSelection` runs
 * the loop: each answer finds entities, and `Gather` widens them to their groups, filters them and
 * adds them to the set or, with Shift, takes them away. Inside the loop an empty optional means
 * that the user cancelled, while an empty list means that nothing was found. A finished set
 * becomes the document's previous selection. The `Select` functions search without asking, and
 * apply the filter but no groups.
 */
#include "host/editor/selection.h"

#include "host/display/picking.h"
#include "host/editor/aim.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "platform/strings.h"

#include <QScopeGuard>

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace drafter {
namespace {

// One bit of the pick style variable; the others have no effect here.
constexpr int kPickStyleGroups = 1;
/// Below this many found entities, asking the drawing's table of each one's groups costs less than
/// gathering the members of all groups first.
constexpr std::size_t kFewFound = 64;
/// The members' ids may lie this many times their number apart before a bit for each costs too much.
constexpr std::int64_t kWidestSpread = 64;

/// Which entities of a selection the drawing's table of each entity's groups is asked of: those in a
/// group, each once. A bit for each id between the least and the greatest member tells them, as the
/// ids of one drawing lie close together and most entities of a drawing are in none.
class GroupQuestions {
public:
    /// Asks of every entity when few are `found`, more are grouped, or the members lie too far apart.
    GroupQuestions(const Database& database, std::size_t found)
    {
        // Leaving early keeps `known_` false, and `Ask` then says yes to every entity.
        if (found < kFewFound) {
            return;
        }
        std::vector<const ObjectIds*> lists;
        std::size_t count = 0;
        for (const ObjectId group : database.Groups()) {
            lists.push_back(&database.FindGroup(group)->members);
            // Counts memberships, so an entity in two groups counts twice.
            count += lists.back()->size();
        }
        if (count > found) {
            return;
        }
        // Set before the empty case returns: without any members the table is known and has no
        // bits, so `Ask` says no to everything.
        known_ = true;
        if (count == 0) {
            return;
        }
        auto least = std::numeric_limits<std::int64_t>::max();
        auto greatest = std::numeric_limits<std::int64_t>::min();
        for (const ObjectIds* members : lists) {
            for (const ObjectId member : *members) {
                least = std::min(least, static_cast<std::int64_t>(member));
                greatest = std::max(greatest, static_cast<std::int64_t>(member));
            }
        }
        // Ten members with ids from 1 to 640 give 639 / 64 = 9, below 10, and get their bits. With
        // 641 as the greatest it is 10, and the table is given up.
        if ((greatest - least) / kWidestSpread >= static_cast<std::int64_t>(count)) {
            known_ = false;
            return;
        }
        first_ = least;
        // One more than the difference, as both ends have a bit: ids 100 to 107 take 8, and id 103
        // is at index 3.
        unasked_.resize(static_cast<std::size_t>(greatest - least) + 1);
        for (const ObjectIds* members : lists) {
            for (const ObjectId member : *members) {
                unasked_[static_cast<std::size_t>(static_cast<std::int64_t>(member) - first_)] = true;
            }
        }
    }

    /// Whether the entity may be in a group whose members are not gathered yet: not when it is in
    /// none, or was asked of before.
    [[nodiscard]] bool Ask(ObjectId id)
    {
        if (!known_) {
            return true;
        }
        const std::int64_t at = static_cast<std::int64_t>(id) - first_;
        // An id outside the range belongs to no group, just like one whose bit was never set.
        if (at < 0 || at >= std::ssize(unasked_) || !unasked_[static_cast<std::size_t>(at)]) {
            return false;
        }
        // Cleared, so that an entity met again through another group is not asked of twice.
        unasked_[static_cast<std::size_t>(at)] = false;
        return true;
    }

private:
    bool known_ = false;
    std::int64_t first_ = 0;
    std::vector<bool> unasked_;
};

/// The entities of `ids`, followed by the other members of their selectable groups and of those
/// members' groups in turn, in the order they are met.
ObjectIds WithGroups(const Editor& editor, ObjectIds ids)
{
    if ((editor.Variables().Int(variable::kPickStyle) & kPickStyleGroups) == 0) {
        return ids;
    }
    const Database& database = editor.Doc().Db();
    GroupQuestions questions(database, ids.size());
    std::unordered_set<ObjectId> seen;
    // Goes by index and reads the size anew each time, because the list grows meanwhile and its
    // iterators would not survive that. Members added at the end get their turn too, which follows
    // overlapping groups: with {a, b} and {b, c}, picking a also brings c. Ids may come out
    // repeated; `FirstComers` sorts that out.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!questions.Ask(ids[i])) {
            continue;
        }
        for (const ObjectId group : database.GroupsOf(ids[i])) {
            // A group is entered as seen before it is known to be selectable. Each is thus
            // expanded once at most, and groups that share members cannot keep the loop going.
            if (seen.insert(group).second && database.FindGroup(group)->selectable) {
                std::ranges::copy(database.GroupEntities(group), std::back_inserter(ids));
            }
        }
    }
    return ids;
}

ObjectIds Sorted(ObjectIds ids)
{
    std::ranges::sort(ids);
    return ids;
}

/// Which of `found` come for the first time and are not in `gathered`, sorted once rather than hashed,
/// as a selection of the whole drawing holds every entity.
std::vector<bool> FirstComers(const ObjectIds& gathered, const ObjectIds& found)
{
    const ObjectIds present = Sorted(gathered);
    // Pairs each id with its position, so equal ids lie together with the earliest in front. For
    // found 7, 3, 7 and gathered 3, the order is (3,1), (7,0), (7,2): the 3 is present already,
    // position 0 is a first comer and position 2 repeats it.
    std::vector<std::pair<ObjectId, std::size_t>> order;
    order.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        order.emplace_back(found[i], i);
    }
    std::ranges::sort(order);
    std::vector<bool> first(found.size(), false);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const ObjectId id = order[i].first;
        first[order[i].second] =
            (i == 0 || order[i - 1].first != id) && !std::ranges::binary_search(present, id);
    }
    return first;
}

/// Adds what was found, or with Shift takes it out.
ObjectIds Gather(const Editor& editor, ObjectIds gathered, ObjectIds found, const SelectionFilter& filter)
{
    // The filter comes after the groups, since their members have not passed it yet. An entity
    // that it refuses can still have brought in members that it accepts.
    found = filter.Apply(editor.Doc().Db(), WithGroups(editor, std::move(found)));
    if (editor.Modifiers().testFlag(Qt::ShiftModifier)) {
        // Sorted for the binary search alone; what remains of `gathered` keeps its order. Taking
        // out an entity that was not in it changes nothing.
        const ObjectIds unwanted = Sorted(std::move(found));
        std::erase_if(gathered, [&](ObjectId id) { return std::ranges::binary_search(unwanted, id); });
        return gathered;
    }
    const std::vector<bool> first = FirstComers(gathered, found);
    gathered.reserve(gathered.size() + found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (first[i]) {
            gathered.push_back(found[i]);
        }
    }
    return gathered;
}

using Found = std::optional<ObjectIds>;

template <auto Find>
Found AskBox(Editor& editor)
{
    const PointReply first = AskPoint(editor, {Prompt::Kind::Pick, u"첫 번째 구석 지정:"_s});
    // When the first corner fails, its reply stands in for the second, so one test below covers a
    // cancel at either question.
    const PointReply second = first ? AskCorner(editor, u"반대 구석 지정:"_s, first.value) : first;
    if (second.status == InputStatus::Cancelled) {
        return std::nullopt;
    }
    // Enter instead of a corner finds nothing and lets the selection go on. The search gets no
    // filter, as `Gather` applies it later.
    return second ? Find(editor.Doc().View(), first.value, second.value, {}) : ObjectIds();
}

template <auto Find>
Found AskChain(Editor& editor)
{
    std::vector<UcPoint> points;
    // Holds the points by reference, since they grow from one question to the next. With points A
    // and B it draws A to B and B to the cursor; before the first point it draws nothing.
    const auto sampler = [&points](const UcPoint& cursor) {
        DragPicture picture;
        for (std::size_t i = 0; i < points.size(); ++i) {
            picture.vectors.push_back(
                {points[i], i + 1 < points.size() ? points[i + 1] : cursor, kDefaultColor, true});
        }
        return picture;
    };
    for (;;) {
        const PointReply reply = AskDrag(editor, u"점 지정 <끝>:"_s, {}, sampler);
        if (reply.status == InputStatus::Cancelled) {
            return std::nullopt;
        }
        // Enter ends the chain, and the search runs with the points given so far, even if there
        // are none.
        if (!reply) {
            return Find(editor.Doc().View(), points, {});
        }
        points.push_back(reply.value);
    }
}

struct Option {
    QStringView keyword;
    Found (*find)(Editor&);
};

// These spellings are offered to the user and compared exactly in `GatherByOption`. An id from
// `Last` or `Previous` that names no entity in the database falls out in the filter.
constexpr Option kOptions[] = {
    {u"ALL", [](Editor& editor) -> Found { return SelectAllEntities(editor); }},
    {u"Window", AskBox<FindInWindow>},
    {u"Crossing", AskBox<FindCrossing>},
    {u"Fence", AskChain<FindOnFence>},
    {u"CPolygon", AskChain<FindCrossingPolygon>},
    {u"Last", [](Editor& editor) -> Found { return ObjectIds{editor.Doc().Db().LastEntity()}; }},
    {u"Previous", [](Editor& editor) -> Found { return editor.Doc().PreviousSelection(); }},
};

Found GatherByOption(Editor& editor, const ObjectIds& gathered, const QString& keyword,
                     const SelectionFilter& filter)
{
    // The keyword must be in the table, as the result of the search is used at once.
    // `AskSelection` ensures this by returning the caller's own keywords before it comes here.
    Found found = std::ranges::find(kOptions, QStringView(keyword), &Option::keyword)->find(editor);
    return found ? Found(Gather(editor, gathered, std::move(*found), filter)) : std::nullopt;
}

} // namespace

bool SelectionFilter::Accepts(const Database& database, ObjectId id) const
{
    const Entity* entity = database.Find(id);
    // An empty list allows every kind or layer, and both conditions must hold. An id that the
    // database does not find is refused even by a filter without conditions.
    return entity != nullptr && (kinds.isEmpty() || kinds.contains(entity->DxfName(), Qt::CaseInsensitive)) &&
           (layers.isEmpty() || layers.contains(entity->properties.layer, Qt::CaseInsensitive));
}

std::function<bool(ObjectId)> SelectionFilter::Acceptor(const Database& database) const
{
    // Keeps the filter's address and the database by reference, so it may be called only while
    // both exist.
    return [this, &database](ObjectId id) { return Accepts(database, id); };
}

ObjectIds SelectionFilter::Apply(const Database& database, ObjectIds ids) const
{
    std::erase_if(ids, [&](ObjectId id) { return !Accepts(database, id); });
    return ids;
}

ObjectIds SelectAllEntities(const Editor& editor, const SelectionFilter& filter)
{
    return filter.Apply(editor.Doc().Db(), editor.Doc().Db().Entities());
}

ObjectIds SelectWindow(const Editor& editor, const UcPoint& corner, const UcPoint& opposite,
                       const SelectionFilter& filter)
{
    return FindInWindow(editor.Doc().View(), corner, opposite, filter.Acceptor(editor.Doc().Db()));
}

ObjectIds SelectCrossing(const Editor& editor, const UcPoint& corner, const UcPoint& opposite,
                         const SelectionFilter& filter)
{
    return FindCrossing(editor.Doc().View(), corner, opposite, filter.Acceptor(editor.Doc().Db()));
}

ObjectIds SelectFence(const Editor& editor, std::span<const UcPoint> fence, const SelectionFilter& filter)
{
    return FindOnFence(editor.Doc().View(), fence, filter.Acceptor(editor.Doc().Db()));
}

ObjectIds SelectCrossingPolygon(const Editor& editor, std::span<const UcPoint> polygon,
                                const SelectionFilter& filter)
{
    return FindCrossingPolygon(editor.Doc().View(), polygon, filter.Acceptor(editor.Doc().Db()));
}

std::optional<ObjectIds> GatherByClick(Editor& editor, const ObjectIds& gathered, const UcPoint& point,
                                       const SelectionFilter& filter)
{
    // Given to the search itself, so that an entity which the filter refuses is not what the click
    // picks.
    const auto accept = [&](ObjectId id) { return filter.Accepts(editor.Doc().Db(), id); };
    if (const std::optional<ObjectId> picked =
            PickAt(editor.Doc().View(), point, PickAperture(editor), accept)) {
        return Gather(editor, gathered, {*picked}, filter);
    }
    // A click that hits nothing becomes the first corner of a box.
    const PointReply corner =
        AskPoint(editor, {Prompt::Kind::SelectionCorner, u"반대 구석 지정:"_s, {}, point});
    if (!corner) {
        // Enter gives the box up and keeps what was gathered; Escape ends the whole selection.
        return corner.status == InputStatus::Cancelled ? std::nullopt : Found(gathered);
    }
    const Camera& camera = editor.Doc().View().Eye();
    // Compared as the camera projects them, not in drawing coordinates. From a click at x 300, a
    // corner at 200 selects by crossing, and one at 400, or at 300 exactly, by window.
    const auto select =
        camera.Project(corner.value).x() < camera.Project(point).x() ? SelectCrossing : SelectWindow;
    return Gather(editor, gathered, select(editor, point, corner.value, filter), filter);
}

Reply<ObjectIds> AskSelection(Editor& editor, const SelectionFilter& filter, const QStringList& keywords)
{
    Prompt prompt{Prompt::Kind::Pick, u"객체 선택:"_s, keywords};
    for (const Option& option : kOptions) {
        prompt.keywords << option.keyword.toString();
    }
    // The implied selection is dropped first; this question gathers a set of its own.
    editor.Select({});
    Document& document = editor.Doc();
    // Runs at every return, also on an exception, and puts the marks back to the document's own
    // selection.
    const auto unmark = qScopeGuard([&] { document.View().SetMarked(document.Selection()); });
    Found gathered = ObjectIds();
    while (gathered) {
        document.View().SetMarked(*gathered);
        const PointReply reply = AskPoint(editor, prompt);
        // Leaves the previous selection as it was, since nothing replaces it.
        if (reply.status == InputStatus::Enter && gathered->empty()) {
            return {InputStatus::NothingPicked};
        }
        if (reply.status == InputStatus::Enter) {
            document.SetPreviousSelection(*gathered);
            return {InputStatus::Normal, *gathered};
        }
        // Tested before the options, so a caller's keyword wins over one of the same spelling.
        // What was gathered so far is not returned.
        if (reply.status == InputStatus::Cancelled || keywords.contains(reply.keyword)) {
            return {reply.status, {}, reply.keyword, reply.typed};
        }
        gathered = reply ? GatherByClick(editor, *gathered, reply.value, filter)
                         : GatherByOption(editor, *gathered, reply.keyword, filter);
        if (gathered) {
            // Tells the size of the whole set, not how many this answer added.
            editor.Print(u" %1개 선택됨"_s.arg(gathered->size()));
        }
    }
    return {InputStatus::Cancelled};
}

ObjectIds TakeOrAskSelection(Editor& editor)
{
    ObjectIds implied = editor.Doc().Selection();
    if (implied.empty()) {
        // Escape and an empty answer both come back as an empty list.
        return AskSelection(editor).value;
    }
    // The set was copied above, so clearing the selection does not empty it. It is recorded as
    // previous here because `AskSelection`, which otherwise does this, was not run.
    editor.Doc().SetPreviousSelection(implied);
    editor.Select({});
    return implied;
}

} // namespace drafter
