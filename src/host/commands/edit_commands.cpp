/*
 * Changes entities that the drawing already has, after collecting ids and points from the user.
 * AskEditable drops what lies on locked layers, AskPlacing narrows that further and adds a base
 * point, and AskDestination previews the shift while the user picks. A cancelled prompt comes back
 * as an empty optional or a false reply, which the commands test before they touch the database.
 */
#include "host/commands/angle_prompt.h"
#include "host/commands/copying.h"
#include "host/commands/host_commands.h"
#include "host/database/explode.h"
#include "host/database/transform.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "host/editor/selection.h"

namespace drafter {
namespace {

// Erases from ids, in place, the entities that unfit picks out, and prints their number with the
// reason when there are some. Each id must still name an entity, because the result of Find is
// dereferenced.
void LeaveOut(Editor& editor, ObjectIds& ids, const QString& reason,
              const std::function<bool(const Entity&)>& unfit)
{
    const Database& database = editor.Doc().Db();
    if (const auto count = std::erase_if(ids, [&](ObjectId id) { return unfit(*database.Find(id)); })) {
        editor.Print(u"\n%1개 제외: %2"_s.arg(count).arg(reason));
    }
}

// The result may be empty, which callers have to cope with. An entity whose layer is not found
// counts as unlocked.
ObjectIds AskEditable(Editor& editor)
{
    ObjectIds ids = TakeOrAskSelection(editor);
    LeaveOut(editor, ids, u"잠긴 도면층에 있습니다."_s, [&](const Entity& entity) {
        const Layer* layer = editor.Doc().Db().Layers().Find(entity.properties.layer);
        return layer != nullptr && layer->locked;
    });
    return ids;
}

/// What a command that places entities works on, and the point that it starts from.
struct Placing {
    ObjectIds ids;
    UcPoint base;
};

std::optional<Placing> AskPlacing(Editor& editor, const QString& message)
{
    ObjectIds ids = AskEditable(editor);
    // Only the commands that ask for a base point leave these out; ERASE, EXPLODE and FLATTEN take
    // the list straight from AskEditable.
    LeaveOut(editor, ids, u"옮길 수 없는 객체입니다."_s,
             [](const Entity& entity) { return entity.As<ForeignShape>() != nullptr; });
    if (ids.empty()) {
        return std::nullopt;
    }
    editor.Doc().View().SetMarked(ids);
    const PointReply base = AskPoint(editor, message);
    editor.Doc().View().SetMarked({});
    return base ? std::optional(Placing{std::move(ids), base.value}) : std::nullopt;
}

// The shift is the cursor minus the base: from base (10, 5), a cursor at (13, 9) moves the picture
// by (3, 4). The callback refers to placing, which must outlive the prompt.
PointReply AskDestination(Editor& editor, const Placing& placing)
{
    return AskPoint(editor,
                    {Prompt::Kind::Point,
                     u"두 번째 점 지정:"_s,
                     {},
                     placing.base,
                     placing.ids,
                     [&](const UcPoint& cursor) { return DragPicture{Translation(cursor - placing.base)}; }});
}

void TransformAll(Editor& editor, const ObjectIds& ids, const UcMatrix& matrix)
{
    for (const ObjectId id : ids) {
        editor.Doc().Db().Transform(id, matrix);
    }
}

void Move(Editor& editor)
{
    const std::optional<Placing> placing = AskPlacing(editor, u"기준점 지정:"_s);
    // Without a placing an empty reply stands in, so cancelling at either prompt skips the
    // transform.
    if (const PointReply to = placing ? AskDestination(editor, *placing) : PointReply()) {
        TransformAll(editor, placing->ids, Translation(to.value - placing->base));
    }
}

void Copy(Editor& editor)
{
    const std::optional<Placing> placing = AskPlacing(editor, u"기준점 지정:"_s);
    // Asks again after each copy until the reply is empty. Each shift is measured from the same
    // base and applied to the same sources, so with the base at 0, picks at 10 and 25 along x
    // shift the copies by 10 and 25, not 10 and 35.
    while (const PointReply to = placing ? AskDestination(editor, *placing) : PointReply()) {
        const UcMatrix shift = Translation(to.value - placing->base);
        CopyWithGroups(editor.Doc().Db(), placing->ids, [&](Entity& entity) { Transform(entity, shift); });
    }
}

void Rotate(Editor& editor)
{
    const std::optional<Placing> placing = AskPlacing(editor, u"기준점 지정:"_s);
    if (const std::optional<double> angle =
            placing ? AskAngle(editor, placing->base, placing->ids) : std::nullopt) {
        TransformAll(editor, placing->ids, Rotation(placing->base, *angle));
    }
}

void MirrorAbout(Editor& editor, const ObjectIds& ids, const UcMatrix& matrix, bool keepSources)
{
    const bool readable = editor.Variables().Int(variable::kMirrText) == 0;
    // Shared by both branches below, so that a copy and an entity mirrored in place come out
    // alike.
    const auto mirror = [&](Entity& entity) {
        Transform(entity, matrix);
        if (readable) {
            MakeTextReadable(entity);
        }
    };
    if (keepSources) {
        CopyWithGroups(editor.Doc().Db(), ids, mirror);
        return;
    }
    // In place, so that whatever knows these entities by their handles still finds them.
    for (const ObjectId id : ids) {
        editor.Doc().Db().Modify(id, mirror);
    }
}

void Mirror(Editor& editor)
{
    const std::optional<Placing> placing = AskPlacing(editor, u"대칭선의 첫 번째 점 지정:"_s);
    if (!placing) {
        return;
    }
    const UcPoint first = placing->base;
    const PointReply second =
        AskPoint(editor, {Prompt::Kind::Point,
                          u"대칭선의 두 번째 점 지정:"_s,
                          {},
                          first,
                          placing->ids,
                          [&](const UcPoint& cursor) { return DragPicture{Mirroring(first, cursor)}; }});
    if (!second) {
        return;
    }
    // Only x and y are compared: points (2, 3, 0) and (2, 3, 5) give no line in plan to mirror
    // about.
    if (UcPoint(first.x, first.y) == UcPoint(second.value.x, second.value.y)) {
        throw CommandError(u"대칭선의 두 점이 같습니다."_s);
    }
    const QString yes = u"Yes"_s;
    const Reply<QString> erase =
        AskKeyword(editor, u"원본 객체를 지우시겠습니까? [예(Y)/아니오(N)] <N>:"_s, {yes, u"No"_s});
    // An answer other than Yes keeps the sources; a cancelled prompt leaves the drawing as it was.
    if (erase.status != InputStatus::Cancelled) {
        MirrorAbout(editor, placing->ids, Mirroring(first, second.value), erase.value != yes);
    }
}

void Erase(Editor& editor)
{
    for (const ObjectId id : AskEditable(editor)) {
        editor.Doc().Db().Erase(id);
    }
}

/// Sets the z values of the chosen entities to 0.
void FlattenSelected(Editor& editor)
{
    const ObjectIds ids = AskEditable(editor);
    TransformAll(editor, ids, Flattening());
    editor.Print(u"\n%1개의 객체를 Z=0 평면으로 옮겼습니다."_s.arg(ids.size()));
}

void ExplodeSelected(Editor& editor)
{
    Database& database = editor.Doc().Db();
    int whole = 0;
    for (const ObjectId id : AskEditable(editor)) {
        const Entity* entity = database.Find(id);
        std::vector<Entity> pieces = entity != nullptr ? Explode(*entity, database) : std::vector<Entity>();
        // The empty test comes first because it also covers an id that was not found, for which
        // entity is null. An entity that explodes only in part is kept, and its pieces are
        // dropped.
        if (pieces.empty() || !ExplodesWhole(*entity, database)) {
            ++whole;
            continue;
        }
        for (Entity& piece : pieces) {
            database.Append(std::move(piece));
        }
        database.Erase(id);
    }
    if (whole > 0) {
        editor.Print(u"\n%1개는 분해할 수 없습니다."_s.arg(whole));
    }
}

void Undo(Editor& editor)
{
    if (!editor.Doc().Db().Undo()) {
        editor.Print(u"\n취소할 작업이 없습니다."_s);
    }
    editor.Doc().View().Redraw();
}

} // namespace

void AddEditCommands(CommandTable& table)
{
    table.Add({u"MOVE"_s, Move});
    table.Add({u"COPY"_s, Copy});
    table.Add({u"ROTATE"_s, Rotate});
    table.Add({u"MIRROR"_s, Mirror});
    table.Add({u"ERASE"_s, Erase});
    table.Add({u"EXPLODE"_s, ExplodeSelected});
    table.Add({u"FLATTEN"_s, FlattenSelected});
    table.Add({.name = u"UNDO"_s, .run = Undo, .undoable = false});
}

} // namespace drafter
