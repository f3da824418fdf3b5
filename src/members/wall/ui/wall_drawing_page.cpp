/*
 * Runs the options for a wall's bar drawing, from the menu of drawing kinds to the sheet in the
 * CAD. The registered prepare step shows the menu, and the page maker then builds either the page
 * here or the balcony one. The page's controls are bound to fields of the ShopDrawPage, while
 * Prepare copies the chosen walls into selection_ and files them into groups_, which the group and
 * tag dialogs receive. AfterSave turns the groups' positions into the numbers stored on the walls,
 * and the next Prepare reads those numbers to restore the grouping.
 */
#include "members/wall/ui/wall_drawing_page.h"

#include "base/messages.h"
#include "base/names.h"
#include "cadlink/cad_link.h"
#include "core/app_core.h"
#include "geometry/polygon.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_tag_dialog.h"
#include "members/wall/wall_sheet.h"
#include "model/building_object.h"
#include "model/pour_area.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "rebar/bar_table.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/sheets.h"
#include "settings/std_settings_db.h"
#include "shop/member/shop_draw_page.h"
#include "shop/member/ui/rebar_drawing_sheet.h"
#include "shop/member/ui/shop_batch_dialog.h"
#include "shop/member/ui/split_angle_picture.h"
#include "widgets/application_services.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"
#include "widgets/windows/step_aside.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kShopWallPageId = 30129;
constexpr int kDefaultScale = 100;
constexpr int kDefaultLap = 50;
// Each wall collected from the groups gets this same order, so a wall that arrives with another
// one counts as changed.
constexpr int kFirstOrder = 1;
constexpr double kPourTolerance = 10;
constexpr double kPourStep = -1000;
constexpr QSize kSplitPictureSize{96, 64};
// These are only suggestions: the list is editable, and BindStep adds a stored value that is
// missing from it.
const std::vector<int> kLapSteps{0, 10, 20, 30, 40, 50, 100};

// Holds the one registered dialog, empty until RegisterWallTagDialog fills it. As a function-local
// static it is built on first use, so registering does not depend on the order in which other
// statics are built.
WallTagDialog& TagDialog()
{
    static WallTagDialog dialog;
    return dialog;
}

// Runs as an argument of the base constructor, before the page object exists, and so works from
// the bare kinds. A throwaway ShopDrawPage answers which kinds are selected. The horizontal bars
// are tested first and win when both tests hold; a value that passes neither gets the dowel title.
ShopPageLook MakeLook(int drawingKinds)
{
    ShopDrawPage probe;
    probe.drawingKinds = drawingKinds;
    const bool horizontal = probe.IsDrawingSelected(drawing_kind::kHorizontalBars);
    const QString sub = horizontal                                                     ? u"(수평근)"_s
                        : probe.IsDrawingSelected(drawing_kind::kColumnOrVerticalBars) ? u"(수직근)"_s
                                                                                       : u"(상부 DOWEL)"_s;
    return {kShopWallSettings, horizontal ? u"shopWallPlan1.bmp"_s : u"shopWallPlan2.bmp"_s,
            u"벽체 배근도\n"_s + sub};
}

/// The join angle by which walls are filed into parallel runs, in degrees.
double GetDirectionTolerance()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->settings.Get(WallOption::WallMaxContinuousAngle) : 0;
}

// Without a current building this gives 0, which BindStep reads as off: ticking the short-bar box
// over an empty list then stores 0, and the reload clears the tick again.
int GetShortBarRounding()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->settings.GetRoundingStep(RoundingGroup::WallVertical) : 0;
}

} // namespace

// A later call replaces the dialog. While none is set, the page's tag button is disabled and
// EditTags returns at once.
void RegisterWallTagDialog(WallTagDialog dialog)
{
    TagDialog() = std::move(dialog);
}

// rebarChanged is borrowed and must outlive the page. It may be null; the page only ever sets it
// to true, so a change reported earlier is kept.
CVyShopWallDlg::CVyShopWallDlg(int drawingKinds, bool* rebarChanged, QWidget* parent)
    : ShopOptionPage(MakeLook(drawingKinds), parent), rebarChanged_(rebarChanged)
{
    setObjectName(u"shopWallPage"_s);
    QWidget* options = Panel(Column({MakeFrameGroup(), MakeGroupingGroup(), MakeVerticalGroup(), Stretch()}));
    setLayout(Row({Grow(options), MakePreviewColumn()}));
}

