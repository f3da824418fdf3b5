/*
 * Lets the user set up a balcony reinforcement drawing and hands the finished settings to a
 * drawing callback. The controls are bound to one page record, which may be absent, so the
 * bindings check for it before they read or store. `Prepare` brings the record into a state that
 * can be drawn, overwriting the tag options that the page only displays, and then paints the
 * picture. A click on a drawing type stores the controls and repaints. Nothing is drawn in the CAD
 * program until the page is accepted.
 */
#include "shop/wall/ui/balcony_drawing_page.h"

#include "base/member_kind.h"
#include "base/names.h"
#include "cadlink/cad_link.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/sheets.h"
#include "shop/member/shop_draw_page.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

namespace kestrane {
namespace {

constexpr int kDefaultScale = 100;
constexpr QSize kPictureSize{308, 353};
constexpr QColor kPictureBackground{0x21, 0x28, 0x30};
/// The picture's drawing: texts 70 high in a square of 600 about its centre, fitted with a margin of 2.
constexpr double kPictureExtent = 600;
constexpr double kPictureTextHeight = 70;
constexpr double kKindNameRise = 100;
constexpr int kPictureMargin = 2;
/// The line width choices of the page, which the balcony drawing does not use.
const QStringList kLineWidths = {u"0.05"_s, u"0.10"_s, u"0.15"_s, u"0.20"_s, u"0.25"_s, u"0.30"_s, u"0.35"_s,
                                 u"0.40"_s, u"0.50"_s, u"0.60"_s, u"0.70"_s, u"0.80"_s, u"0.90"_s};
/// What the balcony drawings always take, whatever the file held.
constexpr int kFitOption = 1;

// Looked up at the first call and kept for the rest of the run, so a name that changes later is
// not picked up.
const QString& KindName()
{
    static const QString name = GetMemberKindName(MemberKind::Balcony);
    return name;
}

/// A check that shows a value of the page and stores nothing.
void ShowOnly(QCheckBox* check, std::function<bool()> value, Binder& binder)
{
    check->setEnabled(false);
    binder.BindCustom([check, value = std::move(value)] { check->setChecked(value()); }, [] {});
}

} // namespace

// Builds the controls only; the picture stays empty until `Prepare` paints it. `draw` is kept for
// `FinishInCad` and may be empty.
CVyShopBalconyDlg::CVyShopBalconyDlg(BalconyRebarDrawing draw, QWidget* parent)
    : ShopOptionPage({kShopBalconySettings, QString(), KindName()}, parent), draw_(std::move(draw))
{
    setObjectName(u"shopBalconyPage"_s);
    picture_ = MakePicture("picture");
    picture_->setFixedSize(kPictureSize);
    auto* title = MakeEdit("title", 24);
    // Without a record the getter answers no value and the setter drops the text.
    Bind(title, Field<QString>([this]() -> std::optional<QString> { return Page() ? std::optional(Page()->title) : std::nullopt; },
                               [this](const QString& text) {
                                   if (Page())
                                       Page()->title = text;
                               }));
    QWidget* titleGroup = Group(u"도면 타이틀"_s, Form({{u"타이틀 명 :"_s, Grow(title)}}));
    QWidget* options = Panel(Column({MakeSettingsGroup(), MakeTypeGroup(), MakeOptionsGroup(), Stretch()}));
    setLayout(Column({Row({Grow(options), picture_}), titleGroup}));
}

QWidget* CVyShopBalconyDlg::MakeSettingsGroup()
{
    auto* scales = MakeList("scale", GetDrawingEnvironment().FillScaleCombo());
    BindCustom(
        [this, scales] {
            if (!Page())
                return;
            const QString shown = GetDrawingEnvironment().FormatSheetScale(PaperSize::TitleSheet, Page()->scale);
            // A combo box that is not editable can only select an entry it holds, so a stored
            // scale outside the standard list is added before it is chosen.
            if (scales->findText(shown) < 0)
                scales->addItem(shown);
            scales->setCurrentText(shown);
        },
        [this, scales] {
            if (!Page() || scales->currentText().isEmpty())
                return;
            // Text that cannot be read as a scale leaves the record's scale as it was.
            if (const std::optional<SheetScale> scale = ParseSheetScaleText(scales->currentText()))
                Page()->scale = scale->scale;
        });
    // Qt sends `activated` only for a choice by the user, so filling the list or showing the
    // stored scale does not set it off.
    Watch(scales, &QComboBox::activated);
    auto* frame = MakeCheck("useFrame", LabelText("Yes"));
    Bind(frame, PageField(&RebarDrawOptions::useFrame));
    return Group(u"배근도 설정"_s, Form({{u"배근도 축척 :"_s, scales}, {u"도면틀 사용 :"_s, frame}}));
}

// The two buttons share one binding, which keeps the value of the chosen one in `drawingKinds`.
QWidget* CVyShopBalconyDlg::MakeTypeGroup()
{
    auto* elevation = MakeRadio("elevation", u"입면 배근도"_s);
    auto* plan = MakeRadio("plan", u"평면 배근도"_s);
    Bind({{elevation, drawing_kind::kElevation}, {plan, drawing_kind::kPlan}},
         Field<int>([this]() -> std::optional<int> { return Page() ? std::optional(Page()->drawingKinds) : std::nullopt; },
                    [this](const int& kind) {
                        if (Page())
                            Page()->drawingKinds = kind;
                    }));
    for (QRadioButton* radio : {elevation, plan}) {
        connect(radio, &QRadioButton::clicked, this, [this] {
            // Storing has to come first: the picture takes its caption from the record and would
            // otherwise show the former type.
            StoreControls();
            UpdatePicture();
        });
    }
    return Group(u"배근도 타입"_s, Column({elevation, plan}));
}

// The checks mirror values that `Prepare` fixes, so the page opens with member name and short tag
// ticked and the others clear. The width list is disabled and has no binding, so a choice in it
// could not reach the record.
QWidget* CVyShopBalconyDlg::MakeOptionsGroup()
{
    auto* shape = MakeCheck("tagShape", u"태그형상"_s);
    auto* mark = MakeCheck("tagMark", u"태그부호"_s);
    auto* name = MakeCheck("tagMemberName", u"태그 부재명"_s);
    auto* shortTag = MakeCheck("shortTag", u"단축태그"_s);
    auto* width = MakeCheck("lineWidth", u"철근선 두께"_s);
    auto* widths = MakeList("lineWidths", kLineWidths);
    ShowOnly(shape, [this] { return Page() && Page()->tagShape != 0; }, *this);
    ShowOnly(mark, [this] { return Page() && Page()->tagMark != 0; }, *this);
    ShowOnly(name, [this] { return Page() && Page()->tagMemberName != 0; }, *this);
    ShowOnly(shortTag, [this] { return Page() && Page()->shortTag != 0; }, *this);
    ShowOnly(width, [this] { return Page() && Page()->lineWidthStep > 0; }, *this);
    widths->setEnabled(false);
    return Group(u"도면옵션"_s, Column({Row({shape, mark}), Row({name, shortTag}), Row({width, widths})}));
}

// Needs a record, as does `Prepare`: both use `Page()` without a test.
void CVyShopBalconyDlg::SetDefaults()
{
    ShopDrawPage& page = *Page();
    page.scale = kDefaultScale;
    // A plan chosen on the wall's drawing menu stays what the page draws.
    if (page.drawingKinds != drawing_kind::kPlan)
        page.drawingKinds = drawing_kind::kElevation;
    page.textStyle = GetDrawingEnvironment().GetTextStyleName(0);
}

void CVyShopBalconyDlg::Prepare()
{
    ShopDrawPage& page = *Page();
    // The file does not keep the type: a record read from it has none, which would draw nothing.
    if (page.drawingKinds != drawing_kind::kPlan)
        page.drawingKinds = drawing_kind::kElevation;
    page.SyncTextStyles(GetCadLink());
    // These replace whatever the record held, and must be set before the controls are loaded for
    // the checks to show them.
    page.tagMemberName = 1;
    page.tagMark = 0;
    page.tagShape = 0;
    page.shortTag = 1;
    page.fitOption = kFitOption;
    page.lineWidthStep = 0;
    page.SetDefaultTitle(static_cast<int>(MemberKind::Balcony));
    // Comes after the type has been settled above, since the caption depends on it.
    UpdatePicture();
}

void CVyShopBalconyDlg::UpdatePicture()
{
    // Without a record the type is 0, which `BuildPicture` captions as an elevation.
    picture_->setPixmap(BuildPicture(Page() ? Page()->drawingKinds : 0));
}

QPixmap CVyShopBalconyDlg::BuildPicture(int drawingKind)
{
    QPixmap picture(kPictureSize);
    picture.fill(kPictureBackground);
    QPainter painter(&picture);
    // The narrower side decides: (308 - 4) / 600 is about 0.507 pixels per unit, so the text is 35
    // pixels high and the kind name stands about 51 pixels above the centre.
    const double fit = std::min(kPictureSize.width() - 2 * kPictureMargin, kPictureSize.height() - 2 * kPictureMargin) /
                       kPictureExtent;
    const QPointF centre(kPictureSize.width() / 2.0, kPictureSize.height() / 2.0);
    QFont font = painter.font();
    // Qt accepts only pixel sizes above 0, hence the lower bound of 1.
    font.setPixelSize(std::max(1, static_cast<int>(kPictureTextHeight * fit)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const auto drawCentred = [&](const QString& text, double rise) {
        // Pixel rows count downward, so a rise is subtracted. The box spans the full picture width
        // and two text heights about that point, which centres the text on it.
        const QPointF at = centre - QPointF(0, rise * fit);
        const QRectF box(at.x() - centre.x(), at.y() - kPictureTextHeight * fit, 2 * centre.x(),
                         2 * kPictureTextHeight * fit);
        painter.drawText(box, Qt::AlignCenter, text);
    };
    drawCentred(KindName(), kKindNameRise);
    drawCentred(drawingKind == drawing_kind::kPlan ? u"(평면 배근도)"_s : u"(입면 배근도)"_s, 0);
    return picture;
}

// A cancelled page, a lacking record or an empty callback ends without drawing.
void CVyShopBalconyDlg::FinishInCad(bool accepted)
{
    if (accepted && Page() && draw_)
        draw_(GetCadLink(), *Page());
}

} // namespace kestrane
