/*
 * Runs the settings page for girder sheets, with the ShopDrawPage from Page() as the shared state
 * that the controls load from and store to. Prepare copies the page's rebar objects into
 * selection_ and builds groups_ from them. Changes to the grouping options store the controls
 * first and then rebuild the groups, because BuildGroups reads the page and not the widgets.
 * AfterSave writes the objects back in group order, and FinishInCad draws the sheets once the
 * dialog was accepted.
 */
#include "members/girder/ui/shop_girder_page.h"

#include "cadlink/cad_link.h"
#include "geometry/point_list.h"
#include "members/girder/girder_plan_marks.h"
#include "platform/program_language.h"
#include "widgets/application_services.h"
#include "members/girder/girder_sheets.h"
#include "members/girder/girder_standards.h"
#include "members/girder/rb_girder.h"
#include "shop/member/ui/split_angle_picture.h"
#include "shop/member/ui/shop_batch_dialog.h"
#include "widgets/windows/step_aside.h"
#include "model/building_object.h"
#include "model/pour_area.h"
#include "model/project_object.h"
#include "model/rb_object.h"
#include "schedule/member_drawings.h"
#include "shop/member/shop_draw_page.h"
#include "widgets/controls/color_button.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/option_rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace kestrane {
namespace {

// The values travel through OptionForm as plain ints and are matched again through kFields, so a
// new key needs both a row in Rows() and an entry there.
enum class Key {
    StartNumber = 1,
    NumberTextSize,
    HatchScale,
    MinScale,
    TagMemberName,
    SkipUnpoured,
    Overview,
    MergeSame,
    SplitByAngle,
    KeyPlanNames,
};

struct KeyField {
    Key key;
    int RebarDrawOptions::*member;
};

// Several fields hold something other than their name says: the hatch scale is in adjustOption,
// the unpoured-section switch in fitOption, the overview choice in lineWidthStep and the key plan
// name switch in tagTextSize. Code below that touches these fields directly relies on this
// mapping.
constexpr KeyField kFields[] = {
    {Key::StartNumber, &RebarDrawOptions::startNumber},
    {Key::NumberTextSize, &RebarDrawOptions::numberTextSize},
    {Key::HatchScale, &RebarDrawOptions::adjustOption},
    {Key::MinScale, &RebarDrawOptions::minScale},
    {Key::TagMemberName, &RebarDrawOptions::tagMemberName},
    {Key::SkipUnpoured, &RebarDrawOptions::fitOption},
    {Key::Overview, &RebarDrawOptions::lineWidthStep},
    {Key::MergeSame, &RebarDrawOptions::mergeSameMembers},
    {Key::SplitByAngle, &RebarDrawOptions::splitByAngle},
    {Key::KeyPlanNames, &RebarDrawOptions::tagTextSize},
};

// Built on the first call and shared afterwards. In the hatch scale row 0 stands for the automatic
// scale, which is also what Prepare stores for a page without a hatch colour.
const std::vector<OptionRow>& Rows()
{
    static const std::vector<OptionRow> rows{
        {.key = int(Key::StartNumber), .name = "startNumber", .label = u"시작번호 : "_s, .show = OptionShow::Numbers,
         .numbers = Steps(1, 100), .editable = true, .number = number_rules::kCount},
        {.key = int(Key::NumberTextSize), .name = "numberTextSize", .label = u"문자크기/색상 :"_s,
         .show = OptionShow::Numbers, .numbers = Steps(1, 10)},
        {.key = int(Key::HatchScale), .name = "hatchScale", .label = u"키플랜 해치 :"_s, .show = OptionShow::Numbers,
         .choices = {{LabelText("SCALE : Auto"), 0}}, .numbers = {100, 200, 500, 700, 1000, 1200},
         .format = u"SCALE : %1"_s, .editable = true, .number = number_rules::kNotNegative},
        {.key = int(Key::MinScale), .name = "minScale", .label = u"최소적용 축척 :"_s, .show = OptionShow::Numbers,
         .numbers = Steps(50, 100, 10), .format = u"1/%1"_s},
        {.key = int(Key::TagMemberName), .name = "tagMemberName", .label = u"태그부호"_s, .show = OptionShow::Check},
        {.key = int(Key::SkipUnpoured), .name = "fitOption", .label = u"비 타설구간 생략"_s,
         .show = OptionShow::Check},
        {.key = int(Key::Overview), .name = "overview", .label = u"일람원도 :"_s, .show = OptionShow::List,
         .choices = {{u"일람원도 없음"_s, 0}, {u"일람원도 작도"_s, 1}, {u"일람원도+형상표시"_s, 2},
                     {u"일람원도 별도표시"_s, 3}}},
        {.key = int(Key::MergeSame), .name = "mergeSameMembers", .label = u"동일부재 통합"_s,
         .show = OptionShow::Check},
        {.key = int(Key::SplitByAngle), .name = "splitByAngle", .label = u"각도별 분리"_s, .show = OptionShow::Check},
        {.key = int(Key::KeyPlanNames), .name = "keyPlanNames", .label = u"키플랜 부재명+부재크기"_s,
         .show = OptionShow::Check},
    };
    return rows;
}

constexpr int kDefaultScale = 200;
constexpr int kDefaultMinScale = 50;
constexpr int kDefaultHatchColour = 5;
// In percent, taken when the expansion is switched on from 0. It should stay one of the values of
// ExpandRatios() so that the list can show it.
constexpr int kDefaultExpandRatio = 125;
constexpr double kClosedTolerance = 0.1;
constexpr QSize kSplitPictureSize{96, 64};

/// The member drawings of the building's girders, which the overview is drawn from.
bool HasMemberDrawings()
{
    const BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return false;
    const MemberDrawingFolder folder(GetMemberDrawingFolder(building->GetFolder()));
    const std::optional<QString> title = folder.PathOf(kTitleDrawingName);
    // A path for the title drawing does not prove that the file is there, so the disk is checked.
    // Without it, one drawing found in the folder is enough.
    return (title && QFileInfo::exists(*title)) || !folder.Find().isEmpty();
}

// Percentages in steps of 5 up to 150, then only 175 and 200.
std::vector<int> ExpandRatios()
{
    std::vector<int> ratios = Steps(105, 150, 5);
    ratios.push_back(175);
    ratios.push_back(200);
    return ratios;
}

} // namespace

