#include "core/notices.h"

#include "base/floor_code.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "core/core_windows.h"
#include "model/building_object.h"
#include "rebar/bar_context.h"
#include "rebar/rebar.h"
#include "rebar/shape_catalogue.h"
#include "rebar/shape_codes.h"
#include "model/project_object.h"
#include "settings/drawing/drawing_environment.h"
#include "widgets/dialogs/choice_dialogs.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/windows/message_boxes.h"

#include <QTimer>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

struct ConfirmationRow {
    Confirmation kind;
    int message;
};

constexpr ConfirmationRow kConfirmations[] = {
    {Confirmation::UnregisteredBarSize, 16}, {Confirmation::ResetRebar, 34}, {Confirmation::ResetRebarForPour, 35},
    {Confirmation::SwitchToCad, 47},         {Confirmation::LowerFloorColumn, 341},
};

/// The notices that are one message of the table, by base code.
struct NoticeRow {
    int code;
    int message;
};

constexpr NoticeRow kPlainNotices[] = {{4, 29},    {5, 30},    {6, 31},    {7, 33},  {8, 48},
                                       {10, 20},   {11, 242},  {13, 221},  {14, 276}, {18, 368}};

constexpr int kUnreadableMember = 14;
constexpr int kReadFailed = 20;
constexpr int kNoSchedule = 28;
constexpr int kMismatch = 276;
constexpr int kTooMany = 367;
constexpr int kTooManyCount = 10000;
constexpr int kBundleCaption = 347;
constexpr int kBundleText = 350;

int ConfirmationMessage(Confirmation kind)
{
    for (const ConfirmationRow& row : kConfirmations) {
        if (row.kind == kind)
            return row.message;
    }
    return -1;
}

/// Shows the box in the host when asked to and the host answers; else in the program.
Answer ShowBox(QWidget* owner, bool inHost, const QString& text, MessageIcon icon, MessageButtons buttons)
{
    if (inHost) {
        MessagePrompt prompt{text, icon, buttons, kProgramCaption};
        if (const std::optional<Answer> answer = CadMessageBox(GetCadLink(), prompt))
            return *answer;
    }
    return ShowMessageBoxAt(owner, kProgramCaption, text, icon, buttons);
}

QString FormatFloorNameOfCurrent(int floor)
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->GetFloorName(floor, true) : FormatFloorName(floor, true);
}

QString FillPlaceholder(int message, const QString& text)
{
    return FormatText(GetMessageText(message), text);
}

} // namespace

Answer AskConfirmation(QWidget* parent, Confirmation kind)
{
    if (kind == Confirmation::UnregisteredBarSize && !GetDrawingEnvironment().GetBool(DrawingOption::AskUnknownGrade))
        return Answer::Yes;
    const int message = ConfirmationMessage(kind);
    const QString text = message < 0 ? QString() : GetMessageText(message);
    const bool inHost = IsUnderCadWindow(parent);
    if (kind == Confirmation::SwitchToCad) {
        // In the host this only tells where the work goes on; taking note of it is going on.
        if (inHost)
            return ShowBox(parent, true, text, MessageIcon::Warning, MessageButtons::Ok) == Answer::Ok ? Answer::Yes
                                                                                                      : Answer::No;
        return AskYesNo(parent, kProgramCaption, text) ? Answer::Yes : Answer::No;
    }
    return ShowBox(parent, inHost, text, MessageIcon::Error, MessageButtons::YesNo);
}

QString FormatNotice(int baseCode, const QString& argument, const QString& floorName)
{
    for (const NoticeRow& row : kPlainNotices) {
        if (row.code == baseCode)
            return GetMessageText(row.message);
    }
    switch (baseCode) {
    case 1:
        return u"%1 (%2 %3)"_s.arg(GetMessageText(kUnreadableMember), floorName, argument);
    case 2:
        return u"%1 (%2)"_s.arg(GetMessageText(kReadFailed), argument);
    case 3:
        return FillPlaceholder(kNoSchedule, u"등록된"_s);
    case 9:
        return FillPlaceholder(kNoSchedule, u"["_s + floorName + u"]"_s);
    case 12:
        return FillPlaceholder(kNoSchedule, argument);
    case 15:
        return u"%1 [%2]"_s.arg(GetMessageText(kMismatch), argument);
    case 17:
        return u"%1 - %2개 이상"_s.arg(GetMessageText(kTooMany)).arg(kTooManyCount);
    case kPlainNotice:
        return argument;
    default:
        return {};
    }
}

