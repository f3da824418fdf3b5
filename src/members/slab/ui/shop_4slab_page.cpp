#include "members/slab/ui/shop_4slab_page.h"

#include "cadlink/cad_link.h"
#include "dialogs/rebar-settings/slab_options_page.h"
#include "members/slab/rb_4slab.h"
#include "members/slab/slab_plan.h"
#include "members/slab/ui/zone_mode_picture.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/sheets.h"
#include "shop/member/shop_draw_page.h"
#include "shop/member/ui/rebar_drawing_sheet.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kSlabOptionsPageId = 30241;
constexpr QStringView kShop4SlabSettings = u"Shop4Slab";
constexpr QSize kZonePictureSize{120, 64};
/// `arrowMode`: none, one arrow, arrows at both ends, and one arrow with the tag on its left.
constexpr int kNoArrow = 0;
constexpr int kSingleArrow = 1;
constexpr int kArrows = 2;
constexpr int kSingleArrowTagLeft = 11;
constexpr int kArrowModeStep = 10;

const QStringList kLineWidths{u"0.05"_s, u"0.10"_s, u"0.15"_s, u"0.20"_s, u"0.25"_s, u"0.30"_s, u"0.35"_s,
                              u"0.40"_s, u"0.50"_s, u"0.60"_s, u"0.70"_s, u"0.80"_s, u"0.90"_s};

QString FormatLineWidth(int hundredths)
{
    return QString::number(hundredths / 100.0, 'f', 2);
}

/// The hundredths of a width text, rounded; nothing for an empty or foreign text.
std::optional<int> ParseLineWidth(const QString& text)
{
    bool ok = false;
    const double width = text.trimmed().toDouble(&ok);
    return ok && width >= 0 ? std::optional(static_cast<int>(width * 100 + 0.05)) : std::nullopt;
}

} // namespace

CVyShop4SlabDlg::CVyShop4SlabDlg(QWidget* parent)
    : ShopOptionPage({kShop4SlabSettings,
                      GetCurrentBuilding() && GetCurrentBuilding()->IsMainBuilding() ? u"ShopAFSlab1.bmp"_s
                                                                                     : u"ShopP4Slab1.bmp"_s,
                      u"슬라브 배근도"_s},
                     parent)
{
    setObjectName(u"shop4SlabPage"_s);
    QWidget* options = Panel(Column({MakeDrawingGroup(), MakeTagGroup(), MakeZoneGroup(), Stretch()}));
    QWidget* preview = MakePreviewColumn();
    // The title is the plans' own, taken from their roles.
    if (auto* title = preview->findChild<QLineEdit*>(u"title"_s))
        title->setEnabled(false);
    setLayout(Row({Grow(options), preview}));
}

Rb4Slab* CVyShop4SlabDlg::GetRebarObject() const
{
    if (!Page() || Page()->rebarObjects.IsEmpty())
        return nullptr;
    return dynamic_cast<Rb4Slab*>(Page()->rebarObjects[0]);
}

Field<int> CVyShop4SlabDlg::SlabField(int SlabShopOptions::*member)
{
    return Field<int>(
        [this, member]() -> std::optional<int> {
            const Rb4Slab* slab = GetRebarObject();
            return slab ? std::optional(slab->shopOptions.*member) : std::nullopt;
        },
        [this, member](const int& value) {
            if (Rb4Slab* slab = GetRebarObject())
                slab->shopOptions.*member = value;
        });
}

QWidget* CVyShop4SlabDlg::MakeDrawingGroup()
{
    auto* scales = MakeList("scale", GetDrawingEnvironment().FillScaleCombo(std::nullopt));
    BindScale(scales);
    auto* lapDim = MakeCheck("lapDim", u"이음 DIM 표시"_s);
    Bind(lapDim, SlabField(&SlabShopOptions::lapDim));
    auto* widthOn = MakeCheck("barLineWidthOn", u"철근선 두께"_s);
    Bind(widthOn, SlabField(&SlabShopOptions::barLineWidthOn));
    auto* hook45 = MakeCheck("hook45", u"45후크"_s);
    Bind(hook45, SlabField(&SlabShopOptions::hook45));
    auto* widths = MakeList("barLineWidth", kLineWidths);
    BindCustom(
        [this, widths] {
            const Rb4Slab* slab = GetRebarObject();
            if (!slab)
                return;
            const QString shown = FormatLineWidth(slab->shopOptions.barLineWidth);
            if (widths->findText(shown) < 0)
                widths->addItem(shown);
            widths->setCurrentText(shown);
        },
        [this, widths] {
            if (Rb4Slab* slab = GetRebarObject())
                slab->shopOptions.barLineWidth = ParseLineWidth(widths->currentText()).value_or(slab->shopOptions.barLineWidth);
        });
    Watch(widths, &QComboBox::activated);
    // The width list stands where the hook box would, while the bars are drawn with a width.
    OnRefresh([widthOn, hook45, widths] {
        widths->setVisible(widthOn->isChecked());
        hook45->setVisible(!widthOn->isChecked());
    });
    return Group(u"배근도"_s, Form({{u"배근도 축척 :"_s, scales},
                                   {lapDim},
                                   {widthOn, widths, hook45}}));
}

void CVyShop4SlabDlg::BindScale(QComboBox* scales)
{
    // A scale counts only when the page applies, and is no change to be asked about.
    BindCustom(
        [this, scales] {
            const Rb4Slab* slab = GetRebarObject();
            if (!slab)
                return;
            const QString shown =
                GetDrawingEnvironment().FormatSheetScale(PaperSize::TitleSheet, slab->shopOptions.drawScale);
            if (scales->findText(shown) < 0)
                scales->addItem(shown);
            scales->setCurrentText(shown);
        },
        [this, scales] {
            Rb4Slab* slab = GetRebarObject();
            if (!slab)
                return;
            if (const std::optional<SheetScale> scale = ParseSheetScaleText(scales->currentText()))
                slab->shopOptions.drawScale = scale->scale;
        });
}

