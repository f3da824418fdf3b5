/*
 * Edits the wall of a step on a working copy, so the chain changes only in Store. ShowControls
 * carries the copy into the lists and ReadControls carries the lists back, as the list handlers do
 * after a pick. Shown first takes over the width and the girder from the working copies of the
 * other two pages, because the wall gives way to a girder and the preview depends on the width.
 */
#include "members/mat/ui/step_pages.h"

#include "base/number_parse.h"
#include "members/mat/ui/step_pictures.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// Stands for a stored 0; ShowNumber and ReadNumber translate between the two.
const QString kAuto = u"Auto"_s;
const QString kGirderAlreadySet = u"이미 단차보가 설정되어 있습니다."_s;
constexpr QSize kPreviewSize{300, 170};
constexpr int kLargestSpacing = 500;
constexpr int kSpacingStep = 25;

QStringList WithAuto(QStringList entries)
{
    entries.prepend(kAuto);
    return entries;
}

// "Auto" followed by 0, 25, 50 and so on to 500, 22 entries in all. "Auto" and "0" both read back
// as 0.
QStringList Spacings()
{
    QStringList entries{kAuto};
    for (int spacing = 0; spacing <= kLargestSpacing; spacing += kSpacingStep)
        entries << QString::number(spacing);
    return entries;
}

/// "Auto" for 0 where the list has it, nothing selected for 0 where it has not.
void ShowNumber(QComboBox* combo, int value)
{
    const QSignalBlocker block(combo);
    if (value == 0) {
        combo->setCurrentIndex(combo->findText(kAuto));
        return;
    }
    const QString text = QString::number(value);
    // A stored value the list does not offer, such as a spacing of 130, is appended, so that
    // showing it and reading it back keeps it.
    if (combo->findText(text) < 0)
        combo->addItem(text);
    combo->setCurrentIndex(combo->findText(text));
}

// The way back from ShowNumber. An empty text means that nothing is selected and leaves the value
// as it was.
void ReadNumber(const QComboBox* combo, int& value)
{
    const QString text = combo->currentText();
    if (!text.isEmpty())
        value = text == kAuto ? 0 : ParseInt(text);
}

} // namespace

CQoIntPLNSub2Dlg::CQoIntPLNSub2Dlg(MatStep& chain, const StepChainView& view, const CQoIntPLNSub0Dlg& haunch,
                                   const CQoIntPLNSub1Dlg& bars, QWidget* parent)
    : OptionPage(parent), chain_(chain), view_(view), haunch_(haunch), bars_(bars), edit_(chain),
      wall_(MakeCheck("wall", u"단차벽"_s)), wallBlock_(new QWidget), preview_(MakePicture("wallPreview")),
      barSize_(MakeList("wallBarSize", WithAuto(GetBarTable().FillDiameterList()))),
      spacing_(MakeList("wallSpacing", Spacings())),
      topSize_(MakeList("topBarSize", GetBarTable().FillDiameterList())),
      topCount_(MakeList("topCount", {u"0"_s, u"2"_s, u"4"_s})),
      bottomSize_(MakeList("bottomBarSize", GetBarTable().FillDiameterList())),
      bottomCount_(MakeList("bottomCount", {u"0"_s, u"2"_s, u"4"_s}))
{
    wallBlock_->setObjectName(u"wallBlock"_s);
    wallBlock_->setLayout(Column({preview_, Form({{MakeLabel("barSizeLabel", u"철근규격 :"_s), barSize_},
                                                  {MakeLabel("spacingLabel", u"배근간격 :"_s), spacing_},
                                                  {MakeLabel("topLabel", u"보강근(상) :"_s), topSize_, topCount_},
                                                  {MakeLabel("bottomLabel", u"보강근(하) :"_s), bottomSize_,
                                                   bottomCount_}})}));
    setLayout(Column({wall_, wallBlock_, Stretch()}));
    ShowControls();
    connect(wall_, &QCheckBox::clicked, this, &CQoIntPLNSub2Dlg::SwitchWall);
    // A new spacing or count redraws the preview; the size lists below only update the working
    // copy.
    for (QComboBox* combo : {spacing_, topCount_, bottomCount_})
        connect(combo, &QComboBox::activated, this, [this] {
            ReadControls();
            ShowPreview();
            SetModified();
        });
    for (QComboBox* combo : {barSize_, topSize_, bottomSize_})
        connect(combo, &QComboBox::activated, this, [this] {
            ReadControls();
            SetModified();
        });
}

