#include "cadlink/text_picks.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "base/text.h"
#include "cadlink/cad_link.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/polygon.h"
#include "platform/strings.h"
#include "settings/floor_text.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace kestrane {
namespace {

constexpr double kThreePickSizes = -3;
constexpr double kSmallestSpotBar = 5;

enum MarkKeyword { kTypeMark = 1, kSelectMark };

QString GetContent(const UcEnt& text)
{
    return GetStringPart(text.text, 0, kEntTextSeparator, TextSide::Before);
}

bool HasBox(const UcEnt& text)
{
    return text.points.GetCount() > 3;
}

std::optional<UcEnt> PickNamedText(UcCadLink& link, const QString& word)
{
    if (!link.CheckLink())
        return {};
    const UserSelection picked =
        PickEnt(link, FormatMessageText(Message::SelectNamedText, word), {EntKind::Text});
    if (!picked)
        return {};
    link.lastPickedEntity = picked.ents[0].handle;
    return picked.ents[0];
}

/// The side of the first `separator` that holds the notation.
QString KeepNotationSide(const QString& text, QChar separator)
{
    const QString before = text.section(separator, 0, 0);
    const QString after = text.section(separator, 1);
    if (before == after)
        return text.trimmed();
    return (before.contains(u'@') ? before : after.contains(u'@') ? after : text).trimmed();
}

const UcEnt* FindNearestText(const UcEntList& texts, const UcPoint& point)
{
    if (texts.GetCount() == 1)
        return &texts[0];
    const auto distance = [&](const UcEnt& text) {
        return GetDistance(point, GetMidPoint(text.points[0], text.points[2]));
    };
    const UcEnt* nearest = nullptr;
    for (const UcEnt& text : texts) {
        if (HasBox(text) && (!nearest || distance(text) < distance(*nearest)))
            nearest = &text;
    }
    return nearest;
}

std::optional<QString> TakeTextAt(UcCadLink& link, const UcPoint& point)
{
    const auto texts =
        SelectEntsAtPoint(link, point, {EntKind::Text}, kThreePickSizes, {.groupOrder = false});
    const UcEnt* text = texts ? FindNearestText(*texts, point) : nullptr;
    if (!text)
        return {};
    link.lastPickedEntity = text->handle;
    return GetContent(*text);
}

std::optional<QString> TakeMarkByKeyword(UcCadLink& link, int keyword, const QString& current)
{
    if (keyword == kTypeMark)
        return InputString(link, GetMessageText(Message::EnterMark), current);
    const PickedEnt picked =
        keyword == kSelectMark ? PickOneEnt(link, u"\n>> Select text : "_s, {{EntKind::Text}}) : PickedEnt();
    return picked ? std::optional(picked.text) : std::nullopt;
}

bool CheckMark(UcCadLink& link, const QString& mark, std::optional<MemberKind> kind)
{
    const BuildingView* building = GetCurrentBuildingView();
    if (!kind || !building ||
        building->GetSettings().HasMemberType(*kind, mark, building->GetCurrentFloorNo()))
        return true;
    // The standard notice of a mark that no type is registered for, an error box in the host.
    const MessagePrompt notice{FormatMessageText(Message::NoMembersInSchedule, u"등록된"_s),
                               MessageIcon::Error, MessageButtons::Ok, kProgramCaption};
    if (!CadMessageBox(link, notice))
        CurrentPrompts().ShowMessage(notice);
    return false;
}

PointList GetSpotBarCenters(UcCadLink& link, const UcEntList& ents)
{
    if (ents.IsEmpty() || ents.FindEnt(0, EntKind::Insert)) {
        MessageBox(link, GetMessageText(ents.IsEmpty() ? Message::SpotBarRecognitionFailed
                                                       : Message::BlockSpotBarsUnsupported));
        return {};
    }
    PointList centers;
    for (const UcEnt& ent : ents) {
        const std::optional<UcPoint> center = ent.GetCenterSize();
        const Extents box = GetExtents(ent.points);
        if (center && GetDistance(box.min, box.max) > kSmallestSpotBar)
            centers.Add(*center);
    }
    return centers;
}

} // namespace

std::optional<QString> PickTextEntity(UcCadLink& link, const QString& word)
{
    const std::optional<UcEnt> text = PickNamedText(link, word);
    return text ? std::optional(GetContent(*text).trimmed()) : std::nullopt;
}

std::optional<PickedBarText> PickBarText(UcCadLink& link)
{
    const std::optional<UcEnt> text = PickNamedText(link, {});
    const QString content = text ? GetContent(*text).trimmed() : QString();
    const std::optional<BarSpec> spec = content.contains(u'-') ? ParseBarSpec(content, u'-') : std::nullopt;
    if (!spec)
        return {};
    return PickedBarText{{spec->first.grade, spec->first.diameter},
                         spec->firstNumber,
                         HasBox(*text) ? GetAngle(text->points[0], text->points[1]) : 0};
}

std::optional<QString> PickText(UcCadLink& link, const QString& prompt)
{
    do {
        const QString shown = prompt.isEmpty() ? GetMessageText(Message::SelectText) : prompt;
        if (const UserSelection picked = PickEnt(link, shown, {EntKind::Text}))
            return GetContent(picked.ents[0]).trimmed();
    } while (!link.WasCancelled());
    return {};
}

std::optional<int> PickFloorText(UcCadLink& link, const QString& prompt)
{
    if (!link.CheckLink())
        return {};
    while (const std::optional<QString> text = PickText(link, prompt)) {
        if (text->isEmpty())
            return 0;
        const UcArrayTemplate<int> floors =
            text->endsWith(u'F') ? ParseFloorList(*text) : UcArrayTemplate<int>();
        if (!floors.IsEmpty() && floors[0] != 0)
            return floors[0];
    }
    return {};
}

