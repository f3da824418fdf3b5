/*
 * Brings entities into the drawing from blocks, drawing files and the clipboard, and copies
 * selected ones out to the clipboard. INSERT settles the block, point, scale, angle and attribute
 * values in turn, and appends the reference only after the last answer. PASTECLIP shares the point
 * prompt, but uses its block just as a carrier that is exploded and then purged.
 */
#include "host/commands/angle_prompt.h"
#include "host/commands/copying.h"
#include "host/commands/host_commands.h"
#include "host/database/attributes.h"
#include "host/database/explode.h"
#include "host/database/outline.h"
#include "host/database/transfer.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "host/editor/selection.h"

#include <QFileInfo>

namespace drafter {
namespace {

// Bounds the work of the preview, which copies and shifts its vectors for each cursor position.
constexpr std::size_t kMostPreviewVectors = 5000;

/// The name of the block that a file gives; one that the drawing has already is kept.
QString DefineFromFile(Editor& editor, const QString& path)
{
    Database& database = editor.Doc().Db();
    // Only the last suffix is cut off, so "door.v2.dwg" gives the block "door.v2".
    const QString name = QFileInfo(path).completeBaseName();
    // An existing block wins without the file being read. Otherwise an empty result from
    // InsertAsBlock means that the name was refused.
    if (database.Blocks().Has(name)) {
        editor.Print(u"\n도면에 이미 있는 블록을 사용합니다: "_s + name);
    } else if (InsertAsBlock(database, name, *ReadDrawing(editor, path)).isEmpty()) {
        throw CommandError(u"블록 이름으로 쓸 수 없습니다: "_s + name);
    }
    return name;
}

std::optional<QString> AskBlock(Editor& editor)
{
    Reply<QString> name = AskString(editor, u"블록 이름 또는 도면 파일 입력 <파일 선택>:"_s);
    if (name && name.value.isEmpty()) {
        name = AskFile(editor, Prompt::Kind::OpenFile, u"삽입할 도면:"_s, {});
    }
    if (!name) {
        return std::nullopt;
    }
    // A block of the drawing goes before a file of the same name. Layouts are not accepted as
    // blocks, so their names are tried as file paths.
    const Block* block = editor.Doc().Db().Blocks().Find(name.value);
    return block != nullptr && !block->IsLayout() ? block->name : DefineFromFile(editor, name.value);
}

/// Asks where the block goes, while its outline follows the cursor.
PointReply AskInsertionPoint(Editor& editor, const QString& block)
{
    // The outline is built once, from a reference with default placement, since scale and rotation
    // are asked for later. A path of n points gives n - 1 vectors, until the limit is reached.
    std::vector<TempVector> outline;
    for (const Path& path : Outline({Insert{.block = block}}, editor.Doc().Db())) {
        for (std::size_t i = 1; i < path.size() && outline.size() < kMostPreviewVectors; ++i) {
            outline.push_back({path[i - 1], path[i]});
        }
    }
    return AskDrag(editor, u"삽입점 지정:"_s, {}, [&outline](const UcPoint& cursor) {
        // Works on a copy of the outline; shifting the original would add up the offsets of
        // successive cursor positions.
        DragPicture picture{.vectors = outline};
        for (TempVector& vector : picture.vectors) {
            vector.from += cursor;
            vector.to += cursor;
        }
        return picture;
    });
}

std::optional<double> AskScale(Editor& editor)
{
    const Reply<double> scale = AskReal(editor, u"축척 비율 지정 <1>:"_s);
    if (scale && scale.value == 0) {
        throw CommandError(u"축척 비율은 0일 수 없습니다."_s);
    }
    // Enter without a number is not a cancellation and gives 1. Negative scales are let through.
    return scale.status == InputStatus::Cancelled ? std::nullopt : std::optional(scale ? scale.value : 1.0);
}

/// False when cancelled.
bool AskAttributeValues(Editor& editor, Insert& insert)
{
    // The defaults are placed by the position, scale and rotation of the reference, so these must
    // be set before this call.
    insert.attributes = DefaultAttributes(insert, editor.Doc().Db());
    // Stops at the first cancelled prompt. An empty answer keeps the default text.
    return std::ranges::all_of(insert.attributes, [&](Entity& entity) {
        Attribute& attribute = *entity.As<Attribute>();
        const Reply<QString> value = AskString(editor, u"%1 <%2>:"_s.arg(attribute.tag, attribute.text));
        attribute.text = value.value.isEmpty() ? attribute.text : value.value;
        return bool(value);
    });
}

void InsertBlock(Editor& editor)
{
    const std::optional<QString> block = AskBlock(editor);
    // Each prompt is shown only if the one before it was answered, so a missing angle covers a
    // cancellation at any of the four.
    const PointReply position = block ? AskInsertionPoint(editor, *block) : PointReply();
    const std::optional<double> scale = position ? AskScale(editor) : std::nullopt;
    const std::optional<double> angle = scale ? AskAngle(editor, position.value) : std::nullopt;
    if (!angle) {
        return;
    }
    Insert insert{
        .block = *block, .position = position.value, .scale = {*scale, *scale, *scale}, .rotation = *angle};
    if (AskAttributeValues(editor, insert)) {
        Database& database = editor.Doc().Db();
        database.Append({std::move(insert), database.CurrentProperties()});
    }
}

void CopyClip(Editor& editor)
{
    // Entities on locked layers may be copied too, as copying does not change them.
    if (const ObjectIds ids = TakeOrAskSelection(editor); !ids.empty()) {
        CopyToClipboard(editor.Doc().Db(), ids);
    }
}

void PasteClip(Editor& editor)
{
    const std::unique_ptr<Database> source = ReadClipboard();
    if (!source) {
        throw CommandError(u"클립보드에 도면 객체가 없습니다."_s);
    }
    // Going through a block brings layers, styles and nested blocks along.
    Database& database = editor.Doc().Db();
    const QString block = InsertAsBlock(database, kAnonymousBlock, *source);
    if (const PointReply position = AskInsertionPoint(editor, block)) {
        ObjectIds pasted;
        for (Entity& piece : Explode({Insert{.block = block, .position = position.value}}, database)) {
            pasted.push_back(database.Append(std::move(piece)));
        }
        CopyGroups(*source, source->Entities(), database, pasted);
    }
    // Runs after a cancelled prompt as well, so the carrier block does not stay behind. It must
    // follow Explode, which reads the block.
    database.PurgeBlock(block);
}

} // namespace

void AddInsertCommands(CommandTable& table)
{
    table.Add({u"INSERT"_s, InsertBlock});
    table.Add({u"COPYCLIP"_s, CopyClip});
    table.Add({u"PASTECLIP"_s, PasteClip});
}

} // namespace drafter