CVyShopWallDlg::~CVyShopWallDlg() = default;

QWidget* CVyShopWallDlg::MakeFrameGroup()
{
    auto* frame = MakeCheck("useFrame", LabelText("Yes"));
    Bind(frame, PageField(&RebarDrawOptions::useFrame));
    auto* scales = MakeList("scale", GetDrawingEnvironment().FillScaleCombo());
    BindScale(scales);
    auto* floorChange = MakeCheck("floorChange", u"하부층과의 층변경 표시"_s);
    // The box shares startNumber with other uses of that field: only kMarkFloorChanges shows as
    // ticked, and storing an unticked box overwrites any other number with 0.
    BindCustom(
        [this, floorChange] { floorChange->setChecked(Page() && Page()->startNumber == kMarkFloorChanges); },
        [this, floorChange] {
            if (Page())
                Page()->startNumber = floorChange->isChecked() ? kMarkFloorChanges : 0;
        });
    Watch(floorChange, &QCheckBox::clicked);
    openingPage_ = MakeCheck("openingPage", u"개구부 입면배근 (별도 페이지)"_s);
    // In the page's form but never shown: no drawing puts the openings on a page of their own.
    openingPage_->setVisible(false);
    BindCustom([this] { openingPage_->setChecked(Page() && Page()->openingPage != 0); },
               [this] {
                   // For walls with openings the hidden box still carries a stored 1 from load to
                   // save. For the others Prepare disables it and sets the field to 0, and this
                   // test keeps a stale tick from being written over that 0.
                   if (Page() && openingPage_->isEnabled())
                       Page()->openingPage = openingPage_->isChecked() ? 1 : 0;
               });
    return Group(
        u"도면설정"_s,
        Form({{u"도면틀 사용 :"_s, frame}, {u"배근도 축척 :"_s, scales}, {floorChange}, {openingPage_}}));
}

void CVyShopWallDlg::BindScale(QComboBox* scales)
{
    BindCustom(
        [this, scales] {
            if (!Page())
                return;
            const QString shown =
                GetDrawingEnvironment().FormatSheetScale(PaperSize::TitleSheet, Page()->scale);
            // A scale missing from the list is added first. A combo box that is not editable
            // ignores setCurrentText for a text it does not hold, so another entry would stay
            // shown and the next store would write that one to the page.
            if (scales->findText(shown) < 0)
                scales->addItem(shown);
            scales->setCurrentText(shown);
        },
        [this, scales] {
            // A text that cannot be read as a scale leaves the page's former scale in place.
            if (Page())
                if (const std::optional<int> scale = ParseScaleEntry(scales->currentText()))
                    Page()->scale = *scale;
        });
}

QWidget* CVyShopWallDlg::MakeGroupingGroup()
{
    auto* split = MakeCheck("splitByAngle", u"각도별 분리"_s);
    Bind(split, PageField(&RebarDrawOptions::splitByAngle));
    auto* note = MakeLabel("splitNote", u"(*X,Y방향)"_s);
    connect(split, &QCheckBox::clicked, this, [this] {
        // The store must come first, because both the picture and BuildGroups read splitByAngle
        // from the page. Passing true files all the walls anew by angle and ignores their stored
        // group numbers.
        StoreControls();
        UpdateSplitPicture();
        BuildGroups(true);
        SetModified();
    });
    splitPicture_ = MakePicture("splitPicture");
    // The picture has nothing to store; it is bound so that loading the controls redraws it.
    BindCustom([this] { UpdateSplitPicture(); }, [] {});
    auto* groups = MakeButton("editGroups", u"그룹설정 .."_s);
    connect(groups, &QPushButton::clicked, this, &CVyShopWallDlg::EditGroups);
    // The doubled ampersand shows as one; Qt would take a single one as the mark of a shortcut
    // key.
    tagButton_ = MakeButton("editTags", u"태그옵션 &&  위치조정"_s);
    connect(tagButton_, &QPushButton::clicked, this, &CVyShopWallDlg::EditTags);
    EnableWhen(tagButton_, [] { return static_cast<bool>(TagDialog()); });
    return Group(u"그룹"_s, Column({Row({split, note, Stretch()}), Row({splitPicture_, Stretch()}),
                                    Row({groups, tagButton_, Stretch()})}));
}

