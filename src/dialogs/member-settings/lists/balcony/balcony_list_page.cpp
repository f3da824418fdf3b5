#include "dialogs/member-settings/lists/balcony/balcony_list_page.h"

#include "base/program_caption.h"
#include "dialogs/member-settings/lists/balcony/balcony_picture.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace kestrane {

namespace {

const QString kMarkPrefix = u"WB"_s;
const QString kHiddenMarkPrefix = u"$"_s;
const QString kCountFormat = u"%1 EA"_s;
const QString kInvalidData = u"Invalid Data!"_s;
constexpr int kDiameterCount = 6;
constexpr int kSmallestReinforcement = 10;

std::vector<int> FirstDiameters()
{
    std::vector<int> diameters = GetBarTable().GetDiameters();
    if (diameters.size() > kDiameterCount)
        diameters.resize(kDiameterCount);
    return diameters;
}

QComboBox* MakeDiameters(const char* name)
{
    return MakeNumberList(name, FirstDiameters());
}

QComboBox* MakeSpacings(const char* name)
{
    return MakeNumberList(name, Steps(50, 500, 25));
}

QComboBox* MakeBeamSizes(const char* name)
{
    return Editable(MakeNumberList(name, Steps(200, 1000, 50)));
}

std::optional<int> Positive(int value)
{
    return value > 0 ? std::optional(value) : std::nullopt;
}

} // namespace

CSetMbBalconyDlg::CSetMbBalconyDlg(QWidget* parent)
    : TypedListPage(parent), upperSize_(MakeBeamSizes("upperSizeList")),
      lowerSize_(MakeBeamSizes("lowerSizeList")),
      thickness_(Editable(MakeNumberList("thicknessList", {100, 110, 120, 150, 160, 170, 180, 190, 200}))),
      floors_(MakeEdit("floorText", 10)), picture_(Make<KtDrawRect>("balconyPicture")),
      upperFace_(MakeCheck("upperFaceCheck", u"상부면"_s)),
      lowerFace_(MakeCheck("lowerFaceCheck", u"하부면"_s)), single_(MakeCheck("singleCheck", u"싱글타입"_s)),
      horzDiameter_(MakeDiameters("horzDiameterList")), horzSpacing_(MakeSpacings("horzSpacingList")),
      vertDiameter_(MakeDiameters("vertDiameterList")),
      vertSpacing_(MakeSpacings("vertSpacingList")), upperRow_{MakeNumberList("upperCountList", {},
                                                                              kCountFormat),
                                                               MakeDiameters("upperDiameterList")},
      middleRow_{MakeNumberList("middleCountList", {}, kCountFormat), MakeDiameters("middleDiameterList")},
      lowerRow_{MakeNumberList("lowerCountList", {}, kCountFormat), MakeDiameters("lowerDiameterList")}
{
}

CSetMbBalconyDlg::~CSetMbBalconyDlg() = default;

// The list.

MbBalconyList& CSetMbBalconyDlg::ListOf(MemberSchedules& schedules) const
{
    return schedules.balconies;
}

MbBalconyType CSetMbBalconyDlg::MakeDefaultType() const
{
    MbBalconyType type;
    type.InitDefaults(kMarkPrefix + u"1"_s);
    type.floors = FloorSet::All();
    return type;
}

QString CSetMbBalconyDlg::MakeNewMark(const QString&) const
{
    for (int number = 1;; ++number) {
        const QString mark = kMarkPrefix + QString::number(number);
        if (std::ranges::none_of(GetList(), [&](const MbBalconyType& type) { return type.mark == mark; }))
            return mark;
    }
}

SettingsSection CSetMbBalconyDlg::ListSection() const
{
    return SettingsSection::BalconyTypes;
}

std::vector<KtGridCtrl::Column> CSetMbBalconyDlg::ExtraColumns() const
{
    return {{LabelText("SIZE"), 100}};
}

QStringList CSetMbBalconyDlg::ExtraCells(const MbType& type) const
{
    return {static_cast<const MbBalconyType&>(type).GetFaceText(GetSourceSettings())};
}

bool CSetMbBalconyDlg::IsHiddenMark(const MbBalconyType& type) const
{
    return type.mark.startsWith(kHiddenMarkPrefix);
}

// The fields.

