/*
 * Reads a list of text edits, applies them to block references and writes out which handle
 * replaced which. An edit explodes its reference, rewrites the texts among the pieces and puts
 * them into a new anonymous block, whose reference takes the old one's properties and place in the
 * group. The calls go Read, Apply, WriteHandlePairs, because Apply stores the new handle in the
 * edit. An edit that could not be applied keeps its handle, so its pair holds the same one twice.
 */
#include "plugin/cad/block_text_edit.h"

#include "host/database/explode.h"
#include "plugin/cad/blocks.h"
#include "plugin/cad/entity_edits.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_maker.h"
#include "plugin/cad/ext_data.h"
#include "plugin/cad/groups.h"
#include "records/ent_file.h"
#include "records/exchange_lines.h"

namespace kestrane {
namespace {

using drafter::Entity;

constexpr int kEditedTexts = 2;
/// Joins two parts of a tag, and is never rewritten.
constexpr QStringView kJoiningText = u"+";
/// A polyline with more points than this is the ring of a mark, not a bar or a leader.
constexpr int kMostPointsOfPlainPolyline = 13;

bool ReadEdit(UcTextFile& file, UcBlockTextEdit& edit)
{
    UcEntPtrArray records;
    // The fields are read in the order in which the file holds them, so the order of these calls
    // is part of the format.
    if (!(ReadExchangeHandle(file, edit.handle) && ReadExchangeInt(file, edit.color) &&
          ReadExchangeString(file, edit.layer) && ReadExchangeString(file, edit.text) &&
          ReadExchangeStringList(file, edit.markTexts) && ReadEntRecord(file, records)))
        return false;
    edit.oldHandle = edit.handle;
    edit.record = records[0];
    return true;
}

void RewriteTexts(std::vector<Entity>& pieces, const UcBlockTextEdit& edit)
{
    // Without a "|" the index is -1, and both left(-1) and mid(0) give the whole text: "A" serves
    // twice, while "A|B" gives "A" and "B".
    const qsizetype bar = edit.text.indexOf(u'|');
    const std::array<QString, kEditedTexts> parts = {edit.text.left(bar), edit.text.mid(bar + 1)};
    int ordinary = 0;
    int marks = 0;
    bool afterCircle = false;
    for (Entity& piece : pieces) {
        if (auto* text = piece.As<drafter::Text>()) {
            // Once the mark texts are used up, a text after a circle is treated as an ordinary
            // one.
            if (afterCircle && marks < edit.markTexts.size()) {
                text->text = edit.markTexts[marks++];
            } else if (ordinary < kEditedTexts) {
                if (text->text != kJoiningText)
                    text->text = parts[ordinary];
                ++ordinary;
            }
        }
        // Set anew for each piece, so a text belongs to a circle only when it comes directly after
        // it.
        afterCircle = piece.As<drafter::Circle>() != nullptr;
    }
}

void ColorLongPolylines(Database& db, ObjectId group, int color)
{
    for (const ObjectId id : db.GroupEntities(group)) {
        const Entity& member = *db.Find(id);
        const auto outline = GetPolylinePoints(member);
        if (GetEntKind(member) == EntKind::LwPolyline && outline &&
            outline->points.GetCount() > kMostPointsOfPlainPolyline)
            SetEntColorLayer(db, id, color);
    }
}

/// Answers the block that the old reference showed; empty when the edit was not applied.
QString ApplyBlockTextEdit(Database& db, UcBlockTextEdit& edit, bool colorPolylines)
{
    edit.oldHandle = edit.handle;
    const ObjectId old = ToObjectId(edit.handle);
    const Entity* reference = db.Find(old);
    const std::optional<InsertData> insert = reference ? GetInsertData(db, *reference) : std::nullopt;
    if (!insert)
        return {};
    // Looked up while the old reference still exists, as it is erased before the group is changed.
    const ObjectId group = GetFirstGroup(db, old);
    std::vector<Entity> pieces = drafter::Explode(*reference, db);
    RewriteTexts(pieces, edit);

    CadEntityMaker maker(db);
    maker.properties = reference->properties;
    // The pieces lie where the old reference showed them. With the insertion point as both base
    // point and position, they stay there: a piece 3 units to its right is again 3 units to its
    // right.
    const ObjectId id = maker.AddBlockRef(
        {}, db.AddBlock(drafter::kAnonymousBlock, insert->point, std::move(pieces)), insert->point);
    // Nothing has been erased yet, so the old reference stays when the new one cannot be made.
    if (id == ObjectId::Null)
        return {};
    db.Erase(old);
    edit.handle = ToEntId(id);
    WriteRecordExtData(db, id, edit.record);
    if (edit.color != UcBlockTextEdit::kKeepColor) {
        SetEntColorLayer(db, id, edit.color, edit.layer);
        if (colorPolylines)
            ColorLongPolylines(db, group, edit.color);
    }
    ReplaceGroupMember(db, group, old, id);
    return insert->block;
}

} // namespace

bool UcBlockTextEditList::Read(UcTextFile& file)
{
    std::vector<UcBlockTextEdit> read;
    if (!ReadExchangeList(file, read, ReadEdit))
        return false;
    // Replaced only after the whole list was read.
    edits = std::move(read);
    return true;
}

void UcBlockTextEditList::Apply(Database& db, bool colorPolylines)
{
    QStringList formerBlocks;
    for (UcBlockTextEdit& edit : edits)
        formerBlocks << ApplyBlockTextEdit(db, edit, colorPolylines);
    // Left until the edits are done, since a later one may explode a reference to the same block.
    PurgeBlocks(db, formerBlocks);
}

void UcBlockTextEditList::WriteHandlePairs(UcTextFile& file) const
{
    WriteExchangeList(file, edits, [](UcTextFile& to, const UcBlockTextEdit& edit) {
        WriteExchangeHandle(to, edit.handle);
        WriteExchangeHandle(to, edit.oldHandle);
    });
}

} // namespace kestrane
