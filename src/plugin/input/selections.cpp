#include "plugin/input/selections.h"

#include "geometry/extents.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "host/editor/selection.h"
#include "platform/strings.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/cad/editor/views.h"
#include "plugin/cad/ext_data.h"
#include "plugin/cad/id_filters.h"
#include "plugin/input/keywords.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace kestrane {
namespace {

drafter::SelectionFilter MakeFilter(KindSpan kinds, const QString& layers = {})
{
    drafter::SelectionFilter filter;
    if (std::ranges::count(kinds, EntKind::Any) == 0)
        std::ranges::transform(kinds, std::back_inserter(filter.kinds), EntKindName);
    if (!layers.isEmpty())
        filter.layers = layers.split(u'\n');
    return filter;
}

void BeginSelection(UserInput& input)
{
    input.status = LinkInputStatus::Normal;
    input.keywordIndex = 0;
}

} // namespace

void KeepImpliedSelection(UserInput& input)
{
    const drafter::Document* document = input.editor.Docs().Current();
    input.keptSelection = document ? document->Selection() : ObjectIds();
}

void FreeKeptSelection(UserInput& input)
{
    input.keptSelection.clear();
}

ObjectIds TakeKeptSelection(UserInput& input, KindSpan kinds)
{
    const Database& db = input.editor.Doc().Db();
    ObjectIds ids = std::exchange(input.keptSelection, {});
    std::erase_if(ids, [&](ObjectId id) { return !db.Find(id); });
    return kinds.empty() ? ObjectIds() : FilterIdsByKinds(db, ids, kinds);
}

bool KeptSelectionHasBlockLike(const UserInput& input, const QString& application)
{
    static constexpr std::array kBlockLike = {EntKind::Insert, EntKind::Hatch, EntKind::Solid};
    if (input.keptSelection.empty())
        return false;
    const Database& db = input.editor.Doc().Db();
    return std::ranges::any_of(FilterIdsByKinds(db, input.keptSelection, kBlockLike), [&](ObjectId id) {
        return db.IsLive(id) && (application.isEmpty() || HasExtData(db, id, application));
    });
}

void SelectWithCommand(Editor& editor, IdSpan ids)
{
    editor.Doc().SetPreviousSelection({ids.begin(), ids.end()});
}

void SelectPrevious(Editor& editor)
{
    SendCommandString(editor, u"(sssetfirst nil (ssget \"p\")) "_s);
}

ObjectIds SelectByPoints(UserInput& input, PointSpan points, SelectMode mode, KindSpan kinds)
{
    BeginSelection(input);
    if (points.size() < 2)
        return {};
    const Extents box = GetExtents(points);
    ZoomToInclude(input.editor, box.min, box.max);
    const drafter::SelectionFilter filter = MakeFilter(kinds);
    switch (mode) {
    case SelectMode::Window:
        return drafter::SelectWindow(input.editor, points[0], points[1], filter);
    case SelectMode::Crossing:
        return drafter::SelectCrossing(input.editor, points[0], points[1], filter);
    case SelectMode::Fence:
        return drafter::SelectFence(input.editor, points, filter);
    case SelectMode::CrossingPolygon:
        return drafter::SelectCrossingPolygon(input.editor, points, filter);
    }
    return {};
}

ObjectIds SelectInWindow(UserInput& input, const UcPoint& corner, const UcPoint& opposite, SelectMode mode,
                         KindSpan kinds)
{
    return SelectByPoints(input, std::array{corner, opposite}, mode, kinds);
}

ObjectIds SelectCrossingBox(UserInput& input, const UcPoint& corner, const UcPoint& opposite, EntKind kind)
{
    return SelectInWindow(input, corner, opposite, SelectMode::Crossing, {&kind, 1});
}

ObjectIds SelectAround(UserInput& input, const UcPoint& point, KindSpan kinds, std::optional<double> halfSize)
{
    const double size = halfSize.value_or(GetPickTolerance(input.editor));
    return SelectInWindow(input, point - UcPoint(size, size), point + UcPoint(size, size),
                          SelectMode::Crossing, kinds);
}

ObjectIds SelectAll(UserInput& input, KindSpan kinds, const QString& layers)
{
    BeginSelection(input);
    return drafter::SelectAllEntities(input.editor, MakeFilter(kinds, layers));
}

ObjectIds SelectAllOfKind(UserInput& input, EntKind kind, const QString& layers)
{
    return SelectAll(input, std::array{kind}, layers);
}

ObjectIds SelectOrPick(UserInput& input, KindSpan kinds, const QStringList& keywords)
{
    BeginSelection(input);
    if (ObjectIds kept = TakeKeptSelection(input, kinds); !kept.empty())
        return kept;

    const QScopedValueRollback selecting(input.selectingWithKeywords, !keywords.isEmpty());
    drafter::Reply<ObjectIds> reply = drafter::AskSelection(input.editor, MakeFilter(kinds), keywords);
    if (reply.status == drafter::InputStatus::Cancelled)
        input.status = LinkInputStatus::Cancelled;
    else if (reply.status == drafter::InputStatus::Keyword)
        input.keywordIndex = KeywordResult(keywords, reply.keyword);
    return std::move(reply.value);
}

ObjectIds SelectOrPickKind(UserInput& input, EntKind kind)
{
    return SelectOrPick(input, std::array{kind});
}

} // namespace kestrane
