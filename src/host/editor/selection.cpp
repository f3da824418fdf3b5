#include "host/editor/selection.h"

#include "host/display/picking.h"
#include "host/editor/aim.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "platform/strings.h"

#include <QScopeGuard>

#include <unordered_set>

namespace drafter {
namespace {

constexpr int kPickStyleGroups = 1;

ObjectIds WithGroups(const Editor& editor, ObjectIds ids)
{
    if ((editor.Variables().Int(variable::kPickStyle) & kPickStyleGroups) == 0) {
        return ids;
    }
    const Database& database = editor.Doc().Db();
    std::unordered_set<ObjectId> seen;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        for (const ObjectId group : database.GroupsOf(ids[i])) {
            if (seen.insert(group).second && database.FindGroup(group)->selectable) {
                std::ranges::copy(database.GroupEntities(group), std::back_inserter(ids));
            }
        }
    }
    return ids;
}

/// Adds what was found, or with Shift takes it out.
ObjectIds Gather(const Editor& editor, ObjectIds gathered, ObjectIds found, const SelectionFilter& filter)
{
    found = filter.Apply(editor.Doc().Db(), WithGroups(editor, std::move(found)));
    if (editor.Modifiers().testFlag(Qt::ShiftModifier)) {
        const std::unordered_set<ObjectId> unwanted(found.begin(), found.end());
        std::erase_if(gathered, [&](ObjectId id) { return unwanted.contains(id); });
        return gathered;
    }
    std::unordered_set<ObjectId> present(gathered.begin(), gathered.end());
    std::ranges::copy_if(found, std::back_inserter(gathered),
                         [&](ObjectId id) { return present.insert(id).second; });
    return gathered;
}

using Found = std::optional<ObjectIds>;

template <auto Find>
Found AskBox(Editor& editor)
{
    const PointReply first = AskPoint(editor, {Prompt::Kind::Pick, u"첫 번째 구석 지정:"_s});
    const PointReply second = first ? AskCorner(editor, u"반대 구석 지정:"_s, first.value) : first;
    if (second.status == InputStatus::Cancelled) {
        return std::nullopt;
    }
    return second ? Find(editor.Doc().View(), first.value, second.value, {}) : ObjectIds();
}

template <auto Find>
Found AskChain(Editor& editor)
{
    std::vector<UcPoint> points;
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
    Found found = std::ranges::find(kOptions, QStringView(keyword), &Option::keyword)->find(editor);
    return found ? Found(Gather(editor, gathered, std::move(*found), filter)) : std::nullopt;
}

} // namespace

bool SelectionFilter::Accepts(const Database& database, ObjectId id) const
{
    const Entity* entity = database.Find(id);
    return entity != nullptr && (kinds.isEmpty() || kinds.contains(entity->DxfName(), Qt::CaseInsensitive)) &&
           (layers.isEmpty() || layers.contains(entity->properties.layer, Qt::CaseInsensitive));
}

std::function<bool(ObjectId)> SelectionFilter::Acceptor(const Database& database) const
{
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
    const auto accept = [&](ObjectId id) { return filter.Accepts(editor.Doc().Db(), id); };
    if (const std::optional<ObjectId> picked =
            PickAt(editor.Doc().View(), point, PickAperture(editor), accept)) {
        return Gather(editor, gathered, {*picked}, filter);
    }
    const PointReply corner =
        AskPoint(editor, {Prompt::Kind::SelectionCorner, u"반대 구석 지정:"_s, {}, point});
    if (!corner) {
        return corner.status == InputStatus::Cancelled ? std::nullopt : Found(gathered);
    }
    const Camera& camera = editor.Doc().View().Eye();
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
    editor.Select({});
    Document& document = editor.Doc();
    const auto unmark = qScopeGuard([&] { document.View().SetMarked(document.Selection()); });
    Found gathered = ObjectIds();
    while (gathered) {
        document.View().SetMarked(*gathered);
        const PointReply reply = AskPoint(editor, prompt);
        if (reply.status == InputStatus::Enter && gathered->empty()) {
            return {InputStatus::NothingPicked};
        }
        if (reply.status == InputStatus::Enter) {
            document.SetPreviousSelection(*gathered);
            return {InputStatus::Normal, *gathered};
        }
        if (reply.status == InputStatus::Cancelled || keywords.contains(reply.keyword)) {
            return {reply.status, {}, reply.keyword, reply.typed};
        }
        gathered = reply ? GatherByClick(editor, *gathered, reply.value, filter)
                         : GatherByOption(editor, *gathered, reply.keyword, filter);
        if (gathered) {
            editor.Print(u" %1개 선택됨"_s.arg(gathered->size()));
        }
    }
    return {InputStatus::Cancelled};
}

ObjectIds TakeOrAskSelection(Editor& editor)
{
    ObjectIds implied = editor.Doc().Selection();
    if (implied.empty()) {
        return AskSelection(editor).value;
    }
    editor.Doc().SetPreviousSelection(implied);
    editor.Select({});
    return implied;
}

} // namespace drafter
