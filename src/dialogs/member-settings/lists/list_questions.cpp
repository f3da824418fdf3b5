/*
 * Puts modal questions and turns the outcome into an enum value or an optional text, with None or
 * no value when the user does not confirm. The two-way questions share one choice dialog: its
 * number is preset to the suggested answer and read back after acceptance, so the enum values must
 * keep matching the order of the two options.
 */
#include "dialogs/member-settings/lists/list_questions.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/text_picks.h"
#include "core/app_core.h"
#include "platform/program_language.h"
#include "widgets/dialogs/choice_dialogs.h"
#include "widgets/dialogs/input_box.h"

namespace kestrane {

CopyChoice AskCopyChoice(const QString& buildingName, QWidget* owner)
{
    CSetCheckOptDlg box(kProgramCaption, owner);
    box.firstOption = FormatMessageText(Message::ReplaceAllDataFrom, buildingName);
    box.secondOption = FormatMessageText(Message::AddDataFrom, buildingName);
    box.choice = static_cast<int>(CopyChoice::Replace);
    if (box.exec() != QDialog::Accepted)
        return CopyChoice::None;
    return box.choice == static_cast<int>(CopyChoice::Add) ? CopyChoice::Add : CopyChoice::Replace;
}

ImportScope AskImportScope(bool otherBuilding, QWidget* owner)
{
    CSetCheckOptDlg box(kProgramCaption, owner);
    box.firstOption = GetMessageText(Message::ChangeAllPages);
    box.secondOption = GetMessageText(Message::ChangeCurrentPage);
    box.choice = static_cast<int>(otherBuilding ? ImportScope::ThisPage : ImportScope::AllPages);
    if (box.exec() != QDialog::Accepted)
        return ImportScope::None;
    return static_cast<ImportScope>(box.choice);
}

GradeChoice AskGradeChoice(const QString& caption, QWidget* owner)
{
    CSetCheckOptDlg box(caption, owner);
    box.firstOption = GetMessageText(Message::UpdateGradesByDiameter);
    box.secondOption = GetMessageText(Message::SetGradesToAuto);
    box.choice = static_cast<int>(GradeChoice::ByDiameter);
    if (box.exec() != QDialog::Accepted)
        return GradeChoice::None;
    return box.choice == static_cast<int>(GradeChoice::ByDiameter) ? GradeChoice::ByDiameter
                                                                   : GradeChoice::Auto;
}

std::optional<QString> AskMarkToFind(QWidget* owner)
{
    QString value;
    for (;;) {
        CSetDlg box(InputMode::TextOrFromDrawing, LabelText("Find"), value, owner);
        const int result = box.exec();
        // A confirmed empty box returns an empty string, which differs from the missing value of a
        // cancel.
        if (result == QDialog::Accepted)
            return box.value.trimmed();
        // Only the pick button goes on from here, and without the core there is no link to pick
        // through, so that case ends like a cancel.
        if (result != CSetDlg::kFromText || !theCore)
            return std::nullopt;
        // The whole top-level window is hidden during the pick and shown again before the next box
        // opens.
        QWidget* host = owner ? owner->window() : nullptr;
        if (host)
            host->hide();
        // A pick that yields nothing keeps the previous text for the next round.
        value = PickText(theCore->GetLink()).value_or(value);
        if (host)
            host->show();
    }
}

} // namespace kestrane
