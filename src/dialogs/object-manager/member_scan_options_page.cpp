/*
 * Edits a member kind's recognition options on a copy, which reaches the building only when the
 * page is stored. The registered form supplies the labels, the picture, the defaults and the place
 * of the record, and the form type of its defaults decides which optional controls exist.
 * `ShowOptions` carries the copy into the controls and `ReadOptions` carries them back, so the two
 * must cover the same fields. The free functions at the end let the scan's member page change the
 * letters in that same copy and bring this page to the front.
 */
#include "dialogs/object-manager/member_scan_options_page.h"

#include "base/exception.h"
#include "base/field_ranges.h"
#include "base/messages.h"
#include "base/number_parse.h"
#include "model/building_object.h"
#include "widgets/controls/color_button.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/pictures/scan_tolerance_picture.h"
#include "widgets/windows/message_boxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The options keep the tolerances and the ratio in tenths.
constexpr double kTenths = 10;
// Added before a truncation, so that a product a hair too small, such as 6.9999999, still counts
// as 7.
constexpr double kTruncationEpsilon = 1e-6;
constexpr double kFirstRatio = 2.0;
constexpr double kLastRatio = 8.0;
constexpr double kRatioStep = 0.5;
constexpr QSize kPictureSize{180, 120};
constexpr int kKeywordCharacters = 12;

QString ShowTenths(int value, int decimals)
{
    // A stored 25 shows as "2.50" with two decimals and as "2.5" with one.
    const double shown = std::round(value / kTenths * 100) / 100;
    return QString::number(shown, 'f', decimals);
}

int ReadTenths(const QString& text)
{
    // Digits beyond the tenths are cut, not rounded: "2.57" becomes 25.7 and is kept as 25, which
    // shows as 2.50 the next time.
    return static_cast<int>(std::trunc(ParseDouble(text.trimmed()) * kTenths + kTruncationEpsilon));
}

/// An empty field reads 0; a text that begins with no number stays as it was, and Apply refuses it by name.
int ReadDistance(const QString& text, int former)
{
    return text.trimmed().isEmpty() ? 0 : ReadLeadingInt(text).value_or(former);
}

QStringList RatioTexts()
{
    QStringList texts;
    // Gives the 13 ratios from "2.0" to "8.0"; they are written with one decimal, as `ShowOptions`
    // writes the stored ratio, because it finds its entry by that text.
    for (double ratio = kFirstRatio; ratio <= kLastRatio + kTruncationEpsilon; ratio += kRatioStep)
        texts << QString::number(ratio, 'f', 1);
    return texts;
}

const MemberScanForm& RequireForm(MemberKind kind)
{
    // The constructor follows `options` and `defaults` without asking again, so a form that lacks
    // either must stop here.
    const MemberScanForm* form = FindMemberScanForm(kind);
    // Every kind with a scan registers its form with its editor.
    if (!form || !form->options || !form->defaults)
        throw UcException();
    return *form;
}

MemberScanOptions::Form FormOf(const MemberScanForm& form)
{
    // Read from the defaults and not from the stored record, so that the controls follow the
    // registered form even where the building's record says otherwise.
    return form.defaults().form;
}

} // namespace

// The order of the fields in the class matters: `options_` is filled by `Stored`, which needs
// `building_` and `form_` to be set already. The page keeps its own copy of the form, so a later
// registration for the kind does not reach an open page.
CRbScanOptDlg::CRbScanOptDlg(BuildingObject& building, MemberKind kind, QWidget* parent)
    : OptionPage(parent), building_(building), form_(RequireForm(kind)), options_(Stored()),
      color_(Make<CSetColorButton>("scanColor")), angleTolerance_(MakeEdit("angleTolerance")),
      pointTolerance_(MakeEdit("pointTolerance")), keywords_(MakeEdit("keywords", kKeywordCharacters)),
      range_(MakeEdit("range")), minimum_(MakeEdit("minimum")), maximum_(MakeEdit("maximum")),
      reset_(MakeButton("reset", u"초기화 (&i)"_s))
{
    // The two optional controls stay null in the other forms, so whatever uses them has to test
    // them first.
    if (FormOf(form_) == MemberScanOptions::Form::Girder)
        beamKeywords_ = MakeEdit("beamKeywords", kKeywordCharacters);
    if (FormOf(form_) == MemberScanOptions::Form::Outline)
        longSideRatio_ = MakeList("longSideRatio", RatioTexts());
    QLabel* tolerances = MakePicture("tolerancePicture", DrawScanTolerancePicture(kPictureSize));
    QLabel* recognition =
        MakePicture("recognitionPicture", form_.drawPicture ? form_.drawPicture(kPictureSize) : QPixmap());
    setLayout(Column(
        {Group(u"스캔옵션"_s, Row({Form({{u"부재인식 색상 : "_s, color_},
                                         {u"같은 각으로 인식하는 한계값 (a) :"_s, angleTolerance_},
                                         {u"같은 점으로 인식하는 한계값 (d) :"_s, pointTolerance_}}),
                                   tolerances})),
         Group(form_.title, Row({MakeKindOptions(), recognition})), Row({Stretch(), reset_}), Stretch()}));
    connect(color_, &CSetColorButton::ColorPicked, this, [this](int index) {
        // The copy takes the colour before the signal goes out, so that a receiver that reads
        // `Options` finds the new one.
        options_.markColor = index;
        SetModified();
        emit ColorChanged(index);
    });
    for (QLineEdit* edit :
         {angleTolerance_, pointTolerance_, keywords_, beamKeywords_, range_, minimum_, maximum_}) {
        // `textEdited` comes only from the user's typing, not from `setText`, so `ShowOptions` can
        // fill the fields without marking the page as modified.
        if (edit)
            connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    }
    for (QLineEdit* letters : {keywords_, beamKeywords_}) {
        // Finished letters go into the copy at once, without waiting for Apply, because the scan's
        // member page works with the same copy.
        if (letters)
            connect(letters, &QLineEdit::editingFinished, this, [this] { ReadOptions(); });
    }
    if (longSideRatio_)
        connect(longSideRatio_, &QComboBox::currentIndexChanged, this, [this] { SetModified(); });
    connect(reset_, &QPushButton::clicked, this, [this] { OnReset(); });
    ShowOptions();
}

