/*
 * Builds the option page for flat slab and mat rebar drawings and starts the drawing once the page
 * is accepted. Its fields read and write the FSlabShopOptions of the page's first rebar object,
 * looked up anew on each access. The top bar thickness is the exception: it belongs to the
 * building's settings, so Prepare takes a copy, the edit field changes that copy, and Store writes
 * it back if it differs. MakeFSlabDrawingPages wraps all this as the entry that the rebar drawing
 * sheet registers for a kind.
 */
#include "shop/member/ui/shop_fslab_page.h"

#include "base/field_ranges.h"
#include "cadlink/cad_link.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "model/rb_object.h"
#include "platform/program_language.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/sheets.h"
#include "settings/settings_changed.h"
#include "settings/std_settings_db.h"
#include "shop/member/fslab_shop_options.h"
#include "shop/member/shop_draw_page.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kNoArrow = 0;
constexpr int kSingleArrow = 1;
constexpr int kArrows = 2;

const QStringList kLineWidths{u"0.05"_s, u"0.10"_s, u"0.15"_s, u"0.20"_s, u"0.25"_s, u"0.30"_s, u"0.35"_s,
                              u"0.40"_s, u"0.50"_s, u"0.60"_s, u"0.70"_s, u"0.80"_s, u"0.90"_s};
const QStringList kRatios{u"1.00"_s, u"1.05"_s, u"1.10"_s, u"1.15"_s, u"1.20"_s, u"1.25"_s};

/// Hundredths, rounded; nothing for an empty or foreign text.
std::optional<int> ParseHundredths(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // The small addition makes up for binary fractions before the cast cuts off: 1.15 * 100 comes
    // out just below 115 and would otherwise give 114. It does not round up a third decimal, so
    // 0.127 gives 12. Negative numbers give nothing.
    return ok && value >= 0 ? std::optional(static_cast<int>(value * 100 + 0.05)) : std::nullopt;
}

QString FormatHundredths(int value)
{
    return QString::number(value / 100.0, 'f', 2);
}

// A list that cannot be edited ignores setCurrentText for a text it does not hold, so a stored
// value outside the presets is added first.
void ShowListText(QComboBox* list, const QString& text)
{
    if (list->findText(text) < 0)
        list->addItem(text);
    list->setCurrentText(text);
}

} // namespace

// The settings, picture and title are fixed at construction from the mat flag and the current
// building. Without a building, the pictures for a building other than the main one are taken.
CVyShopFSlabDlg::CVyShopFSlabDlg(bool mat, FSlabOptionsOf optionsOf, FSlabDrawing draw, QWidget* parent)
    : ShopOptionPage({mat ? kShopMatSettings : kShopFlatSlabSettings,
                      GetCurrentBuilding() && GetCurrentBuilding()->IsMainBuilding()
                          ? (mat ? u"ShopAFoot1.bmp"_s : u"ShopAFSlab1.bmp"_s)
                          : (mat ? u"ShopPFoot1.bmp"_s : u"ShopP4Slab1.bmp"_s),
                      mat ? u"기초 배근도"_s : u"슬라브 배근도"_s},
                     parent),
      mat_(mat), optionsOf_(std::move(optionsOf)), draw_(std::move(draw))
{
    setObjectName(u"shopFSlabPage"_s);
    QWidget* options = Panel(Column({MakeDrawingGroup(), MakeVariableGroup(), Stretch()}));
    QWidget* preview = MakePreviewColumn();
    // Looked up by object name in the preview column, so the name given there has to stay "title".
    if (auto* title = preview->findChild<QLineEdit*>(u"title"_s))
        title->setEnabled(false);
    setLayout(Row({Grow(options), preview}));
}

// Null without a page, without rebar objects or without a lookup function; callers test for it.
// Only the first object is asked, so its options stand for the whole drawing.
FSlabShopOptions* CVyShopFSlabDlg::GetOptions() const
{
    if (!Page() || Page()->rebarObjects.IsEmpty() || !optionsOf_)
        return nullptr;
    return optionsOf_(*Page()->rebarObjects[0]);
}

// Captures the member pointer and not the options' address, because the page and its objects may
// not be set yet when the widgets are made. Without options, reading gives nothing and writing
// does nothing.
Field<int> CVyShopFSlabDlg::OptionField(int FSlabShopOptions::*member)
{
    return Field<int>(
        [this, member]() -> std::optional<int> {
            const FSlabShopOptions* options = GetOptions();
            return options ? std::optional(options->*member) : std::nullopt;
        },
        [this, member](const int& value) {
            if (FSlabShopOptions* options = GetOptions())
                options->*member = value;
        });
}