std::optional<BarSpec> PickBarSpacingText(UcCadLink& link, const QString& prompt)
{
    if (!link.CheckLink())
        return {};
    const QString shown = prompt.isEmpty() ? GetMessageText(Message::SelectBarInfoText) : prompt;
    while (const std::optional<QString> text = PickText(link, shown)) {
        if (text->contains(u'@'))
            return ParseBarSpec(IsolateBarSpacingText(*text), u'@');
    }
    return {};
}

QString IsolateBarSpacingText(QString text)
{
    for (const QChar separator : {u':', u' '})
        text = KeepNotationSide(text, separator);
    return text;
}

std::optional<QString> InputText(UcCadLink& link, const QString& current,
                                 std::optional<MemberKind> mustBeOfKind)
{
    if (!link.CheckLink())
        return {};
    link.lastPickedEntity = {};
    std::optional<QString> mark;
    while (!mark) {
        const PointReply reply =
            GetPoint(link, {FormatMessageText(Message::SelectMarkText, current), kNoObjectSnap});
        if (reply.enterAlone)
            return current;
        mark = reply.point ? TakeTextAt(link, *reply.point) : TakeMarkByKeyword(link, reply.keyword, current);
        if (!mark && (!reply.point || link.WasCancelled()))
            return {};
    }
    mark = mark->trimmed();
    return CheckMark(link, *mark, mustBeOfKind) ? mark : std::nullopt;
}

QString FindTextNearPolygon(UcCadLink& link, PointSpan polygon, const QString& part, double margin,
                            bool insideOnly)
{
    if (polygon.size() < 3)
        return {};
    const Extents box = GetExtents(polygon);
    const UcPoint grow(margin, margin);
    QString nearest;
    double least = std::numeric_limits<double>::infinity();
    for (const UcEnt& text :
         SelectEntsInWindow(link, box.min - grow, box.max + grow, {EntKind::Text}).value_or(UcEntList())) {
        const auto extents =
            GetContent(text).contains(part) ? GetEntExtents(link, text.handle) : std::nullopt;
        if (!extents ||
            (insideOnly && TestPointInPolygon(extents->Center(), polygon) == PointLocation::Outside))
            continue;
        const double distance =
            GetDistance(extents->Center(), polygon[*FindNearestPointIndex(extents->Center(), polygon)]);
        if (distance < least) {
            least = distance;
            nearest = GetContent(text).trimmed();
        }
    }
    return nearest;
}

namespace {

/// Whether a text drawn within a new member's outline may be its mark.
bool MayBeMarkOf(const QString& text, MemberKind kind, int floor)
{
    using enum MemberKind;
    // The kinds whose types the member schedule lists, each by its marks.
    static constexpr std::array kScheduledKinds = {
        Column, Girder, Lintel, Wall, Balcony, Ramp, Stair, Mat, IsolatedFooting, StripFooting, Pit};
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings)
        return true;
    if (std::ranges::count(kScheduledKinds, kind) > 0)
        return settings->HasMemberType(kind, text, floor);
    return std::ranges::none_of(
        kScheduledKinds, [&](MemberKind other) { return settings->HasMemberType(other, text, floor); });
}

} // namespace

QString FindMarkWithin(UcCadLink& link, PointSpan outline, MemberKind kind, int floor,
                       const QStringList& othersMarks)
{
    // "THK=600" or "B.L -1500" beside a mark are notes of the member, not its name.
    static const QRegularExpression kNote(uR"([\s=])"_s);
    if (outline.size() < 3)
        return {};
    const Extents box = GetExtents(outline);
    const UcPoint middle = box.Center();
    QString nearest;
    double least = std::numeric_limits<double>::infinity();
    for (const UcEnt& text :
         SelectEntsInWindow(link, box.min, box.max, {EntKind::Text}).value_or(UcEntList())) {
        const QString content = GetContent(text).trimmed();
        if (content.isEmpty() || content.contains(kNote) || othersMarks.contains(content) ||
            !MayBeMarkOf(content, kind, floor))
            continue;
        const auto extents = GetEntExtents(link, text.handle);
        if (!extents || TestPointInPolygon(extents->Center(), outline) == PointLocation::Outside)
            continue;
        if (const double distance = GetDistance(extents->Center(), middle); distance < least) {
            least = distance;
            nearest = content;
        }
    }
    return nearest;
}

PointList PickSpotBars(UcCadLink& link, bool inArea)
{
    if (!link.CheckLink())
        return {};
    link.lastPickedEntity = {};
    const EntKinds kinds{EntKind::LwPolyline, EntKind::Circle, EntKind::Insert};
    if (!inArea) {
        const auto ids = SelectEntsByPrompt(link, GetMessageText(Message::SelectSpotBars), {kinds});
        return ids ? GetSpotBarCenters(link, ReadEnts(link, *ids).value_or(UcEntList())) : PointList();
    }
    const PickedEnt area =
        PickOneEnt(link, GetMessageText(Message::SelectGroupPolygon), {{EntKind::LwPolyline}});
    if (!area)
        return {};
    const PointList centers =
        GetSpotBarCenters(link, SelectEntsInsidePolyline(link, area.id, kinds).value_or(UcEntList()));
    if (!centers.IsEmpty())
        link.lastPickedEntity = area.id;
    return centers;
}

} // namespace kestrane