// `rebarChanged` may be null. Otherwise it is kept as a pointer and written in AfterSave, so the
// caller's flag must outlive the page.
CVyShopGirderDlg::CVyShopGirderDlg(bool* rebarChanged, QWidget* parent)
    : ShopOptionPage({kShopGirderSettings, u"shopGirder1.bmp"_s, u"보 배근도"_s}, parent), rebarChanged_(rebarChanged)
{
    setObjectName(u"shopGirderPage"_s);
    // Translates a row's key into the page field it edits. A key without an entry in kFields falls
    // through to spareOption, so a forgotten entry compiles and shows up only as a setting that
    // does not stick to its own field.
    form_ = std::make_unique<OptionForm>(static_cast<Binder&>(*this), [this](int key) {
        for (const KeyField& field : kFields)
            if (int(field.key) == key)
                return PageField(field.member);
        return PageField(&RebarDrawOptions::spareOption);
    });
    form_->Add(Rows());
    // An index of -1 means that no pour area is chosen, and then there are no unpoured sections to
    // leave out.
    EnableWhen(form_->Control(int(Key::SkipUnpoured)), [this] { return Page() && Page()->pourAreaIndex != -1; });
    EnableWhen(form_->Control(int(Key::Overview)), [this] { return hasOverview_; });
    QWidget* options = Panel(Column({MakeNumbersGroup(), MakeFrameGroup(), MakeKeyPlanGroup(), MakeGroupingGroup(),
                                     Row(form_->Line(Key::Overview)), Row(form_->Line(Key::TagMemberName)),
                                     Row(form_->Line(Key::SkipUnpoured)), Stretch()}));
    setLayout(Row({Grow(options), MakePreviewColumn()}));
}

CVyShopGirderDlg::~CVyShopGirderDlg() = default;

QWidget* CVyShopGirderDlg::MakeNumbersGroup()
{
    auto* numberColour = Make<CSetColorButton>("numberColor");
    BindColour(numberColour, &RebarDrawOptions::numberColor);
    textStyles_ = MakeTextStyleList();
    // The only way to the numbers on the plan: they go into the drawing beneath, not onto the sheets.
    auto* numbers = MakeButton("drawNumbers", u"배근번호 표시 .."_s);
    connect(numbers, &QPushButton::clicked, this, &CVyShopGirderDlg::DrawNumbers);
    auto* note = MakeLabel("drawNumbersNote", u"(*밑그림 도면에 작도)"_s);
    return Group(u"배근번호"_s, Form({form_->Line(Key::StartNumber),
                                     {u"문자크기/색상 :"_s, form_->Control(int(Key::NumberTextSize)), numberColour},
                                     {u"문자 스타일 :"_s, textStyles_},
                                     {note, numbers}}));
}

