/// Watches what a walk shows the user of its progress, so that a step that runs long without showing any
/// can be told.
#pragma once

#include "host/editor/listener.h"
#include "platform/prompts.h"

namespace kestrane::bench {

struct Host;
class Steps;

/// While it lives, it stands before the host's prompts and listens to the host's editor: a
/// progress window begun or moved on, of the program or the plug-in, and the host's status bar moving on,
/// are told to the steps.
class ProgressWatch final : public Prompts, public drafter::EditorListener {
public:
    ProgressWatch(Steps& steps, Host& host);
    ~ProgressWatch() override;
    ProgressWatch(const ProgressWatch&) = delete;
    ProgressWatch& operator=(const ProgressWatch&) = delete;

    Answer ShowMessage(const MessagePrompt& prompt) override;
    std::optional<QString> ChoosePath(const FilePrompt& prompt) override;
    QStringList ChooseFiles(const FilePrompt& prompt) override;
    std::unique_ptr<Progress> BeginProgress(const QString& title, int steps) override;

    void WorkProgressed(const QString& what, double share) override;

private:
    class WatchedProgress;

    Steps& steps_;
    Host& host_;
    Prompts* installedBefore_;
};

} // namespace kestrane::bench
