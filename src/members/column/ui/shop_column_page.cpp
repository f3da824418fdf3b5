/*
 * Sets up and starts the drawing of column rebar sheets, with a small dialog for the base-point
 * offsets. Controls are bound to the current page's options: StoreControls writes them to the page
 * and LoadControls shows the page again. Prepare keeps the objects first selected and builds from
 * them the list of columns to draw, which ResetOrder lets the user reorder by picking in the CAD.
 * AfterSave turns the list's order into numbers and makes the list the page's objects, and
 * FinishInCad draws the sheets.
 */
#include "members/column/ui/shop_column_page.h"

#include "base/number_parse.h"
#include "base/number_rule.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/ent_set.h"
#include "cadlink/host_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "core/core_windows.h"
#include "members/column/column_sheet_batch.h"
#include "members/column/ui/column_base_picture.h"
#include "model/object_edit_state.h"
#include "platform/program_language.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/member/shop_draw_page.h"
#include "widgets/application_services.h"
#include "widgets/controls/color_button.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kDefaultScale = 100;
/// What a fixed base point starts with: the elevation offsets of dowel and other floors, then the offsets
/// of their hoop lists.
constexpr std::array<int, 4> kDefaultBasePoint{30, 20, 2, 5};
constexpr double kHitTolerance = 1;
constexpr QSize kBasePictureSize{170, 190};
const QString kPickPrompt = u"\n>> 객체를 선택 하십시오.."_s;
const QString kGiveUpQuestion = u"취소하고 종료하겠습니까?"_s;

// Only the two elevation offsets decide; the hoop-list offsets at 2 and 3 are not looked at.
bool IsBasePointFixed(const RebarDrawOptions& page)
{
    return page.basePoint[0] != kBasePointUnset && page.basePoint[1] != kBasePointUnset;
}

/// The member of the manager's list under the point: within 1 of its outline, else within twice the pick
/// size.
const QoObject* FindMemberAt(const UcPoint& p, double pickSize)
{
    const MemberList* listed = GetEditState().listedMembers;
    if (!listed)
        return nullptr;
    // The whole list is tried with the narrow tolerance first, so a member hit closely wins over
    // an earlier one that is merely near.
    for (const double tolerance : {kHitTolerance, 2 * pickSize})
        for (const QoObject* member : *listed)
            if (member->ContainsPoint(p, tolerance))
                return member;
    return nullptr;
}

// A template because the callers hold both vectors of RbObject and vectors of RbColumn pointers.
// Objects without an entity in the drawing are passed over.
template <class Object>
void ColourRebarObjects(UcCadLink& link, const std::vector<Object*>& objects, int color)
{
    EntIdList handles;
    for (const RbObject* object : objects)
        if (!object->GetEntityHandle().IsNone())
            handles.push_back(object->GetEntityHandle());
    if (!handles.empty())
        ChangeEntProps(link, handles, {.color = color});
}

} // namespace

// The four fields share their index with page.basePoint: 0 and 2 belong to dowel floors, 1 and 3
// to the other floors. The dialog keeps a reference to the page, which has to outlive it.
CVyShopColumnBaseDlg::CVyShopColumnBaseDlg(ShopDrawPage& page, QWidget* parent)
    : FormDialog(u"기준점 설정"_s, parent), page_(page)
{
    const std::array<const char*, 4> names{"dowelElevation", "elevation", "dowelHoopList", "hoopList"};
    // The two groups label their fields alike; a refusal names the group too.
    const std::array<QString, 4> fields{u"DOWEL 기둥"_s, u"일반층 기둥"_s, u"DOWEL 대근표"_s, u"일반층 대근표"_s};
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] = Editable(MakeNumberList(names[i], Steps(0, 50, 5)));
        values_[i]->setAccessibleName(fields[i]);
        SetListValue(values_[i], page.basePoint[i]);
        MarkNumberField(values_[i], Whole(number_rules::kNotNegative));
    }
    // The image folder's pictures when it has them, else our own.
    const auto picture = [](const QString& file, bool dowel) -> LayoutItem {
        QPixmap pixmap = Services().LoadPicture(file);
        auto* label = new QLabel;
        label->setPixmap(pixmap.isNull() ? DrawColumnBasePicture(dowel, kBasePictureSize) : pixmap);
        return label;
    };
    SetContent(Row({Group(u"DOWEL"_s, Column({picture(u"ShopColumnBase1.bmp"_s, true),
                                              Form({{u"기둥 :"_s, values_[0], u"mm"_s},
                                                    {u"대근표 :"_s, values_[2], u"mm"_s}})})),
                    Group(u"일반층"_s, Column({picture(u"ShopColumnBase2.bmp"_s, false),
                                              Form({{u"기둥 :"_s, values_[1], u"mm"_s},
                                                    {u"대근표 :"_s, values_[3], u"mm"_s}})}))}));
}

