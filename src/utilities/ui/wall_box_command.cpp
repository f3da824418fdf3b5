#include "utilities/ui/wall_box_command.h"

#include "base/messages.h"
#include "base/names.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "geometry/point.h"
#include "platform/strings.h"
#include "records/link_modes.h"
#include "schedule/member_schedules.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/settings_context.h"
#include "tags/ui/tag_scale_dialog.h"
#include "utilities/numbered_items.h"
#include "utilities/remembered_modes.h"
#include "utilities/ui/utility_commands.h"
#include "utilities/wall_box.h"
#include "utilities/wall_box_settings.h"
#include "widgets/application_services.h"

#include <cmath>

namespace kestrane {

namespace {

using namespace utility_command;

constexpr int kLaterMs = 200;
constexpr int kTagLeader = 4;
constexpr int kScaleItem = 5;
constexpr int kOtherSettings = 6;
constexpr double kMinorRadiusShare = 1.0 / 8;
constexpr double kBandTolerance = 0.1;

enum class BoxKind { Horizontal = 0, Vertical = 1, Both = 2 };

const NumberedItems& Items()
{
    static const NumberedItems items{u"수평근 일람박스"_s, u"수직근 일람박스"_s, u"통합 일람박스"_s,
                                     u"태그 지시선"_s,     u"스케일 설정"_s,     u"기타설정"_s};
    return items;
}

QString SettingsPath()
{
    return Services().CfgFilePath(kWallBoxFile);
}

void PostLater(int command, int param)
{
    if (theCore)
        theCore->PostCadRequestLater(nullptr, command, param, kLaterMs);
}

/// The type's entries, those of single floors joined where the bars of the part are equal.
std::vector<std::pair<QString, QString>> BoxRows(const MbWallType& type, WallBars bars)
{
    MbWallType compact;
    const MbWallType* source = &type;
    if (!type.HasMultiFloorEntry()) {
        compact.Reset(type.mark);
        type.MergeEntriesInto(compact, bars, false);
        source = &compact;
    }
    std::vector<std::pair<QString, QString>> rows;
    for (const MbWallRebar& entry : source->rebars)
        rows.emplace_back(entry.FormatFloorText(), bars == WallBars::Vertical
                                                       ? entry.FormatVertText(WallFace::Both, true)
                                                       : entry.FormatHorzText(WallFace::Both, true));
    return rows;
}

WallBoxPen MakePen(const WallBoxSettings& settings)
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    return {.lineLayer = environment.GetEntLayerName(EntClass::DimensionLine),
            .textLayer = environment.GetEntLayerName(EntClass::DimensionText),
            .color = settings.color,
            .textColor = environment.GetEntColor(EntClass::DimensionText),
            .textStyle = environment.GetTextStyleName(0)};
}

constexpr std::array kDragAnchors{7, 1, 9, 9};

/// The user places the box, each drag that ends without a point turning it to the next orientation.
void DrawBox(UcCadLink& link, const MbWallType& type, BoxKind kind, const WallBoxSettings& settings)
{
    QoEntMake maker;
    maker.SetScale(settings.scale);
    const double t = maker.GetTextHeight();
    std::vector<WallBoxPart> parts;
    const QString name = settings.showName ? type.mark : QString();
    if (kind != BoxKind::Horizontal)
        parts.push_back({u"V"_s, BoxRows(type, WallBars::Vertical), name});
    if (kind != BoxKind::Vertical)
        parts.push_back(
            {u"H"_s, BoxRows(type, WallBars::Horizontal), kind == BoxKind::Both ? QString() : name});
    double rows = 0;
    for (const WallBoxPart& part : parts)
        rows += static_cast<double>(part.rows.size());
    const double width = wall_box::kWidth * t;
    const double height = rows * wall_box::kRowHeight * t;
    for (int orientation = 0;; orientation = (orientation + 1) % wall_box::kOrientations) {
        const bool turned = orientation % 2 == 1;
        const PointReply reply =
            DragBox(link, turned ? height : width, turned ? width : height, kDragAnchors[orientation]);
        if (link.WasCancelled())
            return;
        if (!reply.point)
            continue;
        const WallBoxPen pen = MakePen(settings);
        UcPoint corner = *reply.point;
        for (const WallBoxPart& part : parts)
            corner = AddWallBox(maker, part, corner, orientation, t, pen);
        maker.AddGroup(0);
        DrawEntList(link, maker);
        return;
    }
}

/// An ellipse round the picked span, and a leader from its side through a bend.
void DrawTagLeader(UcCadLink& link, const UcPoint& a, const WallBoxSettings& settings)
{
    const PointReply end = GetPoint(link, {.prompt = GetPromptText(Message::PickRegionEnd), .base = a});
    if (!end.point)
        return;
    const UcPoint b = *end.point;
    const UcPoint centre = (a + b) * 0.5;
    const double span = std::hypot(b.x - a.x, b.y - a.y);
    const double angle = std::atan2(b.y - a.y, b.x - a.x);
    const UcEntId before = GetLastEnt(link).value_or(UcEntId());
    UcEntList preview;
    preview.current.layer = kTemporaryLayer;
    preview.AddEllipse(centre, span / 2, span * kMinorRadiusShare, angle, settings.color);
    DrawEntList(link, preview);
    auto erasePreview = [&] { EraseEntsAfter(link, before); };
    const PointReply bend = GetPoint(link, {.prompt = GetPromptText(Message::PickNextPoint), .base = centre});
    if (!bend.point) {
        erasePreview();
        return;
    }
    const UcPoint c = *bend.point;
    DrawLine(link, centre, c, settings.color, kTemporaryLayer);
    const PointReply last = GetPoint(link, {.prompt = GetPromptText(Message::PickNextPoint), .base = c});
    erasePreview();
    if (!last.point && link.WasCancelled())
        return;
    const UcPoint d = last.point.value_or(c);
    // Across the span the leader leaves the ellipse's side, beyond its ends the nearer end.
    const UcPoint axis((b.x - a.x) / span, (b.y - a.y) / span);
    const double along = (c.x - a.x) * axis.x + (c.y - a.y) * axis.y;
    UcPoint attach;
    if (along >= -kBandTolerance && along <= span + kBandTolerance) {
        const UcPoint normal(-axis.y, axis.x);
        const double side = (c.x - centre.x) * normal.x + (c.y - centre.y) * normal.y >= 0 ? 1 : -1;
        attach = centre + normal * (side * span * kMinorRadiusShare);
    } else {
        attach = along < 0 ? a : b;
    }
    QoEntMake maker;
    maker.current.layer = GetDrawingEnvironment().GetEntLayerName(EntClass::DimensionLine);
    maker.AddEllipse(centre, span / 2, span * kMinorRadiusShare, angle, settings.color);
    maker.AddPolyline(std::array{attach, c, d}, false, settings.color);
    DrawEntList(link, maker);
}

/// The wall type whose mark is the one text at the point.
std::optional<MbWallType> FindMarkedType(UcCadLink& link, const UcPoint& point)
{
    const std::optional<UcEntList> texts = SelectEntsAtPoint(link, point, {EntKind::Text}, -1);
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!texts || texts->GetCount() != 1 || !settings)
        return std::nullopt;
    const MbWallType* type = GetSchedules(*settings).walls.FindMark((*texts)[0].text.trimmed());
    return type ? std::optional(*type) : std::nullopt;
}

