/*
 * Shows the scan formats one at a time and returns the user's choice to the caller.
 * RunScanFormatGallery fills the shared format list, runs the sheet and reads the result from the
 * list and the page before it empties the list again. The buttons only move the list's `current`,
 * and the page redraws itself from there. The sign of the colour in the page's copy of the setup
 * carries the mode: positive to recognise the table by colour, negative when it is designated on
 * the screen.
 */
#include "dialogs/member-settings/lists/scan_format_gallery.h"

#include "base/program_caption.h"
#include "core/app_core.h"
#include "dialogs/link/color_picking.h"
#include "dialogs/member-settings/lists/scan_formats.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "settings/option_keys.h"
#include "widgets/controls/color_button.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace kestrane {

namespace {

const QSize kPictureArea(400, 240);
const QString kGalleryTitle = u"일람표 스캔"_s;
const QString kInsertQuestion = u"일람표 샘플도면을 Insert 합니다."_s;

/// The kinds whose gallery offers to take the floors from the member names.
bool OffersFloorSplit(MemberKind kind)
{
    return kind == MemberKind::Slab || kind == MemberKind::Girder;
}

} // namespace

COptionMenu3Dlg::COptionMenu3Dlg()
    : picture_(MakePicture("formatPicture")), caption_(MakeLabel("formatCaption")),
      prev_(MakeButton("prevFormatButton", LabelText("<< &Prev"))),
      next_(MakeButton("nextFormatButton", LabelText("&Next >>"))),
      insert_(MakeButton("insertSampleButton", LabelText("Insert"))),
      splitFloors_(MakeCheck("splitFloorsCheck", u"부재명에서 층분리"_s)),
      colourLabel_(MakeLabel("colourLabel", u"도표인식 색상 : "_s)),
      colourButton_(Make<CSetColorButton>("colourButton")),
      set_(MakeButton("setColourButton", LabelText("Set"))),
      designate_(MakeCheck("designateCheck", u"화면에서 도표 직접지정"_s))
{
    picture_->setFixedSize(kPictureArea);
    picture_->setAlignment(Qt::AlignCenter);
    caption_->setAlignment(Qt::AlignCenter);
    setLayout(Column({picture_, caption_, Row({prev_, next_, Stretch(), insert_}),
                      Row({colourLabel_, colourButton_, set_, Stretch()}), Row({designate_, Stretch()}),
                      Row({splitFloors_, Stretch()}), Stretch()}));
    connect(prev_, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { Move(1); });
    connect(insert_, &QPushButton::clicked, this, &COptionMenu3Dlg::AskInsert);
    connect(designate_, &QCheckBox::clicked, this, &COptionMenu3Dlg::OnDesignateClicked);
    connect(set_, &QPushButton::clicked, this, &COptionMenu3Dlg::PickColour);
}

void COptionMenu3Dlg::Load(const std::any& data, qint64)
{
    // Data of another type leaves the setup as it was, and the controls are then set from that.
    if (const auto* setup = std::any_cast<ScanGallerySetup>(&data))
        setup_ = *setup;
    splitFloors_->setChecked(setup_.building &&
                             setup_.building->settings.IsOn(OtherOption::ScanSplitFloorText));
    if (setup_.colour > 0)
        colourButton_->SetColorIndex(setup_.colour);
    else
        colourButton_->SetButtonColor(palette().button().color());
    designate_->setChecked(setup_.colour < 0);
    ShowCurrent();
}

bool COptionMenu3Dlg::IsColourFormatShown() const
{
    // `colourFormat` counts from 1 and `current` from 0, so colour format 4 is shown when
    // `current` is 3. The first test keeps 0, meaning none, from ever matching.
    return setup_.colourFormat > 0 && setup_.colourFormat == GetScanFormatList().current + 1;
}

