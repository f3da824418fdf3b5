/*
 * Keeps the cover's fields in one drawing object and mirrors them in four controls. Construction
 * fills the object from the site name and the settings file, then writes it to the controls. Edits
 * of the two text fields are read back at once and announced through ValidityChanged, while
 * revision and date reach the object when ReadControls runs. Saving and drawing use the object,
 * not the controls, so ReadControls has to come before them. A flag marks the times when the
 * controls are being filled by code.
 */
#include "utilities/ui/cover_sheet_page.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "drafting/support_drawing.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "utilities/ui/sheet_preview_label.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrane {

namespace {

constexpr int kLastRevision = 10;

// Returns the widget with its own type, so that naming fits into an initializer.
template <class Widget>
Widget* Named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

CUtilDrawSheet1Dlg::CUtilDrawSheet1Dlg(SheetDialogContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)), project_(Named(new QLineEdit(this), u"coverProject"_s)),
      name_(Named(new QLineEdit(this), u"coverName"_s)), revision_(Named(new QComboBox(this), u"revision"_s)),
      date_(Named(new QDateEdit(this), u"date"_s))
{
    hasTemplate_ = QFileInfo::exists(GetSupportDrawingPath(kCoverSheetTemplate));
    // Set before the settings are read, so the site name stands where there is no settings path.
    cover_.projectName = context_.siteName;
    if (context_.cfgPath)
        cover_.ReadSettings(context_.cfgPath(kCoverSheetSettings));
    // Added in order from 0, which makes the index of an entry equal to its revision number;
    // reading and writing rely on that.
    for (int revision = 0; revision <= kLastRevision; ++revision)
        revision_->addItem(QString::number(revision));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(u"yyyy-MM-dd"_s);
    auto* today = Named(new QPushButton(LabelText("Today"), this), u"today"_s);
    auto* reset = Named(new QPushButton(LabelText("Reset"), this), u"coverReset"_s);
    setLayout(Column({Form({{new QLabel(u"프로젝트 명 :"_s, this), Row({Grow(project_), reset})},
                            {new QLabel(u"표지명 :"_s, this), name_},
                            {new QLabel(LabelText("Revision No. :"), this), revision_},
                            {new QLabel(LabelText("Date :"), this), Row({Grow(date_), today})}}),
                      MakeSheetPreview(kCoverSheetTemplate, this), Stretch()}));
    WriteControls();
    // Set after the first fill, which therefore emits nothing; the owner has to ask IsValid() for
    // the starting state.
    filled_ = true;
    connect(project_, &QLineEdit::textChanged, this, &CUtilDrawSheet1Dlg::OnEdited);
    connect(name_, &QLineEdit::textChanged, this, &CUtilDrawSheet1Dlg::OnEdited);
    connect(today, &QPushButton::clicked, this, &CUtilDrawSheet1Dlg::SetToday);
    connect(reset, &QPushButton::clicked, this, &CUtilDrawSheet1Dlg::ResetProjectName);
}

void CUtilDrawSheet1Dlg::ReadControls()
{
    cover_.projectName = project_->text();
    cover_.coverName = name_->text();
    cover_.revision = revision_->currentIndex();
    // Replaces the date part alone; the time of day in the field stays.
    cover_.date.setDate(date_->date());
}

void CUtilDrawSheet1Dlg::WriteControls()
{
    // Without this, setting the project would fire OnEdited, which would read the old name from
    // its control over the new one not yet written.
    const bool wasFilled = std::exchange(filled_, false);
    project_->setText(cover_.projectName);
    name_->setText(cover_.coverName);
    // A stored revision outside the list is brought to its nearest end: 12 selects 10.
    revision_->setCurrentIndex(std::clamp(cover_.revision, 0, kLastRevision));
    date_->setDate(cover_.date.date());
    // The earlier state comes back instead of a plain true, so the call in the constructor stays
    // silent. Later calls emit once for the whole fill.
    filled_ = wasFilled;
    if (filled_)
        emit ValidityChanged(IsValid());
}

void CUtilDrawSheet1Dlg::OnEdited()
{
    if (!filled_)
        return;
    ReadControls();
    emit ValidityChanged(IsValid());
}

void CUtilDrawSheet1Dlg::SetToday()
{
    // Picks up what the other controls hold, which WriteControls would otherwise overwrite with
    // older fields.
    ReadControls();
    cover_.date = QDateTime::currentDateTime();
    WriteControls();
}

void CUtilDrawSheet1Dlg::ResetProjectName()
{
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::UpdateProjectName)))
        return;
    // Read after the question and before the site name is set: revision and date are kept, and the
    // typed project name is then replaced.
    ReadControls();
    cover_.projectName = context_.siteName;
    WriteControls();
}

bool CUtilDrawSheet1Dlg::Save() const
{
    // Without a path function there is nowhere to write, and the result is false.
    return context_.cfgPath && cover_.WriteSettings(context_.cfgPath(kCoverSheetSettings));
}

bool CUtilDrawSheet1Dlg::Draw(UcCadLink& link, const QString& templatePath, bool group)
{
    return cover_.PlaceAndDraw(link, templatePath, group);
}

} // namespace kestrane
