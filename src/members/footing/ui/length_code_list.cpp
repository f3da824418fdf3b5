/*
 * Builds the combo boxes that offer length codes, "Other" and numbers, and runs the box behind
 * "Other". One handler keeps the last entry that was not "Other"; a second, when the user picks
 * "Other", passes it on as the proposal and loops until the list has a number or its first entry.
 * The list still reads "Other" while the box is open, which is what IsAskingOther looks for.
 */
#include "members/footing/ui/length_code_list.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/message_boxes.h"

#include <QComboBox>
#include <QDialog>

#include <algorithm>
#include <memory>
#include <optional>

namespace kestrane {

namespace {

void AskOther(QComboBox* list, std::optional<int> before, OtherNumbers rule)
{
    QString text = before && *before < kFirstLengthCode ? QString::number(*before) : QString();
    for (;;) {
        CSetDlg box(InputMode::Text, kOtherEntry, text, list);
        if (box.exec() != QDialog::Accepted) {
            list->setCurrentIndex(0);
            return;
        }
        // The box reopens with the text that was just refused.
        text = box.value;
        // With "0" typed, FirstEntryUnlessPositive selects the first entry, AskAgainUnlessPositive
        // warns and asks again, and Any takes it.
        if (IsNumberText(text) && rule == OtherNumbers::FirstEntryUnlessPositive && ParseInt(text) <= 0) {
            list->setCurrentIndex(0);
            return;
        }
        if (IsNumberText(text) && (rule != OtherNumbers::AskAgainUnlessPositive || ParseInt(text) > 0)) {
            SetListValue(list, ParseInt(text));
            return;
        }
        ShowWarning(list, kProgramCaption, GetMessageText(Message::EnterNumber));
    }
}

} // namespace

QComboBox* MakeLengthCodeList(const char* name, const std::vector<LengthCodeEntry>& codes,
                              const std::vector<int>& numbers, OtherNumbers rule)
{
    std::vector<Choice> special;
    for (const LengthCodeEntry& code : codes)
        special.emplace_back(code.text, code.code);
    QComboBox* list = MakeNumberList(name, {}, {}, special);
    list->addItem(kOtherEntry);
    for (const int number : numbers)
        list->addItem(QString::number(number), number);
    const auto shown = std::make_shared<std::optional<int>>();
    // This signal also comes for values set by the program, so a length a page has loaded counts
    // as the former entry.
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list, shown] {
        if (list->currentText() != kOtherEntry)
            *shown = GetListValue(list);
    });
    // Only a choice by the user sends this signal, so filling the list opens no box.
    QObject::connect(list, &QComboBox::activated, list, [list, shown, rule] {
        if (list->currentText() == kOtherEntry)
            AskOther(list, *shown, rule);
    });
    return list;
}

bool IsAskingOther(const QWidget& page)
{
    const auto lists = page.findChildren<QComboBox*>();
    return std::ranges::any_of(lists,
                               [](const QComboBox* list) { return list->currentText() == kOtherEntry; });
}

} // namespace kestrane