void COptionMenu3Dlg::ShowCurrent()
{
    const ScanFormatList& list = GetScanFormatList();
    // An empty list gives no entry here, and the picture and the caption are then cleared.
    const ScanFormatEntry* entry = list.At(list.current);
    // The entries are drawn at 360 by 220 by default, so filling 400 by 240 stretches them
    // slightly more across than down.
    picture_->setPixmap(entry ? entry->picture.scaled(kPictureArea, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              : QPixmap());
    caption_->setText(entry ? entry->caption : QString());
    UpdateButtons();
}

void COptionMenu3Dlg::UpdateButtons()
{
    const ScanFormatList& list = GetScanFormatList();
    next_->setEnabled(list.current < list.GetCount() - 1);
    prev_->setEnabled(list.current > 0);
    // The sample can be asked for only while the first format is shown.
    insert_->setEnabled(list.current == 0);
    const bool colour = IsColourFormatShown();
    for (QWidget* control : std::initializer_list<QWidget*>{colourLabel_, colourButton_, set_, designate_})
        control->setVisible(colour);
    // The insert button gives way to the colour controls, so the two are never offered together.
    insert_->setVisible(!colour);
    // A negative or zero colour locks the button and Set, since there is then no colour to
    // recognise by.
    colourButton_->setEnabled(setup_.colour > 0);
    set_->setEnabled(setup_.colour > 0);
    splitFloors_->setVisible(OffersFloorSplit(setup_.kind) && !colour);
}

void COptionMenu3Dlg::Move(int step)
{
    ScanFormatList& list = GetScanFormatList();
    // The inner max keeps the upper bound at 0 for an empty list, because clamp needs a lower
    // bound that does not exceed the upper one.
    list.current = std::clamp(list.current + step, 0, std::max(list.GetCount() - 1, 0));
    ShowCurrent();
}

void COptionMenu3Dlg::AskInsert()
{
    if (AskYesNo(this, kProgramCaption, kInsertQuestion)) {
        // Closing with a code of its own lets RunScanFormatGallery tell this request from an
        // accepted or cancelled sheet.
        if (auto* sheet = qobject_cast<QDialog*>(window()))
            sheet->done(kInsertSample);
    }
}

void COptionMenu3Dlg::OnDesignateClicked()
{
    // Taking the absolute value first keeps the colour number through repeated clicks: 7 becomes
    // -7 when checked and 7 again when unchecked.
    const int colour = std::abs(setup_.colour);
    setup_.colour = designate_->isChecked() ? -colour : colour;
    if (setup_.colour > 0)
        colourButton_->SetColorIndex(setup_.colour);
    else
        colourButton_->SetButtonColor(palette().button().color());
    UpdateButtons();
}

void COptionMenu3Dlg::PickColour()
{
    RunInCadContext(this, [this] {
        // Without a core the pick is skipped and the colour stays as it was.
        if (theCore && PickColorToButton(theCore->GetLink(), *colourButton_))
            setup_.colour = colourButton_->GetColorIndex();
        UpdateButtons();
    });
}

bool COptionMenu3Dlg::Store()
{
    if (setup_.colourFormat > 0) {
        const int colour = colourButton_->GetColorIndex();
        setup_.colour = designate_->isChecked() ? -colour : colour;
    }
    // The building is written to and saved only when the check box differs from the stored option,
    // so an untouched box causes no save or notice.
    if (setup_.building && OffersFloorSplit(setup_.kind) &&
        splitFloors_->isChecked() != setup_.building->settings.IsOn(OtherOption::ScanSplitFloorText)) {
        setup_.building->settings.Set(OtherOption::ScanSplitFloorText, splitFloors_->isChecked() ? 1 : 0);
        setup_.building->SaveWithNotice();
    }
    return true;
}

GalleryChoice RunScanFormatGallery(QWidget* owner, const ScanGallerySetup& setup, const QString& entryCaption,
                                   int startFormat, bool firstOnly)
{
    FillScanFormatList(setup.kind, firstOnly);
    ScanFormatList& list = GetScanFormatList();
    // The list must be filled first, because the start format is clamped to its count. Filling
    // does not reset `current`, so it has to be set here on every run.
    list.current = std::clamp(startFormat, 0, std::max(list.GetCount() - 1, 0));
    GalleryChoice choice;
    {
        COptionMainDlg sheet(kGalleryTitle, owner);
        sheet.applyShown = false;
        sheet.AddPage(u"1"_s, kGalleryTitle);
        auto* page = new COptionMenu3Dlg;
        sheet.AddPage(u"11"_s, entryCaption, page, {.data = setup});
        const int result = sheet.exec();
        // The choice is read inside this scope, while the sheet still exists. The list is emptied
        // only after the sheet is gone, since the page reads its entries.
        choice.format = list.current;
        choice.colour = page->GetColour();
        // Any other result leaves the default Cancelled, though the format and the colour are
        // filled in even then.
        if (result == COptionMenu3Dlg::kInsertSample)
            choice.result = GalleryResult::InsertSample;
        else if (result == QDialog::Accepted)
            choice.result = GalleryResult::Scan;
    }
    list.Clear();
    return choice;
}

} // namespace kestrane
