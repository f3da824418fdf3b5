// Text-style fonts, small conversations at the command line, system variables and the plug-in's own
// settings, documents and the changes that last only while a window is open, LISP files, the data of
// dictionary objects, and blocks from drawing files.
#include "host/editor/document.h"
#include "platform/safe_file.h"
#include "plugin/cad/blocks.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/cad/editor/views.h"
#include "plugin/cad/entity_maker.h"
#include "plugin/cad/entity_text.h"
#include "plugin/cad/named_dictionaries.h"
#include "plugin/cad/symbols.h"
#include "plugin/cad/temporary_changes.h"
#include "plugin/command_window.h"
#include "plugin/input/point_prompts.h"
#include "plugin/requests/executor.h"
#include "records/typed_buffer.h"

#include <set>

namespace kestrane {
namespace {

using enum LinkKey;

constexpr int kFontKeyCount = 3;
constexpr int kScreenLineColor = 1;
const QString kChangeCompleted = QStringLiteral("\n>> Change completed!");

void SetTextStyleFont(Request& request)
{
    const UcLinkArgs& args = request.args;
    const QString pattern = args.text2.section(u'|', 0, 0);
    const QString fontText = args.text2.section(u'|', 1);
    if (args.ints6.size() != kFontKeyCount || (args.ints6[2] != 0 && fontText.isEmpty())) {
        request.Result(0);
        return;
    }
    const StyleFont font{.font = fontText,
                         .trueType = args.ints6[2] != 0,
                         .charset = args.ints6[0],
                         .pitchAndFamily = args.ints6[1]};
    Database& db = request.Db();
    const ObjectIds ids = request.EntitySet();
    if (!ids.empty()) {
        std::set<QString> done;
        for (const ObjectId id : ids) {
            const drafter::Entity* entity = db.Find(id);
            const std::optional<TextData> text = entity ? GetTextOrMText(*entity) : std::nullopt;
            if (text && done.insert(text->style.toUpper()).second)
                UpdateTextStyleFont(db, text->style, font);
        }
    } else {
        UpdateTextStylesByPattern(db, pattern, args.int7 != 0, font);
    }
    request.window.RegenSoon();
    PrintMessage(request.editor, kChangeCompleted.mid(1));
    request.Result(1);
}

void PromptAtMarkers(Request& request)
{
    for (const UcPoint& point : request.args.points11)
        PromptAtMarker(request.input, point, request.args.text1);
    request.Result(1);
}

void WaitForPointWithoutSnaps(Request& request)
{
    WaitForPoint(request.input, request.args.text1, true);
    request.Result(1);
}

bool SetPluginSetting(Request& request)
{
    PluginSettings& settings = request.state.settings;
    const QString& name = request.args.text1;
    const int value = request.args.int15;
    if (name == u"$MOUSEMODE")
        settings.optionDigits = value;
    else if (name == u"$DYNMODE")
        settings.suspendDynamicInput = value != 0;
    else if (name == u"$SHORTCUTMENU")
        settings.shortcutMenu = value;
    else if (name == u"$RESETMMENG")
        settings.resetInputMethod = value != 0;
    else
        return false;
    return true;
}

void AccessVariable(Request& request)
{
    if (SetPluginSetting(request)) {
        request.Result(1);
        return;
    }
    const UcLinkArgs& args = request.args;
    if (args.text1 == u"$GET_CUR_DWGPATH") {
        request.Result(1);
        request.answer.AddKeyString(Text2, GetDrawingPath(request.editor));
        return;
    }
    drafter::SystemVariables& variables = request.editor.Variables();
    const std::optional<int> number = variables.GetAs<int>(args.text1);
    const std::optional<QString> text = variables.GetAs<QString>(args.text1);
    switch (static_cast<VariableAccess>(args.int7)) {
    case VariableAccess::SetInt:
        request.Result(variables.Set(args.text1, static_cast<int>(static_cast<qint16>(args.int15))));
        request.answer.AddKeyInt(Int7, number.value_or(0));
        return;
    case VariableAccess::GetInt:
        request.Result(number.has_value());
        request.answer.AddKeyInt(Int7, number.value_or(0));
        return;
    case VariableAccess::SetText:
        request.Result(variables.Set(args.text1, args.text2));
        request.answer.AddKeyString(Text2, text.value_or(QString()));
        return;
    case VariableAccess::GetText:
        request.Result(text.has_value());
        request.answer.AddKeyString(Text2, text.value_or(QString()));
        return;
    }
    request.Result(0);
}

void DrawScreenLines(Request& request)
{
    const auto& points = request.args.points11;
    const int color = std::max(std::abs(request.args.int7), kScreenLineColor);
    const int width = static_cast<int>(request.args.real9);
    if (request.args.int7 <= 0) {
        for (std::size_t i = 0; i + 1 < points.size(); i += 2)
            DrawTempPolyline(request.editor, std::array{points[i], points[i + 1]}, color, width);
    } else {
        DrawTempPolyline(request.editor, PointList(points.begin(), points.end()), color, width);
    }
    request.Result(1);
}

void OpenDrawing(Request& request)
{
    request.window.OpenDrawingSoon(request.args.text1);
}

/// A quote or backslash in the path must not end the LISP text early: the path stays a path.
QString LispString(QString text)
{
    return u'"' + text.replace(u'\\', u'/').replace(u'"', u"\\\""_s) + u'"';
}

void LoadLisp(Request& request)
{
    const QString path = request.window.pluginFolder + request.args.text1;
    request.editor.Queue(u"(load "_s + LispString(path) + u") (princ) "_s);
    request.window.ContinuePrompt(request.args.int14 == -1 ? 0 : request.args.int14);
}

void KeepCallbackPending(Request& request)
{
    request.window.ArmCallBack();
}

void SendEscape(Request& request)
{
    SendKeyToCommandLine(request.editor, request.args.int15);
    if (request.args.int15 != 0)
        SendKeyToCommandLine(request.editor, 0);
    request.Result(1);
}

std::pair<QString, QString> DictionaryAndKey(const QString& text)
{
    return {text.section(u'\n', 0, 0), text.section(u'\n', 1)};
}

void ExportDictionaryData(Request& request)
{
    const auto [dictionary, key] = DictionaryAndKey(request.args.text1);
    const QByteArray* data = GetDictObjectData(request.Db(), dictionary, key);
    UcTypedBuffer block;
    request.Result(data && block.Parse(*data) && WriteFileSafely(request.args.text2, block.Serialize()));
}

void ImportDictionaryData(Request& request)
{
    const auto [dictionary, key] = DictionaryAndKey(request.args.text1);
    // The file is read before the old entry goes, so that a file which does not read loses nothing.
    const std::optional<QByteArray> bytes = ReadWholeFile(request.args.text2);
    UcTypedBuffer block;
    if (!bytes || !block.Parse(*bytes)) {
        request.Result(0);
        return;
    }
    Database& db = request.Db();
    RemoveNamedDictionaryEntry(db, dictionary, key);
    request.Result(SetNamedDictionaryEntry(db, dictionary, key, block.Serialize()));
}

void ListNumberedDictionaries(Request& request)
{
    const QString& name = request.state.nameText;
    std::vector<int> numbers;
    for (const QString& key : ListNamedObjectKeys(request.Db(), name)) {
        if (key.startsWith(name))
            numbers.push_back(key.mid(name.size()).toInt());
    }
    request.Result(1);
    request.answer.AddKeyIntList(Ints6, numbers);
    request.answer.AddKeyInt(Int15, static_cast<int>(numbers.size()));
}

void ClearNumberedDictionaries(Request& request)
{
    Database& db = request.Db();
    const QString& name = request.state.nameText;
    const int number = request.args.int15;
    if (number >= 1) {
        ClearNamedDictionary(db, name + QString::number(number));
    } else {
        const QString kept = name + QString::number(-number);
        for (const QString& key : ListNamedObjectKeys(db, name))
            if (key.startsWith(name) && key != kept)
                ClearNamedDictionary(db, key);
    }
    request.Result(1);
}

void InsertDrawingAsBlock(Request& request)
{
    Database& db = request.Db();
    if (db.Blocks().Has(request.args.text2)) {
        request.Result(2);
        return;
    }
    request.Result(CadEntityMaker(db).InsertDrawingAsBlock(request.args.text1, request.args.text2));
}

void PurgeBlock(Request& request)
{
    request.Result(PurgeUnreferencedBlocks(request.Db(), request.args.text1));
}

void SwitchDocument(Request& request)
{
    DocumentSession& documents = request.window.documents;
    const UcLinkArgs& args = request.args;
    if (args.int15 == -999) {
        documents.ReturnToPreviousDocument(args.int7 != 0);
    } else if (args.int15 == 999) {
        if (args.int7 == 100)
            documents.CloseDocument();
        else if (drafter::Document* document = documents.FindDocument(args.text1))
            documents.CloseDocument(document);
    }
}

void TemporaryChanges(Request& request)
{
    if (request.args.int15 == 1)
        BeginTemporaryChanges(request.Db());
    else
        EndTemporaryChanges(request.Db());
    request.Result(1);
}

constexpr RequestHandler kHandlers[] = {
    {LinkRequest::SetTextStyleFont, SetTextStyleFont},
    {LinkRequest::TemporaryChanges, TemporaryChanges},
    {LinkRequest::PromptAtMarkers, PromptAtMarkers},
    {LinkRequest::WaitForPoint, WaitForPointWithoutSnaps},
    {LinkRequest::AccessVariable, AccessVariable},
    {LinkRequest::DrawScreenLines, DrawScreenLines},
    {LinkRequest::OpenDrawing, OpenDrawing},
    {LinkRequest::LoadLisp, LoadLisp},
    {LinkRequest::KeepCallbackPending, KeepCallbackPending},
    {LinkRequest::Escape, SendEscape},
    {LinkRequest::ExportDictionaryData, ExportDictionaryData},
    {LinkRequest::ImportDictionaryData, ImportDictionaryData},
    {LinkRequest::ListNumberedDictionaries, ListNumberedDictionaries},
    {LinkRequest::ClearNumberedDictionaries, ClearNumberedDictionaries},
    {LinkRequest::InsertDrawingAsBlock, InsertDrawingAsBlock},
    {LinkRequest::PurgeBlock, PurgeBlock},
    {LinkRequest::SwitchDocument, SwitchDocument},
};

} // namespace

RequestFamily DocumentRequests()
{
    return kHandlers;
}

} // namespace kestrane
