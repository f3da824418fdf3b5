#include "plugin/cad/editor/command_line.h"

#include "base/number_parse.h"
#include "base/text_format.h"
#include "host/editor/document.h"
#include "host/editor/frame.h"
#include "platform/files.h"

namespace kestrane {
namespace {

constexpr int kBlankKeyCode = 100;

QString GetTextVariable(const Editor& editor, const QString& name)
{
    return editor.Variables().GetAs<QString>(name).value_or(QString());
}

} // namespace

void PrintMessage(Editor& editor, const QString& text)
{
    editor.Print(u'\n' + text);
}

void FocusCadFrame(Editor& editor)
{
    if (drafter::Frame* frame = editor.Windows())
        frame->TakeFocus();
}

void SendCommandString(Editor& editor, const QString& text, bool escapeFirst)
{
    if (escapeFirst) {
        SendKeyToCommandLine(editor, 0);
        FocusCadFrame(editor);
    }
    editor.Queue(WithForwardSlashes(text));
}

void SendKeyToCommandLine(Editor& editor, int code)
{
    editor.Queue(QChar(code == kBlankKeyCode ? u' ' : drafter::kEscape));
}

void CopyByCommand(Editor& editor, IdSpan ids, const UcPoint& offset)
{
    if (ids.empty())
        return;
    editor.Select({ids.begin(), ids.end()});
    editor.Execute(u"COPY"_s, {u"0,0"_s, FormatText(u"%.8f,%.8f", offset.x, offset.y), QString()});
}

int ShowColorDialog(Editor& editor, int color)
{
    drafter::Frame* frame = editor.Windows();
    return frame ? frame->ChooseColor(color).value_or(-color) : -color;
}

QString GetDrawingPath(const Editor& editor)
{
    return GetTextVariable(editor, u"DWGPREFIX"_s) + GetTextVariable(editor, u"DWGNAME"_s);
}

int GetHostVersion(const Editor& editor)
{
    return ParseInt(GetTextVariable(editor, u"GCADVER"_s).mid(1).section(u'.', 0, 0));
}

bool IsX64Host(const Editor& editor)
{
    return GetTextVariable(editor, u"PLATFORM"_s).contains(u"x64");
}

} // namespace kestrane
