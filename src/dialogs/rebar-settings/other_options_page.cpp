/*
 * Builds an options page whose controls read and write the building's options through load and
 * store pairs registered with BindCustom. The tag values have two states, following the drawing
 * environment or owned by the building, and UsesSystem() tells them apart from one stored option.
 * A change of a watched control stores the whole page, and it reloads the controls only if that
 * state flipped. Filling from the environment and the detail dialog also end in the options and
 * mark the page modified. The tag stores share ownAtStore_, which the first of them sets, so the
 * order of the bindings matters.
 */
#include "dialogs/rebar-settings/other_options_page.h"

#include "base/messages.h"
#include "dialogs/system-settings/tag_settings_dialog.h"
#include "platform/program_language.h"
#include "settings/drawing/drawing_environment.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/number_fields.h"
#include "widgets/forms/scaled_lists.h"
#include "widgets/windows/message_boxes.h"

#include <QScopedValueRollback>

#include <cmath>

namespace kestrane {
namespace {

using enum OtherOption;
using enum OptionShow;

// The value of SystemTagSettings that marks the building's own tag values. The page writes 0 for
// the other state, but any value except 100 reads as System.
constexpr int kOwnTagValues = 100;
// Text size is kept as a whole number of tenths, so a size of 2.5 is stored as 25.
constexpr int kTextSizeScale = 10;
// Fractions S/2 to S/10 are accepted when a stored value is shown, though the list itself offers
// only S/4 and up.
constexpr int kFewestSpacingParts = 2;
constexpr int kMostSpacingParts = 10;
constexpr int kFirstListedSpacingPart = 4;
const QString kSpacingPartPrefix = u"S/"_s;
const QString kAskFillFromSystem = u"시스템 값으로 변경합니다."_s;

/// The tag options in the order of the tag lists, and the environment's values that "System" means.
struct TagValue {
    OtherOption key;
    DrawingOption system;
};
// Entry i belongs to tagLists_[i] and to the TagList with value i, so this order must change
// together with theirs.
constexpr std::array<TagValue, kTagListCount> kTagValues{{
    {TagTextSize, DrawingOption::TagTextSize},
    {TagTextWidthRatio, DrawingOption::TagTextWidth},
    {TagShapeSizeRatio, DrawingOption::TagShapeSize},
    {TagShapeTextSizeRatio, DrawingOption::TagShapeTextSize},
    {TagShapeTextWidthRatio, DrawingOption::TagShapeTextWidth},
    {TagOffsetRatio, DrawingOption::TagOffsetRatio},
    {TagArcSizeRatio, DrawingOption::TagArcSizeRatio},
}};
constexpr TagValue kTagChecks[] = {{TagLayerByDiameter, DrawingOption::TagLayerByDiameter},
                                   {TagShowElementCount, DrawingOption::ShowTagShapeCount}};

// Each row is keyed by its option's number, and the constructor uses the same keys to place the
// controls in the groups. Choosing the default entry for the start length stores 0.
std::vector<OptionRow> OtherRows()
{
    return {
        {.key = int(ScanSplitFloorText), .name = "scanSplitFloorText", .label = u"부재명에서 층문자 분리"_s,
         .show = Check},
        {.key = int(ScanDimFromText), .name = "scanDimFromText", .label = u"디멘션 치수를 DIM 문자에서 인식"_s,
         .show = Check},
        {.key = int(OrderFitStartLength), .name = "orderFitStartLength", .label = u"대체할 시작길이 :"_s,
         .show = Numbers, .choices = {{LabelText("Default"), 0}},
         .numbers = {9000, 8000, 7000, 6000, 5000, 4000, 3000}},
        {.key = int(OrderFitStep), .name = "orderFitStep", .label = u"길이 줄이는 간격 :"_s, .show = Numbers,
         .numbers = {1000, 500, 100}},
        {.key = int(EqualizeSeparatedBars), .name = "equalizeSeparatedBars",
         .label = u"분리된 철근의 길이가\n같은 길이로 나오게 조정함"_s, .show = Check},
    };
}

QString SpacingPartText(int parts)
{
    return kSpacingPartPrefix + QString::number(parts);
}

// Puts plain spacings and fractions in one list. Steps of 5 up to 10 come first, 6 to 9 go in
// before the final 10 to keep the order rising, and 15 to 50 follow. A fraction carries its
// divisor as a negative number, so S/4 has the data -4 and cannot be mistaken for a spacing of 4.
QComboBox* MakeMinSpacingList()
{
    std::vector<int> spacings = Steps(0, 10, 5);
    for (const int spacing : Steps(6, 9))
        spacings.insert(spacings.end() - 1, spacing);
    for (const int spacing : Steps(15, 50, 5))
        spacings.push_back(spacing);
    QComboBox* list = MakeNumberList("barCountMinSpacing", spacings);
    for (int parts = kFirstListedSpacingPart; parts <= kMostSpacingParts; ++parts)
        list->addItem(SpacingPartText(parts), -parts);
    return list;
}

} // namespace

OtherOptionsPage::OtherOptionsPage(QWidget* parent) : OtherOptionsPage(GetDrawingEnvironment(), parent) {}

// The environment is held by reference and must outlive the page.
OtherOptionsPage::OtherOptionsPage(DrawingEnvironment& environment, QWidget* parent)
    : DetailingOptionPage(SettingsSection::OtherOptions, ExchangeFileKind::OtherOptions, parent),
      environment_(environment), minSpacing_(MakeMinSpacingList())
{
    // The lists must exist before BindTagSettings(), whose lambdas capture their pointers by
    // value.
    for (int i = 0; i < kTagListCount; ++i)
        tagLists_[static_cast<std::size_t>(i)] = MakeTagList(static_cast<TagList>(i));
    BindTagSettings();
    OptionForm& rows = Rows();
    rows.Add(OtherRows());
    BindMinSpacing();
    BindJointLength();
    connect(fillFromSystem_, &QPushButton::clicked, this, &OtherOptionsPage::FillFromSystem);
    connect(tagDetail_, &QPushButton::clicked, this, &OtherOptionsPage::EditTagDetail);

    auto* scan = Group(u"일람표 스캔"_s, Column({rows.Control(int(ScanSplitFloorText)),
                                               MakeLabel("splitFloorExample1", u"보부재 일람표 : 1G1 -> 1F  G1"_s),
                                               MakeLabel("splitFloorExample2", u"슬라브 일람표 : 1S1 -> 1F  S1"_s),
                                               rows.Control(int(ScanDimFromText)),
                                               MakeLabel("dimTextNote", u"* 정치수로 그려진 도면은 필요없음."_s)}));
    auto* spacing =
        Group(u"갯수 산정시 계산되는 최소간격"_s, Row({LabelText("min = "), minSpacing_, Stretch()}));
    auto* orderFit = Group(u"주문길이 보다 짧은 구간일때"_s,
                           rows.FormOf({OrderFitStartLength, OrderFitStep}));
    auto* joints = Group(u"양앙카 조인트 분리"_s,
                         Column({Row({jointLength_, u"mm"_s, u"(초기값으로 사용됨)"_s, Stretch()}),
                                 rows.Control(int(EqualizeSeparatedBars))}));
    QGridLayout* tagForm = Form({});
    for (int i = 0; i < kTagListCount; ++i) {
        tagForm->addWidget(MakeLabel("", QString::fromUtf16(GetTagListSpec(static_cast<TagList>(i)).label)), i, 0);
        tagForm->addWidget(tagLists_[static_cast<std::size_t>(i)], i, 1);
    }
    auto* tags = Group(u"배근도 설정"_s, Column({useSystem_, tagForm, layerByDiameter_, showCount_,
                                               Row({fillFromSystem_, tagDetail_, Stretch()})}));
    setLayout(Column({Grow(Row({Column({scan, spacing, orderFit, joints, Stretch()}), Column({tags, Stretch()})})),
                      CommandButtons()}));
}

bool OtherOptionsPage::UsesSystem() const
{
    return Options().GetInt(SystemTagSettings) != kOwnTagValues;
}

int OtherOptionsPage::SystemMinSpacing() const
{
    // The flag is off only for this read; the rollback restores its earlier value on return, after
    // the result has been taken.
    const QScopedValueRollback system(environment_.useBuildingOptions, false);
    return environment_.GetInt(DrawingOption::MinCountSpacing);
}

void OtherOptionsPage::BindMinSpacing()
{
    BindCustom(
        [this] {
            const int value = Working().GetBarCountMinSpacing(SystemMinSpacing());
            // Negative values from -2 to -10 are fractions; anything else, such as 12 or -1, is
            // shown as a plain number.
            const bool parts = value <= -kFewestSpacingParts && value >= -kMostSpacingParts;
            if (!parts) {
                SetListValue(minSpacing_, value);
                return;
            }
            // A stored -2 or -3 has no entry at first, so one is added: -3 becomes "S/3" with the
            // data -3. Without it findData() would give -1 and the list would show no choice.
            if (minSpacing_->findData(value) < 0)
                minSpacing_->addItem(SpacingPartText(-value), value);
            minSpacing_->setCurrentIndex(minSpacing_->findData(value));
        },
        [this] {
            // When the list yields no value, the stored spacing stays as it was.
            if (const std::optional<int> value = GetListValue(minSpacing_))
                Working().SetBarCountMinSpacing(*value, SystemMinSpacing());
        });
    Watch(minSpacing_, &QComboBox::currentIndexChanged);
}

void OtherOptionsPage::BindJointLength()
{
    BindCustom([this] { jointLength_->setText(QString::number(Options().GetInt(DoubleAnchorJointInitial))); },
               // An emptied edit keeps the length.
               [this] {
                   if (const std::optional<int> length = ReadWholeField(jointLength_))
                       Options().SetInt(DoubleAnchorJointInitial, *length);
               });
    // textEdited fires only for typing, so the setText() of a load does not count as a change by
    // the user.
    Watch(jointLength_, &QLineEdit::textEdited);
    CheckNumber(jointLength_, number_rules::kNotNegative);
}

void OtherOptionsPage::BindTagSettings()
{
    // First of all stores: a change to the building's own values starts from the System values.
    BindCustom([this] { useSystem_->setChecked(UsesSystem()); },
               [this] {
                   // Remembers the state before this store changes it, for the tag stores that
                   // follow. Going from System to own values, it stays false: the environment's
                   // values are copied in, and the lists, still blank, do not overwrite them.
                   // Going back to System, it is true, so the lists are stored once more before
                   // the reload blanks them.
                   ownAtStore_ = !UsesSystem();
                   if (!ownAtStore_ && !useSystem_->isChecked())
                       CopySystemTagValues();
                   Options().SetInt(SystemTagSettings, useSystem_->isChecked() ? 0 : kOwnTagValues);
               });
    Watch(useSystem_, &QCheckBox::clicked);
    for (int i = 0; i < kTagListCount; ++i) {
        QComboBox* list = tagLists_[static_cast<std::size_t>(i)];
        const OtherOption key = kTagValues[static_cast<std::size_t>(i)].key;
        BindCustom(
            [this, list, key] {
                // Under System a list shows no selection instead of the environment's value.
                if (UsesSystem()) {
                    list->setCurrentIndex(-1);
                    return;
                }
                int value = Options().GetInt(key);
                // A text size of 0 counts as not set, and the environment's size is shown in
                // tenths instead.
                if (key == TagTextSize && value == 0)
                    value = static_cast<int>(std::lround(environment_.GetTagTextSize() * kTextSizeScale));
                ShowScaled(list, value);
            },
            [this, list, key] {
                // A list without a selection keeps its stored value.
                if (ownAtStore_ && list->currentIndex() >= 0)
                    Options().SetInt(key, ReadScaled(list));
            });
        Watch(list, &QComboBox::currentIndexChanged);
    }
    const std::array<std::pair<QCheckBox*, OtherOption>, 2> checks{
        {{layerByDiameter_, TagLayerByDiameter}, {showCount_, TagShowElementCount}}};
    for (const auto& [check, key] : checks) {
        BindCustom([this, check, key] { check->setChecked(!UsesSystem() && Options().GetInt(key) != 0); },
                   [this, check, key] {
                       if (ownAtStore_)
                           Options().SetInt(key, check->isChecked());
                   });
        Watch(check, &QCheckBox::clicked);
    }
    // The System check box is left out here, so the user can always switch back.
    OnRefresh([this] {
        const bool own = !UsesSystem();
        for (QWidget* control : {static_cast<QWidget*>(layerByDiameter_), static_cast<QWidget*>(showCount_),
                                 static_cast<QWidget*>(fillFromSystem_), static_cast<QWidget*>(tagDetail_)})
            control->setEnabled(own);
        for (QComboBox* list : tagLists_)
            list->setEnabled(own);
    });
}

void OtherOptionsPage::OnControlChanged()
{
    // The state is read before storing, because the store may flip it. Only a flip needs a reload,
    // to blank the tag controls or fill them with the copied values.
    const bool system = UsesSystem();
    StoreControls();
    if (system != UsesSystem())
        LoadControls();
    SetModified();
}

// Overwrites all of the building's own tag values, so own values kept from before a spell under
// System are lost on switching back. Text size goes through its own getter and is rounded to
// tenths; the other values are copied as they are.
void OtherOptionsPage::CopySystemTagValues()
{
    const QScopedValueRollback system(environment_.useBuildingOptions, false);
    for (const TagValue& value : kTagValues) {
        Options().SetInt(value.key, value.key == TagTextSize
                                        ? static_cast<int>(std::lround(environment_.GetTagTextSize() * kTextSizeScale))
                                        : environment_.GetInt(value.system));
    }
    for (const TagValue& value : kTagChecks)
        Options().SetInt(value.key, environment_.GetBool(value.system));
}

void OtherOptionsPage::FillFromSystem()
{
    // Under System there is nothing to fill, so it returns without asking.
    if (UsesSystem() || !AskYesNo(this, kProgramCaption, kAskFillFromSystem))
        return;
    CopySystemTagValues();
    LoadControls();
    SetModified();
}

// Passes the current texts to the dialog by list position and takes them back the same way after
// OK. Cancelling leaves the controls and options untouched.
void OtherOptionsPage::EditTagDetail()
{
    TagSettingTexts texts;
    for (std::size_t i = 0; i < tagLists_.size(); ++i)
        texts.texts[i] = tagLists_[i]->currentText();
    texts.showShapeCount = showCount_->isChecked();
    CSetSysTagSettingDlg dialog(texts, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (std::size_t i = 0; i < tagLists_.size(); ++i)
        SelectComboString(tagLists_[i], dialog.Texts().texts[i], ComboSelect::Yes, ComboMatch::Exact);
    showCount_->setChecked(dialog.Texts().showShapeCount);
    // setChecked() does not emit clicked, so a changed check box would not reach the options
    // without this explicit store.
    StoreControls();
    SetModified();
}

} // namespace kestrane
