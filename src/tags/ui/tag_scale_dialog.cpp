/*
 * Keeps a tag scale and the text height that follows from it in step while the user edits either
 * one. A change in one list updates its member, derives the other value and shows it in the other
 * list; Validate then reads the scale text once more and stores the scale. Only the scale is
 * stored, the height being a second way to enter it. The lists are filled in OnInitDialog, so
 * `scale`, `textHeight` and `position` must be set before that to be shown.
 */
#include "tags/ui/tag_scale_dialog.h"

#include "cadlink/cad_link.h"
#include "cadlink/ent_make.h"
#include "core/app_core.h"
#include "core/core_windows.h"
#include "geometry/rounding.h"
#include "platform/foreign_window.h"
#include "settings/drawing/drawing_environment.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"

namespace kestrane {

namespace {

constexpr int kDefaultScale = 100;
constexpr int kFirstHeight = 100;
constexpr int kLastHeight = 500;
constexpr int kHeightStep = 50;
constexpr int kBesideCommandWindow = 5;
constexpr int kAboveViewBottom = 80;

QoEntMake MakerAt(int scale)
{
    // A throwaway maker, used only to ask which text sizes the scale gives.
    QoEntMake maker;
    maker.SetScale(scale);
    return maker;
}

void SelectText(QComboBox* list, const QString& text)
{
    // A value missing from the list is appended, so that an unusual scale or height can still be
    // shown as the current item.
    int index = list->findText(text);
    if (index < 0) {
        list->addItem(text);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

} // namespace

int TagTextHeightFromScale(int scale)
{
    if (scale <= 0)
        return 0;
    return RoundToInt(MakerAt(scale).GetTextHeight(), 0.05);
}

int TagScaleFromTextHeight(int textHeight, int scale)
{
    const double size = MakerAt(scale).GetTextSize();
    // The cast cuts off the fraction, and 1e-6 keeps a quotient such as 99.9999999 from falling to
    // 99. With a size of 3, a height of 300 gives 100 and 301 gives 100 too. Without a usable size
    // the passed scale comes back unchanged.
    return size > 0 ? static_cast<int>(textHeight / size + 1e-6) : scale;
}

CSetRebarTagScaleDlg::CSetRebarTagScaleDlg(int* target, QWidget* parent)
    : FormDialog(u"축척 & 문자높이"_qs, parent), target_(target)
{
    scale = target ? *target : GetDrawingEnvironment().GetTagScale();
    textHeight = TagTextHeightFromScale(scale);
    scaleList_ = Editable(MakeList("scaleList"));
    heightList_ = Editable(MakeList("heightList"));
    // An empty text changes nothing; a wrong one is refused on OK.
    CheckNumber(heightList_, MayBeEmpty(Whole(number_rules::kLength)));
    resetButton_ = MakeButton("resetButton", u"기본값 변경"_qs);
    SetContent(Form({{u"축척 :"_qs, scaleList_}, {u"문자높이 :"_qs, heightList_}}), {resetButton_});
    // `activated` answers only to the user's choice, not to setCurrentIndex, so the two handlers
    // can update each other's list without calling each other in a loop.
    connect(scaleList_, &QComboBox::activated, this, &CSetRebarTagScaleDlg::OnScaleChanged);
    connect(heightList_, &QComboBox::activated, this, &CSetRebarTagScaleDlg::OnTextHeightChanged);
    // A typed entry is taken when the edit loses the focus or Enter is pressed; before the lists
    // are filled there is nothing to take.
    connect(scaleList_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (initialised_)
            OnScaleChanged();
    });
    connect(heightList_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (initialised_)
            OnTextHeightChanged();
    });
    connect(resetButton_, &QPushButton::clicked, this, &CSetRebarTagScaleDlg::OnResetDefault);
}

CSetRebarTagScaleDlg::~CSetRebarTagScaleDlg()
{
    scaleList_->lineEdit()->disconnect(this);
    heightList_->lineEdit()->disconnect(this);
}

void CSetRebarTagScaleDlg::OnInitDialog()
{
    initialised_ = false;
    scaleList_->addItems(GetDrawingEnvironment().FillScaleCombo(std::nullopt));
    ShowScale();
    // Offers 100, 150 and so on up to 500; ShowTextHeight adds the current height if it is none of
    // these.
    for (int height = kFirstHeight; height <= kLastHeight; height += kHeightStep)
        heightList_->addItem(QString::number(height));
    ShowTextHeight();
    initialised_ = true;
    if (position.x() != 0 && position.y() != 0)
        move(position);
    resetButton_->setEnabled(scale != kDefaultScale);
}

void CSetRebarTagScaleDlg::PlaceBesideCommandWindow(UcCadLink& link)
{
    CommandWindow* commandWindow = theCore ? theCore->GetCommandWindow() : nullptr;
    QWidget* widget = commandWindow ? commandWindow->GetWidget() : nullptr;
    const std::optional<QRect> view = GetEndpointWindowFrame(link.GetCadViewWnd());
    // Without a command window or a view frame `position` keeps its value.
    if (!widget || !view)
        return;
    // The frame is in screen coordinates, so the widget's right edge is mapped to them too. A
    // right edge at 400 and a view bottom at 900 give (405, 820).
    const int right = widget->mapToGlobal(QPoint(widget->width(), 0)).x();
    position = {right + kBesideCommandWindow, view->bottom() - kAboveViewBottom};
}

void CSetRebarTagScaleDlg::ShowScale()
{
    if (scale <= 0)
        scaleList_->setCurrentIndex(-1);
    else
        SelectText(scaleList_, GetDrawingEnvironment().FormatSheetScale(GetDrawingEnvironment().GetTitleSheet(), scale));
}

void CSetRebarTagScaleDlg::ShowTextHeight()
{
    if (textHeight <= 0)
        heightList_->setCurrentIndex(-1);
    else
        SelectText(heightList_, QString::number(textHeight));
}

void CSetRebarTagScaleDlg::OnScaleChanged()
{
    const QString text = scaleList_->currentText().trimmed();
    if (text.isEmpty())
        return;
    // A text that is no scale leaves the previous scale standing, and the height is shown again
    // for that one; Validate is where the text is refused.
    if (const std::optional<int> typed = ParseScaleEntry(text))
        scale = *typed;
    textHeight = TagTextHeightFromScale(scale);
    ShowTextHeight();
    resetButton_->setEnabled(true);
}

void CSetRebarTagScaleDlg::OnTextHeightChanged()
{
    const std::optional<int> height = ReadWholeField(heightList_);
    if (!height)
        return;
    textHeight = *height;
    // The typed height stays as entered, even where the whole-number scale found for it would give
    // a slightly different one.
    scale = TagScaleFromTextHeight(textHeight, scale);
    ShowScale();
    resetButton_->setEnabled(true);
}

void CSetRebarTagScaleDlg::OnResetDefault()
{
    scale = kDefaultScale;
    // The list must show the default before OnScaleChanged runs, because that reads the scale back
    // from the list's text. It also enables the button, so the disabling has to come last.
    ShowScale();
    OnScaleChanged();
    setFocus();
    resetButton_->setEnabled(false);
}

bool CSetRebarTagScaleDlg::Validate()
{
    // The scale is the one shown; a typed text that is no scale is refused rather than left unread.
    if (const QString text = scaleList_->currentText(); !text.trimmed().isEmpty()) {
        const std::optional<int> shown = ParseScaleEntry(text);
        if (!shown) {
            RefuseNumberField(scaleList_, kSheetScaleRule);
            return false;
        }
        scale = *shown;
    }
    // Reached with no positive scale when the list is empty and none was set; the dialog then
    // stays open without a message.
    if (scale <= 0)
        return false;
    if (target_)
        *target_ = scale;
    else
        GetDrawingEnvironment().SetInt(DrawingOption::TagScale, scale);
    return true;
}

} // namespace kestrane
