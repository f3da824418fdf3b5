/*
 * Edits the building's girder scan settings through a working copy, options_. ShowOptions fills
 * the controls from the copy and ReadOptions reads them back into it. The building itself changes
 * only in Apply, which reads the controls first and saves if something differs, so a reset too
 * takes effect only once applied.
 */
#include "members/girder/ui/girder_scan_options_page.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "members/girder/ui/scan_option_pictures.h"
#include "model/building_object.h"
#include "widgets/controls/color_button.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The options keep both tolerances in tenths.
constexpr double kTenths = 10;
// Added before truncating, so that a product a hair under a whole number, such as 22.9999999,
// gives 23 and not 22.
constexpr double kTruncationEpsilon = 1e-6;
constexpr QSize kPictureSize{180, 120};

// Dividing by a double keeps the fraction: 25 shows as "2.5" with one decimal and as "2.50" with
// two.
QString ShowTenths(int value, int decimals)
{
    const double shown = std::round(value / kTenths * 100) / 100;
    return QString::number(shown, 'f', decimals);
}

// Digits beyond the first decimal are cut, not rounded: 2.59 becomes 25.9 and is kept as 25.
int ReadTenths(const QString& text)
{
    return static_cast<int>(std::trunc(ParseDouble(text.trimmed()) * kTenths + kTruncationEpsilon));
}

} // namespace

CRbGirderScanOptDlg::CRbGirderScanOptDlg(BuildingObject& building, QWidget* parent)
    : OptionPage(parent), building_(building), options_(building.settings.girderScan),
      pointTolerance_(MakeEdit("pointTolerance")), angleTolerance_(MakeEdit("angleTolerance")),
      largeLetters_(MakeEdit("largeLetters", 12)), smallLetters_(MakeEdit("smallLetters", 12)),
      range_(MakeEdit("range")), minimum_(MakeEdit("minimum")), maximum_(MakeEdit("maximum")),
      color_(Make<CSetColorButton>("scanColor")), reset_(MakeButton("reset", u"초기화 (&i)"_s))
{
    QLabel* tolerances = MakePicture("tolerancePicture", DrawScanTolerancePicture(kPictureSize));
    QLabel* recognition = MakePicture("recognitionPicture", DrawGirderRecognitionPicture(kPictureSize));
    setLayout(
        Column({Group(u"스캔옵션"_s, Row({Form({{u"같은 점으로 인식하는 한계값 (d) :"_s, pointTolerance_},
                                                {u"같은 각으로 인식하는 한계값 (a) :"_s, angleTolerance_}}),
                                          tolerances})),
                Group(u"보 인식 옵션"_s, Row({Form({{u"큰보 부재명 문자 : "_s, largeLetters_},
                                                    {u"작은보 부재명 문자 : "_s, smallLetters_},
                                                    {u"보 인식범위 (a) : "_s, range_},
                                                    {u"보 최소 폭 (Min) : "_s, minimum_},
                                                    {u"보 최대 폭 (Max) : "_s, maximum_},
                                                    {u"부재인식 색상 : "_s, color_}}),
                                              recognition})),
                Row({Stretch(), reset_}), Stretch()}));
    // A picked colour goes into the copy at once and is announced with its index, without waiting
    // for ReadOptions.
    connect(color_, &CSetColorButton::ColorPicked, this, [this](int index) {
        options_.color = index;
        SetModified();
        emit ColorChanged(index);
    });
    // Leaving either letters field reads all the controls into the copy, not just the letters.
    for (QLineEdit* letters : {largeLetters_, smallLetters_})
        connect(letters, &QLineEdit::editingFinished, this, [this] { ReadOptions(); });
    connect(reset_, &QPushButton::clicked, this, [this] { OnReset(); });
    // textEdited reports typing only, so the texts set by ShowOptions do not mark the page as
    // modified.
    for (QLineEdit* edit :
         {pointTolerance_, angleTolerance_, largeLetters_, smallLetters_, range_, minimum_, maximum_})
        connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    ShowOptions();
}

void CRbGirderScanOptDlg::ShowOptions()
{
    pointTolerance_->setText(ShowTenths(options_.pointTolerance, 1));
    angleTolerance_->setText(ShowTenths(options_.angleTolerance, 2));
    largeLetters_->setText(options_.keywords);
    smallLetters_->setText(options_.beamKeywords);
    range_->setText(QString::number(options_.range));
    minimum_->setText(QString::number(options_.minimum));
    maximum_->setText(QString::number(options_.maximum));
    color_->SetColorIndex(options_.color);
}

void CRbGirderScanOptDlg::ReadOptions()
{
    options_.pointTolerance = ReadTenths(pointTolerance_->text());
    options_.angleTolerance = ReadTenths(angleTolerance_->text());
    options_.keywords = largeLetters_->text();
    options_.beamKeywords = smallLetters_->text();
    options_.range = ParseInt(range_->text());
    options_.minimum = ParseInt(minimum_->text());
    options_.maximum = ParseInt(maximum_->text());
    options_.color = color_->GetColorIndex();
}

bool CRbGirderScanOptDlg::Apply()
{
    // Must come before the comparison: typed numbers may not have reached the copy yet, and a
    // change would pass for none.
    ReadOptions();
    if (options_ == building_.settings.girderScan)
        return true;
    QWidget* sheet = window();
    // The whole window is disabled while the settings are stored and saved, so the user cannot
    // edit them meanwhile.
    sheet->setEnabled(false);
    building_.settings.girderScan = options_;
    building_.SaveWithNotice();
    sheet->setEnabled(true);
    return true;
}

void CRbGirderScanOptDlg::OnReset()
{
    if (!AskYesNo(this, std::nullopt, GetMessageText(Message::ResetAllToDefaults)))
        return;
    // Replaces only the copy and refills the controls from it; without the refill, the next
    // ReadOptions would bring the old values back.
    options_ = MemberScanOptions::ForGirders();
    ShowOptions();
    SetModified();
}

} // namespace kestrane
