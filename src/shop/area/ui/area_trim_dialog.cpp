/*
 * Cuts drawn bar groups either along a picked line or polyline, or around closed polylines inside
 * the areas. RunTrim asks for the boundary: a line or polyline is trimmed at once by TrimAtLine
 * without the dialog being shown, while inner areas go to SelectOpenings, which collects the
 * outlines and the groups and then opens the dialog. While it is open, `settings` is the state
 * behind the controls: a handler reads the controls into it first and then redraws them from it.
 * OK stores the settings and trims the groups, Cancel applies no trim, and both leave the closing
 * to a queued call.
 */
#include "shop/area/ui/area_trim_dialog.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/previews.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "geometry/polygon.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/area/area_group_commands.h"
#include "shop/area/area_records.h"
#include "shop/area/shop_rect.h"
#include "shop/area/ui/area_commands.h"
#include "tags/ui/tag_group_commands.h"
#include "widgets/application_services.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/pictures/bitmaps.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include <unordered_set>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The command, whose name titles its command bar.
constexpr int kTrimCommand = area_command::kTrimTagGroups;
const QStringList kModeItems{u"1. 2P 라인경계"_s, u"2. 폴리라인 경계"_s, u"3. 내부영역 처리"_s};
const QStringList kModeKeywords{u"1."_s, u"2."_s, u"3."_s};
const QString kProjectDevelopment = u"정착"_s;
const QString kProjectLap = u"이음"_s;
const QString kStandardHook = u"후크"_s;
/// A closed polyline ends where it began, within this.
constexpr double kClosingTolerance = 0.1;
constexpr int kBoundaryColor = 6;
const QSize kTrimPictureSize(150, 80);

/// The boundary mode offered first; kept while the program runs.
int lastTrimMode = static_cast<int>(TrimMode::Line);

bool IsClosedOutline(const PointList& points)
{
    // A triangle that repeats its first point at the end has four points, so fewer cannot enclose
    // an area here. Three corners without the repeated one are not taken as closed.
    constexpr int kLeastClosedPoints = 4;
    return points.GetCount() >= kLeastClosedPoints &&
           IsSamePoint(points.GetFirst(), points.GetLast(), kClosingTolerance);
}

// The settings belong to the current building; without one the path is empty.
QString GetTrimSettingsPath()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->GetCfgFilePath(area_settings::kTrim) : QString();
}

/// The editable list shows the code's item, or the length as typed.
void ShowLengthCode(QComboBox* list, int value, std::span<const int> codes)
{
    // Item i of the list stands for codes[i], so the list must have been filled in the order of
    // the codes.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == value) {
            list->setCurrentIndex(static_cast<int>(i));
            return;
        }
    }
    // A value that is no code becomes an item of its own. With the two named items in the list,
    // 450 is added at index 2, and a later call with 450 finds it there instead of adding it
    // twice.
    const QString text = QString::number(value);
    int index = list->findText(text);
    if (index < 0) {
        list->addItem(text);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

// Gives nothing for an empty or refused text, so that the caller keeps the value it had.
std::optional<int> ReadLengthCode(const QComboBox* list, std::span<const int> codes)
{
    const QString text = list->currentText().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // The text is compared, not the current index, because the list is editable and its text may
    // have been typed. Only the first codes.size() items are names; numbers added later by
    // ShowLengthCode are read as numbers below.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (text == list->itemText(static_cast<int>(i)))
            return codes[i];
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && HoldsAllowedNumber(list) ? std::optional<int>(value) : std::nullopt;
}

// Same order as the items the constructor gives projectList_ and hookList_; a change there must be
// made here too.
constexpr std::array kProjectCodes{kDevLengthCode, kLapLengthCode};
constexpr std::array kHookCodes{kHookLengthCode};

/// The boundary with a bar through it, and what the bar's end becomes at an inner area.
void DrawInnerArea(QPainter& painter, bool projecting)
{
    const double w = kTrimPictureSize.width();
    const double h = kTrimPictureSize.height();
    // In the picture of 150 by 80 the inner area starts at x = 82.5 and is 52.5 wide and 48 high.
    const QRectF hole(w * 0.55, h * 0.2, w * 0.35, h * 0.6);
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRect(hole);
    const double y = h / 2;
    // A projecting bar ends at about x = 106, inside the inner area; otherwise it stops 18 before
    // the edge, at 64.5, and turns down by 18 as a hook.
    const double end = projecting ? hole.left() + hole.width() * 0.45 : hole.left() - 18;
    painter.setPen(QPen(QColor(200, 40, 40), 3));
    painter.drawLine(QPointF(10, y), QPointF(end, y));
    if (!projecting)
        painter.drawLine(QPointF(end, y), QPointF(end, y + 18));
    painter.setPen(Qt::blue);
    // The blue measure runs from left to right in both cases: from the edge to the bar's end for
    // L, from the bar's end to the edge for C.
    const double from = projecting ? hole.left() : end;
    const double to = projecting ? end : hole.left();
    painter.drawLine(QPointF(from, y - 12), QPointF(to, y - 12));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(std::min(from, to) - 20, 2, std::abs(to - from) + 40, y - 14), Qt::AlignCenter,
                     projecting ? u"L"_s : u"C"_s);
}

} // namespace

