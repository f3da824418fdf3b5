#include "cadlink/view_requests.h"

#include "cadlink/link_call.h"

namespace kestrane {
namespace {

using enum LinkKey;

constexpr double kPickSizeWithoutHost = 100;

std::optional<int> IfChosen(std::optional<int> choice)
{
    return choice > 0 ? choice : std::nullopt;
}

} // namespace

double GetPickSize(UcCadLink& link)
{
    const auto answer = LinkCall(link, LinkRequest::GetPickSize, LinkCheck::Quiet).Ask();
    return answer && answer->real9 != 0 ? answer->real9 : kPickSizeWithoutHost;
}

std::optional<Extents> GetViewCorners(UcCadLink& link)
{
    const auto corners =
        AnsweredPointPair(LinkCall(link, LinkRequest::GetViewCorners, LinkCheck::Quiet).Ask());
    return corners ? std::optional(Extents{corners->start, corners->end}) : std::nullopt;
}

std::optional<UcPoint> GetCursorPoint(UcCadLink& link)
{
    return AnswerField(LinkCall(link, LinkRequest::GetCursorPoint, LinkCheck::Quiet).Ask(),
                       &UcLinkArgs::point10);
}

bool ZoomWindow(UcCadLink& link, const UcPoint& corner1, const UcPoint& corner2, ZoomMode mode)
{
    return LinkCall(link, LinkRequest::Zoom)
        .WithPoints(PointList{corner1, corner2})
        .With(Int15, mode)
        .Tell()
        .has_value();
}

bool ZoomToShow(UcCadLink& link, const UcPoint& first, const UcPoint& second)
{
    return ZoomWindow(link, first, second, ZoomMode::OnlyToShow);
}

bool WaitForEnter(UcCadLink& link, const QString& prompt, bool offerEscape)
{
    link.lastInputStatus = LinkInputStatus::Normal;
    return LinkCall(link, LinkRequest::WaitForEnter, LinkCheck::Quiet)
        .With(Int7, offerEscape)
        .With(Text1, prompt)
        .Succeeds();
}

std::optional<int> ShowPopupMenu(UcCadLink& link, const QStringList& items, std::span<const int> ids)
{
    return IfChosen(
        AnswerField(LinkCall(link, LinkRequest::PopupMenu).With(Text1, items.join(u'\n')).WithInts(ids).Ask(),
                    &UcLinkArgs::result));
}

bool ShowCommandBar(UcCadLink& link, const QString& title, const QStringList& items, int selected)
{
    return LinkCall(link, LinkRequest::CommandBar)
        .With(Text1, title)
        .With(Text2, items.join(u';'))
        .With(Int15, static_cast<int>(CommandBarAction::Show) + selected)
        .Succeeds();
}

bool ShowCommandBarItem(UcCadLink& link, const QString& title, const QString& item)
{
    return ShowCommandBar(link, title, {item}, 1);
}

std::optional<int> CommandBarMenu(UcCadLink& link, const QStringList& items)
{
    return IfChosen(AnswerField(LinkCall(link, LinkRequest::CommandBar)
                                    .With(Int15, CommandBarAction::Menu)
                                    .With(Text1, items.join(u'\n'))
                                    .Ask(),
                                &UcLinkArgs::int15));
}

bool CloseCommandBar(UcCadLink& link)
{
    return LinkCall(link, LinkRequest::CommandBar).With(Int15, CommandBarAction::Close).Succeeds();
}

} // namespace kestrane
