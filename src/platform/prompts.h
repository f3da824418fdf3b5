/// Everything that stops to tell or ask the user, behind one interface.
/// A program installs the implementation with windows, a test installs a script.
#pragma once

#include <QPoint>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

namespace kestrane {

/// The values of these three travel in requests: a style is the sum of buttons and icon.
enum class MessageButtons { Ok = 0, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MessageIcon { None = 0, Error = 0x10, Question = 0x20, Warning = 0x30, Information = 0x40 };
enum class Answer { Ok = 1, Cancel, Abort, Retry, Ignore, Yes, No };

struct MessagePrompt {
    QString text{};
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    std::optional<QString> caption{}; ///< Without one, it is taken from the owner's title.
    QWidget* owner = nullptr;         ///< Null is the program's main window.
    std::optional<QPoint> position{}; ///< Top-left corner on the screen.
    int defaultButton = 0;            ///< Counted from the first button.

    /// Buttons, icon and default button as the one number that requests carry.
    int Style() const;
    void SetStyle(int style);

    /// The answer that commits the user to nothing, as Escape would give.
    Answer CautiousAnswer() const;
};

struct FilePrompt {
    enum class Kind { Open, Save, Folder };

    Kind kind = Kind::Open;     ///< Open needs an existing file; Save asks before overwriting.
    QString defaultExtension{}; ///< With or without its dot.
    QString fileName{};         ///< The name or path offered at first.
    QString filter{};           ///< Description and pattern pairs: "ZIP Files(*.zip)|*.zip||".
    QWidget* owner = nullptr;
    QString caption{};
};

/// A display of long work; it closes when destroyed.
class Progress {
public:
    virtual ~Progress() = default;

    virtual void SetText(const QString& text) = 0;

    /// Counts one step and keeps the windows alive. False once the user has cancelled.
    virtual bool Step() = 0;

    /// Starts the count again at nought, of `steps` steps, for the next work shown in the same display.
    virtual void Restart(int /*steps*/) {}
};

class Prompts {
public:
    virtual ~Prompts() = default;

    virtual Answer ShowMessage(const MessagePrompt& prompt) = 0;

    /// Nothing when the user cancels.
    virtual std::optional<QString> ChoosePath(const FilePrompt& prompt) = 0;
    /// Any number of files to open; none when the user cancels.
    virtual QStringList ChooseFiles(const FilePrompt& prompt);

    /// Never null. With no `steps` the work has no measurable end.
    virtual std::unique_ptr<Progress> BeginProgress(const QString& title, int steps) = 0;
};

/// The installed prompts. Until some are, messages go to the error stream and questions are declined.
Prompts& CurrentPrompts();

/// Installs `prompts`, which the caller keeps alive, or none; answers those installed before.
Prompts* InstallPrompts(Prompts* prompts);

std::optional<QString> BrowseOpenFile(const QString& defaultExtension, const QString& fileName,
                                      const QString& filter, QWidget* parent = nullptr);
std::optional<QString> BrowseSaveFile(const QString& defaultExtension, const QString& fileName,
                                      const QString& filter, QWidget* parent = nullptr);

} // namespace kestrane
