#include "cadlink/host_requests.h"

#include "cadlink/link_call.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/user_folders.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/environment_paths.h"
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace kestrane {
namespace {

using enum LinkKey;

struct PluginSetting {
    QStringView name;
    DrawingOption option;
};

constexpr PluginSetting kPluginSettings[] = {
    {u"$MOUSEMODE", DrawingOption::MouseMode},
    {u"$DYNMODE", DrawingOption::DynamicInputOff},
    {u"$SHORTCUTMENU", DrawingOption::ShortcutMenu},
    {u"$RESETMMENG", DrawingOption::ResetImeEnglish},
};

std::optional<UcLinkArgs> AccessVariable(UcCadLink& link, VariableAccess access, const QString& name,
                                         int value = 0, const QString& text = {})
{
    return LinkCall(link, LinkRequest::AccessVariable)
        .With(Text1, name)
        .With(Int7, access)
        .With(Int15, value)
        .With(Text2, text)
        .Ask();
}

bool SendLispPath(UcCadLink& link, const QString& path, int pause)
{
    // The plug-in, which lies beside the programs, puts its own folder in front.
    const QString relative = u'/' + QDir(GetModuleFolder()).relativeFilePath(WithForwardSlashes(path));
    return LinkCall(link, LinkRequest::LoadLisp).With(Text1, relative).With(Int14, pause).Tell().has_value();
}

} // namespace

std::optional<CadInfo> GetCadInfo(UcCadLink& link)
{
    const auto answer = LinkCall(link, LinkRequest::GetCadInfo).Ask();
    return answer
               ? std::optional(CadInfo{answer->result, answer->int7, answer->text1, answer->handle3.handle})
               : std::nullopt;
}

std::optional<int> GetCadVarInt(UcCadLink& link, const QString& name)
{
    return AnswerField(AccessVariable(link, VariableAccess::GetInt, name), &UcLinkArgs::int7);
}

QString GetOpenDrawingFolder(UcCadLink& link)
{
    if (link.GetCadFrame() == EndpointToken::None)
        return {};
    // A drawing never saved has a name but no folder yet.
    const QFileInfo drawing(GetCadVarString(link, kDrawingPathVariable).value_or(QString()));
    return drawing.isAbsolute() ? drawing.absolutePath() : QString();
}

std::optional<QString> GetCadVarString(UcCadLink& link, const QString& name)
{
    return AnswerField(AccessVariable(link, VariableAccess::GetText, name), &UcLinkArgs::text2);
}

std::optional<int> SetCadVarInt(UcCadLink& link, const QString& name, int value)
{
    return AnswerField(AccessVariable(link, VariableAccess::SetInt, name, value), &UcLinkArgs::int7);
}

std::optional<QString> SetCadVarString(UcCadLink& link, const QString& name, const QString& text)
{
    return AnswerField(AccessVariable(link, VariableAccess::SetText, name, 0, text), &UcLinkArgs::text2);
}

bool SendCadVariables(UcCadLink& link, const DrawingEnvironment& environment)
{
    return std::ranges::all_of(kPluginSettings, [&](const PluginSetting& setting) {
        return SetCadVarInt(link, setting.name.toString(), environment.GetInt(setting.option)).has_value();
    });
}

bool SetPluginFlag(UcCadLink& link, int functionKey, bool claimed)
{
    return LinkCall(link, LinkRequest::ClaimFunctionKey)
        .With(Int7, claimed)
        .With(Int15, functionKey)
        .Succeeds();
}

bool SetNameText(UcCadLink& link, const QString& text)
{
    return LinkCall(link, LinkRequest::SetNameText).With(Text1, text).Succeeds();
}

bool SetCallbackWnd(UcCadLink& link, EndpointToken window)
{
    return LinkCall(link, LinkRequest::SetCallbackWindow).With(window).Succeeds();
}

bool SendEscape(UcCadLink& link, EscapeMode mode)
{
    return LinkCall(link, LinkRequest::Escape).With(Int15, mode).Succeeds();
}

bool FocusCad(UcCadLink& link)
{
    return LinkCall(link, LinkRequest::FocusCad).Succeeds();
}

bool LoadLisp(UcCadLink& link, const QString& path, std::chrono::milliseconds delay, int pause)
{
    if (!FileExists(path))
        return false;
    if (delay.count() > 0) {
        QEventLoop waiting;
        QTimer::singleShot(delay, &waiting, &QEventLoop::quit);
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return SendLispPath(link, path, pause);
}

bool LoadAliasLisp(UcCadLink& link, std::chrono::milliseconds delay, int pause)
{
    return LoadLisp(link, GetConfigPath(kAliasLispFileName), delay, pause);
}

bool LoadCleanupLisp(UcCadLink& link)
{
    return SendLispPath(link, GetDataFolder() + u"/support/cadvirusclear.lkx"_s, 0);
}

} // namespace kestrane