QPixmap DrawTrimPicture(bool projecting)
{
    return DrawPicture(kTrimPictureSize, Qt::white,
                       [projecting](QPainter& painter) { DrawInnerArea(painter, projecting); });
}

// The settings path is fixed here, so LoadSettings and SaveSettings use the same file even if
// another building becomes current meanwhile. The controls are not filled yet; SelectOpenings does
// that once the dialog is open.
CShopRectTrimDlg::CShopRectTrimDlg(UcCadLink& link, QWidget* parent)
    : FormDialog(u"영역배근 Trim"_s, parent), settings(MakeDefaultTrimSettings()), link_(link),
      area_(std::make_unique<VyShopRect>()), settingsPath_(GetTrimSettingsPath()),
      projectCheck_(MakeCheck("project", u"내민길이"_s)),
      projectList_(Editable(MakeList("projection", {kProjectDevelopment, kProjectLap}))),
      hookCheck_(MakeCheck("hook", LabelText("Hook"))),
      hookList_(Editable(MakeList("hookLength", {kStandardHook}))), coverEdit_(MakeEdit("cover")),
      virtualLineCheck_(MakeCheck("virtualLine", u"가상선 표시"_s)),
      picture_(MakePicture("picture", DrawTrimPicture(false)))
{
    area_->link = &link;
    SetContent(Row({Column({Row({projectCheck_, u"L = "_s, projectList_}),
                            Row({hookCheck_, LabelText("hook = "), hookList_}),
                            Row({u"피복 ="_s, coverEdit_, Stretch()}), virtualLineCheck_}),
                    picture_}));
    // `clicked` comes from the user only, not from setChecked, so UpdateControls can set the boxes
    // without running this again. ReadControls has to come first, since UpdateControls overwrites
    // every control from `settings`.
    for (QCheckBox* box : {projectCheck_, hookCheck_, virtualLineCheck_}) {
        connect(box, &QCheckBox::clicked, this, [this, box] {
            ReadControls(box);
            UpdateControls();
            UpdatePicture();
        });
    }
    for (QComboBox* list : {projectList_, hookList_}) {
        connect(list, &QComboBox::activated, this, [this] {
            ReadControls();
            UpdateControls();
            UpdatePicture();
        });
    }
    connect(coverEdit_, &QLineEdit::editingFinished, this, [this] {
        // A refused cover stays as typed, told once the focus has settled or by OK. Told while the focus
        // still moves, the field would lose the selection and the focus that the refusal gives it back.
        const QWidget* focus = QApplication::focusWidget();
        if (NumberFieldRule(coverEdit_) && !HoldsAllowedNumber(coverEdit_)) {
            if (focus != OkButton() && focus != CancelButton())
                QTimer::singleShot(0, coverEdit_, [this] {
                    // The dialog may have been closed before the timer fires, and a message about
                    // a hidden field would make no sense. With the field as the timer's context,
                    // the call is dropped if the field is destroyed.
                    if (isVisible())
                        CheckMarkedField(coverEdit_);
                });
            return;
        }
        ReadControls();
        UpdateControls();
    });
    MarkNumberFields();
    LoadSettings();
}