// Keeps a box and a list on one number: 0 is off, a positive value is on with that step. With
// fallback 50 and a stored 35, the box is ticked and 35 is added to the list if missing. Unticking
// stores 0 and empties the list, so the 35 is gone; ticking again finds no text and stores 50.
void CVyShopWallDlg::BindStep(QCheckBox* check, QComboBox* list, int RebarDrawOptions::*field,
                              std::function<int()> fallback)
{
    BindCustom(
        [this, check, list, field] {
            const int value = Page() ? Page()->*field : 0;
            check->setChecked(value > 0);
            list->setEnabled(value > 0);
            if (value > 0) {
                if (list->findText(QString::number(value)) < 0)
                    list->addItem(QString::number(value));
                list->setCurrentText(QString::number(value));
            } else {
                // The text must end up empty, since an empty text is what makes the next tick take
                // the fallback.
                list->setCurrentIndex(-1);
                list->setEditText({});
            }
        },
        [this, check, list, field, fallback] {
            if (!Page())
                return;
            if (!check->isChecked()) {
                Page()->*field = 0;
                return;
            }
            // 0 or nothing takes the fallback; a text that is no such number stores nothing and is refused
            // on OK.
            const std::optional<int> typed = ReadWholeField(list);
            // For a blank text value_or(0) gives 0, so typed is dereferenced only when it holds a
            // number.
            if (typed || list->currentText().trimmed().isEmpty())
                Page()->*field = typed.value_or(0) > 0 ? *typed : fallback();
        });
    CheckNumber(list, MayBeEmpty(Whole(number_rules::kNotNegative)));
    // Storing first puts the fallback or the 0 into the page, and loading then shows it and
    // switches the list on or off. Loading first would restore the old field value and undo the
    // click.
    connect(check, &QCheckBox::clicked, this, [this] {
        StoreControls();
        LoadControls();
        SetModified();
    });
    Watch(list, &QComboBox::currentTextChanged);
}

QWidget* CVyShopWallDlg::MakeVerticalGroup()
{
    auto* lap = MakeCheck("spliceOptionOn", u"수직근 이음추가"_s);
    auto* laps = Editable(MakeNumberList("spliceOption", kLapSteps));
    BindStep(lap, laps, &RebarDrawOptions::spliceOption, [] { return kDefaultLap; });
    auto* adjust = MakeCheck("adjustOptionOn", u"수직근 단척조정"_s);
    auto* steps = Editable(MakeList("adjustOption", UcBarLapDB::FillRoundingList()));
    // The rounding step is asked for when the fallback is needed, not when the page is built, so
    // it follows the building's setting at that moment.
    BindStep(adjust, steps, &RebarDrawOptions::adjustOption, [] { return GetShortBarRounding(); });
    verticalGroup_ = Group(u"수직근"_s, Form({{lap, laps}, {adjust, steps}}));
    verticalGroup_->setObjectName(u"verticalGroup"_s);
    return verticalGroup_;
}

void CVyShopWallDlg::UpdateSplitPicture()
{
    splitPicture_->setPixmap(DrawSplitByAnglePicture(kSplitPictureSize, Page() && Page()->splitByAngle != 0));
}

void CVyShopWallDlg::SetDefaults()
{
    // Page() is dereferenced untested here and in Prepare, so the page must be set before either
    // runs.
    ShopDrawPage& page = *Page();
    page.scale = kDefaultScale;
    page.textStyle = GetDrawingEnvironment().GetTextStyleName(0);
}

