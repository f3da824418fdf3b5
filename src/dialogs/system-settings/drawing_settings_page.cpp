#include "dialogs/system-settings/drawing_settings_page.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "cadlink/cad_link.h"
#include "cadlink/host_requests.h"
#include "cadlink/text_requests.h"
#include "dialogs/system-settings/scale_list_dialog.h"
#include "dialogs/system-settings/tag_settings_dialog.h"
#include "geometry/rounding.h"
#include "platform/program_language.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/forms/scaled_lists.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

namespace kestrane {
namespace {

using enum DrawingOption;

constexpr int kTenths = 10;
/// The options keep 1/n of the spacing as -n.
constexpr int kFewestSpacingParts = 2;
constexpr int kMostSpacingParts = 10;
constexpr int kDefaultBarCountLimit = 1000;
constexpr int kShortcutMenuUnread = 11;
constexpr int kBarWindowComboOn = 11;
constexpr int kMouseRightClickDigit = 10;
constexpr int kTagReactorAlways = 1;
const QString kShortcutMenuVariable = u"SHORTCUTMENU"_s;
const QString kShortcutMenuFromCad = u"설정값"_s;
const QString kTagReactorNote = u"이 설정은 캐드를 재실행하면 반영됩니다."_s;
constexpr BarStandard kOfferedStandards[] = {BarStandard::KS, BarStandard::BS, BarStandard::ASTM};

constexpr std::pair<TagList, DrawingOption> kTagListOptions[] = {
    {TagList::TextWidth, TagTextWidth},           {TagList::ShapeSize, TagShapeSize},
    {TagList::ShapeTextSize, TagShapeTextSize}, {TagList::ShapeTextWidth, TagShapeTextWidth},
    {TagList::Offset, TagOffsetRatio},            {TagList::ArcSize, TagArcSizeRatio},
};

QComboBox* MakeNumbers(const char* name, const std::vector<int>& numbers)
{
    return MakeScaledList(name, numbers, 1, 0);
}

QComboBox* MakeMinCountSpacing()
{
    QComboBox* list = MakeNumbers("minCountSpacing", Steps(0, 50, 10));
    for (int parts = kFewestSpacingParts; parts <= kMostSpacingParts; ++parts)
        list->addItem(u"S/%1"_s.arg(parts), -parts);
    return list;
}

QComboBox* MakeFontList(const char* name)
{
    return MakeList(name, {u"NONE"_s, u"굴림"_s, u"돋음"_s, u"Arial"_s, u"romans.shx"_s});
}

std::vector<int> HatchSteps()
{
    std::vector<int> steps = Steps(10, 95, 5);
    steps.insert(steps.begin(), 0);
    return steps;
}

/// Runs `body` with the building's drawing options set aside, so that the environment's own show.
template <class Body>
void WithoutBuildingOptions(DrawingEnvironment& environment, Body body)
{
    const bool before = environment.useBuildingOptions;
    environment.useBuildingOptions = false;
    body();
    environment.useBuildingOptions = before;
}

} // namespace

CSetSysDrawingDlg::CSetSysDrawingDlg(DrawingEnvironment& environment, BarStandardSwitches standards,
                                     QWidget* parent)
    : OptionPage(parent), environment_(environment), standards_(std::move(standards)),
      titleSheet_(MakeChoiceList("titleSheet", {{u"A1"_s, PaperSize::A1}, {u"A3"_s, PaperSize::A3}})),
      tagLayerByDiameter_(MakeCheck("tagLayerByDiameter", u"태그 직경별 레이어 분리"_s)),
      showTagShapeCount_(MakeCheck("showTagShapeCount", u"태그형상에 요소개수 표시"_s)),
      recolorWhiteTagsOnly_(MakeCheck("recolorWhiteTagsOnly", u"태그색상 : 흰색일때만  색상변경"_s)),
      tagDetail_(MakeButton("tagDetail", u"태그설정 DETAIL .."_s)), minCountSpacing_(MakeMinCountSpacing()),
      tagTextFont_(MakeFontList("tagTextFont")), tagShapeTextFont_(MakeFontList("tagShapeTextFont")),
      applyFonts_(MakeButton("applyFonts", u"현재도면에 적용"_s)),
      rightClick_(MakeCheck("rightClick", u"마우스 우측클릭 사용"_s)),
      doubleClick_(MakeCheck("doubleClick", u"마우스 더블클릭 사용"_s)),
      shortcutMenu_(MakeNumbers("shortcutMenu", {0, 1, 2, 4, 8, 11, 16})),
      resetMouseEngine_(MakeCheck("resetMouseEngine", {})),
      resetImeEnglish_(MakeCheck("resetImeEnglish", u"자동으로 영문모드 복귀"_s)),
      scheduleMemberAttribute_(MakeCheck("scheduleMemberAttribute", u"집계표 부재속성 (총물량 연계)"_s)),
      groupTagShapes_(MakeCheck("groupTagShapes", u"일반태그의 태그형상 그룹"_s)),
      barCountWarning_(MakeCheck("barCountWarning", u"철근 개수 이상 경고"_s)),
      barCountLimit_(Editable(MakeNumbers("barCountLimit", Steps(1000, 3000, 500)))),
      warnModifiedSchedule_(MakeCheck("warnModifiedSchedule", u"저장시 수정된 집계표 경고 메세지"_s)),
      barWindowLocationCombo_(MakeCheck("barWindowLocationCombo", u"철근창 - 개소항목 콤보박스"_s)),
      wallAddedBarDisplay_(MakeList("wallAddedBarDisplay", {u" PLINE으로 표시"_s, u" HATCH로 표시"_s})),
      wallDbCheck_(MakeList("wallDbCheck", {u" 사용자 지정"_s, u" 항상 CHECK"_s})),
      barStandards_(MakeButton("barStandards", u"설정 .."_s)), scaleList_(MakeButton("scales", u"설정 .."_s)),
      hatchTransparency_(MakeNumbers("hatchTransparency", HatchSteps())),
      reset_(MakeButton("reset", u"초기화 (&i)"_s)),
      dotBarsRealSpacing_(MakeCheck("dotBarsRealSpacing", u"점철근 작도시\n실제간격 으로"_s)),
      tagScale_(Editable(MakeNumberList("tagScale", {10, 15, 20, 25, 30, 50, 75, 100, 125, 150, 200}))),
      dynamicInputOff_(MakeCheck("dynamicInputOff", u"기능 수행할때 동적입력 OFF"_s)),
      tagReactor_(MakeCheck("tagReactor", u"태그 리액터 사용 (집계표 연동)"_s))
{
    for (int i = 0; i < kTagListCount; ++i)
        tagLists_[static_cast<std::size_t>(i)] = MakeTagList(static_cast<TagList>(i));
    shortcutMenu_->addItem(kShortcutMenuFromCad);
    resetMouseEngine_->setToolTip(u"$RESETMMENG"_s);
    // Kept for the stored form: the tag reactor is always on now.
    tagReactor_->setVisible(false);
    setLayout(Column({Row({Column({MakeTagGroup(), MakeSpacingGroup(), Stretch()}),
                           Column({MakeFontGroup(), MakeInputGroup(), MakeOtherGroup(), Stretch()})}),
                      MakeBottomRow(), tagReactor_}));
    BindControls();

    connect(titleSheet_, &QComboBox::activated, this, [this] { OnTitleSheetChosen(); });
    connect(shortcutMenu_, &QComboBox::activated, this, [this] { OnShortcutMenuChosen(); });
    connect(barCountWarning_, &QCheckBox::clicked, this, [this] { Rework({}); });
    connect(rightClick_, &QCheckBox::clicked, this, [this] { Rework({}); });
    connect(reset_, &QPushButton::clicked, this, [this] { OnReset(); });
    connect(tagDetail_, &QPushButton::clicked, this, [this] { OnTagDetail(); });
    connect(scaleList_, &QPushButton::clicked, this, [this] { OnScales(); });
    connect(barStandards_, &QPushButton::clicked, this, [this] { OnBarStandards(); });
    connect(tagReactor_, &QCheckBox::clicked, this, [this] {
        if (tagReactor_->hasFocus())
            ShowWarning(this, kProgramCaption, kTagReactorNote);
    });
    connect(applyFonts_, &QPushButton::clicked, this,
            [this] { RunInCadContext(this, [this] { ApplyFontsToDrawing(); }); });
}

QWidget* CSetSysDrawingDlg::MakeTagGroup()
{
    QGridLayout* form = Form({{u"기본 타이틀 :"_s, titleSheet_}});
    for (int i = 0; i < kTagListCount; ++i) {
        const TagListSpec& spec = GetTagListSpec(static_cast<TagList>(i));
        form->addWidget(MakeLabel("", QString::fromUtf16(spec.label)), i + 1, 0);
        form->addWidget(tagLists_[static_cast<std::size_t>(i)], i + 1, 1);
    }
    return Group(u"배근도 설정"_s,
                 Column({form, tagLayerByDiameter_, showTagShapeCount_, recolorWhiteTagsOnly_, tagDetail_,
                         Form({{u"태그 도면축척 :"_s, tagScale_}}), dotBarsRealSpacing_}));
}

QWidget* CSetSysDrawingDlg::MakeSpacingGroup()
{
    return Group(
        u"배근간격 옵션"_s,
        Form({{u"갯수 산정시"_s}, {u"계산되는 최소간격"_s}, {LabelText("min = "), minCountSpacing_}}));
}

QWidget* CSetSysDrawingDlg::MakeFontGroup()
{
    return Group(u"폰트설정"_s,
                 Column({Form({{u"철근태그 문자 :"_s, tagTextFont_}, {u"태그형상 문자 :"_s, tagShapeTextFont_}}),
                         applyFonts_}));
}

QWidget* CSetSysDrawingDlg::MakeInputGroup()
{
    return Group(u"캐드입력 MODE"_s, Column({rightClick_, doubleClick_, Row({shortcutMenu_, resetMouseEngine_, Stretch()}),
                                         resetImeEnglish_, dynamicInputOff_}));
}

QWidget* CSetSysDrawingDlg::MakeOtherGroup()
{
    return Group(u"기타설정"_s,
                 Column({scheduleMemberAttribute_, groupTagShapes_, Row({barCountWarning_, barCountLimit_}),
                         warnModifiedSchedule_, barWindowLocationCombo_,
                         Form({{u"벽체 보강근 : "_s, wallAddedBarDisplay_}, {u"벽체 DB CHECK : "_s, wallDbCheck_}})}));
}

QWidget* CSetSysDrawingDlg::MakeBottomRow()
{
    return Panel(Row({u"철근코드"_s, barStandards_, u"배근도 축척"_s, scaleList_, u"해치 투명도"_s,
                      hatchTransparency_, Stretch(), reset_}));
}

void CSetSysDrawingDlg::BindTagList(QComboBox* list, DrawingOption option)
{
    BindCustom([this, list, option] { ShowScaled(list, working_.GetInt(option)); },
               [this, list, option] { working_.SetInt(option, ReadScaled(list)); });
    Watch(list, &QComboBox::activated);
}

void CSetSysDrawingDlg::BindBarCountWarning()
{
    BindCustom(
        [this] {
            const int limit = working_.GetInt(BarCountWarning);
            barCountWarning_->setChecked(limit > 0);
            if (limit > 0)
                ShowScaled(barCountLimit_, limit);
            else
                barCountLimit_->setCurrentIndex(-1);
            barCountLimit_->setEnabled(limit > 0);
        },
        [this] {
            // An empty limit is the default one; a wrong one stores nothing and is refused on OK.
            const std::optional<int> typed = ReadWholeField(barCountLimit_);
            if (!typed && !barCountLimit_->currentText().trimmed().isEmpty())
                return;
            const int limit = typed.value_or(kDefaultBarCountLimit);
            working_.SetInt(BarCountWarning, barCountWarning_->isChecked() ? limit : 0);
        });
    CheckNumber(barCountLimit_, MayBeEmpty(Whole(number_rules::kCount)));
    Watch(barCountLimit_, &QComboBox::currentTextChanged);
}

void CSetSysDrawingDlg::BindMouseMode()
{
    BindCustom(
        [this] {
            const kestrane::MouseMode mode = working_.GetMouseMode();
            rightClick_->setChecked(mode.rightClick);
            doubleClick_->setChecked(mode.doubleClick);
            shortcutMenu_->setEnabled(mode.rightClick);
            resetMouseEngine_->setEnabled(mode.rightClick);
        },
        [this] {
            working_.SetInt(DrawingOption::MouseMode,
                            (doubleClick_->isChecked() ? 1 : 0) + (rightClick_->isChecked() ? kMouseRightClickDigit : 0));
        });
    Watch(doubleClick_, &QCheckBox::clicked);
}

void CSetSysDrawingDlg::BindControls()
{
    UseOptions(working_.options);
    Bind(titleSheet_, TitleSheet);
    BindCustom(
        [this] { ShowScaled(tagLists_[0], static_cast<int>(std::lround(working_.GetTagTextSize() * kTenths))); },
        [this] { working_.SetInt(TagTextSize, ReadScaled(tagLists_[0])); });
    Watch(tagLists_[0], &QComboBox::activated);
    for (const auto& [list, option] : kTagListOptions)
        BindTagList(tagLists_[static_cast<std::size_t>(list)], option);
    Bind(tagLayerByDiameter_, TagLayerByDiameter);
    Bind(showTagShapeCount_, ShowTagShapeCount);
    Bind(recolorWhiteTagsOnly_, RecolorWhiteTagsOnly);
    BindCustom([this] { ShowScaled(minCountSpacing_, working_.GetInt(MinCountSpacing)); },
               [this] { working_.SetInt(MinCountSpacing, ReadScaled(minCountSpacing_)); });
    Watch(minCountSpacing_, &QComboBox::activated);
    Bind(tagTextFont_, TagTextFont);
    Bind(tagShapeTextFont_, TagShapeTextFont);
    BindMouseMode();
    BindCustom([this] { ShowScaled(shortcutMenu_, working_.GetInt(ShortcutMenu)); },
               [this] {
                   if (shortcutMenu_->currentData().isValid())
                       working_.SetInt(ShortcutMenu, shortcutMenu_->currentData().toInt());
               });
    Bind(resetMouseEngine_, ShowSelectedCount);
    Bind(resetImeEnglish_, ResetImeEnglish);
    Bind(scheduleMemberAttribute_, ScheduleMemberAttribute);
    Bind(groupTagShapes_, GroupTagShapes);
    BindBarCountWarning();
    Bind(warnModifiedSchedule_, WarnModifiedSchedule);
    BindCustom([this] { barWindowLocationCombo_->setChecked(working_.GetInt(BarWindowLocationCombo) != 0); },
               [this] { working_.SetInt(BarWindowLocationCombo, barWindowLocationCombo_->isChecked() ? kBarWindowComboOn : 0); });
    Watch(barWindowLocationCombo_, &QCheckBox::clicked);
    Bind(wallAddedBarDisplay_, WallAddedBarDisplay);
    Bind(wallDbCheck_, WallDbCheck);
    BindCustom([this] { ShowScaled(hatchTransparency_, working_.GetInt(HatchTransparency)); },
               [this] { working_.SetInt(HatchTransparency, ReadScaled(hatchTransparency_)); });
    Watch(hatchTransparency_, &QComboBox::activated);
    Bind(dotBarsRealSpacing_, DotBarsRealSpacing);
    Bind(tagScale_, TagScale, number_rules::kScale);
    Bind(dynamicInputOff_, DynamicInputOff);
    BindCustom([this] { tagReactor_->setChecked(working_.GetBool(TagReactor)); },
               [this] { working_.SetInt(TagReactor, kTagReactorAlways); });
}

void CSetSysDrawingDlg::Load(const std::any&, qint64)
{
    working_.options = environment_.options;
    working_.useBuildingOptions = false;
    scales_ = environment_.scales;
    Refill();
}

void CSetSysDrawingDlg::Refill()
{
    LoadControls();
}

void CSetSysDrawingDlg::Rework(const std::function<void()>& change)
{
    StoreControls();
    if (change)
        change();
    Refill();
    SetModified();
}

bool CSetSysDrawingDlg::Store()
{
    StoreControls();
    if (IsModified()) {
        WithoutBuildingOptions(environment_, [this] {
            // The viewer preview is the default page's, which may have stored it just before.
            const int viewerPreview = environment_.GetInt(DrawingOption::PreviewWithViewer);
            environment_.options = working_.options;
            environment_.SetInt(DrawingOption::PreviewWithViewer, viewerPreview);
            environment_.scales = scales_;
        });
        SendCadVariables(GetCadLink(), environment_);
        // Apply and OK are one step for the sheet: what was applied stays after a restart.
        environment_.Save();
    }
    SetModified(false);
    return true;
}

void CSetSysDrawingDlg::Export()
{
    environment_.ExportZip(this);
}

void CSetSysDrawingDlg::Import(bool)
{
    if (environment_.ImportZip(this))
        window()->close();
}

void CSetSysDrawingDlg::OnTitleSheetChosen()
{
    // The size of tag texts follows the sheet again.
    Rework([this] { working_.SetInt(TagTextSize, 0); });
}

void CSetSysDrawingDlg::OnShortcutMenuChosen()
{
    if (shortcutMenu_->currentData().isValid()) {
        SetModified();
        return;
    }
    const std::optional<int> value = GetCadVarInt(GetCadLink(), kShortcutMenuVariable);
    if (value)
        ShowWarning(this, kProgramCaption, u"현재 설정값은 %1 입니다."_s.arg(*value));
    Rework([this, value] { working_.SetInt(ShortcutMenu, value.value_or(kShortcutMenuUnread)); });
}

void CSetSysDrawingDlg::OnReset()
{
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::ResetAllToDefaults)))
        return;
    working_.SetDefaultOptions(true);
    Refill();
    SetModified();
}