// A refused field leaves the dialog open and the page untouched. Otherwise all four offsets go to
// the page at once, without waiting for the sheet behind the dialog to be applied.
void CVyShopColumnBaseDlg::accept()
{
    if (!CheckNumberFields(this))
        return;
    std::array<int, 4> read{};
    for (std::size_t i = 0; i < values_.size(); ++i)
        read[i] = ParseInt(values_[i]->currentText());
    page_.basePoint = read;
    FormDialog::accept();
}

// `rebarChanged` may be null. Otherwise it is set to true when numbers or the order change, never
// back to false, and has to live as long as the page.
CVyShopColumnDlg::CVyShopColumnDlg(bool* rebarChanged, QWidget* parent)
    : ShopOptionPage({kShopColumnSettings, u"shopColumn1.bmp"_s, u"기둥 배근도"_s}, parent),
      rebarChanged_(rebarChanged)
{
    setObjectName(u"shopColumnPage"_s);
    QWidget* options = Panel(Column({MakeNumbersGroup(), MakeFrameGroup(), MakeDrawingGroup(), Stretch()}));
    setLayout(Row({Grow(options), MakePreviewColumn()}));
}

QWidget* CVyShopColumnDlg::MakeNumbersGroup()
{
    auto* start = Editable(MakeNumberList("startNumber", Steps(1, 100)));
    Bind(start, PageField(&RebarDrawOptions::startNumber));
    auto* size = Editable(MakeNumberList("numberTextSize", Steps(1, 10)));
    Bind(size, PageField(&RebarDrawOptions::numberTextSize));
    auto* colour = Make<CSetColorButton>("numberColor");
    Bind(colour, PageField(&RebarDrawOptions::numberColor));
    textStyles_ = MakeTextStyleList();
    return Group(u"배근번호"_s, Form({{u"시작번호 : "_s, start},
                                     {u"문자크기/색상 :"_s, size, colour},
                                     {u"문자 스타일 :"_s, textStyles_}}));
}

QWidget* CVyShopColumnDlg::MakeFrameGroup()
{
    auto* frame = MakeCheck("useFrame", LabelText("Yes"));
    Bind(frame, PageField(&RebarDrawOptions::useFrame));
    scales_ = MakeList("scale", GetDrawingEnvironment().FillScaleCombo());
    auto* tagSizes = MakeNumberList("tagTextSize", Steps(100, 500, 50));
    BindScale(scales_, tagSizes);
    return Group(u"도면설정"_s, Form({{u"도면틀 사용 :"_s, frame},
                                     {u"배근도 축척 :"_s, scales_},
                                     {u"태그문자 크기 :"_s, tagSizes}}));
}

// Loading adds a scale that the list lacks, so that the page's value can be selected. Storing
// keeps the page's scale when the text cannot be read as one, and its tag size when that list is
// empty or gives no number.
void CVyShopColumnDlg::BindScale(QComboBox* scales, QComboBox* tagSizes)
{
    BindCustom(
        [this, scales, tagSizes] {
            if (!Page())
                return;
            const QString shown = GetDrawingEnvironment().FormatSheetScale(PaperSize::TitleSheet, Page()->scale);
            if (scales->findText(shown) < 0)
                scales->addItem(shown);
            scales->setCurrentText(shown);
            SetListValue(tagSizes, Page()->tagTextSize);
        },
        [this, scales, tagSizes] {
            if (!Page())
                return;
            if (const std::optional<int> scale = ParseScaleEntry(scales->currentText()))
                Page()->scale = *scale;
            if (!tagSizes->currentText().isEmpty())
                Page()->tagTextSize = GetListValue(tagSizes).value_or(Page()->tagTextSize);
        });
    // `activated` comes from a choice by the user, not from setCurrentText, so loading the
    // controls does not start this again.
    connect(scales, &QComboBox::activated, this, [this] {
        // The new scale has to be in the page before the tag size is derived from it, and Reshow
        // would overwrite other edits not yet stored.
        StoreControls();
        // A new scale takes the tag size that it gives, over the one chosen.
        Page()->tagTextSize = 0;
        Page()->InitTagTextSize();
        Reshow();
    });
}

bool CVyShopColumnDlg::Check()
{
    if (!ShopOptionPage::Check())
        return false;
    // An empty text leaves the scale as it is.
    if (scales_->currentText().trimmed().isEmpty() || ParseScaleEntry(scales_->currentText()))
        return true;
    RefuseNumberField(scales_, kSheetScaleRule);
    return false;
}