void CVyShopWallDlg::Prepare()
{
    ShopDrawPage& page = *Page();
    page.SyncTextStyles(GetCadLink());
    page.SetTagDefaults();
    page.SetDefaultTitle(static_cast<int>(MemberKind::Wall));
    // BuildGroups starts from this copy each time, so a wall left out of the groups once can still
    // come back on a later regrouping.
    selection_.assign(page.rebarObjects.begin(), page.rebarObjects.end());
    const UcArrayTemplate<int> stored = page.GetGroupNumbers();
    const bool neverGrouped = std::ranges::any_of(stored, [](int group) { return group == kNoDrawingGroup; });
    // The stored numbers decide the split box: 0, 0, 1 ticks it and 0, 0, 0 clears it. If even one
    // wall was never grouped, or there are no walls, the page keeps its own setting.
    if (!neverGrouped && !stored.IsEmpty())
        page.splitByAngle = std::ranges::any_of(stored, [](int group) { return group != 0; }) ? 1 : 0;
    // Must follow the line that settles splitByAngle, because BuildGroups merges the groups when
    // it is 0.
    BuildGroups(neverGrouped);
    const bool openings = AnyWallHasOpenings(selection_);
    openingPage_->setEnabled(openings);
    if (!openings)
        page.openingPage = 0;
    const bool vertical = page.IsDrawingSelected(drawing_kind::kColumnOrVerticalBars);
    // A sheet without the vertical bars shows no box of theirs, not an empty one.
    verticalGroup_->setVisible(vertical);
}

// Rebuilds groups_ from selection_. A wall with a stored number goes back into that group without
// a test against the pour area; with reform set, or for a wall without a number, the wall is filed
// by its angle, and only if one of its lines passes that test.
void CVyShopWallDlg::BuildGroups(bool reform)
{
    groups_.groups.clear();
    const ShopDrawPage* page = Page();
    const double tolerance = GetDirectionTolerance();
    for (RbObject* object : selection_) {
        if (reform || object->group == kNoDrawingGroup) {
            std::vector<UcCurve> curves;
            for (const QoObject* member : object->GetMembers())
                if (const UcDblLine* lines = member->GetDblLine()) {
                    curves.push_back(lines->first);
                    curves.push_back(lines->second);
                }
            // A wall that fails here is in no group, so AfterSave leaves it off the page's list
            // too.
            if (page && page->IsAnyCurveInside(curves, kPourTolerance, kPourStep))
                groups_.AddByAngle(MakeShopGroupItem(*object), tolerance);
            continue;
        }
        ShopGroup& group = groups_.FindOrAddGroup(object->group);
        const ShopGroupItem item = MakeShopGroupItem(*object);
        // Skips a wall whose first member the group already holds; a wall without a first member
        // is added regardless.
        if (!item.firstMember || !ShopGroupList::Holds(group, item.firstMember))
            group.items.push_back(item);
    }
    // Merging comes last, so it also joins the groups restored from stored numbers.
    if (page && page->splitByAngle == 0)
        groups_.MergeAll();
}

// Writes each group's position in the list to its walls as their number, so numbers always run
// from 0. If a wall stored with group 2 now sits in the second group, it gets 1 and the bars count
// as changed.
std::vector<RbObject*> CVyShopWallDlg::CollectGroupObjects()
{
    std::vector<RbObject*> out;
    for (int i = 0; i < static_cast<int>(groups_.groups.size()); ++i)
        for (const ShopGroupItem& item : groups_.groups[i].items) {
            RbObject* object = item.object;
            if (!object)
                continue;
            // The comparison has to come before the two assignments, which would hide the
            // difference.
            if (object->order != kFirstOrder || object->group != i)
                MarkRebarChanged();
            object->order = kFirstOrder;
            object->group = i;
            out.push_back(object);
        }
    return out;
}

bool CVyShopWallDlg::AfterSave()
{
    // The caller saves the floor for a changed page as for changed bytes.
    if (IsModified())
        MarkRebarChanged();
    // The page's list is rebuilt from the groups: it takes their order and loses the walls that
    // are in none of them.
    std::vector<RbObject*> ordered = CollectGroupObjects();
    Page()->rebarObjects.RemoveAll();
    for (RbObject* object : ordered)
        Page()->rebarObjects.Add(object);
    return true;
}