QLayout* CSetMbBalconyDlg::MakeFields()
{
    for (QCheckBox* check : {upperFace_, lowerFace_, single_})
        connect(check, &QCheckBox::clicked, this, [this, check] {
            if (check != single_)
                lastFace_ = check;
            OnLayoutChanged();
        });
    for (QComboBox* count : {upperRow_.count, middleRow_.count, lowerRow_.count})
        connect(count, &QComboBox::activated, this, &CSetMbBalconyDlg::OnLayoutChanged);
    for (QComboBox* diameter : {upperRow_.diameter, middleRow_.diameter, lowerRow_.diameter})
        connect(diameter, &QComboBox::activated, this, [this, diameter] { OnDiameterChosen(diameter); });
    // The beams' sizes are needed where they are shown; a wall without a thickness has none typed.
    MarkNumberField(upperSize_, Whole(number_rules::kDepth));
    MarkNumberField(lowerSize_, Whole(number_rules::kDepth));
    MarkNumberField(thickness_, MayBeEmpty(Whole(number_rules::kThickness)));
    for (QComboBox* size : {upperSize_, lowerSize_, thickness_}) {
        connect(size, &QComboBox::activated, this, &CSetMbBalconyDlg::OnLayoutChanged);
        connect(size->lineEdit(), &QLineEdit::editingFinished, this, &CSetMbBalconyDlg::OnLayoutChanged);
    }
    for (QComboBox* bars : {horzDiameter_, horzSpacing_, vertDiameter_, vertSpacing_})
        connect(bars, &QComboBox::activated, this, [this] {
            if (!IsFilling() && GetEditMode() != EditMode::Browse)
                MarkModified();
        });
    const auto rowOf = [](const QString& label, const BarRow& row) {
        return LayoutItems{label, row.count, row.diameter, Stretch()};
    };
    floors_->setReadOnly(true);
    picture_->setMinimumSize(220, 260);
    picture_->fitMargin = 12;
    QLayout* bars = Column(
        {Group(u"배근정보"_s, Column({Row({u"역보 :"_s, upperSize_, Stretch()}),
                                      Row({u"수평근 :"_s, horzDiameter_, u"@"_s, horzSpacing_, Stretch()}),
                                      Row({u"수직근 :"_s, vertDiameter_, u"@"_s, vertSpacing_, Stretch()}),
                                      Row({u"보 :"_s, lowerSize_, Stretch()})})),
         Group(u"보강근"_s, Form({rowOf(u"상부 :"_s, upperRow_), rowOf(u"중간 :"_s, middleRow_),
                                  rowOf(u"하부 :"_s, lowerRow_)})),
         Stretch()});
    return Column({Form({{u"층 :"_s, floors_, Stretch()},
                         {u"벽체두께 :"_s, thickness_, Stretch()},
                         {u"배근타입 :"_s, Row({upperFace_, lowerFace_, single_, Stretch()})}}),
                   Grow(Row({bars, Grow(picture_)}))});
}

void CSetMbBalconyDlg::FillCountLists(bool doubleLayer)
{
    const std::vector<int> ends = doubleLayer ? std::vector<int>{0, 2, 4} : std::vector<int>{0, 1, 2};
    const std::vector<int> middle = doubleLayer ? std::vector<int>{0, 4} : std::vector<int>{0, 2};
    for (const auto& [list, counts] : {std::pair{upperRow_.count, ends}, std::pair{middleRow_.count, middle},
                                       std::pair{lowerRow_.count, ends}}) {
        const QSignalBlocker quiet(list);
        list->clear();
        for (int count : counts)
            list->addItem(kCountFormat.arg(count), count);
    }
}

void CSetMbBalconyDlg::ShowBarRow(const BarRow& row, bool on, int count, const UcBarSize& bar)
{
    SetListValue(row.count, on ? std::optional(count) : std::nullopt);
    row.count->setEnabled(editable_ && on);
    const bool withBars = on && count != 0;
    SetListValue(row.diameter, withBars ? std::optional(bar.diameter) : std::nullopt);
    row.diameter->setEnabled(editable_ && withBars);
}

void CSetMbBalconyDlg::ShowFields(const MbType* head)
{
    const auto* type = static_cast<const MbBalconyType*>(head);
    const MbBalconyType& shown = type ? *type : GetBuffer();
    FillCountLists(shown.doubleType);
    const bool upper = type && type->HasUpperFace();
    const bool lower = type && type->HasLowerFace();
    SetListValue(thickness_, type ? Positive(type->wallThickness) : std::nullopt);
    const BuildingObject* building = GetSourceBuilding();
    floors_->setText(!type      ? QString()
                     : building ? building->FormatFloorSet(type->floors, false)
                                : type->GetFloorText());
    SetListValue(horzDiameter_, type ? Positive(type->bar2.diameter) : std::nullopt);
    SetListValue(horzSpacing_, type ? Positive(type->spacing2) : std::nullopt);
    SetListValue(vertDiameter_, type ? Positive(type->bar1.diameter) : std::nullopt);
    SetListValue(vertSpacing_, type ? Positive(type->spacing1) : std::nullopt);
    upperFace_->setChecked(upper);
    lowerFace_->setChecked(lower);
    single_->setChecked(type && !type->doubleType);
    const bool layoutEditable = editable_ && type && !IsHiddenMark(*type);
    for (QCheckBox* check : {upperFace_, lowerFace_, single_})
        check->setEnabled(layoutEditable);
    ShowBarRow(upperRow_, upper, shown.count3, shown.bar3);
    ShowBarRow(middleRow_, type != nullptr, shown.count5, shown.bar5);
    ShowBarRow(lowerRow_, lower, shown.count4, shown.bar4);
    upperSize_->setVisible(upper);
    lowerSize_->setVisible(lower);
    SetListValue(upperSize_, upper && type->upperValue >= 0 ? std::optional(type->upperValue) : std::nullopt);
    SetListValue(lowerSize_, lower && type->lowerValue >= 0 ? std::optional(type->lowerValue) : std::nullopt);
}

