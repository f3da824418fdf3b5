#include "scripted_prompts.h"

namespace kestrane {

class ScriptedPrompts::CountingProgress final : public Progress {
public:
    CountingProgress(ScriptedPrompts& script, bool cancels) : script_(script), cancels_(cancels) {}

    void SetText(const QString&) override {}

    bool Step() override
    {
        ++script_.progressSteps_;
        if (!cancels_)
            return true;
        ++script_.cancelSteps_;
        return !script_.stepsBeforeCancel_ || script_.cancelSteps_ <= *script_.stepsBeforeCancel_;
    }

private:
    ScriptedPrompts& script_;
    bool cancels_;
};

ScriptedPrompts::ScriptedPrompts() : previous_(InstallPrompts(this)) {}

ScriptedPrompts::~ScriptedPrompts()
{
    InstallPrompts(previous_);
}

QStringList ScriptedPrompts::Texts() const
{
    QStringList texts;
    for (const MessagePrompt& message : messages_)
        texts.append(message.text);
    return texts;
}

Answer ScriptedPrompts::ShowMessage(const MessagePrompt& prompt)
{
    messages_.push_back(prompt);
    if (prompt.buttons == MessageButtons::Ok || answers_.empty())
        return prompt.CautiousAnswer();
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::ChoosePath(const FilePrompt& prompt)
{
    filePrompts_.push_back(prompt);
    if (paths_.isEmpty())
        return std::nullopt;
    return paths_.takeFirst();
}

std::unique_ptr<Progress> ScriptedPrompts::BeginProgress(const QString& title, int)
{
    ++progressWindows_;
    return std::make_unique<CountingProgress>(*this, cancelTitle_.isEmpty() || title == cancelTitle_);
}

} // namespace kestrane
