// Picking one entity, selecting many, and the windows, fences and polygons that select them.
#include "geometry/polygon.h"
#include "host/editor/document.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/cad/ext_data.h"
#include "plugin/command_window.h"
#include "plugin/ui/progress_display.h"
#include "plugin/input/boundary_input.h"
#include "plugin/input/drag_shape.h"
#include "plugin/input/keywords.h"
#include "plugin/input/point_prompts.h"
#include "plugin/input/selections.h"
#include "plugin/input/snap_modes.h"
#include "plugin/requests/entity_sets.h"
#include "plugin/requests/executor.h"
#include "plugin/table/dots.h"
#include "plugin/table/grid_table_reader.h"

namespace kestrane {
namespace {

using enum LinkKey;

// In square drawing units; a polygon of 1 by 0.5 is refused.
constexpr double kSmallestPolygonArea = 1;
// The result that says a keyword was chosen instead of an entity; its index then follows in key
// 15.
constexpr int kKeywordResult = static_cast<int>(SelectionOutcome::Keyword);
const QString kFacePrompt = QStringLiteral("\n>> Select face : ");
// What PickPolygonAndWindow takes from its window. Its kinds are fixed, and key 6 plays no part
// there.
constexpr std::array kWindowKinds = {EntKind::Line, EntKind::LwPolyline, EntKind::Circle, EntKind::Insert,
                                     EntKind::Hatch};

/// Adds the snaps of key 14, when it was sent, for the time of the request.
void AddRequestedSnaps(Request& request, SnapModeGuard& snaps)
{
    if (request.Has(Int14))
        snaps.SetOsnapMode(SnapChange::Add, request.args.int14);
}

// Answers one of three ways: a keyword, nothing, or an entity with its handle, kind and pick
// point.
void PickOne(Request& request)
{
    const KeywordPrompt prompt = SplitPrompt(request.args.text1);
    const ObjectId picked = PickEntity(request.input, prompt.text, request.Kinds(), prompt.keywords);
    // Comes before the look at the entity, since a keyword ends the pick without one. This answer
    // carries no input status.
    if (request.input.keywordIndex > 0) {
        request.Result(kKeywordResult);
        request.answer.AddKeyInt(Int15, request.input.keywordIndex);
        return;
    }
    // Both conditions count for the result, but the details below depend on the entity alone. An
    // entity found in a cancelled input is therefore described under result 0.
    request.Result(picked != ObjectId::Null && !request.input.WasCancelled());
    request.AnswerInputStatus();
    if (picked == ObjectId::Null)
        return;
    const Database& db = request.Db();
    const EntKind kind = GetEntKind(db, picked);
    request.AnswerEntity(picked);
    request.answer.AddKeyInt(Int5, static_cast<int>(kind));
    request.answer.AddKeyPoint(Point10, request.input.pickPoint);
    // The content goes along for single-line texts, which saves the main program a second request
    // for it.
    if (kind == EntKind::Text)
        if (const auto* text = db.FindShape<drafter::Text>(picked))
            request.answer.AddKeyString(Text1, text->text);
}

// The entities are sent whatever the result is, so after a cancelled input the result has to be
// read before the list.
void SelectMany(Request& request)
{
    PrintMessage(request.editor, request.args.text1.trimmed());
    const ObjectIds ids = SelectOrPick(request.input, request.Kinds());
    request.Result(!ids.empty() && !request.input.WasCancelled());
    request.AnswerInputStatus();
    request.AnswerEntities(ids);
}

void SelectAllOf(Request& request)
{
    // Key 8 is passed on as a further condition of the selection. Key 2 then narrows the outcome
    // to entities that carry data of that application; when empty it drops nothing.
    ObjectIds ids = SelectAll(request.input, request.Kinds(), request.args.text8);
    if (const QString& application = request.args.text2; !application.isEmpty())
        std::erase_if(ids, [&](ObjectId id) { return !HasExtData(request.Db(), id, application); });
    // Finding nothing is a success here, with an empty list.
    request.Result(1);
    request.AnswerEntities(ids);
}

// Serves two codes: one asks for both points, the other starts from key 10 and asks for the second
// only. The fence is the single segment between them.
void SelectByFence(Request& request)
{
    SnapModeGuard snaps(request.editor);
    AddRequestedSnaps(request, snaps);
    UcPoint first = request.args.point10;
    if (request.code == LinkRequest::SelectByFence) {
        const PointInput given = GetPoint(request.input, request.args.text1);
        // Giving up at either point answers just the result 0, without input status or entities.
        if (!given.IsPoint()) {
            request.Result(0);
            return;
        }
        first = given.point;
    }
    const PointInput second = GetPointFrom(request.input, request.args.text1, first);
    if (!second.IsPoint()) {
        request.Result(0);
        return;
    }
    const PointList fence{first, second.point};
    // Two points are enough for success, even when the fence crosses nothing.
    request.Result(1);
    request.answer.AddKeyPointList(Points11, fence);
    request.AnswerEntities(SelectByPoints(request.input, fence, SelectMode::Fence, request.Kinds()));
}

/// The two corners that key 11 gives, or else that the user gives.
std::optional<PointList> GetWindowCorners(Request& request)
{
    // Exactly two points in key 11 answer without a question. With any other number the list is
    // ignored and the user is asked, first with key 1 and then with key 2.
    if (request.args.points11.size() == 2)
        return PointList{request.args.points11[0], request.args.points11[1]};
    const PointInput first = GetPoint(request.input, request.args.text1);
    if (!first.IsPoint())
        return std::nullopt;
    const PointInput second = GetCornerFrom(request.input, request.args.text2, first.point);
    if (!second.IsPoint())
        return std::nullopt;
    return PointList{first.point, second.point};
}

void SelectByWindow(Request& request)
{
    SnapModeGuard snaps(request.editor);
    AddRequestedSnaps(request, snaps);
    const std::optional<PointList> corners = GetWindowCorners(request);
    // The result speaks of the corners, not of the selection: a window over nothing still answers
    // 1 with its corners.
    request.Result(corners.has_value());
    if (!corners)
        return;
    request.answer.AddKeyPointList(Points11, *corners);
    request.AnswerEntities(SelectByPoints(request.input, *corners, SelectMode::Crossing, request.Kinds()));
}

/// Keeps the table drawn inside the window; the texts of many lines and the block references that are
/// no dots are counted apart, since the main program reads them itself.
void RecognizeTable(Request& request)
{
    SnapModeGuard snaps(request.editor);
    AddRequestedSnaps(request, snaps);
    const std::optional<PointList> corners = GetWindowCorners(request);
    int result = 0;
    ObjectIds inserts;
    ObjectIds mtexts;
    if (corners) {
        const Database& db = request.Db();
        ObjectIds ids = SelectByPoints(request.input, *corners, SelectMode::Crossing, request.Kinds());
        // A window over nothing is no failure to recognise.
        const bool selected = !ids.empty();
        // Counted before anything is removed from the list. Texts of many lines leave it next,
        // whereas block references stay, because the table reader is given them as well.
        for (const ObjectId id : ids) {
            const EntKind kind = GetEntKind(db, id);
            if (kind == EntKind::MText)
                mtexts.push_back(id);
            else if (kind == EntKind::Insert)
                inserts.push_back(id);
        }
        // A key 7 above zero is the colour of the rulings. With 3, lines and polylines of another
        // colour are dropped, while texts and block references of any colour stay.
        std::erase_if(ids, [&](ObjectId id) {
            const EntKind kind = GetEntKind(db, id);
            if (kind == EntKind::MText)
                return true;
            const bool ruling = kind == EntKind::Line || kind == EntKind::LwPolyline;
            const drafter::Entity* entity = db.Find(id);
            return request.args.int7 > 0 && ruling && entity && GetEntColor(db, *entity) != request.args.int7;
        });
        auto table = std::make_unique<UcGridTable>();
        const LineSegment window{(*corners)[0], (*corners)[1]};
        // A failed attempt must not leave the table of an earlier one to be fetched.
        request.state.drawnTable.reset();
        if (GridTableReader(db, *table).ReadFromDrawing(ids, window)) {
            // Waits until the table has been read, because the test for a dot uses its tolerance.
            // When no table was read, the dots stay in the count.
            std::erase_if(inserts, [&](ObjectId id) {
                const drafter::Entity* entity = db.Find(id);
                return entity && IsDot(db, *entity, table->tolerance).has_value();
            });
            request.answer.AddKeyInt(Result, 1);
            request.answer.AddKeyPointList(Points11, *corners);
            // Comes last, since the table's tolerance was needed just above and the pointer is
            // empty from here on.
            request.state.drawnTable = std::move(table);
            result = 1;
        } else {
            result = selected ? -1 : 0;
        }
    }
    // The success has put its result into the answer already, ahead of the corners, so only the
    // other two outcomes are written here.
    if (result != 1)
        request.Result(result);
    // Both counts are sent with every outcome, as zeros when there was no window.
    request.answer.AddKeyInt(Int15, static_cast<int>(inserts.size()));
    request.answer.AddKeyInt(Int7, static_cast<int>(mtexts.size()));
}

// The face is the segment between the two points of key 11, shown on the layer of key 8 while the
// user points to a side of it. Without exactly two points nothing is asked.
void PickFace(Request& request)
{
    if (request.args.points11.size() != 2) {
        request.Result(0);
        return;
    }
    const KeywordPrompt split = SplitPrompt(request.args.text1);
    const QString prompt = split.text.isEmpty() ? kFacePrompt : split.text;
    DragShape shape;
    shape.SetLayer(request.args.text8);
    shape.AddSegment(request.args.points11[0], request.args.points11[1]);
    shape.SetKeywords(split.keywords);
    SnapModeGuard snaps(request.editor);
    // Replaces the user's snaps instead of adding to them, so no other snap pulls the point away.
    // The guard holds the change until the request ends.
    snaps.SetOsnapMode(SnapChange::Replace, kSnapNearest);
    UnlockSystemLayers(request.Db());
    const PointInput picked = shape.Run(request.input, prompt, DragMode::Offset);
    // Passes on the input's own result, so a keyword reaches the main program as well; key 10 goes
    // with any nonzero one.
    request.Result(picked.result);
    request.AnswerInputStatus();
    if (picked.result != 0)
        request.answer.AddKeyPoint(Point10, picked.point);
}

// The user draws an area; its outline is answered at once, and the entities in the window round it
// are kept as records for a later request.
void PickPolygonAndWindow(Request& request)
{
    BoundaryInput boundary(request.input);
    int result = boundary.Select(BoundaryMode::Area, 0);
    const PointList polygon = result > 0 ? boundary.Points() : PointList();
    // The order matters: too few points, then too small an area, and only then the question to the
    // user. The area is taken without its sign, so the direction of drawing makes no difference.
    if (result < 3 || std::abs(GetPolygonArea(polygon)) < kSmallestPolygonArea || !boundary.Confirm())
        result = 0;
    // The number of vertices serves as the result, not just 1.
    request.Result(result > 0 ? static_cast<int>(polygon.size()) : 0);
    request.AnswerInputStatus();
    if (result <= 0)
        return;
    request.answer.AddKeyPointList(Points11, polygon);
    const Extents box = GetExtents(polygon);
    // The window is the box round the polygon, so entities in the corners of the box but outside
    // the polygon are kept too.
    const PointList corners{box.min, box.max};
    const ObjectIds inside = SelectByPoints(request.input, corners, SelectMode::Window, kWindowKinds);
    UcEntList records;
    EntityReader(request.Db(), records, {.tagGroupFirst = true}).AddEntities(inside, {}, &request.window.Progress());
    // Replaces whatever was kept before. A refused polygon returns earlier and leaves the former
    // records in place.
    request.state.keptEntities = std::move(records);
}

// Key 15 picks the steps: 1 runs just the command, 2 just selects the previous set, and any other
// value does both in this order, so that the second step follows a fresh selection.
void SetPickFirst(Request& request)
{
    const int steps = request.args.int15;
    if (steps != 2)
        SelectWithCommand(request.editor, request.Entities());
    if (steps != 1)
        SelectPrevious(request.editor);
    request.Result(1);
}

// The fence handler looks at request.code to know whether it must ask for the first point. The
// window codes share one handler without such a test.
constexpr RequestHandler kHandlers[] = {
    {LinkRequest::PickEntity, PickOne},
    {LinkRequest::SelectEntities, SelectMany},
    {LinkRequest::SelectAll, SelectAllOf},
    {LinkRequest::SelectByFence, SelectByFence},
    {LinkRequest::SelectByFenceFrom, SelectByFence},
    {LinkRequest::SelectByWindow, SelectByWindow},
    {LinkRequest::SelectByCrossing, SelectByWindow},
    {LinkRequest::PickFaceSide, PickFace},
    {LinkRequest::RecognizeTable, RecognizeTable},
    {LinkRequest::PickPolygonAndWindow, PickPolygonAndWindow},
    {LinkRequest::SetPickFirst, SetPickFirst},
};

} // namespace

// The table lives as long as the program, so the caller may hold on to what it gets.
RequestFamily PickRequests()
{
    return kHandlers;
}

} // namespace kestrane