QWidget* CVyShopFSlabDlg::MakeDrawingGroup()
{
    auto* scales = MakeList("scale", GetDrawingEnvironment().FillScaleCombo(std::nullopt));
    // A scale counts only when the page applies, and is no change to be asked about.
    BindCustom(
        [this, scales] {
            if (const FSlabShopOptions* options = GetOptions())
                ShowListText(scales, GetDrawingEnvironment().FormatSheetScale(PaperSize::TitleSheet, options->shopScale));
        },
        [this, scales] {
            // A text that does not parse as a scale leaves the stored scale unchanged.
            if (FSlabShopOptions* options = GetOptions())
                if (const std::optional<SheetScale> scale = ParseSheetScaleText(scales->currentText()))
                    options->shopScale = scale->scale;
        });
    auto* thickness = MakeEdit("topBarThickness", 6);
    BindCustom(
        [this, thickness] {
            thickness->setText(GetOptions() ? QString::number(topBarThickness_) : QString());
        },
        [this, thickness] {
            // A copy of 0, as when there are no options or no building, is never overwritten from
            // the field.
            if (topBarThickness_ == 0)
                return;
            // Text that ReadNumber rejects keeps the former thickness; a fraction is cut off by
            // the cast.
            if (const std::optional<double> typed =
                    ReadNumber(thickness->text(), field_ranges::kTopBarThickness))
                topBarThickness_ = static_cast<int>(*typed);
        });
    Watch(thickness, &QLineEdit::textEdited);
    CheckNumber(thickness, field_ranges::kTopBarThickness);
    // Can be edited only for a drawing of the top face; for the others the value is still shown.
    EnableWhen(thickness, [this] { return Page() && Page()->drawingSubKind == drawing_face::kTop; });
    auto* lapDim = MakeCheck("lapDim", u"이음 DIM 표시"_s);
    Bind(lapDim, OptionField(&FSlabShopOptions::shopLapDim));
    auto* widthOn = MakeCheck("lineWidthOn", u"철근선 두께"_s);
    Bind(widthOn, OptionField(&FSlabShopOptions::shopLineWidthOn));
    auto* hook45 = MakeCheck("hook45", u"45후크"_s);
    Bind(hook45, OptionField(&FSlabShopOptions::shopHook45));
    auto* widths = MakeList("lineWidth", kLineWidths);
    BindCustom(
        [this, widths] {
            if (const FSlabShopOptions* options = GetOptions())
                ShowListText(widths, FormatHundredths(options->shopLineWidth));
        },
        [this, widths] {
            if (FSlabShopOptions* options = GetOptions())
                options->shopLineWidth = ParseHundredths(widths->currentText()).value_or(options->shopLineWidth);
        });
    Watch(widths, &QComboBox::activated);
    // The width list and the 45-degree hook box take turns: with line widths on the list shows,
    // with them off the hook box does. Hiding the box leaves its stored value alone.
    OnRefresh([widthOn, hook45, widths] {
        widths->setVisible(widthOn->isChecked());
        hook45->setVisible(!widthOn->isChecked());
    });
    auto* arrow = MakeCheck("arrow", LabelText("Arrow ->"));
    auto* single = MakeCheck("singleArrow", LabelText("Single"));
    // Two boxes share one stored mode. Arrow off gives 0 whatever the second box says; arrow on
    // gives 1 with the second box checked and 2 without. Each box therefore has to be watched.
    BindCustom(
        [this, arrow, single] {
            if (const FSlabShopOptions* options = GetOptions()) {
                arrow->setChecked(options->shopArrowMode != kNoArrow);
                single->setChecked(options->shopArrowMode == kSingleArrow);
            }
        },
        [this, arrow, single] {
            if (FSlabShopOptions* options = GetOptions())
                options->shopArrowMode = !arrow->isChecked() ? kNoArrow : single->isChecked() ? kSingleArrow : kArrows;
        });
    Watch(arrow, &QCheckBox::clicked);
    Watch(single, &QCheckBox::clicked);
    EnableWhen(single, arrow);
    auto* shape = MakeCheck("tagShape", u"태그형상"_s);
    Bind(shape, OptionField(&FSlabShopOptions::shopTagShape));
    auto* mark = MakeCheck("tagMark", u"태그부호"_s);
    Bind(mark, OptionField(&FSlabShopOptions::shopTagMark));
    return Group(u"배근도"_s, Form({{u"배근도 축척 :"_s, scales},
                                   {u"상부근 적용두께  :"_s, thickness, u"(상부이음, 상부정착)"_s},
                                   {lapDim},
                                   {widthOn, widths, hook45},
                                   {arrow, single},
                                   {shape, mark}}));
}

