/// The prompts of a program with windows: message boxes, file choosers and progress windows.
#pragma once

#include "platform/prompts.h"
#include "widgets/windows/host_front_keeper.h"

#include <QObject>

namespace kestrane {

/// Installed for as long as it lives; meanwhile the program's boxes and modal windows stay in front of the
/// drawing host that it works beside.
class WindowPrompts : public Prompts {
public:
    WindowPrompts();
    ~WindowPrompts() override;
    WindowPrompts(const WindowPrompts&) = delete;
    WindowPrompts& operator=(const WindowPrompts&) = delete;

    Answer ShowMessage(const MessagePrompt& prompt) override;
    std::optional<QString> ChoosePath(const FilePrompt& prompt) override;
    QStringList ChooseFiles(const FilePrompt& prompt) override;
    std::unique_ptr<Progress> BeginProgress(const QString& title, int steps) override;

private:
    Prompts* previous_;
    QObject focus_; ///< Holds the watch on the focus.
    HostFrontKeeper frontKeeper_;
};

/// Asks the installed prompts for a folder.
std::optional<QString> SelectFolder(const QString& title, const QString& initialFolder,
                                    QWidget* owner = nullptr);

} // namespace kestrane