// Colour buttons are not rows of the option form, so they get their own pair of functions: the
// first loads the page's colour index into the button, the second stores it back. Both do nothing
// while there is no page.
void CVyShopGirderDlg::BindColour(CSetColorButton* button, int RebarDrawOptions::*field)
{
    BindCustom(
        [this, button, field] {
            if (Page())
                button->SetColorIndex(Page()->*field);
        },
        [this, button, field] {
            if (Page())
                Page()->*field = button->GetColorIndex();
        });
    // A colour takes effect at once but, like the scale, does not count as a change to be asked about.
    connect(button, &CSetColorButton::ColorPicked, this, [this] {
        // Storing must come first, since loading would otherwise put the old colour back over the
        // one just picked.
        StoreControls();
        LoadControls();
    });
}

void CVyShopGirderDlg::DrawNumbers()
{
    RunInCadContext(this, [this] {
        if (!Page())
            return;
        // Takes over a start number or text size that was edited but not yet stored, as both are
        // read from the page below.
        StoreControls();
        std::vector<NumberedGirder> numbered;
        for (const ShopGroup& group : groups_.groups) {
            // Numbering starts again in every group: with a start number of 5, a first group of
            // three gets 5, 6 and 7, and the second begins at 5 again.
            int number = Page()->startNumber;
            for (const ShopGroupItem& item : group.items) {
                // The page groups nothing but girders.
                if (const auto* girder = dynamic_cast<const RbGirder*>(item.object))
                    numbered.push_back({girder, number});
                // Counted outside the condition, so an item that is not a girder still uses up its
                // number and the later ones keep their place in the group.
                ++number;
            }
        }
        // The sheet stands aside while the user places the numbers on the plan.
        const StepAside aside(this);
        DrawRebarNumbers(GetCadLink(), numbered, *Page());
    });
}

QWidget* CVyShopGirderDlg::MakeFrameGroup()
{
    auto* expand = MakeCheck("expandRatioOn", u"최대확장 비율 :"_s);
    auto* ratios = MakeNumberList("expandRatio", ExpandRatios(), u"%1 %"_s);
    BindExpandRatio(expand, ratios);
    // The smallest scale and the expansion matter only when a drawing frame is used. The ratio
    // list also needs a ratio above 0, that is, the check box switched on.
    const auto framed = [this] { return Page() && Page()->useFrame != 0; };
    EnableWhen(form_->Control(int(Key::MinScale)), framed);
    EnableWhen(expand, framed);
    EnableWhen(ratios, [this, framed] { return framed() && Page()->maxExpandRatio > 0; });
    return Group(u"도면틀"_s, Form({form_->Line(Key::MinScale), {expand, ratios}}));
}

// One integer carries both controls: 0 means off, and a positive value is the percentage shown in
// the list.
void CVyShopGirderDlg::BindExpandRatio(QCheckBox* check, QComboBox* list)
{
    BindCustom(
        [this, check, list] {
            const bool on = Page() && Page()->useFrame && Page()->maxExpandRatio > 0;
            check->setChecked(on);
            SetListValue(list, on ? std::optional(Page()->maxExpandRatio) : std::nullopt);
        },
        [this, check, list] {
            // Without a frame the box is shown unchecked whatever ratio is stored. Storing that
            // state would wipe the ratio, so it is left alone.
            if (!Page() || !Page()->useFrame)
                return;
            int& ratio = Page()->maxExpandRatio;
            // With 110 stored and 150 picked, 150 is kept. Unchecking stores 0, so checking again
            // starts from 125 and not from the earlier 150.
            if (!check->isChecked())
                ratio = 0;
            else if (ratio > 0)
                ratio = GetListValue(list).value_or(ratio);
            else
                ratio = kDefaultExpandRatio;
        });
    // Storing turns a fresh check mark into the default ratio, and loading at the end brings that
    // value into the list.
    connect(check, &QCheckBox::clicked, this, [this] {
        StoreControls();
        BuildGroups(true);
        FillGroupCombo();
        LoadControls();
        SetModified();
    });
    Watch(list, &QComboBox::activated);
}

