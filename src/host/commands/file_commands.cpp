#include "host/commands/host_commands.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "host/editor/prompts.h"

#include <QDir>

namespace drafter {
namespace {

void SaveTo(Editor& editor, Document& document, const QString& path)
{
    editor.Docs().Save(document, path);
    editor.Print(u"\n저장했습니다: "_s + document.Path());
}

/// The drawing's own file, or for one never saved its name in the folder that DWGPREFIX gives, so that
/// the chooser opens there and not in the program's working folder.
QString SuggestedPath(Editor& editor, const Document& document)
{
    if (document.HasFile()) {
        return document.Path();
    }
    const QString folder = editor.Variables().GetAs<QString>(u"DWGPREFIX"_s).value_or(QString());
    return QDir(folder).filePath(document.FileName());
}

/// False when the user backs out.
bool SaveAs(Editor& editor, Document& document)
{
    const Reply<QString> path =
        AskFile(editor, Prompt::Kind::SaveFile, u"다른 이름으로 저장:"_s, SuggestedPath(editor, document));
    if (path) {
        SaveTo(editor, document, WithDrawingSuffix(path.value));
    }
    return bool(path);
}

bool Save(Editor& editor, Document& document)
{
    if (!document.HasFile()) {
        return SaveAs(editor, document);
    }
    SaveTo(editor, document, document.Path());
    return true;
}

/// Whether the document may be closed, once the user has been asked about unsaved work.
bool SettleUnsavedWork(Editor& editor, Document& document)
{
    if (!document.Db().IsModified()) {
        return true;
    }
    editor.Docs().Activate(document);
    const Reply<bool> save =
        AskYesNo(editor, u"%1의 변경 내용을 저장하시겠습니까?"_s.arg(document.FileName()));
    return save && (!save.value || Save(editor, document));
}

void Open(Editor& editor)
{
    const QString folder = editor.Variables().GetAs<QString>(u"DWGPREFIX"_s).value_or(QString());
    if (const Reply<QString> path = AskFile(editor, Prompt::Kind::OpenFile, u"열 도면:"_s, folder)) {
        editor.Docs().Open(path.value);
    }
}

void Close(Editor& editor)
{
    if (Document& document = editor.Doc(); SettleUnsavedWork(editor, document)) {
        editor.Docs().Close(document);
    }
}

void Quit(Editor& editor)
{
    if (std::ranges::all_of(editor.Docs().All(),
                            [&](Document* d) { return SettleUnsavedWork(editor, *d); })) {
        editor.Quit();
    }
}

} // namespace

void AddFileCommands(CommandTable& table)
{
    const auto add = [&](const QString& name, void (*run)(Editor&), bool needsDrawing) {
        table.Add({.name = name, .run = run, .needsDrawing = needsDrawing, .undoable = false});
    };
    add(
        u"NEW"_s, [](Editor& editor) { editor.Docs().New(); }, false);
    add(u"OPEN"_s, Open, false);
    add(
        u"SAVE"_s, [](Editor& editor) { Save(editor, editor.Doc()); }, true);
    add(
        u"SAVEAS"_s, [](Editor& editor) { SaveAs(editor, editor.Doc()); }, true);
    add(u"CLOSE"_s, Close, true);
    add(u"QUIT"_s, Quit, false);
}

} // namespace drafter