QLayout* CRbScanOptDlg::MakeKindOptions()
{
    const std::pair<QString, QWidget*> rows[] = {
        {form_.nameKeywords, keywords_}, {form_.beamKeywords, beamKeywords_},
        {form_.searchRange, range_},       {form_.minSize, minimum_},
        {form_.maxSize, maximum_},   {form_.maxAspect, longSideRatio_},
    };
    auto* grid = new QGridLayout;
    for (const auto& [label, control] : rows) {
        // Skips the keywords of small girders or the ratio where the form has no such control, and
        // its empty label with it.
        if (!control)
            continue;
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(label), row, 0);
        grid->addWidget(control, row, 1);
    }
    return grid;
}

MemberScanOptions& CRbScanOptDlg::Stored()
{
    // This is the building's own record, not the copy: an assignment to it changes the building.
    return building_.settings.*form_.options;
}

void CRbScanOptDlg::ShowOptions()
{
    color_->SetColorIndex(options_.markColor);
    angleTolerance_->setText(ShowTenths(options_.angleTolerance, 2));
    pointTolerance_->setText(ShowTenths(options_.pointTolerance, 1));
    keywords_->setText(options_.nameKeywords);
    if (beamKeywords_)
        beamKeywords_->setText(options_.beamKeywords);
    range_->setText(QString::number(options_.searchRange));
    minimum_->setText(QString::number(options_.minSize));
    maximum_->setText(QString::number(options_.maxSize));
    if (longSideRatio_) {
        // `currentIndexChanged` also follows changes made by code, so without the blocker merely
        // showing the options would mark the page as modified.
        const QSignalBlocker quiet(longSideRatio_);
        const QString ratio = ShowTenths(options_.maxAspect, 1);
        // A stored ratio between the steps, such as 33 for 3.3, gets an entry of its own;
        // otherwise the list would keep another ratio, and the next `ReadOptions` would put that
        // into the copy.
        if (longSideRatio_->findText(ratio) < 0)
            longSideRatio_->addItem(ratio);
        longSideRatio_->setCurrentText(ratio);
    }
}

void CRbScanOptDlg::ReadOptions()
{
    options_.angleTolerance = ReadTenths(angleTolerance_->text());
    options_.pointTolerance = ReadTenths(pointTolerance_->text());
    options_.nameKeywords = keywords_->text();
    if (beamKeywords_)
        options_.beamKeywords = beamKeywords_->text();
    options_.searchRange = ReadDistance(range_->text(), options_.searchRange);
    options_.minSize = ReadDistance(minimum_->text(), options_.minSize);
    options_.maxSize = ReadDistance(maximum_->text(), options_.maxSize);
    if (longSideRatio_)
        options_.maxAspect = ReadTenths(longSideRatio_->currentText());
    options_.markColor = color_->GetColorIndex();
}

bool CRbScanOptDlg::Check()
{
    // Tolerances, the search range and the sizes are distances, none below 0.
    for (QLineEdit* edit : {angleTolerance_, pointTolerance_})
        if (!CheckNumberField(edit, number_rules::kNotNegative))
            return false;
    for (QLineEdit* edit : {range_, minimum_, maximum_})
        if (!CheckNumberField(edit, field_ranges::kScanDistance))
            return false;
    return true;
}

bool CRbScanOptDlg::Store()
{
    // The numbers may not have been read since they were typed, as only the letters are read when
    // their field is left.
    ReadOptions();
    // An unchanged copy leaves the building unsaved.
    if (options_ == Stored())
        return true;
    QWidget* sheet = window();
    // The whole sheet takes no input while the building is being saved.
    sheet->setEnabled(false);
    Stored() = options_;
    building_.SaveWithNotice();
    sheet->setEnabled(true);
    return true;
}

void CRbScanOptDlg::OnReset()
{
    if (!AskYesNo(this, std::nullopt, GetMessageText(Message::ResetAllToDefaults)))
        return;
    // Replaces the copy only; the building keeps its options until the page is stored.
    options_ = form_.defaults();
    ShowOptions();
    SetModified();
}

bool EditScanLetters(QWidget* parent, CRbScanOptDlg& options, QString MemberScanOptions::*letters,
                     const QString& caption, const QString& current)
{
    CSetDlg box(InputMode::Text, caption, current, parent);
    if (box.exec() != QDialog::Accepted)
        return false;
    options.Options().*letters = box.value.trimmed();
    options.ShowOptions();
    return true;
}

void SelectScanOptionsPage(QWidget& page, const CRbScanOptDlg* options)
{
    auto* sheet = qobject_cast<COptionMainDlg*>(page.window());
    if (!sheet || sheet->Pages().empty())
        return;
    // Entries without a page must not match, or a null `options` would select the first of them
    // instead of leading to the last page.
    const auto& pages = sheet->Pages();
    const auto shown = std::ranges::find_if(
        pages, [options](const OptionPageEntry& entry) { return entry.page && entry.page == options; });
    sheet->SelectPage(shown != pages.end() ? shown->treeItem : pages.back().treeItem);
}

} // namespace kestrane