void CSetMbBalconyDlg::RedrawPreview()
{
    // Without a type shown, the picture is that of the type that New would start from.
    const MbBalconyType* type = ShownTyped();
    DrawBalconySection(picture_->canvas, type ? *type : GetBuffer());
    picture_->update();
}

KeyClash CSetMbBalconyDlg::FindClash(std::optional<int> self) const
{
    const QString mark = GetBuffer().mark.trimmed();
    if (mark.isEmpty())
        return KeyClash::EmptyMark;
    for (int i = 0; i < GetList().GetCount(); ++i)
        if (i != self && GetList()[i].mark == mark)
            return KeyClash::SameItem;
    return KeyClash::None;
}

void CSetMbBalconyDlg::SetFieldsEditable(bool editable)
{
    editable_ = editable;
    for (QComboBox* list :
         {upperSize_, lowerSize_, thickness_, horzDiameter_, horzSpacing_, vertDiameter_, vertSpacing_})
        list->setEnabled(editable);
}

bool CSetMbBalconyDlg::StoreBeamSizes(MbBalconyType& type, bool strict)
{
    QComboBox* refused = nullptr;
    if (type.HasUpperFace()) {
        type.upperValue = GetListValue(upperSize_).value_or(0);
        if (type.upperValue <= 0)
            refused = upperSize_;
    }
    if (type.HasLowerFace()) {
        type.lowerValue = GetListValue(lowerSize_).value_or(0);
        if (type.lowerValue <= 0 && !refused)
            refused = lowerSize_;
    }
    if (!refused)
        return true;
    if (strict) {
        ShowWarning(this, kProgramCaption, kInvalidData);
        refused->setFocus();
        refused->lineEdit()->selectAll();
    }
    return false;
}

bool CSetMbBalconyDlg::StoreFields(bool strict)
{
    MbBalconyType& type = TypedBuffer();
    type.wallThickness = GetListValue(thickness_).value_or(0);
    type.bar2.diameter = GetListValue(horzDiameter_).value_or(type.bar2.diameter);
    type.spacing2 = GetListValue(horzSpacing_).value_or(type.spacing2);
    type.bar1.diameter = GetListValue(vertDiameter_).value_or(type.bar1.diameter);
    type.spacing1 = GetListValue(vertSpacing_).value_or(type.spacing1);
    const auto storeRow = [](const BarRow& row, int& count, UcBarSize& bar) {
        count = GetListValue(row.count).value_or(count);
        bar.diameter = std::max(GetListValue(row.diameter).value_or(0), kSmallestReinforcement);
    };
    if (type.HasUpperFace())
        storeRow(upperRow_, type.count3, type.bar3);
    storeRow(middleRow_, type.count5, type.bar5);
    if (type.HasLowerFace())
        storeRow(lowerRow_, type.count4, type.bar4);

    bool facesForced = false;
    if (!IsHiddenMark(type)) {
        if (upperFace_->isChecked() || lowerFace_->isChecked()) {
            type.faceCode = 10 * (upperFace_->isChecked() ? 1 : 0) + (lowerFace_->isChecked() ? 1 : 0);
        } else {
            // One face always stays: switching off the last one turns on the other.
            type.faceCode = lastFace_ == lowerFace_ ? 10 : 1;
            facesForced = true;
        }
        const bool doubleLayer = !single_->isChecked();
        if (doubleLayer != type.doubleType || facesForced) {
            const int layers = doubleLayer ? 1 : 0;
            type.count3 = type.count4 = layers + 1;
            type.count5 = 4 * layers;
        }
        type.doubleType = doubleLayer;
    }
    return StoreBeamSizes(type, strict) || !strict;
}

void CSetMbBalconyDlg::OnLayoutChanged()
{
    if (IsFilling() || GetEditMode() == EditMode::Browse)
        return;
    StoreControls(false);
    RefreshShown();
    MarkModified();
}

void CSetMbBalconyDlg::OnDiameterChosen(QComboBox* chosen)
{
    if (IsFilling() || GetEditMode() == EditMode::Browse)
        return;
    const std::optional<int> diameter = GetListValue(chosen);
    for (QComboBox* other : {upperRow_.diameter, middleRow_.diameter, lowerRow_.diameter})
        if (other != chosen)
            SetListValue(other, diameter);
    StoreControls(false);
    RedrawPreview();
    MarkModified();
}

} // namespace kestrane