CShopRectTrimDlg::~CShopRectTrimDlg() = default;

bool CShopRectTrimDlg::LoadSettings()
{
    const std::optional<AreaTrimSettings> read = ReadTrimSettings(settingsPath_);
    // The settings are replaced as a whole: without a readable file no earlier value survives.
    settings = read.value_or(MakeDefaultTrimSettings());
    return read.has_value();
}

bool CShopRectTrimDlg::SaveSettings() const
{
    return WriteTrimSettings(settingsPath_, settings);
}

// Shows `settings` in the controls. The list of an end mode that is not chosen is disabled and
// emptied, but its value stays in `settings` and comes back when the mode is chosen again. At most
// one of the two boxes is checked; with both off the bars end at their cover.
void CShopRectTrimDlg::UpdateControls()
{
    const bool project = settings.endMode == shop_opening_end::kProject;
    const bool hook = settings.endMode == shop_opening_end::kHook;
    projectList_->setEnabled(project);
    if (project)
        ShowLengthCode(projectList_, settings.projection, kProjectCodes);
    else
        projectList_->setCurrentIndex(-1);
    hookList_->setEnabled(hook);
    if (hook)
        ShowLengthCode(hookList_, settings.hook, kHookCodes);
    else
        hookList_->setCurrentIndex(-1);
    projectCheck_->setChecked(project);
    hookCheck_->setChecked(hook);
    // Bars that run into the inner area keep no cover from it.
    coverEdit_->setEnabled(!project);
    // The field is blank only on screen; `settings.cover` keeps its number, and ReadControls does
    // not read the field in this mode.
    coverEdit_->setText(project ? QString() : QString::number(settings.cover));
    virtualLineCheck_->setChecked(settings.virtualLine != 0);
}

// Reads the values under the end mode from before the click, because the controls still show that
// mode, and only then changes the mode. If the hook mode is on with 200 typed and the user checks
// the projection, 200 is stored as the hook first, then the mode changes, and UpdateControls
// unchecks the hook. A value that cannot be read leaves the stored one as it was.
void CShopRectTrimDlg::ReadControls(const QWidget* clicked)
{
    if (settings.endMode == shop_opening_end::kProject) {
        if (const std::optional<int> value = ReadLengthCode(projectList_, kProjectCodes))
            settings.projection = *value;
    } else if (const std::optional<int> cover = ReadCtrlInt(coverEdit_); cover && HoldsAllowedNumber(coverEdit_)) {
        settings.cover = *cover;
    }
    if (settings.endMode == shop_opening_end::kHook) {
        if (const std::optional<int> value = ReadLengthCode(hookList_, kHookCodes))
            settings.hook = *value;
    }
    // Right after a click both boxes may be checked, so the clicked one decides. If it was
    // unchecked, the cover applies only when the other box is off as well.
    if (clicked == projectCheck_) {
        if (projectCheck_->isChecked())
            settings.endMode = shop_opening_end::kProject;
        else if (!hookCheck_->isChecked())
            settings.endMode = shop_opening_end::kCover;
    } else if (clicked == hookCheck_) {
        // Unchecked, the hook leaves the bars at their cover, as the other box does.
        if (hookCheck_->isChecked())
            settings.endMode = shop_opening_end::kHook;
        else if (!projectCheck_->isChecked())
            settings.endMode = shop_opening_end::kCover;
    } else if (clicked == virtualLineCheck_) {
        settings.virtualLine = virtualLineCheck_->isChecked() ? 1 : 0;
    } else if (!projectCheck_->isChecked() && !hookCheck_->isChecked()) {
        // Reached without a clicked box, as from a list, the cover field or OK: two empty boxes
        // mean the cover.
        settings.endMode = shop_opening_end::kCover;
    }
}

