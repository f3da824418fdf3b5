// The request window's own settings, and the main program's extension records on entities.
#include "base/text_file.h"
#include "plugin/cad/ext_data.h"
#include "plugin/command_window.h"
#include "plugin/requests/executor.h"
#include "records/ent_file.h"

namespace kestrane {
namespace {

using enum LinkKey;

constexpr int kAddKey = 1;

void ClaimFunctionKey(Request& request)
{
    // The set ignores repeated claims, so one removal releases a key however often it was added.
    // Any int7 other than 1 removes.
    QSet<int>& keys = request.state.functionKeys;
    if (request.args.int7 == kAddKey)
        keys.insert(request.args.int15);
    else
        keys.remove(request.args.int15);
    request.Result(1);
}

void SetNameText(Request& request)
{
    request.state.nameText = request.args.text1;
    request.Result(1);
}

void SetCallbackWindow(Request& request)
{
    // Negative handles become 0, so -1 is stored as token 0.
    request.state.callbackWindow = EndpointToken{std::max<qint64>(request.args.handle3.handle, 0)};
    request.Result(1);
}

void SetXData(Request& request)
{
    // The constructor has already read the first six items into `args`, so the record is built
    // from what follows them.
    const drafter::Tags record = ToExtRecord(request.items, kXDataHeadItems);
    request.Result(
        SetExtRecord(request.Db(), request.Entity(), request.args.text1, request.args.text2, record));
}

void GetXData(Request& request)
{
    const drafter::Tags* record =
        GetExtRecord(request.Db(), request.Entity(), request.args.text1, request.args.text2);
    // An empty record is answered like an absent one, with result 0 and no items. Otherwise the
    // record's items follow the result.
    const bool holdsData = record && !record->empty();
    request.Result(holdsData);
    if (holdsData)
        request.answer.AppendItems(FromExtRecord(*record));
}

void SetXDataFromFile(Request& request)
{
    QString application = request.args.text1;
    QString key;
    const XDataMode mode{request.args.int7};
    // In this mode text1 can carry a key after the first line break: "APP\nKEY" gives application
    // "APP" and key "KEY". The key must be taken first, because the next line cuts `application`
    // down to its first line.
    if (mode == XDataMode::RemoveKey && application.contains(u'\n')) {
        key = application.section(u'\n', 1);
        application = application.section(u'\n', 0, 0);
    }
    UcTextFile file;
    std::optional<UcEntPtrArray> records;
    if (file.OpenRead(request.args.text2))
        records = ReadEntXDataFile(file);
    // The drawing has not been touched yet, so a file that cannot be opened or read leaves it
    // unchanged.
    if (!records) {
        request.Result(0);
        return;
    }
    Database& db = request.Db();
    if (mode == XDataMode::RemoveKey) {
        RemoveListExtData(db, *records, application, key);
    } else {
        // Add writes over what is there. Modes other than Add and RemoveKey first clear all keys
        // of the application from the listed entities, so the removal has to come before the
        // write.
        if (mode != XDataMode::Add)
            RemoveListExtData(db, *records, application, kAllExtKeys);
        WriteListExtData(db, *records);
    }
    request.Result(1);
}

void GetXDataTexts(Request& request)
{
    const QString application = request.args.text2.section(u'\n', 0, 0);
    const QString key = request.args.text2.section(u'\n', 1);
    ObjectIds ids = request.EntitySet();
    // The single entity of key 3 counts only when neither key 4 nor the handle file named by text1
    // gave an id.
    if (ids.empty())
        ids = {request.Entity()};
    QStringList texts;
    for (const ObjectId id : ids) {
        const std::optional<QString> text = GetExtString(request.Db(), id, application, key);
        // Each distinct text is kept once, in the order first met: "A", "B", "A" is answered as
        // "A\nB".
        if (text && !texts.contains(*text))
            texts.append(*text);
    }
    request.Result(!texts.isEmpty());
    if (!texts.isEmpty())
        request.answer.AddKeyString(Text2, texts.join(u'\n'));
}

void HasXData(Request& request)
{
    request.Result(HasExtData(request.Db(), request.Entity(), request.args.text1, request.args.text2));
}

constexpr RequestHandler kHandlers[] = {
    {LinkRequest::ClaimFunctionKey, ClaimFunctionKey},
    {LinkRequest::SetNameText, SetNameText},
    {LinkRequest::SetCallbackWindow, SetCallbackWindow},
    {LinkRequest::SetXData, SetXData},
    {LinkRequest::GetXData, GetXData},
    {LinkRequest::SetXDataFromFile, SetXDataFromFile},
    {LinkRequest::GetXDataTexts, GetXDataTexts},
    {LinkRequest::HasXData, HasXData},
};

} // namespace

RequestFamily StateRequests()
{
    // The span refers to an array with static storage, so it stays valid after the return.
    return kHandlers;
}

} // namespace kestrane
