/*
 * Edits the rules by which a scan recognises columns, on the page's own copy of the building's
 * options. ShowOptions writes the copy into the controls and ReadOptions takes the controls back,
 * turning tolerances and the ratio from tenths to decimals and back. Other code reaches the copy
 * through Options(), so these two calls have to bring copy and controls into line. The building
 * itself changes only in Apply, which saves a copy that differs.
 */
#include "members/column/ui/column_scan_options_page.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "members/column/ui/column_scan_picture.h"
#include "model/building_object.h"
#include "widgets/controls/color_button.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/pictures/scan_tolerance_picture.h"
#include "widgets/windows/message_boxes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The options keep tolerances and the ratio in tenths.
constexpr double kTenths = 10;
// Added before a product is cut to a whole number, so that one landing a hair below it, such as
// 22.9999999, still counts as 23.
constexpr double kTruncationEpsilon = 1e-6;
constexpr double kFirstRatio = 2.0;
constexpr double kLastRatio = 8.0;
constexpr double kRatioStep = 0.5;
constexpr QSize kPictureSize{180, 120};

QString ShowTenths(int value, int decimals)
{
    const double shown = std::round(value / kTenths * 100) / 100;
    return QString::number(shown, 'f', decimals);
}

int ReadTenths(const QString& text)
{
    return static_cast<int>(std::trunc(text.trimmed().toDouble() * kTenths + kTruncationEpsilon));
}

QStringList RatioTexts()
{
    QStringList texts;
    for (double ratio = kFirstRatio; ratio <= kLastRatio + kTruncationEpsilon; ratio += kRatioStep)
        texts << QString::number(ratio, 'f', 1);
    return texts;
}

} // namespace

CRbColumnScanOptDlg::CRbColumnScanOptDlg(BuildingObject& building, QWidget* parent)
    : OptionPage(parent), building_(building), options_(building.settings.columnScan),
      color_(Make<CSetColorButton>("markColor")), angleTolerance_(MakeEdit("angleTolerance")),
      pointTolerance_(MakeEdit("pointTolerance")), keywords_(MakeEdit("keywords", 12)),
      range_(MakeEdit("range")), minimum_(MakeEdit("minimum")), maximum_(MakeEdit("maximum")),
      longSideRatio_(MakeList("longSideRatio", RatioTexts())), reset_(MakeButton("reset", u"초기화 (&i)"_s))
{
    QLabel* tolerances = MakePicture("tolerancePicture", DrawScanTolerancePicture(kPictureSize));
    QLabel* recognition = MakePicture("recognitionPicture", DrawColumnRecognitionPicture(kPictureSize));
    setLayout(Column({Group(u"스캔옵션"_s, Row({Form({{u"부재인식 색상 : "_s, color_},
                                                      {u"같은 각으로 인식하는 한계값 (a) :"_s, angleTolerance_},
                                                      {u"같은 점으로 인식하는 한계값 (d) :"_s, pointTolerance_}}),
                                                tolerances})),
                      Group(u"기둥 인식 옵션"_s, Row({Form({{u"기둥 부재명 문자 : "_s, keywords_},
                                                            {u"기둥 인식범위 (a) : "_s, range_},
                                                            {u"기둥 최소 크기 (Min) : "_s, minimum_},
                                                            {u"기둥 최대 크기 (Max) : "_s, maximum_},
                                                            {u"기둥 최대 장변비율 : "_s, longSideRatio_}}),
                                                      recognition})),
                      Row({Stretch(), reset_}), Stretch()}));
    connect(color_, &CSetColorButton::ColorPicked, this, [this](int index) {
        options_.color = index;
        SetModified();
    });
    // Reads the whole page when the keyword field is left or Enter is pressed, so Options() gives
    // the new keywords before anything is applied.
    connect(keywords_, &QLineEdit::editingFinished, this, [this] { ReadOptions(); });
    connect(reset_, &QPushButton::clicked, this, [this] { OnReset(); });
    for (QLineEdit* edit : {angleTolerance_, pointTolerance_, keywords_, range_, minimum_, maximum_})
        connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    // Unlike textEdited, which fires only when the user types, this signal also fires when code
    // changes the selection; ShowOptions therefore blocks it.
    connect(longSideRatio_, &QComboBox::currentIndexChanged, this, [this] { SetModified(); });
    ShowOptions();
}

// Typed text that ReadOptions has not taken yet is overwritten here.
void CRbColumnScanOptDlg::ShowOptions()
{
    const QSignalBlocker blockRatio(longSideRatio_);
    color_->SetColorIndex(options_.color);
    angleTolerance_->setText(ShowTenths(options_.angleTolerance, 2));
    pointTolerance_->setText(ShowTenths(options_.pointTolerance, 1));
    keywords_->setText(options_.keywords);
    range_->setText(QString::number(options_.range));
    minimum_->setText(QString::number(options_.minimum));
    maximum_->setText(QString::number(options_.maximum));
    const QString ratio = ShowTenths(options_.longSideRatio, 1);
    // A stored ratio between the steps, such as 27 shown as "2.7", is not in the list and is added
    // at its end, so that it can be selected.
    if (longSideRatio_->findText(ratio) < 0)
        longSideRatio_->addItem(ratio);
    longSideRatio_->setCurrentText(ratio);
}

void CRbColumnScanOptDlg::ReadOptions()
{
    // The angle is shown with two decimals but kept in tenths: "1.25" is stored as 12 and shows as
    // "1.20" next time.
    options_.angleTolerance = ReadTenths(angleTolerance_->text());
    options_.pointTolerance = ReadTenths(pointTolerance_->text());
    options_.keywords = keywords_->text();
    options_.range = ParseInt(range_->text());
    options_.minimum = ParseInt(minimum_->text());
    options_.maximum = ParseInt(maximum_->text());
    options_.longSideRatio = ReadTenths(longSideRatio_->currentText());
    options_.color = color_->GetColorIndex();
}

bool CRbColumnScanOptDlg::Apply()
{
    ReadOptions();
    // An unchanged copy counts as applied without a save.
    if (options_ == building_.settings.columnScan)
        return true;
    QWidget* sheet = window();
    // The sheet takes no input while the building is being saved.
    sheet->setEnabled(false);
    building_.settings.columnScan = options_;
    building_.SaveWithNotice();
    sheet->setEnabled(true);
    return true;
}

void CRbColumnScanOptDlg::OnReset()
{
    if (!AskYesNo(this, std::nullopt, GetMessageText(Message::ResetAllToDefaults)))
        return;
    // Only the copy goes back to the defaults; the building keeps its options until Apply.
    options_ = MemberScanOptions::ForColumns();
    ShowOptions();
    SetModified();
}

} // namespace kestrane
