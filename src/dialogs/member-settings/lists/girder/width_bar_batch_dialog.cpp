/*
 * Edits the width bar settings through working copies: the constructor loads them, FillControls
 * shows them, ReadControls takes the controls back, and Validate writes them on OK. The placement
 * mode has no setting of its own but is read from the signs of the two counts, which StoredCounts
 * sets. A click on a mode button or the straight support box runs ReadControls and then
 * FillControls, so the mode fields still describe the controls as they were before the click when
 * reading starts.
 */
#include "dialogs/member-settings/lists/girder/width_bar_batch_dialog.h"

#include "base/number_parse.h"
#include "dialogs/member-settings/lists/girder/girder_end_pictures.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "settings/std_settings_db.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace kestrane {

namespace {

const QString kDefaultSize = u"Default"_s;
// MakeCountList puts this prefix on and CountOf takes it off, so both must use the same text.
const QString kCountPrefix = u"N="_s;
constexpr int kUsualEndCount = 2;
constexpr int kUsualMiddleCount = 4;
// The range must include the usual counts 2 and 4, or FillControls could not select what
// StoredCounts puts in place of a 0.
constexpr int kFewestListedCount = 2;
constexpr int kMostListedCount = 10;

QComboBox* MakeSizeList(const char* name)
{
    QComboBox* list = MakeList(name, {kDefaultSize});
    list->addItems(GetBarTable().FillDiameterList());
    return list;
}

QComboBox* MakeCountList(const char* name)
{
    QComboBox* list = MakeList(name);
    for (int count = kFewestListedCount; count <= kMostListedCount; ++count)
        list->addItem(kCountPrefix + QString::number(count));
    return list;
}

// Diameter 0 selects the default entry; another one is looked up by its digits, so 13 looks for
// "13".
void SelectSize(QComboBox* list, int diameter)
{
    SelectComboString(list, diameter == 0 ? kDefaultSize : QString::number(diameter));
}

// Skips the prefix by its length: "N=4" becomes "4" and gives 4.
int CountOf(const QComboBox* list)
{
    return ParseInt(list->currentText().mid(kCountPrefix.size()));
}

} // namespace

std::pair<int, int> CSetWFixAutoDlg::StoredCounts(int endCount, int middleCount, bool byCount)
{
    // Taking the absolute value first makes repeated calls harmless: 3 and 5 become -3 and -5 by
    // spacing, stay so on a second call, and return to 3 and 5 by count.
    if (!byCount)
        return {-std::abs(endCount), -std::abs(middleCount)};
    // A 0 is replaced for each count separately, so 0 and 6 give 2 and 6.
    return {endCount == 0 ? kUsualEndCount : std::abs(endCount),
            middleCount == 0 ? kUsualMiddleCount : std::abs(middleCount)};
}

CSetWFixAutoDlg::CSetWFixAutoDlg(StdSettingsDB& settings, QWidget* parent)
    : FormDialog(u"폭고정근 일괄설정"_s, parent),
      settings_(settings),
      diameterList_(MakeSizeList("barSize")),
      spacingEdit_(MakeEdit("spacingEdit", 6)),
      heightEdit_(MakeEdit("heightEdit", 6)),
      clearanceEdit_(MakeEdit("clearanceEdit", 6)),
      endCountList_(MakeCountList("endCount")),
      middleCountList_(MakeCountList("middleCount")),
      bySpacingRadio_(MakeRadio("bySpacing", u"간격으로 배치"_s)),
      byCountRadio_(MakeRadio("byCount", u"개수지정 배치"_s)),
      straightCheck_(MakeCheck("straightSupport", u"직선 고임바"_s)),
      supportList_(MakeSizeList("supportSize")),
      threeBarsCheck_(MakeCheck("onlyWithThreeBars", u"주근 3개\n이상일때만 적용"_s))
{
    diameter_ = settings.Get(GirderOption::GirderWidthBarDiameter);
    spacing_ = settings.Get(GirderOption::GirderWidthBarSpacing);
    height_ = settings.Get(GirderOption::GirderWidthBarHeight);
    clearance_ = settings.Get(GirderOption::GirderWidthBarClearance);
    endCount_ = settings.Get(GirderOption::GirderWidthBarEndCount);
    middleCount_ = settings.Get(GirderOption::GirderWidthBarMiddleCount);
    // One negative count is enough to choose spacing: -2 and 4 open the dialog in spacing mode.
    byCount_ = endCount_ >= 0 && middleCount_ >= 0;
    // The support bar starts at the size of the width bar; it is not among the settings that
    // Validate writes.
    supportDiameter = diameter_;

    QLabel* picture = MakeLabel("widthBarPicture");
    picture->setPixmap(DrawWidthBarPicture());
    SetContent(Column({Row({Group(u"W 폭고정근 기본값"_s,
                             Form({{u"철근규격 :"_s, diameterList_},
                                   {bySpacingRadio_, byCountRadio_},
                                   {u"배치간격 :"_s, spacingEdit_},
                                   {u"단부배치 :"_s, endCountList_},
                                   {u"중앙부/전체 :"_s, middleCountList_},
                                   {u"높이 (H1) : "_s, heightEdit_, u"(순수 철근높이)"_s},
                                   {u"이격 (H2) : "_s, clearanceEdit_, u"(하부피복 포함)"_s}})), picture}),
                       Row({straightCheck_, u"규격 :"_s, supportList_, Stretch()}), threeBarsCheck_}));
    // The clicked signal comes from the user's action and not from setChecked, so FillControls can
    // set these buttons without starting another round.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{bySpacingRadio_, byCountRadio_, straightCheck_})
        connect(button, &QAbstractButton::clicked, this, [this] {
            ReadControls();
            FillControls();
        });
}