void ToggleName(UcCadLink& link, WallBoxSettings& settings)
{
    const QStringList items{(settings.showName ? u"^"_s : QString()) + u"부재명 Show"_s,
                            (settings.showName ? QString() : u"^"_s) + u"부재명 Hide"_s};
    if (const std::optional<int> choice = CommandBarMenu(link, items); choice == 1 || choice == 2)
        settings.showName = *choice == 1;
}

} // namespace

void WallBoxCommand(UcCadLink& link, int param, const QString& title)
{
    WallBoxSettings settings;
    settings.Read(SettingsPath());
    int mode =
        param >= 1 && param <= kTagLeader ? param : std::clamp(GetRememberedMode(kWallBox), 1, kTagLeader);
    link.lastInputStatus = LinkInputStatus::Normal;
    const QString barTitle = u"[%1]"_s.arg(title);
    for (;;) {
        ShowCommandBar(link, barTitle, Items().Items(), mode);
        const QString prompt =
            mode == kTagLeader ? GetPromptText(Message::PickRegionStart)
                               : FormatMessageText(Message::SelectNamedText, GetLabelText(Label::MemberName));
        const PointReply reply = GetPointKeywords(link, {.prompt = prompt + Items().PromptKeywords()}, {});
        if (reply.keyword >= 1 && reply.keyword <= kTagLeader) {
            mode = reply.keyword;
            continue;
        }
        if (reply.keyword == kScaleItem) {
            PostLater(kWallBoxSettings, 0);
            break;
        }
        if (reply.keyword == kOtherSettings) {
            ToggleName(link, settings);
            continue;
        }
        if (!reply.point)
            break;
        if (mode == kTagLeader) {
            CloseCommandBar(link);
            DrawTagLeader(link, *reply.point, settings);
            continue;
        }
        const std::optional<MbWallType> type = FindMarkedType(link, *reply.point);
        if (!type)
            continue;
        CloseCommandBar(link);
        DrawBox(link, *type, static_cast<BoxKind>(mode - 1), settings);
        // The host ends the command with each box; it starts again by itself.
        if (!link.WasCancelled())
            PostLater(kWallBox, mode);
        break;
    }
    RememberMode(kWallBox, mode);
    static_cast<void>(settings.Write(SettingsPath()));
    CloseCommandBar(link);
}

void WallBoxScale(UcCadLink& link, QWidget* parent)
{
    WallBoxSettings settings;
    settings.Read(SettingsPath());
    CSetRebarTagScaleDlg dialog(&settings.scale, parent);
    dialog.PlaceBesideCommandWindow(link);
    if (dialog.exec() == QDialog::Accepted)
        static_cast<void>(settings.Write(SettingsPath()));
    PostLater(kWallBox, 0);
}

} // namespace kestrane