void CVyShopWallDlg::MarkRebarChanged()
{
    if (rebarChanged_)
        *rebarChanged_ = true;
}

void CVyShopWallDlg::EditGroups()
{
    const StepAside aside(this);
    // The page may go while the dialog runs, and take the dialog with it.
    const QPointer dialog = new CVyShopGirderBatchDlg(MemberKind::Wall, this);
    dialog->SetGroups(groups_, Page() ? Page()->pourArea : nullptr);
    dialog->exec();
    // If the page was destroyed meanwhile, its child dialog went with it and the QPointer is null,
    // which makes this delete do nothing.
    delete dialog.data();
}

void CVyShopWallDlg::EditTags()
{
    if (!TagDialog() || !Page())
        return;
    // The tag dialog works on the page itself, so entries still only in the controls must reach it
    // first.
    StoreControls();
    const StepAside aside(this);
    if (TagDialog()(this, groups_, *Page())) {
        MarkRebarChanged();
        SetModified();
    }
}

void CVyShopWallDlg::FinishInCad(bool accepted)
{
    if (!accepted || !Page())
        return;
    const UcPoint base = GetEditorBasePoint();
    drawn_ = DrawWallSheet(GetCadLink(), *Page(), base);
}

namespace {

/// The plan and elevation of parapets and lintel walls, which their menu offers in place of the others.
bool IsBalconyDrawing(const ShopDrawPage& page)
{
    // The whole value has to equal one of the two kinds; a page that combines one with something
    // else is not taken for a balcony drawing.
    return page.drawingKinds == drawing_kind::kPlan || page.drawingKinds == drawing_kind::kElevation;
}

/// The balcony drawing's page maker; empty until the balcony editor registers it.
std::function<OptionPage*(const RebarDrawingRun&)> FindBalconyPage()
{
    // Looked up at each call, so the balcony editor may register before or after the walls do.
    const RebarDrawingPages* pages = FindRebarDrawingPages(MemberKind::Balcony);
    return pages ? pages->makePage : nullptr;
}

} // namespace

bool ChooseWallDrawing(ShopDrawPage& page, QWidget* owner)
{
    const WallDrawingMenu menu = GetWallDrawingMenu(page);
    if (owner)
        owner->setFocus();
    for (;;) {
        const int chosen = ShowPopupMenu(owner, menu.items, menu.ids);
        // A choice that is applied ends the loop with true. Of the rest only 0 reopens the menu;
        // any other value gives up without a drawing.
        if (ApplyWallDrawingChoice(page, chosen))
            return true;
        // The title item opens the menu again.
        if (chosen != 0)
            return false;
    }
}

void RegisterWallDrawingPages()
{
    RegisterWallTagDialog(&RunWallTagDialog);
    RegisterRebarDrawingPages(MemberKind::Wall,
                              {.templateId = kShopWallPageId,
                               .prepare =
                                   [](const RebarDrawingRun& run) {
                                       // The menu comes first because the choice is applied to
                                       // run.page, whose drawingKinds the next test and makePage
                                       // go by.
                                       if (!ChooseWallDrawing(run.page, run.context.parent))
                                           return false;
                                       // makePage calls the balcony maker without a test, and
                                       // calling an empty std::function throws, so the run has to
                                       // stop here when none is registered.
                                       if (!IsBalconyDrawing(run.page) || FindBalconyPage())
                                           return true;
                                       ShowWarning(run.context.parent, std::nullopt,
                                                   GetMessageText(Message::CannotDrawRebar));
                                       return false;
                                   },
                               .makePage = [](const RebarDrawingRun& run) -> OptionPage* {
                                   // Parapets and lintel walls are drawn by the balcony drawing's page.
                                   if (IsBalconyDrawing(run.page))
                                       return FindBalconyPage()(run);
                                   // The page keeps a pointer into run, so run must live as long
                                   // as the page does.
                                   return new CVyShopWallDlg(run.page.drawingKinds, &run.rebarChanged);
                               }});
}

bool ShowWallDrawingOptions(const MemberCommandContext& context, RbObjectSpan objects)
{
    return ShowRebarDrawingOptions(context, objects);
}

} // namespace kestrane