QWidget* CVyShopColumnDlg::MakeDrawingGroup()
{
    auto* tagNames = MakeCheck("tagMemberName", u"태그부호"_s);
    Bind(tagNames, PageField(&RebarDrawOptions::tagMemberName));
    auto* merge = MakeCheck("mergeSameMembers", u"동일부재 통합"_s);
    Bind(merge, PageField(&RebarDrawOptions::mergeSameMembers));
    connect(merge, &QCheckBox::clicked, this, [this] {
        // Stored first because the list is built from the page's merge option. The rebuild drops
        // an order picked earlier with ResetOrder.
        StoreControls();
        BuildDrawingList();
        SetModified();
    });
    auto* fit = MakeCheck("fitOption", u"폼에 맞게 배근도 확장"_s);
    auto* fixed = MakeCheck("fixedBasePoint", u"기준점 고정"_s);
    BindBasePoint(fit, fixed);
    auto* set = MakeButton("setBasePoint", LabelText("Set .."));
    EnableWhen(set, [this] { return Page() && IsBasePointFixed(*Page()); });
    connect(set, &QPushButton::clicked, this, [this] {
        CVyShopColumnBaseDlg dialog(*Page(), this);
        dialog.exec();
    });
    auto* copy = MakeCheck("keyPlanCopy", u"키플랜 원도복사"_s);
    auto* offsets = Editable(MakeNumberList("keyPlanOffset", {500, 1000, 1500}));
    BindKeyPlanCopy(copy, offsets);
    auto* note = new QLabel(u"(간격띄움)"_s);
    EnableWhen(offsets, [this] { return Page() && Page()->keyPlanOffset > 0; });
    EnableWhen(note, [this] { return Page() && Page()->keyPlanOffset > 0; });
    auto* order = MakeButton("resetOrder", u"배근순서 재설정"_s);
    connect(order, &QPushButton::clicked, this, [this] {
        if (GetCadLink().inCadCommand)
            ResetOrder();
        else
            RunInCadContext(this, [this] { ResetOrder(); });
    });
    OnRefresh([this, offsets, note] {
        const bool bounded = Page() && Page()->IsLimited();
        offsets->setVisible(!bounded);
        note->setVisible(!bounded);
    });
    return Group(u"배근도 설정"_s, Column({Row({tagNames}), Row({merge}), Row({fit}), Row({fixed, set}),
                                          Row({copy, offsets, note}), Row({order})}));
}

void CVyShopColumnDlg::BindBasePoint(QCheckBox* fit, QCheckBox* fixed)
{
    BindCustom(
        [this, fit, fixed] {
            fit->setChecked(Page() && Page()->fitOption != 0);
            fixed->setChecked(Page() && IsBasePointFixed(*Page()));
        },
        [this, fit, fixed] {
            if (!Page())
                return;
            ShopDrawPage& page = *Page();
            page.fitOption = fit->isChecked() ? 1 : 0;
            // Unchecking clears all four offsets. Checking fills in 30, 20, 2 and 5 only where no
            // base point is fixed yet; offsets set in the dialog, say 35, 20, 2 and 5, survive
            // later stores.
            if (!fixed->isChecked())
                page.basePoint.fill(kBasePointUnset);
            else if (!IsBasePointFixed(page))
                page.basePoint = kDefaultBasePoint;
        });
    // The two exclude each other: the one just checked wins.
    connect(fit, &QCheckBox::clicked, this, [this, fit] {
        // After storing, both options may be on in the page; the other one is then cleared and
        // Reshow unchecks its box.
        StoreControls();
        if (fit->isChecked())
            Page()->basePoint.fill(kBasePointUnset);
        Reshow();
    });
    connect(fixed, &QCheckBox::clicked, this, [this] {
        StoreControls();
        if (IsBasePointFixed(*Page()))
            Page()->fitOption = 0;
        Reshow();
    });
}

// LoadControls overwrites the controls from the page, so callers store the controls first or lose
// what was typed.
void CVyShopColumnDlg::Reshow()
{
    LoadControls();
    SetModified();
}

void CVyShopColumnDlg::SetDefaults()
{
    ShopDrawPage& page = *Page();
    page.mergeSameMembers = 1;
    page.scale = kDefaultScale;
    page.fitOption = 0;
    page.title = u"COLUMN 배근도"_s;
    page.textStyle = GetDrawingEnvironment().GetTextStyleName(0);
}

// Has to run before the list is used: BuildDrawingList works from `selection_`, which is filled
// here and kept on later calls.
void CVyShopColumnDlg::Prepare()
{
    ShopDrawPage& page = *Page();
    page.SyncTextStyles(GetCadLink());
    page.InitTagTextSize();
    // Applying replaces the page's objects by the merged list; every later build starts from the selection.
    if (selection_.empty())
        selection_.assign(page.rebarObjects.begin(), page.rebarObjects.end());
    BuildDrawingList();
}

// Without a page the list ends up empty. With merging on, a column alike another may be missing
// from it and be reached through the other's `identical`.
void CVyShopColumnDlg::BuildDrawingList()
{
    drawingList_.RemoveAll();
    if (Page())
        BuildColumnDrawingList(selection_, *Page(), drawingList_);
}

