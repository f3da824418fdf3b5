// Handing the drawing's rebar tags to the main program for conversion: each tag, or the whole group of
// tags it belongs to, with the drawing of its block.
#include "base/text_file.h"
#include "host/editor/document.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/cad/group_edits.h"
#include "plugin/cad/groups.h"
#include "plugin/command_window.h"
#include "plugin/input/selections.h"
#include "plugin/input/value_prompts.h"
#include "plugin/requests/executor.h"
#include "plugin/ui/progress_display.h"
#include "records/ent_file.h"
#include "records/exchange_folder.h"
#include "records/exchange_lines.h"

#include <QFile>
#include <QFileInfo>
#include <set>

namespace kestrane {
namespace {

using enum LinkKey;

/// The application whose data the tags carry, with its regular extended data.
const QString kTagApplication = QStringLiteral("`FENWOLD");
const QString kOptionPrompt =
    QStringLiteral("\n>> 1=태그만 변경, 2=태그그룹 인식, 3=태그그룹 인식(에러무시) : <1> ");
constexpr int kTagsOnly = 1;

/// The tag references and their block drawing, moved to where the references stand.
void WriteReferences(UcTextFile& file, const Database& db, const UcEntList& records)
{
    std::vector<const UcEnt*> references;
    for (const UcEnt& record : records)
        if (record.kind == EntKind::Insert)
            references.push_back(&record);
    WriteExchangeInt(file, static_cast<int>(references.size()));
    for (const UcEnt* reference : references) {
        WriteExchangeHandle(file, reference->handle);
        UcEntList itself;
        itself.Add(*reference, records.GetEntLayer(*reference));
        itself.WriteFile(file);
        UcEntList pieces;
        const ObjectId id = ToObjectId(reference->handle);
        const drafter::Entity* entity = db.Find(id);
        if (const std::optional<InsertData> insert = entity ? GetInsertData(db, *entity) : std::nullopt) {
            EntityReader(db, pieces, {.tagGroupFirst = true}).AddEntities(db.Entities(insert->block));
            const UcPoint offset{insert->point.x - insert->blockBasePoint.x,
                                 insert->point.y - insert->blockBasePoint.y};
            for (UcEnt& piece : pieces)
                piece.Move(offset);
        }
        pieces.WriteFile(file);
    }
}

/// Each tag, or with option 2 or 3 the whole group it belongs to, once; answers the groups handled.
std::set<ObjectId> WriteTagArrays(UcTextFile& file, const Database& db, const UcEntList& records, int option,
                                  ProgressDisplay& progress)
{
    std::set<ObjectId> handled;
    for (const UcEnt& record : records) {
        progress.Step();
        const ObjectId id = ToObjectId(record.handle);
        const ObjectId group = GetFirstGroup(db, id);
        if (group != ObjectId::Null && !handled.insert(group).second)
            continue;
        UcEntList array;
        if (option != kTagsOnly && group != ObjectId::Null) {
            EntityReader(db, array, {.application = kTagApplication, .tagGroupFirst = true})
                .AddEntities(GetGroupEntities(db, {&group, 1}));
        } else {
            array.Add(record, records.GetEntLayer(record));
        }
        WriteEntListFile(file, array);
        WriteReferences(file, db, array);
    }
    return handled;
}

void ExportRebarTags(Request& request)
{
    Database& db = request.Db();
    const ObjectIds references = SelectOrPickKind(request.input, EntKind::Insert);
    if (references.empty()) {
        request.Result(0);
        request.answer.AddKeyString(Text1, {});
        return;
    }
    const std::optional<QString> typed =
        GetKeyword(request.input, kOptionPrompt, {u"1"_s, u"2"_s, u"3"_s}, u"1"_s);
    if (!typed) {
        request.Result(static_cast<int>(references.size()));
        request.answer.AddKeyString(Text1, {});
        return;
    }
    const int option = typed->left(1).toInt();
    UcEntList records;
    EntityReader reader(db, records,
                        {.application = kTagApplication, .onlyWithData = true, .tagGroupFirst = true});
    reader.AddEntities(references);

    // Only a name: the file stays in the exchange folder whatever the name holds.
    const QString path = MakeExchangePath(QFileInfo(request.args.text1).fileName());
    QFile::remove(path);
    UcTextFile file;
    if (path.isEmpty() || !file.OpenWrite(path)) {
        request.Result(0);
        request.answer.AddKeyString(Text1, {});
        return;
    }
    ProgressDisplay& progress = request.window.Progress();
    progress.Show(records.GetCount() + 2);
    const std::set<ObjectId> handled = WriteTagArrays(file, db, records, option, progress);
    const bool written = file.Close();
    // The groups go only once the main program has what they held.
    if (written && option == kTagsOnly) {
        for (const ObjectId group : handled)
            DissolveGroup(db, group);
        PurgeEmptyGroups(db);
    }
    progress.Close();
    request.Result(written ? option : 0);
    request.answer.AddKeyString(Text1, written ? QFileInfo(path).fileName() : QString());
}

constexpr RequestHandler kHandlers[] = {
    {LinkRequest::ExportRebarTags, ExportRebarTags},
};

} // namespace

RequestFamily TagExportRequests()
{
    return kHandlers;
}

} // namespace kestrane