void CShopRectTrimDlg::UpdatePicture()
{
    // The hook and the plain cover share one picture.
    picture_->setPixmap(DrawTrimPicture(settings.endMode == shop_opening_end::kProject));
}

// False means only that there is no dialog to show: a finished line trim returns it just as a
// cancelled prompt does.
bool CShopRectTrimDlg::RunTrim(int mode)
{
    const QString title = GetCommandName(kTrimCommand);
    if (mode == static_cast<int>(TrimMode::InnerAreas)) {
        ShowCommandBarItem(link_, title, kModeItems[2]);
        return SelectOpenings();
    }
    // Mode 0 takes up the last mode used; 1 and 2 start in that mode, and the user can still
    // switch by keyword.
    int current = mode >= 1 ? mode : lastTrimMode;
    std::optional<UcPoint> first;
    while (!first) {
        ShowCommandBar(link_, title, kModeItems, current);
        const PointReply reply =
            GetPointKeywords(link_, {.prompt = GetPromptText(Message::PickStartPoint)}, kModeKeywords);
        if (reply.keyword == static_cast<int>(TrimMode::InnerAreas)) {
            // Inner areas are not remembered. The remembered mode is one that begins with a point,
            // since this loop ends by handing it to TrimAtLine together with that point.
            lastTrimMode = static_cast<int>(TrimMode::Line);
            ShowCommandBarItem(link_, title, kModeItems[2]);
            return SelectOpenings();
        }
        // The keyword's number is the mode's number: "2." gives 2, and the prompt is repeated with
        // the second item as the current one.
        if (reply.keyword != 0) {
            current = reply.keyword;
            continue;
        }
        // Neither a keyword nor a point ends the command. `lastTrimMode` is untouched, so a mode
        // switched to and then abandoned is not remembered.
        if (!reply.point) {
            CloseCommandBar(link_);
            return false;
        }
        first = reply.point;
    }
    lastTrimMode = current;
    CloseCommandBar(link_);
    TrimAtLine(static_cast<TrimMode>(current), *first);
    return false;
}

// Finds the groups whose bars cross the boundary, lets the user point at a side and trims them
// there. False at any step leaves the groups as they are.
bool CShopRectTrimDlg::TrimAtLine(TrimMode mode, const UcPoint& first)
{
    PointList boundary;
    LineSegment cut;
    if (mode == TrimMode::Line) {
        const PointReply second = GetPoint(link_, {.base = first});
        if (!second.point)
            return false;
        boundary = {first, *second.point};
        cut = {first, *second.point};
    } else {
        const std::optional<PolylineReply> drawn = InputPolyline(link_, {.base = first});
        if (!drawn || drawn->points.GetCount() < 2)
            return false;
        boundary = drawn->points;
        // One straight segment has to stand for the whole polyline when the side is dragged and
        // decided, and the longest is taken.
        cut = GetLongestSegment(boundary);
    }

    const std::optional<UcEntList> crossed = SelectEntsOnFence(link_, boundary, {EntKind::Polyline, EntKind::LwPolyline});
    if (!crossed || crossed->IsEmpty())
        return false;
    // Each bar must cross both parallels of the boundary, which gives one point per parallel. The
    // side picked later decides which of the two sets of points is used.
    const std::array<PointList, 2> parallels = GetTrimParallels(boundary);
    const QString barLayer = GetDrawingEnvironment().GetEntLayerName(EntClass::Rebar, MemberKind::Any);
    std::unordered_set<UcEntId> handled;
    std::array<PointList, 2> crossings;
    UcEntList tags;
    for (int i = crossed->GetCount() - 1; i >= 0; --i) {
        const UcEnt& bar = (*crossed)[i];
        // Only bars on the layer for rebar count, whatever the case of its name, and a bar that
        // the selection lists twice is handled once.
        if (crossed->GetEntLayer(bar).compare(barLayer, Qt::CaseInsensitive) != 0 || handled.contains(bar.handle))
            continue;
        const std::optional<std::array<UcPoint, 2>> at = FindTrimCrossings(bar.points, parallels);
        if (!at || bar.firstRelated.IsNone())
            continue;
        handled.insert(bar.handle);
        const std::optional<UcEntList> group = ReadGroupEnts(
            link_, bar.firstRelated, {.application = kTagApplication, .onlyWithXData = true}, {EntKind::Insert});
        const UcEnt* tag = group && !group->IsEmpty() ? group->GetPtrAt(0) : nullptr;
        // Two bars of one group stand for it once.
        if (!tag || tags.FindByHandle(tag->handle))
            continue;
        // The tag and its two points go in at the same index, so tags[i], crossings[0][i] and
        // crossings[1][i] belong together; a change to one must be made to all three. Going
        // backwards and inserting at the front keeps the order of the selection: A, B, C are
        // visited as C, B, A and end up as A, B, C. Of two bars in one group, the later in the
        // selection gives the points.
        tags.InsertAt(0, *tag);
        crossings[0].InsertAt(0, (*at)[0]);
        crossings[1].InsertAt(0, (*at)[1]);
    }
    if (tags.IsEmpty())
        return false;

    OutlinePreview preview(link_);
    preview.DrawPreviewColor(boundary, kBoundaryColor);
    const LineSegment side = GetTrimSideSegment(cut);
    const PointReply pick =
        DragSegment(link_, side.start, side.end, {.prompt = GetPromptText(Message::PickDirectionPoint)});
    // The preview goes before the answer is looked at, so a cancelled pick leaves nothing drawn
    // either.
    preview.ErasePreview();
    if (!pick.point)
        return false;
    // The result is an index into `crossings`, 0 or 1. A pick that decides no side ends the trim
    // with nothing changed.
    const std::optional<int> kept = FindKeptTrimSide(crossings[0], cut, *pick.point);
    if (!kept)
        return false;
    UcEntList boundaryEnts;
    UcEnt line;
    line.kind = EntKind::LwPolyline;
    line.points = boundary;
    boundaryEnts.Add(line);
    ApplyLineTrim(tags, boundaryEnts, crossings[static_cast<std::size_t>(*kept)]);
    return true;
}