// Numbers follow the list from the start number: with 5 and three columns they are 5, 6 and 7, and
// merged twins share the number of their column. The page's objects are then replaced by the list,
// so twins are no longer among them but stay in `selection_`.
bool CVyShopColumnDlg::AfterSave()
{
    ShopDrawPage& page = *Page();
    bool changed = false;
    for (int i = 0; i < drawingList_.GetCount(); ++i) {
        RbColumn* column = drawingList_[i];
        const int number = page.startNumber + i;
        changed = changed || column->order != number;
        column->order = number;
        for (RbObject* twin : column->identical)
            twin->order = number;
    }
    if (changed && rebarChanged_)
        *rebarChanged_ = true;
    page.rebarObjects.RemoveAll();
    for (RbColumn* column : drawingList_)
        page.rebarObjects.Add(column);
    return true;
}

void CVyShopColumnDlg::FinishInCad(bool accepted)
{
    if (accepted && Page())
        drawn_ = DrawColumnSheets(GetCadLink(), *Page());
}

// Returns every listed column in the order picked, a shorter list when the user gives up midway,
// or none when the finished order is turned down. ResetOrder takes only a complete order: with
// three columns, giving up after two changes nothing.
std::optional<std::vector<RbColumn*>> CVyShopColumnDlg::PickOrder(UcCadLink& link)
{
    const UcPoint base = GetEditorBasePoint();
    const double pickSize = GetPickSize(link);
    const auto giveUp = [&link] {
        return CadMessageBox(link, {.text = kGiveUpQuestion, .buttons = MessageButtons::YesNo,
                                    .caption = kProgramCaption}) == Answer::Yes;
    };
    std::vector<RbColumn*> order;
    for (;;) {
        const PointReply reply = GetPoint(link, {.prompt = kPickPrompt});
        if (!reply.point) {
            if (order.size() == static_cast<std::size_t>(drawingList_.GetCount()) || giveUp())
                return order;
            continue;
        }
        // Members are tested in coordinates relative to the editor's base point, so the base is
        // taken off the picked point first.
        const UcPoint p{reply.point->x - base.x, reply.point->y - base.y, 0};
        const QoObject* member = FindMemberAt(p, pickSize);
        auto* column = member ? dynamic_cast<RbColumn*>(FindRbObjectOfMember(selection_, member)) : nullptr;
        // Ignored are picks beside any member, objects that are not columns, columns merged into
        // another and those already picked; the prompt simply returns.
        if (!column || !drawingList_.Contains(column) || std::ranges::find(order, column) != order.end())
            continue;
        order.push_back(column);
        ColourRebarObjects(link, order, -1);
        if (order.size() == static_cast<std::size_t>(drawingList_.GetCount())) {
            // Enter accepts the finished order. After any other end of the wait the user is asked,
            // and answering No to giving up accepts it as well.
            if (WaitForEnter(link, {}, true) || !giveUp())
                return order;
            return std::nullopt;
        }
    }
}

void CVyShopColumnDlg::ResetOrder()
{
    const MemberList* listed = GetEditState().listedMembers;
    if (!Page() || !IsUnderCadWindow(this) || drawingList_.IsEmpty() || !listed || listed->empty())
        return;
    UcCadLink& link = GetCadLink();
    std::vector<RbObject*> twins;
    if (Page()->mergeSameMembers)
        for (RbObject* object : selection_)
            if (auto* column = dynamic_cast<RbColumn*>(object); column && !drawingList_.Contains(column))
                twins.push_back(object);
    QWidget* sheet = window();
    sheet->hide();
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    const int plain = environment.GetEntColor(EntClass::MemberBars, MemberKind::Column);
    // The order of these two calls matters: the whole selection takes the bar colour first, then
    // the merged twins are set to the member colour, which tells them apart from the columns that
    // can be picked.
    ColourRebarObjects(link, selection_, plain);
    ColourRebarObjects(link, twins, environment.GetEntColor(EntClass::Member, MemberKind::Column));
    const std::optional<std::vector<RbColumn*>> order = PickOrder(link);
    // Runs whatever the outcome was, and the selection includes the twins, so the picked columns
    // and the twins all get the bar colour back.
    ColourRebarObjects(link, selection_, plain);
    if (order && order->size() == static_cast<std::size_t>(drawingList_.GetCount())) {
        // Only the list is reordered here; the numbers in `order` follow in AfterSave.
        drawingList_.RemoveAll();
        for (RbColumn* column : *order)
            drawingList_.Add(column);
        GetEditState().rebarObjectsChanged = true;
        if (rebarChanged_)
            *rebarChanged_ = true;
    }
    sheet->show();
    FocusCad(link);
}

} // namespace kestrane
