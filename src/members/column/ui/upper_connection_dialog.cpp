#include "members/column/ui/upper_connection_dialog.h"

#include "base/number_format.h"
#include "members/column/rb_column.h"
#include "platform/program_language.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kTwoDiameters = -2;
constexpr int kThreeDiameters = -3;
constexpr int kFirstSpacing = 75;
constexpr int kLastSpacing = 150;
constexpr int kFaces = 4;

/// Face n (1 to 4) and its opposite, as indexes of the offsets.
int Opposite(int index)
{
    return (index + 2) % kFaces;
}

/// An edit that can be typed into and holds no offset: its text stays for OK to refuse.
bool HoldsWrongOffset(const QLineEdit* edit)
{
    return edit->isEnabled() && !IsAllowedNumberText(edit->text(), number_rules::kOffset);
}

} // namespace

void UpperConnection::Centre()
{
    offsets[0] = offsets[2] = (depth - upperDepth) / 2;
    offsets[1] = offsets[3] = (width - upperWidth) / 2;
}

void UpperConnection::SetOffset(int face, double value)
{
    const int index = face - 1;
    const double difference = index % 2 == 0 ? depth - upperDepth : width - upperWidth;
    offsets[static_cast<std::size_t>(index)] = value;
    offsets[static_cast<std::size_t>(Opposite(index))] = difference - value;
}

CRbColumnCentDlg::CRbColumnCentDlg(RbColumn& column, QWidget* parent)
    : FormDialog(u"상부기둥 연결 설정"_s, parent), column_(column), barGapRule_(column.adjacentClearSpacing),
      sectionChangeRule_(column.considerUpperSection), face1_(MakeRadio("face1", u"1면 :"_s)),
      face3_(MakeRadio("face3", u"3면 :"_s)), face2_(MakeRadio("face2", u"2면 :"_s)),
      face4_(MakeRadio("face4", u"4면 :"_s)), twoDiameters_(MakeRadio("twoDiameters", u"2db"_s)),
      threeDiameters_(MakeRadio("threeDiameters", u"3db"_s)),
      setSpacing_(MakeRadio("setSpacing", LabelText("Set :"))),
      spacing_(MakeNumberList("spacing", Steps(kFirstSpacing, kLastSpacing), u"%1"_s)),
      ignoreSectionChange_(MakeRadio("ignoreSectionChange", u"단면변화를 고려하지 않음 ."_s)),
      considerSectionChange_(MakeRadio("considerSectionChange", u"단면변화를 고려.  (75mm 미만 벤트처리)"_s))
{
    const char* names[] = {"offset1", "offset2", "offset3", "offset4"};
    for (int i = 0; i < kFaces; ++i)
        offsetEdits_[static_cast<std::size_t>(i)] = MakeEdit(names[i]);
    const auto group = [this](std::initializer_list<QAbstractButton*> buttons) {
        auto* exclusive = new QButtonGroup(this);
        for (QAbstractButton* button : buttons)
            exclusive->addButton(button);
    };
    group({face1_, face3_});
    group({face2_, face4_});
    group({twoDiameters_, threeDiameters_, setSpacing_});
    group({ignoreSectionChange_, considerSectionChange_});

    struct FixButton {
        const char* name;
        QString text;
        int face;
    };
    const FixButton fixes[] = {{"fix1", LabelText("Fix ▼"), 1},
                               {"fix3", LabelText("Fix ▲"), 3},
                               {"fix2", LabelText("Fix ▶"), 2},
                               {"fix4", LabelText("◀ Fix"), 4}};
    std::array<QPushButton*, kFaces> fixButtons{};
    for (const FixButton& fix : fixes) {
        QPushButton* button = MakeButton(fix.name, fix.text);
        fixButtons[static_cast<std::size_t>(fix.face - 1)] = button;
        connect(button, &QPushButton::clicked, this, [this, face = fix.face] { Fix(face); });
    }
    QPushButton* centre = MakeButton("centre", u"중앙배치"_s);
    connect(centre, &QPushButton::clicked, this, [this] {
        ReadValues();
        values_.Centre();
        ShowValues();
    });
    for (QRadioButton* radio : {face1_, face2_, face3_, face4_, twoDiameters_, threeDiameters_, setSpacing_})
        connect(radio, &QRadioButton::clicked, this, [this] {
            ReadValues();
            ShowValues(true);
        });
    for (QLineEdit* edit : offsetEdits_) {
        CheckNumber(edit, number_rules::kOffset);
        connect(edit, &QLineEdit::editingFinished, this, [this] { ReadValues(); });
    }

    SetContent(Column({Group(u"상부기둥 위치"_s, Form({{face1_, offsetEdits_[0], fixButtons[0]},
                                                       {face3_, offsetEdits_[2], fixButtons[2]},
                                                       {face2_, offsetEdits_[1], fixButtons[1]},
                                                       {face4_, offsetEdits_[3], fixButtons[3]},
                                                       {Stretch(), centre}})),
                       Group(u"주근 간격"_s, Row({twoDiameters_, threeDiameters_, setSpacing_, spacing_})),
                       Group(u"단면변화"_s, Column({ignoreSectionChange_, considerSectionChange_}))}));
    ShowValues();
}

