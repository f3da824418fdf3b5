/*
 * Gives expressions their built-in functions by registering them with the editor's `Lisp`. Most
 * are procedures in a table, wrapped so that they return nil, while `ssget` is registered apart
 * because it returns a value. Arguments arrive evaluated, and wrong ones end the expression with a
 * `CommandError`. `ssget` and `sssetfirst` work as a pair: the first returns a symbol that stands
 * for the previous selection, and the second turns it into entities.
 */
#include "host/editor/lisp_functions.h"

#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "host/editor/frame.h"
#include "host/editor/typed_file.h"
#include "platform/strings.h"

namespace drafter {
namespace {

using Arguments = std::span<const LispValue>;

/// The value of (ssget "p"), the only selection that an expression can name.
constexpr QStringView kPreviousSelection = u"PREVIOUS";

// A missing argument and one of another type fail alike; a number is not turned into text.
QString TextAt(Arguments arguments, std::size_t index)
{
    const QString* text = index < arguments.size() ? arguments[index].As<QString>() : nullptr;
    if (text == nullptr) {
        throw CommandError(u"함수의 인수로 문자열이 필요합니다."_s);
    }
    return *text;
}

void LoadFile(Editor& editor, Arguments arguments)
{
    const std::optional<QString> text = ReadTypedFile(TextAt(arguments, 0));
    if (!text) {
        throw CommandError(u"파일을 읽을 수 없습니다: "_s + TextAt(arguments, 0));
    }
    // Runs in the same `Lisp` while the outer expression is still being evaluated, so each nested
    // load adds to its depth count.
    editor.Expressions().Run(*text);
}

void RunCommand(Editor& editor, Arguments arguments)
{
    QStringList answers;
    // `(command "LINE" "0,0" "1,1")` runs `LINE` with two answers. An answer that is no string
    // throws before the command starts.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        answers.append(TextAt(arguments, i));
    }
    editor.Execute(TextAt(arguments, 0), answers);
}

void PrintText(Editor& editor, Arguments arguments)
{
    // `(princ)` without arguments is allowed and prints nothing.
    if (!arguments.empty()) {
        editor.Print(TextAt(arguments, 0));
    }
}

void ShowAlert(Editor& editor, Arguments arguments)
{
    // Printed first, so the message is in the history also when a script runs or there are no
    // windows to show the alert.
    editor.Print(u'\n' + TextAt(arguments, 0));
    if (editor.Windows() != nullptr && !editor.IsRunningScript()) {
        editor.Windows()->Alert(TextAt(arguments, 0));
    }
}

void SetImpliedSelection(Editor& editor, Arguments arguments)
{
    // The first argument is ignored. `(sssetfirst nil (ssget "p"))` selects the previous entities;
    // any other second argument, or a wrong number of them, clears the selection.
    const LispSymbol* set = arguments.size() == 2 ? arguments[1].As<LispSymbol>() : nullptr;
    const bool previous = set != nullptr && set->name == kPreviousSelection;
    editor.Select(previous ? editor.Doc().PreviousSelection() : ObjectIds());
}

void LoadPlugin(Editor& editor, Arguments arguments)
{
    editor.Plugins().Load(TextAt(arguments, 0));
}

void UnloadPlugin(Editor& editor, Arguments arguments)
{
    // Unloading destroys the plug-in, whose own code may be what the running command or open
    // prompt returns to.
    if (!editor.ActiveCommand().isEmpty() || editor.OpenPrompt() != nullptr) {
        throw CommandError(u"명령이 실행 중일 때는 플러그인을 내릴 수 없습니다."_s);
    }
    if (!editor.Plugins().Unload(TextAt(arguments, 0))) {
        throw CommandError(u"불러온 플러그인이 아닙니다: "_s + TextAt(arguments, 0));
    }
}

struct Procedure {
    QStringView name;
    void (*run)(Editor&, Arguments);
};

constexpr Procedure kProcedures[] = {
    {u"load", LoadFile},
    {u"command", RunCommand},
    {u"princ", PrintText},
    {u"alert", ShowAlert},
    {u"arxload", LoadPlugin},
    {u"arxunload", UnloadPlugin},
    {u"sssetfirst", SetImpliedSelection},
};

} // namespace

void DefineLispFunctions(Editor& editor)
{
    for (const Procedure& procedure : kProcedures) {
        // The table has static storage, so the reference to its entry stays valid after this loop.
        // The editor must outlive the registered functions.
        editor.Expressions().Define(procedure.name.toString(), [&editor, &procedure](Arguments arguments) {
            procedure.run(editor, arguments);
            return LispValue{};
        });
    }
    editor.Expressions().Define(u"ssget"_s, [](Arguments arguments) {
        // Underscores and case do not count, so `"_p"` passes as well as `"P"`.
        if (TextAt(arguments, 0).remove(u'_').toUpper() != u"P") {
            throw CommandError(u"ssget은 이전 선택(\"P\")만 지원합니다."_s);
        }
        return LispValue{LispSymbol{kPreviousSelection.toString()}};
    });
}

} // namespace drafter