QWidget* CVyShopGirderDlg::MakeKeyPlanGroup()
{
    auto* hatchColour = Make<CSetColorButton>("hatchColor");
    BindColour(hatchColour, &RebarDrawOptions::spliceOption);
    auto* copy = MakeCheck("keyPlanCopy", u"키플랜 원도복사"_s);
    auto* offsets = Editable(MakeNumberList("keyPlanOffset", {500, 1000, 1500}));
    BindKeyPlanCopy(copy, offsets);
    // The offset decides which of the two controls is usable: at 500 the offset list is enabled
    // and the name option disabled, at 0 the reverse.
    EnableWhen(offsets, [this] { return Page() && Page()->keyPlanOffset > 0; });
    EnableWhen(form_->Control(int(Key::KeyPlanNames)), [this] { return Page() && Page()->keyPlanOffset == 0; });
    offsetNote_ = MakeLabel("keyPlanOffsetNote", u"(간격띄움)"_s);
    keyPlanOffsets_ = offsets;
    return Group(u"키플랜"_s, Form({{u"키플랜 해치 :"_s, form_->Control(int(Key::HatchScale)), hatchColour},
                                   form_->Line(Key::KeyPlanNames),
                                   {copy, offsets, offsetNote_}}));
}

QWidget* CVyShopGirderDlg::MakeGroupingGroup()
{
    groupList_ = MakeList("drawingGroup");
    // Nothing is loaded here because FillGroupCombo fills the list and selects its entry. An empty
    // list reports index -1, which is stored as 0, the entry for all groups.
    BindCustom([] {}, [this] {
        if (Page())
            Page()->drawingGroup = std::max(0, groupList_->currentIndex());
    });
    // Makes the click handler for both grouping options. The store must precede BuildGroups, and
    // the list is refilled afterwards because the number of groups may have changed. Merging
    // passes false for `reform`, splitting by angle passes true.
    const auto regroup = [this](bool reform) {
        return [this, reform] {
            StoreControls();
            BuildGroups(reform);
            FillGroupCombo();
            SetModified();
        };
    };
    connect(qobject_cast<QCheckBox*>(form_->Control(int(Key::MergeSame))), &QCheckBox::clicked, this, regroup(false));
    connect(qobject_cast<QCheckBox*>(form_->Control(int(Key::SplitByAngle))), &QCheckBox::clicked, this, regroup(true));
    splitPicture_ = MakePicture("splitPicture");
    BindCustom([this] { UpdateSplitPicture(); }, [] {});
    // Connected after the regroup handler on purpose: Qt runs slots in the order of connection, so
    // splitByAngle is already stored when the picture reads it.
    connect(qobject_cast<QCheckBox*>(form_->Control(int(Key::SplitByAngle))), &QCheckBox::clicked, this,
            &CVyShopGirderDlg::UpdateSplitPicture);
    auto* edit = MakeButton("editGroups", u"그룹설정"_s);
    connect(edit, &QPushButton::clicked, this, &CVyShopGirderDlg::EditGroups);
    return Group(u"그룹"_s, Row({Form({form_->Line(Key::MergeSame), {form_->Control(int(Key::SplitByAngle)), edit},
                                      {u"배근도"_s, groupList_}}),
                                splitPicture_}));
}

void CVyShopGirderDlg::UpdateSplitPicture()
{
    splitPicture_->setPixmap(DrawSplitByAnglePicture(kSplitPictureSize, Page() && Page()->splitByAngle != 0));
}

void CVyShopGirderDlg::EditGroups()
{
    // The sheet stands aside for the dialog, which lets the user pick the girders in the drawing.
    const StepAside aside(this);
    // Declared after `aside`, so the dialog is destroyed before the sheet comes back.
    CVyShopGirderBatchDlg dialog(MemberKind::Girder, this);
    dialog.SetGroups(groups_, Page() ? Page()->pourArea : nullptr);
    dialog.exec();
}

// Needs a page, as Page() is dereferenced without a test. The zeros mean no merging, no overview
// and no skipping of unpoured sections.
void CVyShopGirderDlg::SetDefaults()
{
    ShopDrawPage& page = *Page();
    page.mergeSameMembers = 0;
    page.lineWidthStep = 0;
    page.fitOption = 0;
    page.scale = kDefaultScale;
    page.minScale = kDefaultMinScale;
    page.title = u"GIRDER 배근도"_s;
    page.textStyle.clear();
}

