/// The program's standard notices and questions: by code or by message number, shown by the drawing host
/// when their window lies inside it and by the program otherwise, always under the caption "Kestrane".
#pragma once

#include "platform/prompts.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace kestrane {

/// The standard questions; each asks one message.
enum class Confirmation : int {
    UnregisteredBarSize = 1, ///< Asked only while the drawing option for it is on.
    ResetRebar = 2,
    ResetRebarForPour = 3,
    SwitchToCad = 4,
    LowerFloorColumn = 5,
};

/// Asks; `Answer::Yes` or `Answer::No`.
Answer AskConfirmation(QWidget* parent, Confirmation kind);

/// A notice code selects its form: above 10000 it is deferred (code - 10000), from 9001 to 10000 the
/// program shows it even over the host (code - 9000); a negative code without a parent is the host's.
inline constexpr int kDeferredNoticeOffset = 10000;
inline constexpr int kProgramBoxNoticeOffset = 9000;
/// The notice that shows its argument as it is.
inline constexpr int kPlainNotice = 999;
/// How long a deferred notice waits, in milliseconds.
inline constexpr int kDeferredNoticeDelay = 100;

/// The text of a notice with the base code; empty for a code without one. `floorName` fills in floors.
QString FormatNotice(int baseCode, const QString& argument, const QString& floorName);
void ShowMessageByCode(QWidget* parent, int code, const QString& argument = {}, int floor = 0);

/// Shown by the host when the owner lies inside it.
void ShowMessageFor(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon,
                    MessageButtons buttons = MessageButtons::Ok);
bool AskYesNoFor(QWidget* owner, const QString& caption, const QString& text);

/// The input box as a message of the table; true when closed with OK.
bool ShowMessageDialog(QWidget* parent, int number, bool question);

/// The choice, 1 or 2, and whether the box was ticked; nothing when cancelled.
struct CheckOptionAnswer {
    int choice = 1;
    bool checked = false;
};
/// `texts` are the two choices and, when there is a third, the check box.
std::optional<CheckOptionAnswer> AskCheckOption(const QString& caption, const QStringList& texts, QWidget* parent,
                                                int initialChoice);
std::optional<CheckOptionAnswer> AskTwoChoices(const QString& caption, int firstNumber, int secondNumber,
                                               QWidget* parent, int initialChoice);

/// Tells the user, and answers true, when the shape that the catalogue fits to a bar of `shapeCode` is a
/// bundle of bars.
bool WarnBundleShape(QWidget* parent, int shapeCode);

/// Texts that begin with this are shown with the information icon, without it.
inline const QString kDeferredMarker = QStringLiteral("$^$");
/// Through the core, once the current step has ended; without a core at once.
void PostDeferredMessage(const QString& text, int delayMs);
/// Shows a posted text, in the host when it answers.
void ShowDeferredMessage(const QString& text);

} // namespace kestrane