void CQoIntPLNSub2Dlg::ShowControls()
{
    const bool on = edit_.HasWall();
    wallBlock_->setVisible(on);
    {
        const QSignalBlocker block(wall_);
        wall_->setChecked(on);
    }
    // The box can be clicked only where the levels of the step differ.
    wall_->setEnabled(edit_.LevelsDiffer(view_.regions));
    if (on) {
        ShowNumber(barSize_, edit_.wall.barSize);
        ShowNumber(spacing_, edit_.wall.spacing);
        ShowNumber(topSize_, edit_.wall.topBarSize);
        ShowNumber(topCount_, edit_.wall.topCount);
        ShowNumber(bottomSize_, edit_.wall.bottomBarSize);
        ShowNumber(bottomCount_, edit_.wall.bottomCount);
    } else {
        // Without a wall the lists are emptied, so a later ReadControls finds no text and leaves
        // the stored numbers alone.
        for (QComboBox* combo : {barSize_, spacing_, topSize_, topCount_, bottomSize_, bottomCount_})
            combo->setCurrentIndex(-1);
    }
    for (QComboBox* combo : {barSize_, spacing_, topSize_, topCount_, bottomSize_, bottomCount_})
        combo->setEnabled(on);
    ShowPreview();
}

void CQoIntPLNSub2Dlg::ShowPreview()
{
    QPixmap picture(kPreviewSize);
    // A new pixmap has undefined pixels, and DrawWallSection draws nothing without a wall, so this
    // white is then the whole picture.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    DrawWallSection(painter, QRectF(QPointF(0, 0), kPreviewSize), edit_, view_.levels);
    // The painter must let go of the pixmap before the label takes it.
    painter.end();
    preview_->setPixmap(picture);
}

void CQoIntPLNSub2Dlg::ReadControls()
{
    ReadNumber(barSize_, edit_.wall.barSize);
    ReadNumber(spacing_, edit_.wall.spacing);
    ReadNumber(topSize_, edit_.wall.topBarSize);
    ReadNumber(topCount_, edit_.wall.topCount);
    ReadNumber(bottomSize_, edit_.wall.bottomBarSize);
    ReadNumber(bottomCount_, edit_.wall.bottomCount);
}

// Runs after the click, so the box already shows the wanted state while the working copy still
// holds the old one.
void CQoIntPLNSub2Dlg::SwitchWall()
{
    // Without a positive difference at the top or the bottom, the click is undone by showing the
    // working copy again.
    if (view_.levels.topDiff <= 0 && view_.levels.bottomDiff <= 0) {
        ShowControls();
        return;
    }
    // The wall and the girder exclude each other.
    if (wall_->isChecked() && edit_.HasGirder()) {
        // Sends toggled but not clicked, so this does not call SwitchWall again.
        wall_->setChecked(false);
        ShowWarning(this, std::nullopt, kGirderAlreadySet);
        return;
    }
    edit_.SetWall(wall_->isChecked() ? 1 : 0);
    ShowControls();
    SetModified();
}

void CQoIntPLNSub2Dlg::Shown(int subPage)
{
    OptionPage::Shown(subPage);
    // Taken before the girder is copied, since that may remove the wall below.
    const bool hadWall = edit_.HasWall();
    if (haunch_.Working().width != edit_.width) {
        edit_.width = haunch_.Working().width;
        ShowPreview();
    }
    edit_.girder = bars_.Working().girder;
    // A girder chosen on the bars page wins over a wall chosen here.
    if (edit_.HasGirder())
        edit_.SetWall(0);
    if (hadWall != edit_.HasWall())
        ShowControls();
}

// Writes back the wall and the two regions; the width and girder borrowed in Shown stay in the
// working copy.
bool CQoIntPLNSub2Dlg::Store()
{
    ReadControls();
    chain_.wall = edit_.wall;
    chain_.region1 = edit_.region1;
    chain_.region2 = edit_.region2;
    return OptionPage::Store();
}

} // namespace kestrane