// `tags` must not be empty, as its first entry is read before anything is checked.
void CShopRectTrimDlg::ApplyLineTrim(UcEntList& tags, const UcEntList& boundary, PointSpan kept)
{
    UcEntPtrArray first;
    first.Add(tags[0]);
    // The handlers come from a registry and are chosen for these tags; without a set that offers
    // the extension nothing happens.
    const TagGroupHandlers* handlers = FindTagGroupOperation(
        link_, tags, [](const TagGroupHandlers& h) { return bool(h.extendToBoundaries); });
    if (!handlers)
        return;
    // The cut ends stand at the boundary itself, and the tags are lined up again.
    const TagGroupExtension how{.keepLayout = false, .keepEnds = false, .diameter = 0};
    if (!handlers->extendToBoundaries(link_, tags, boundary, kept, how))
        HighlightEnts(link_, EntSet(first.GetHandles()), HighlightMode::Off);
}

bool CShopRectTrimDlg::SelectOpenings()
{
    UserSelection picked =
        SelectEnts(link_, GetPromptText(Message::SelectBoundaryPolyline), {EntKind::Polyline, EntKind::LwPolyline});
    if (!picked || picked.ents.IsEmpty())
        return false;
    // Outlines of an earlier call must not be trimmed along with the new ones.
    openings_.Clear();
    // Open polylines in the selection are passed over without a message; the command stops only if
    // no closed one is left.
    for (const UcEnt& ent : picked.ents) {
        if (IsClosedOutline(ent.points))
            openings_.AddPolyline(ent.points);
    }
    if (openings_.IsEmpty())
        return false;
    // The outlines are drawn so that they stand out while the groups are being picked.
    PolySetPreview preview(link_);
    preview.DrawAll(std::vector<PointList>(openings_.begin(), openings_.end()), kBoundaryColor);
    const TagGroupSelection tags = SelectTagGroups(link_, {.several = true});
    if (!tags)
        return false;
    UcEntList taken = tags.tags;
    if (!area_->TakeSelection(taken, true))
        return false;
    preview.ErasePreview();
    // Remembered before the dialog opens, because accept() and reject() compare it with the
    // drawing current at that time. If the host does not answer, the token stays as it was.
    if (link_.PingCad())
        cadView_ = link_.GetCadViewWnd();
    // From here the registry holds the dialog, so no path below may return false: OpenTrimCommand
    // would then destroy a dialog that is still registered.
    Services().OpenModeless(this, kTrimDialogId);
    UpdatePicture();
    UpdateControls();
    FocusCad(link_);
    return true;
}

