/*
 * Puts itself between the program and the host's prompts, passing every call on and telling the
 * steps whenever progress is shown. Progress windows are wrapped so that their later moves are
 * told too, while the editor reports its own through the listener.
 */
#include "progress_watch.h"

#include "host/editor/editor.h"
#include "road_steps.h"

namespace kestrane::bench {

class ProgressWatch::WatchedProgress final : public Progress {
public:
    WatchedProgress(Steps& steps, std::unique_ptr<Progress> shown) : steps_(steps), shown_(std::move(shown))
    {
    }

    void SetText(const QString& text) override { shown_->SetText(text); }
    bool Step() override
    {
        // Told before the window is updated, so the time that the update takes counts towards the
        // next quiet stretch.
        steps_.Progressed();
        return shown_->Step();
    }
    void Restart(int steps) override
    {
        steps_.Progressed();
        shown_->Restart(steps);
    }

private:
    Steps& steps_;
    std::unique_ptr<Progress> shown_;
};

// Keeps the prompts that were installed before, for the destructor to put back; watches that
// overlap must therefore end in reverse order.
ProgressWatch::ProgressWatch(Steps& steps, Host& host)
    : steps_(steps), host_(host), installedBefore_(InstallPrompts(this))
{
    host_.cad.editor.AddListener(*this);
}

ProgressWatch::~ProgressWatch()
{
    host_.cad.editor.RemoveListener(*this);
    InstallPrompts(installedBefore_);
}

Answer ProgressWatch::ShowMessage(const MessagePrompt& prompt)
{
    return host_.prompts.ShowMessage(prompt);
}

std::optional<QString> ProgressWatch::ChoosePath(const FilePrompt& prompt)
{
    return host_.prompts.ChoosePath(prompt);
}

QStringList ProgressWatch::ChooseFiles(const FilePrompt& prompt)
{
    return host_.prompts.ChooseFiles(prompt);
}

std::unique_ptr<Progress> ProgressWatch::BeginProgress(const QString& title, int steps)
{
    steps_.Progressed();
    return std::make_unique<WatchedProgress>(steps_, host_.prompts.BeginProgress(title, steps));
}

// Only the moment matters to the steps, so text and share are left unused.
void ProgressWatch::WorkProgressed(const QString& /*what*/, double /*share*/)
{
    steps_.Progressed();
}

} // namespace kestrane::bench