QWidget* CVyShop4SlabDlg::MakeTagGroup()
{
    auto* arrow = MakeCheck("arrow", LabelText("Arrow ->"));
    auto* single = MakeCheck("singleArrow", LabelText("Single"));
    auto* tagLeft = MakeCheck("arrowTagLeft", u"Arrow 태그좌측"_s);
    BindArrows(arrow, single, tagLeft);
    auto* guide = MakeCheck("guideLine", u"가이드 라인"_s);
    Bind(guide, SlabField(&SlabShopOptions::guideLine));
    auto* shape = MakeCheck("tagShape", u"태그형상"_s);
    Bind(shape, SlabField(&SlabShopOptions::tagShape));
    auto* mark = MakeCheck("tagMark", u"태그부호"_s);
    Bind(mark, SlabField(&SlabShopOptions::tagMark));
    auto* irregular = MakeCheck("irregularSeparate", u"비정형 별도작도"_s);
    Bind(irregular, SlabField(&SlabShopOptions::irregularSeparate));
    return Group(u"태그"_s, Column({Row({arrow, single, tagLeft, Stretch()}), Row({guide, shape, mark, Stretch()}),
                                    Row({irregular, Stretch()})}));
}

void CVyShop4SlabDlg::BindArrows(QCheckBox* arrow, QCheckBox* single, QCheckBox* tagLeft)
{
    BindCustom(
        [this, arrow, single, tagLeft] {
            const Rb4Slab* slab = GetRebarObject();
            if (!slab)
                return;
            const int mode = slab->shopOptions.arrowMode;
            arrow->setChecked(mode != kNoArrow);
            single->setChecked(mode % kArrowModeStep == kSingleArrow);
            tagLeft->setChecked(mode == kSingleArrowTagLeft);
        },
        [this, arrow, single, tagLeft] {
            Rb4Slab* slab = GetRebarObject();
            if (!slab)
                return;
            int& mode = slab->shopOptions.arrowMode;
            if (!arrow->isChecked())
                mode = kNoArrow;
            else if (!single->isChecked())
                mode = kArrows;
            else
                mode = tagLeft->isChecked() ? kSingleArrowTagLeft : kSingleArrow;
        });
    for (QCheckBox* check : {arrow, single, tagLeft})
        Watch(check, &QCheckBox::clicked);
    EnableWhen(single, arrow);
    EnableWhen(tagLeft, [arrow, single] { return arrow->isChecked() && single->isChecked(); });
}

QWidget* CVyShop4SlabDlg::MakeZoneGroup()
{
    auto* filled = MakeRadio("middleFilled", u"중앙부 구간을\n충실히 배근"_s);
    auto* shared = MakeRadio("middleShared", u"중앙부/단부\n균등 배분"_s);
    Bind({{filled, 0}, {shared, 1}}, SlabField(&SlabShopOptions::middleSpread));
    auto* filledPicture = MakePicture("middleFilledPicture", DrawZoneModePicture(0, kZonePictureSize));
    auto* sharedPicture = MakePicture("middleSharedPicture", DrawZoneModePicture(1, kZonePictureSize));
    return Group(u"구간대 배근"_s, Row({Column({filledPicture, filled}), Column({sharedPicture, shared}), Stretch()}));
}

bool CVyShop4SlabDlg::Check()
{
    return GetRebarObject() && ShopOptionPage::Check();
}

void CVyShop4SlabDlg::SetDefaults()
{
    if (Rb4Slab* slab = GetRebarObject())
        slab->ResetShopInfo();
}

bool CVyShop4SlabDlg::ReadSettings()
{
    Rb4Slab* slab = GetRebarObject();
    return slab && slab->ReadShopInfo(Page()->settingsPath);
}

void CVyShop4SlabDlg::WriteSettings()
{
    if (const Rb4Slab* slab = GetRebarObject())
        slab->WriteShopInfo(Page()->settingsPath);
}

QString CVyShop4SlabDlg::SubTitle() const
{
    const int face = Page() ? Page()->drawingSubKind : drawing_face::kNone;
    if (face == drawing_face::kTop)
        return u"(상부)"_s;
    return face == drawing_face::kBottom ? u"(하부)"_s : u"(DECK)"_s;
}

void CVyShop4SlabDlg::FinishInCad(bool accepted)
{
    if (!accepted || !Page() || !GetCadLink().CheckLink(true))
        return;
    std::vector<Rb4Slab*> slabs;
    for (RbObject* object : Page()->rebarObjects)
        if (auto* slab = dynamic_cast<Rb4Slab*>(object))
            slabs.push_back(slab);
    Rb4Slab::DrawForRequest(GetCadLink(), {slabs, Page()->pourAreaIndex, Page()->drawingSubKind});
}

void RegisterSlabDrawingPages()
{
    RegisterRebarDrawingPages(
        MemberKind::FourEdgeSlab,
        {.templateId = CVyShop4SlabDlg::kDialogId,
         .makePage = [](const RebarDrawingRun&) -> OptionPage* { return new CVyShop4SlabDlg; },
         .addPages =
             [](COptionMainDlg& sheet, const RebarDrawingRun&) {
                 sheet.AddPage(u"12"_s, u"배근설정"_s, new CSetRbSlabDlg,
                               {.data = GetCurrentBuilding(), .templateId = kSlabOptionsPageId});
             }});
}

} // namespace kestrane