// Relies on SelectOpenings having filled `area_` and `openings_`, and on `settings` having been
// read from the controls.
void CShopRectTrimDlg::TrimAtOpenings()
{
    TrimGroupsAtOpenings(*area_, openings_, settings);
}

namespace {

/// The registry destroys the dialog, which must first have left the handler of its own button.
void CloseTrimLater()
{
    // The call is bound to qApp and captures nothing of the dialog, so it does not depend on the
    // dialog's state when it runs.
    QMetaObject::invokeMethod(
        qApp, [] { Services().CloseModeless(kTrimDialogId); }, Qt::QueuedConnection);
}

} // namespace

void CShopRectTrimDlg::MarkNumberFields()
{
    projectList_->setAccessibleName(u"내민길이"_s);
    // The named items are no numbers, so they are given beside the rule as texts the field may
    // also hold. They are the same constants that fill the list.
    MarkNumberField(projectList_, Whole(number_rules::kLength), {kProjectDevelopment, kProjectLap});
    hookList_->setAccessibleName(u"Hook"_s);
    MarkNumberField(hookList_, Whole(number_rules::kLength), {kStandardHook});
    coverEdit_->setAccessibleName(u"피복"_s);
    MarkNumberField(coverEdit_, Whole(number_rules::kNotNegative));
}

// Everything is checked before anything is changed, so a refusal leaves the dialog open with its
// input.
void CShopRectTrimDlg::accept()
{
    if (!CheckNumberFields(this))
        return;
    // With no drawing open the host says that it is not ready; another drawing holds none of the groups.
    if (!link_.CheckLink(true) || !hosted_.CheckSameDrawing(cadView_, true))
        return;
    RunInCadContext(this, [this] {
        // Needed although the handlers read too: a length typed into a list without choosing an
        // item has not reached `settings` yet. The result of saving is not looked at, so an
        // unwritable file does not stop the trim.
        ReadControls();
        SaveSettings();
        TrimAtOpenings();
        QDialog::accept();
        CloseTrimLater();
    });
}

// In another drawing the user is asked first, and a no keeps the dialog open. Settings changed in
// the dialog are not written on this path.
void CShopRectTrimDlg::reject()
{
    const bool ownDrawing = hosted_.CheckSameDrawing(cadView_, false);
    if (!ownDrawing && !hosted_.AskYesNo(GetMessageText(Message::AskQuitOtherDrawing)))
        return;
    RunInCadContext(this, [this, ownDrawing] {
        // The groups are shown again as they were, in their own drawing only.
        if (ownDrawing)
            area_->ApplyToGroups(0, nullptr);
        QDialog::reject();
        CloseTrimLater();
    });
}

CShopRectTrimDlg* OpenTrimCommand(UcCadLink& link, int mode, QWidget* owner)
{
    if (theCore) {
        QWidget* open = theCore->FindModelessDialog(kTrimDialogId);
        if (open && open->isVisible())
            return qobject_cast<CShopRectTrimDlg*>(open);
    }
    // A dialog that is registered but hidden is closed first, so that the new one can take its id.
    Services().CloseModeless(kTrimDialogId);
    auto dialog = std::make_unique<CShopRectTrimDlg>(link, owner);
    // On false the unique_ptr destroys the dialog that was never shown. A null result therefore
    // does not mean failure: a line trim that worked ends here too.
    if (!dialog->RunTrim(mode)) {
        FocusCad(link);
        return nullptr;
    }
    // The registry owns the open dialog from now on.
    return dialog.release();
}

} // namespace kestrane