QWidget* CVyShopFSlabDlg::MakeVariableGroup()
{
    auto* least = Editable(MakeNumberList("minApplyLength", {150, 200, 250}));
    Bind(least, OptionField(&FSlabShopOptions::minApplyLength), number_rules::kLength);
    auto* ratio = Editable(MakeList("minVariableRatio", kRatios));
    BindCustom(
        [this, ratio] {
            if (const FSlabShopOptions* options = GetOptions())
                ShowListText(ratio, FormatHundredths(options->minVariableRatio));
        },
        [this, ratio] {
            if (FSlabShopOptions* options = GetOptions())
                options->minVariableRatio = ParseHundredths(ratio->currentText()).value_or(options->minVariableRatio);
        });
    // This list can be typed into, so each change of its text is watched, not just a choice from
    // the list as for the line widths.
    Watch(ratio, &QComboBox::currentTextChanged);
    CheckNumber(ratio, number_rules::kAboveZero);
    auto* longest = Editable(MakeNumberList("maxVariableLength", {1500, 2000, 2500}));
    Bind(longest, OptionField(&FSlabShopOptions::maxVariableLength), number_rules::kLength);
    return Group(u"변화구간 옵션"_s, Form({{u"최소 적용길이 :"_s, least},
                                           {u"최소 가변비율 :"_s, ratio},
                                           {u"최대 가변길이 :"_s, longest}}));
}

// Mats and slabs keep the thickness under different building options; mat_ picks the one, here and
// in StoreTopBarOption. Without a building the result is 0.
int CVyShopFSlabDlg::TopBarOption() const
{
    const BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return 0;
    return mat_ ? building->settings.Get(FootingOption::FootingTopBarThickness)
                : building->settings.Get(SlabOption::SlabTopBarThickness);
}

void CVyShopFSlabDlg::StoreTopBarOption(int thickness) const
{
    BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return;
    if (mat_)
        building->settings.Set(FootingOption::FootingTopBarThickness, thickness);
    else
        building->settings.Set(SlabOption::SlabTopBarThickness, thickness);
}

// Takes the copy that the thickness field shows and that Store later compares with the building's
// value.
void CVyShopFSlabDlg::Prepare()
{
    topBarThickness_ = GetOptions() ? TopBarOption() : 0;
}

// Without options there is nothing to store or draw, so the page does not pass.
bool CVyShopFSlabDlg::Check()
{
    return GetOptions() && ShopOptionPage::Check();
}

bool CVyShopFSlabDlg::Store()
{
    // The base class goes first: it has to bring the fields' values in before the thickness is
    // compared.
    if (!ShopOptionPage::Store())
        return false;
    // The changed flag is raised only for a real difference, as the sheet saves the building after
    // OK when it finds the flag set.
    if (topBarThickness_ != TopBarOption()) {
        RaiseSettingsChanged();
        StoreTopBarOption(topBarThickness_);
    }
    return true;
}

// Resets the first object's options to the defaults of their type. The top bar thickness is no
// part of them and keeps its value.
void CVyShopFSlabDlg::SetDefaults()
{
    if (FSlabShopOptions* options = GetOptions())
        *options = {};
}

// False without options, and otherwise whatever reading from the page's settings path reports.
bool CVyShopFSlabDlg::ReadSettings()
{
    FSlabShopOptions* options = GetOptions();
    return options && options->Read(Page()->settingsPath);
}

void CVyShopFSlabDlg::WriteSettings()
{
    if (const FSlabShopOptions* options = GetOptions())
        options->Write(Page()->settingsPath);
}

// Every face but the top one, and a missing page too, gets the subtitle of the bottom face.
QString CVyShopFSlabDlg::SubTitle() const
{
    return Page() && Page()->drawingSubKind == drawing_face::kTop ? u"(상부)"_s : u"(하부)"_s;
}

void CVyShopFSlabDlg::FinishInCad(bool accepted)
{
    // Draws only after OK, and only with options, a drawing function and a working link; otherwise
    // it ends without a message of its own.
    if (accepted && GetOptions() && draw_ && GetCadLink().CheckLink(true))
        draw_(GetCadLink(), *Page());
}

// Leaves prepare and addPages empty, which the sheet tests before calling them.
RebarDrawingPages MakeFSlabDrawingPages(FSlabOptionsOf optionsOf, FSlabDrawing draw)
{
    return {.templateId = CVyShopFSlabDlg::kDialogId,
            .makePage = [optionsOf = std::move(optionsOf), draw = std::move(draw)](const RebarDrawingRun& run) -> OptionPage* {
                // The mat flag is decided at each opening from the first rebar object, so one
                // entry can serve both kinds. An empty page counts as a slab.
                const bool mat = !run.page.rebarObjects.IsEmpty() &&
                                 run.page.rebarObjects[0]->GetKind() == MemberKind::Mat;
                // The two functions are copied into the page and not moved, since the registered
                // entry is used again for the next sheet.
                return new CVyShopFSlabDlg(mat, optionsOf, draw);
            }};
}

} // namespace kestrane