void CVyShopGirderDlg::Prepare()
{
    ShopDrawPage& page = *Page();
    // A hatch colour of 0 marks a page whose key plan hatch was never set, so it receives the
    // default colour and the automatic scale together.
    if (page.spliceOption == 0) {
        page.spliceOption = kDefaultHatchColour;
        page.adjustOption = 0;
    }
    page.SyncTextStyles(GetCadLink());
    hasOverview_ = HasMemberDrawings();
    // The overview list is disabled in this case, so a choice left from earlier could not be
    // cleared by the user.
    if (!hasOverview_)
        page.lineWidthStep = 0;
    // Within a pour area the copied plan is the area itself: there is no offset to choose.
    const bool inPourArea = page.pourArea && IsClosedPolyline(page.pourArea->outline.points, kClosedTolerance);
    keyPlanOffsets_->setVisible(!inPourArea);
    offsetNote_->setVisible(!inPourArea);
    // A separate copy, because AfterSave empties the page's own list and every rebuild has to
    // start from the full selection.
    selection_.assign(page.rebarObjects.begin(), page.rebarObjects.end());
    const UcArrayTemplate<int> stored = page.GetGroupNumbers();
    // A single object without a group is enough to have all groups formed anew.
    const bool neverGrouped = std::ranges::any_of(stored, [](int group) { return group == kNoDrawingGroup; });
    // Recovers the split option from the stored group numbers: 0, 0, 1 means split, 0, 0 means one
    // group. This has to happen before BuildGroups, which reads the option. With no numbers
    // stored, the page keeps its setting.
    if (!neverGrouped && !stored.IsEmpty())
        page.splitByAngle = std::ranges::any_of(stored, [](int group) { return group != 0; }) ? 1 : 0;
    BuildGroups(neverGrouped);
    FillGroupCombo();
}

// Derives groups_ from selection_ and the page's current options, replacing the previous result.
// Control values that are not stored yet have no effect here.
void CVyShopGirderDlg::BuildGroups(bool reform)
{
    const ShopDrawPage& page = *Page();
    GirderGroupOptions options;
    options.mergeSameMembers = page.mergeSameMembers != 0;
    options.splitByAngle = page.splitByAngle != 0;
    options.reform = reform;
    options.angleTolerance = GetGirderOption(GirderOption::GirderMaxContinuousAngle);
    // Only a closed pour area outline is passed on; otherwise pourOutline keeps its initial value.
    if (page.pourArea && IsClosedPolyline(page.pourArea->outline.points, kClosedTolerance))
        options.pourOutline = page.pourArea->outline.points;
    groups_ = BuildGirderGroups(selection_, options);
}

// Entry 0 stands for all groups and group i gets entry i + 1, so a drawingGroup of 2 is the group
// lettered B. Without splitting, "All" is the only entry.
void CVyShopGirderDlg::FillGroupCombo()
{
    groupList_->clear();
    groupList_->addItem(u"All"_s);
    if (Page() && Page()->splitByAngle)
        for (std::size_t i = 0; i < groups_.groups.size(); ++i)
            groupList_->addItem(QString(QChar(u'A' + static_cast<char16_t>(i))));
    // The choice goes back to "All" after each rebuild, since a letter may now stand for a
    // different group.
    groupList_->setCurrentIndex(0);
}

// Replaces the page's objects with those of the groups in their drawing order. The caller's flag
// is only ever raised, never cleared, so it must be false beforehand to be meaningful.
bool CVyShopGirderDlg::AfterSave()
{
    bool changed = false;
    std::vector<RbObject*> ordered = CollectGroupObjects(groups_, Page()->startNumber, -1, false, &changed);
    if (changed && rebarChanged_)
        *rebarChanged_ = true;
    Page()->rebarObjects.RemoveAll();
    for (RbObject* object : ordered)
        Page()->rebarObjects.Add(object);
    return true;
}

void CVyShopGirderDlg::FinishInCad(bool accepted)
{
    // After a cancel drawn_ stays as it was, false unless sheets were drawn before.
    if (accepted && Page())
        drawn_ = DrawGirderSheets(GetCadLink(), *Page());
}

} // namespace kestrane
