#include "shop/wall/ui/spot_rebar_dialog.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/member_input.h"
#include "cadlink/point_input.h"
#include "cadlink/view_requests.h"
#include "geometry/plane.h"

namespace kestrane {

namespace {

const QStringList kSpotMenuItems = {u"1. 선분구간"_qs, u"2. 원호구간"_qs, u"3. 폴리구간"_qs,
                                    u"4. 점철근->간격선"_qs};
const QStringList kSpotMenuKeywords = {u"1."_qs, u"2."_qs, u"3."_qs, u"4."_qs};
const QString kSpotCommandTitle = QStringLiteral("[점철근 배근]");

} // namespace

bool CShopSpotRebarDlg::RunCommandMenu(int param)
{
    UcCadLink& link = GetLink();
    if (!link.CheckLink())
        return false;
    if (param == kEditSelected)
        return EditSelectedGroups();
    const int item = param <= 0 ? kLineItem : param;
    ShowCommandBar(link, kSpotCommandTitle, kSpotMenuItems, item);
    std::optional<UcPoint> start;
    int chosen = item;
    if (item <= kLineItem) {
        for (;;) {
            const PointReply reply = GetPointKeywords(
                link, {.prompt = GetMessageText(Message::PickStartPoint), .snap = kSnapEndAndIntersection},
                kSpotMenuKeywords);
            if (!reply) {
                CloseCommandBar(link);
                return false;
            }
            if (reply.point) {
                start = reply.point;
                chosen = kLineItem;
                break;
            }
            if (reply.keyword > kLineItem && reply.keyword <= kSpacingLinesItem) {
                chosen = reply.keyword;
                break;
            }
        }
    }
    CloseCommandBar(link);
    ShowCommandBarItem(link, kSpotCommandTitle, kSpotMenuItems[chosen - 1]);
    return RunMenuItem(chosen, start);
}

bool CShopSpotRebarDlg::PickLinePath(const UcPoint& start)
{
    UcCadLink& link = GetLink();
    const std::optional<LineSegment> line = GetTwoPoints(
        link,
        {.prompt = GetMessageText(Message::PickEndPoint), .snap = kSnapEndAndIntersection, .base = start});
    if (!line)
        return false;
    const std::optional<LineSide> side =
        PickLineSide(link, line->start, line->end, GetMessageText(Message::SelectBaseFace), true);
    if (!side || *side == LineSide::On)
        return false;
    UcCurve face(line->start, line->end);
    SnapCurveToMarks(link, face);
    SetLinePath(face.start, face.end, SideSign(*side));
    return true;
}

bool CShopSpotRebarDlg::RunMenuItem(int item, const std::optional<UcPoint>& start)
{
    bool taken = false;
    switch (item) {
    case kLineItem:
        taken = start && PickLinePath(*start);
        break;
    default:
        taken = false;
        break;
    }
    if (!taken)
        return false;
    ShowOverCad();
    return true;
}

} // namespace kestrane
