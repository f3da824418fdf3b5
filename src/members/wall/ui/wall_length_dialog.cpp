/*
 * Lays out six length edits beside a picture, with an optional row for the bar and its spacing.
 * The caller fills the public members first; OnInitDialog copies them into the controls, and
 * Validate copies them back once the number fields pass their check. Labels, object names, edits
 * and the pointers from Lengths share one index from 0 to 5, which ties an edit to its length.
 */
#include "members/wall/ui/wall_length_dialog.h"

#include "base/number_parse.h"
#include "members/wall/ui/wall_vtype_pictures.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/window_tools.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QColor kPictureBack(0x21, 0x28, 0x30);
/// The type pictures twice over, so that they fill the frame.
const QSize kPictureSize = kVBarTypePictureSize * 2;
// The offered spacings climb from 100 in steps of 50: 100, 150, 200 and so on. The list is
// editable, so a value between two steps can be typed, and the constructor gives it a number rule
// for that reason.
constexpr int kFirstSpacing = 100;
constexpr int kLastSpacing = 500;
constexpr int kSpacingStep = 50;
/// The bars' lengths and depths, which run either way (a crank's side goes down), and of which 0, as an
/// empty edit reads, draws none.
constexpr NumberRule kLengthRule = MayBeEmpty(Whole(number_rules::kLevel));

constexpr std::array<const char16_t*, 6> kLabels{u"TL :", u"BL :", u"TD :", u"BD :", u"SL :", u"SD :"};
constexpr std::array<const char*, 6> kNames{"topLength",   "bottomLength", "topDepth",
                                            "bottomDepth", "sideLength",   "sideDepth"};

} // namespace

// The anchor is kept as a plain pointer and used again in OnInitDialog, so it must still exist
// when the dialog opens.
CRbWallSubFuncDlg::CRbWallSubFuncDlg(const QString& caption, QWidget* anchor)
    : FormDialog(caption, anchor), anchor_(anchor), picture_(MakePicture("picture")),
      barLabel_(MakeLabel("barLabel", u"배근 :"_s)), diameters_(MakeList("barSize")),
      atLabel_(MakeLabel("atLabel", u"@"_s)), spacings_(Editable(MakeList("spacing")))
{
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        edits_[i] = MakeEdit(kNames[i]);
        MarkNumberField(edits_[i], kLengthRule);
    }
    MarkNumberField(spacings_, Whole(number_rules::kSpacing));
    picture_->setFixedSize(kPictureSize);
    picture_->setAlignment(Qt::AlignCenter);
    // A label does not paint its palette's window colour by itself; without this the dark ground
    // around the picture would not appear.
    picture_->setAutoFillBackground(true);
    QPalette back = picture_->palette();
    back.setColor(QPalette::Window, kPictureBack);
    picture_->setPalette(back);
    const auto row = [this](std::size_t i) { return LayoutItems{QString::fromUtf16(kLabels[i]), edits_[i]}; };
    SetContent(
        Row({picture_, Group(u"설정"_s, Column({Form({row(0), row(1), row(2), row(3), row(4), row(5)}),
                                                Row({barLabel_, diameters_, atLabel_, spacings_})}))}));
}

// The pointers lead into this dialog's own lengths, so what Validate writes through them is what
// the caller reads from the public member.
std::array<WallBarLength*, 6> CRbWallSubFuncDlg::Lengths()
{
    return {&lengths.top,         &lengths.bottom, &lengths.topDepth,
            &lengths.bottomDepth, &lengths.side,   &lengths.sideDepth};
}

void CRbWallSubFuncDlg::OnInitDialog()
{
    const auto values = Lengths();
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        const WallBarLength& length = *values[i];
        // A Hidden length keeps its place in the form as a disabled, empty edit; a Shown one
        // displays its number but cannot be changed.
        edits_[i]->setEnabled(length.state != WallBarLength::Hidden);
        edits_[i]->setReadOnly(length.state == WallBarLength::Shown);
        edits_[i]->setText(length.state != WallBarLength::Hidden ? QString::number(length.value) : QString());
    }
    for (QWidget* control : std::initializer_list<QWidget*>{barLabel_, diameters_, atLabel_, spacings_})
        control->setVisible(barRow);
    if (barRow) {
        FillComboStrings(diameters_, GetBarTable().FillDiameterList());
        SelectComboString(diameters_, QString::number(barSize.diameter));
        FillComboRange(spacings_, kFirstSpacing, kLastSpacing, u"%1"_s, kSpacingStep);
        SelectComboString(spacings_, QString::number(spacing));
    }
    picture_->setPixmap(picture.isNull()
                            ? QPixmap()
                            : picture.scaled(kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (anchor_ && anchor_->isVisible()) {
        // Hiding or showing the bar row changes the space needed, so the size is settled before
        // the window is placed.
        adjustSize();
        PlaceWindowRightOf(WindowFrameAround(*anchor_), *this);
    }
}

bool CRbWallSubFuncDlg::Validate()
{
    // Leaving here comes before any write, so a failed check changes none of the lengths, the bar
    // or the spacing.
    if (!CheckNumberFields(this))
        return false;
    const auto values = Lengths();
    // A length whose state is not above 0 keeps its value, whatever its edit contains.
    for (std::size_t i = 0; i < edits_.size(); ++i)
        if (values[i]->state > 0)
            values[i]->value = ParseInt(edits_[i]->text().trimmed());
    if (barRow) {
        // Only the diameter is replaced; anything else that barSize holds stays as the caller set
        // it.
        barSize.diameter = ParseInt(diameters_->currentText());
        spacing = ParseInt(spacings_->currentText());
    }
    return true;
}

} // namespace kestrane
