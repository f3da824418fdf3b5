/// Prompts that a test answers in advance and inspects afterwards.
#pragma once

#include "platform/prompts.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace kestrane {

/// Installed for as long as it lives. What the script does not answer is declined or cancelled.
class ScriptedPrompts final : public Prompts {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    /// Queues the answer to the next question; a box with only an OK button takes none.
    void WillAnswer(Answer answer) { answers_.push_back(answer); }
    void WillChoose(const QString& path) { paths_.push_back(path); }
    /// Cancels at the step after `steps` of all progress windows, or of those of `title` alone.
    void WillCancelProgressAfter(int steps, const QString& title = {})
    {
        stepsBeforeCancel_ = steps;
        cancelTitle_ = title;
    }

    const std::vector<MessagePrompt>& Messages() const { return messages_; }
    QStringList Texts() const;
    const std::vector<FilePrompt>& FilePrompts() const { return filePrompts_; }
    /// The progress windows begun, and the steps that all of them took.
    int ProgressWindows() const { return progressWindows_; }
    int ProgressSteps() const { return progressSteps_; }

    Answer ShowMessage(const MessagePrompt& prompt) override;
    std::optional<QString> ChoosePath(const FilePrompt& prompt) override;
    std::unique_ptr<Progress> BeginProgress(const QString& title, int steps) override;

private:
    class CountingProgress;

    Prompts* previous_;
    std::deque<Answer> answers_;
    QStringList paths_;
    std::optional<int> stepsBeforeCancel_;
    QString cancelTitle_;
    int cancelSteps_ = 0;
    std::vector<MessagePrompt> messages_;
    std::vector<FilePrompt> filePrompts_;
    int progressWindows_ = 0;
    int progressSteps_ = 0;
};

} // namespace kestrane