void CRbColumnCentDlg::SetValues(const UpperConnection& values)
{
    values_ = values;
    ShowValues();
}

void CRbColumnCentDlg::ShowValues(bool keepWrong, int setFace)
{
    const int kind = column_.GetFloorKind();
    const bool noUpper =
        kind == static_cast<int>(ColumnFloorKind::Top) || kind == static_cast<int>(ColumnFloorKind::Dowel);
    face1_->setChecked(values_.depthFromFace1);
    face3_->setChecked(!values_.depthFromFace1);
    face2_->setChecked(values_.widthFromFace2);
    face4_->setChecked(!values_.widthFromFace2);
    const bool fixed[] = {values_.depthFromFace1, values_.widthFromFace2, !values_.depthFromFace1,
                          !values_.widthFromFace2};
    for (QRadioButton* radio : {face1_, face2_, face3_, face4_})
        radio->setEnabled(!noUpper);
    for (int i = 0; i < kFaces; ++i) {
        QLineEdit* edit = offsetEdits_[static_cast<std::size_t>(i)];
        const bool keep = keepWrong && fixed[i] && i + 1 != setFace && HoldsWrongOffset(edit);
        edit->setEnabled(!noUpper && fixed[i]);
        if (!keep)
            edit->setText(fixed[i] ? FormatDouble(values_.offsets[static_cast<std::size_t>(i)]) : QString());
    }
    twoDiameters_->setChecked(barGapRule_ == kTwoDiameters);
    threeDiameters_->setChecked(barGapRule_ == kThreeDiameters);
    setSpacing_->setChecked(barGapRule_ != kTwoDiameters && barGapRule_ != kThreeDiameters);
    spacing_->setEnabled(setSpacing_->isChecked());
    if (setSpacing_->isChecked() && barGapRule_ >= 0)
        SetListValue(spacing_, barGapRule_);
    else
        spacing_->setCurrentIndex(0);
    ignoreSectionChange_->setChecked(sectionChangeRule_ == 0);
    considerSectionChange_->setChecked(sectionChangeRule_ != 0);
}

void CRbColumnCentDlg::ReadValues()
{
    values_.depthFromFace1 = face1_->isChecked();
    values_.widthFromFace2 = face2_->isChecked();
    // An offset that holds no number leaves the pair as it was.
    const auto read = [this](int face) {
        const std::optional<double> offset =
            ReadNumber(offsetEdits_[static_cast<std::size_t>(face - 1)]->text(), number_rules::kOffset);
        if (offset)
            values_.SetOffset(face, *offset);
    };
    if (face1_->isEnabled()) {
        read(values_.depthFromFace1 ? 1 : 3);
        read(values_.widthFromFace2 ? 2 : 4);
    }
    if (twoDiameters_->isChecked())
        barGapRule_ = kTwoDiameters;
    else if (threeDiameters_->isChecked())
        barGapRule_ = kThreeDiameters;
    else
        barGapRule_ = GetListValue(spacing_).value_or(kFirstSpacing);
    sectionChangeRule_ = considerSectionChange_->isChecked() ? 1 : 0;
}

void CRbColumnCentDlg::Fix(int face)
{
    ReadValues();
    if (face % 2 == 1)
        values_.depthFromFace1 = face == 1;
    else
        values_.widthFromFace2 = face == 2;
    values_.SetOffset(face, 0);
    ShowValues(true, face);
}

bool CRbColumnCentDlg::Validate()
{
    ReadValues();
    // The rules reach the column only now, so that Cancel leaves it as it was.
    column_.adjacentClearSpacing = barGapRule_;
    column_.considerUpperSection = sectionChangeRule_;
    return true;
}

} // namespace kestrane