void CSetWFixAutoDlg::OnInitDialog()
{
    // Filling here and not in the constructor lets values that the caller has put into the public
    // fields show when the dialog opens.
    FillControls();
}

void CSetWFixAutoDlg::FillControls()
{
    SelectSize(diameterList_, diameter_);
    heightEdit_->setText(QString::number(height_));
    clearanceEdit_->setText(QString::number(clearance_));
    straightCheck_->setChecked(straightSupport);
    // Without straight support the size list is blank, while supportDiameter keeps its value and
    // shows again when the box is ticked.
    if (straightSupport)
        SelectSize(supportList_, supportDiameter);
    else
        supportList_->setCurrentIndex(-1);
    supportList_->setEnabled(straightSupport);
    threeBarsCheck_->setChecked(onlyWithThreeBars);
    byCountRadio_->setChecked(byCount_);
    bySpacingRadio_->setChecked(!byCount_);
    // The controls of the mode not in use are emptied and disabled; their values live on in the
    // fields, so switching back restores them.
    if (byCount_) {
        SelectComboString(endCountList_, kCountPrefix + QString::number(endCount_));
        SelectComboString(middleCountList_, kCountPrefix + QString::number(middleCount_));
        spacingEdit_->clear();
    } else {
        endCountList_->setCurrentIndex(-1);
        middleCountList_->setCurrentIndex(-1);
        spacingEdit_->setText(QString::number(spacing_));
    }
    spacingEdit_->setEnabled(!byCount_);
    endCountList_->setEnabled(byCount_);
    middleCountList_->setEnabled(byCount_);
}

void CSetWFixAutoDlg::ReadControls()
{
    diameter_ = ParseInt(diameterList_->currentText());
    // A text that begins with no number leaves its value, which OK then refuses by name.
    height_ = ReadLeadingInt(heightEdit_->text()).value_or(height_);
    clearance_ = ReadLeadingInt(clearanceEdit_->text()).value_or(clearance_);
    // Tests the state before the click. When the box has just been ticked the list is still blank,
    // and reading it would overwrite the kept size.
    if (straightSupport)
        supportDiameter = ParseInt(supportList_->currentText());
    straightSupport = straightCheck_->isChecked();
    onlyWithThreeBars = threeBarsCheck_->isChecked();
    // The old mode tells which controls hold values. Switching from counts 3 and 5 to spacing
    // reads both lists here, StoredCounts then makes them -3 and -5, and switching back gives 3
    // and 5 again.
    if (byCount_) {
        endCount_ = CountOf(endCountList_);
        middleCount_ = CountOf(middleCountList_);
    } else {
        spacing_ = ReadLeadingInt(spacingEdit_->text()).value_or(spacing_);
    }
    // Must come after the branch above, which needs the old mode, and before StoredCounts, which
    // needs the new one.
    byCount_ = byCountRadio_->isChecked();
    std::tie(endCount_, middleCount_) = StoredCounts(endCount_, middleCount_, byCount_);
}

bool CSetWFixAutoDlg::Validate()
{
    // The bar's own height is a size; its clearance may be 0.
    if ((spacingEdit_->isEnabled() && !CheckNumberField(spacingEdit_, Whole(number_rules::kSpacing))) ||
        !CheckNumberField(heightEdit_, Whole(number_rules::kLength)) ||
        !CheckNumberField(clearanceEdit_, Whole(number_rules::kNotNegative)))
        return false;
    // Typed text reaches the fields only here or at a click, so this has to run before the writes;
    // a refused field returns earlier and leaves the settings untouched.
    ReadControls();
    settings_.Set(GirderOption::GirderWidthBarDiameter, diameter_);
    settings_.Set(GirderOption::GirderWidthBarSpacing, spacing_);
    // The counts are written with their signs, from which the constructor finds the mode again
    // next time.
    settings_.Set(GirderOption::GirderWidthBarEndCount, endCount_);
    settings_.Set(GirderOption::GirderWidthBarMiddleCount, middleCount_);
    settings_.Set(GirderOption::GirderWidthBarHeight, height_);
    settings_.Set(GirderOption::GirderWidthBarClearance, clearance_);
    return true;
}

} // namespace kestrane