void CSetSysDrawingDlg::OnTagDetail()
{
    TagSettingTexts texts;
    for (int i = 0; i < kTagListCount; ++i)
        texts.texts[static_cast<std::size_t>(i)] = tagLists_[static_cast<std::size_t>(i)]->currentText();
    texts.showShapeCount = showTagShapeCount_->isChecked();
    CSetSysTagSettingDlg dialog(texts, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (int i = 0; i < kTagListCount; ++i) {
        QComboBox* list = tagLists_[static_cast<std::size_t>(i)];
        const int value = RoundToInt(ParseDouble(dialog.Texts().texts[static_cast<std::size_t>(i)]) *
                                     GetTagListSpec(static_cast<TagList>(i)).scale);
        ShowScaled(list, value);
    }
    showTagShapeCount_->setChecked(dialog.Texts().showShapeCount);
    SetModified();
}

void CSetSysDrawingDlg::OnScales()
{
    CSetSysScaleDlg dialog(scales_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    scales_ = dialog.Scales();
    SetModified();
}

void CSetSysDrawingDlg::OnBarStandards()
{
    if (!standards_.isEnabled || !standards_.setEnabled)
        return;
    QStringList items;
    for (const BarStandard standard : kOfferedStandards) {
        const QString name = QString::fromUtf16(GetBarStandardName(standard));
        items.append(standards_.isEnabled(standard) ? u"^"_s + name : name);
    }
    const int choice = ShowPopupMenu(this, items);
    const int index = choice - kFirstMenuId;
    if (index < 0 || index >= std::ssize(kOfferedStandards))
        return;
    const BarStandard standard = kOfferedStandards[index];
    // KS is always offered.
    if (standard != BarStandard::KS)
        standards_.setEnabled(standard, !standards_.isEnabled(standard));
}

void CSetSysDrawingDlg::ApplyFontsToDrawing()
{
    StoreControls();
    UcCadLink& link = GetCadLink();
    bool applied = false;
    constexpr std::pair<TextUse, int> kStyles[] = {{TextUse::Tag, 0}, {TextUse::TagShape, 1}};
    for (const auto& [use, style] : kStyles) {
        const std::optional<TagFontSpec> font = working_.GetTagFontSpec(use);
        if (font && SetNamedStyleFont(link, working_.GetTextStyleName(style), false, *font))
            applied = true;
    }
    if (applied)
        ShowWarning(this, kProgramCaption, GetMessageText(Message::Applied));
}

} // namespace kestrane