void ShowMessageByCode(QWidget* parent, int code, const QString& argument, int floor)
{
    const bool hostParent = !parent && code < 0;
    const int value = std::abs(code);
    const bool deferred = value > kDeferredNoticeOffset;
    const bool programBox = !deferred && value > kProgramBoxNoticeOffset;
    const int baseCode = deferred ? value - kDeferredNoticeOffset : programBox ? value - kProgramBoxNoticeOffset : value;
    const QString text = FormatNotice(baseCode, argument, FormatFloorNameOfCurrent(floor));
    if (deferred) {
        PostDeferredMessage(kDeferredMarker + text, kDeferredNoticeDelay);
        return;
    }
    const bool inHost = !programBox && (hostParent || IsUnderCadWindow(parent));
    ShowBox(parent, inHost, text, MessageIcon::Error, MessageButtons::Ok);
}

void ShowMessageFor(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon,
                    MessageButtons buttons)
{
    if (IsUnderCadWindow(owner)) {
        MessagePrompt prompt{text, icon, buttons, caption};
        if (CadMessageBox(GetCadLink(), prompt))
            return;
    }
    ShowMessageBoxAt(owner, caption, text, icon, buttons);
}

bool AskYesNoFor(QWidget* owner, const QString& caption, const QString& text)
{
    if (IsUnderCadWindow(owner)) {
        MessagePrompt prompt{text, MessageIcon::Question, MessageButtons::YesNo, caption};
        if (const std::optional<Answer> answer = CadMessageBox(GetCadLink(), prompt))
            return *answer == Answer::Yes;
    }
    return ShowMessageBoxAt(owner, caption, text, MessageIcon::Question, MessageButtons::YesNo) == Answer::Yes;
}

bool ShowMessageDialog(QWidget* parent, int number, bool question)
{
    CSetDlg box(question ? InputMode::Question : InputMode::Notice, kProgramCaption, GetMessageText(number), parent);
    return box.exec() == QDialog::Accepted;
}

std::optional<CheckOptionAnswer> AskCheckOption(const QString& caption, const QStringList& texts, QWidget* parent,
                                                int initialChoice)
{
    CSetCheckOptDlg dialog(caption, parent);
    dialog.firstOption = texts.value(0);
    dialog.secondOption = texts.value(1);
    dialog.checkText = texts.value(2);
    dialog.choice = initialChoice;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return CheckOptionAnswer{dialog.choice, dialog.checked};
}

std::optional<CheckOptionAnswer> AskTwoChoices(const QString& caption, int firstNumber, int secondNumber,
                                               QWidget* parent, int initialChoice)
{
    return AskCheckOption(caption, {GetMessageText(firstNumber), GetMessageText(secondNumber)}, parent,
                          initialChoice);
}

bool WarnBundleShape(QWidget* parent, int shapeCode)
{
    UcRebar bar;
    bar.SetShapeCode(shapeCode);
    GetShapeCatalogue().FitShapeToBar(bar, 0, LegOrder::BuiltIn);
    if (!IsShapeFamilyB(bar.shapeCode))
        return false;
    ShowMessageBoxAt(parent, GetMessageText(kBundleCaption), GetMessageText(kBundleText), MessageIcon::Error);
    return true;
}

void PostDeferredMessage(const QString& text, int delayMs)
{
    if (theCore)
        theCore->PostDeferredMessage(text, delayMs);
    else
        ShowDeferredMessage(text);
}

void ShowDeferredMessage(const QString& text)
{
    const bool marked = text.startsWith(kDeferredMarker);
    const QString shown = marked ? text.mid(kDeferredMarker.size()) : text;
    const MessageIcon icon = marked ? MessageIcon::Information : MessageIcon::Warning;
    MessagePrompt prompt{shown, icon, MessageButtons::Ok, kProgramCaption};
    if (!CadMessageBox(GetCadLink(), prompt))
        ShowMessageBoxAt(nullptr, kProgramCaption, shown, icon);
}

} // namespace kestrane
