#include "platform/prompts.h"

#include <QDebug>

#include <utility>

namespace kestrane {
namespace {

constexpr int kButtonsMask = 0x00F;
constexpr int kIconMask = 0x070;
constexpr int kDefaultButtonMask = 0x300;
constexpr int kDefaultButtonShift = 8;

class SilentProgress final : public Progress {
public:
    void SetText(const QString&) override {}
    bool Step() override { return true; }
};

class WindowlessPrompts final : public Prompts {
public:
    Answer ShowMessage(const MessagePrompt& prompt) override
    {
        qWarning().noquote() << prompt.text;
        return prompt.CautiousAnswer();
    }

    std::optional<QString> ChoosePath(const FilePrompt&) override { return std::nullopt; }

    std::unique_ptr<Progress> BeginProgress(const QString&, int) override
    {
        return std::make_unique<SilentProgress>();
    }
};

Prompts* installedPrompts = nullptr;

} // namespace

int MessagePrompt::Style() const
{
    return static_cast<int>(buttons) | static_cast<int>(icon) | defaultButton << kDefaultButtonShift;
}

void MessagePrompt::SetStyle(int style)
{
    buttons = static_cast<MessageButtons>(style & kButtonsMask);
    if (buttons > MessageButtons::RetryCancel)
        buttons = MessageButtons::Ok;
    icon = static_cast<MessageIcon>(style & kIconMask);
    if (icon > MessageIcon::Information)
        icon = MessageIcon::None;
    defaultButton = (style & kDefaultButtonMask) >> kDefaultButtonShift;
}

Answer MessagePrompt::CautiousAnswer() const
{
    switch (buttons) {
    case MessageButtons::Ok:
        return Answer::Ok;
    case MessageButtons::YesNo:
        return Answer::No;
    case MessageButtons::AbortRetryIgnore:
        return Answer::Abort;
    default:
        return Answer::Cancel;
    }
}

QStringList Prompts::ChooseFiles(const FilePrompt& prompt)
{
    const std::optional<QString> path = ChoosePath(prompt);
    return path ? QStringList{*path} : QStringList();
}

Prompts& CurrentPrompts()
{
    static WindowlessPrompts windowless;
    return installedPrompts ? *installedPrompts : windowless;
}

Prompts* InstallPrompts(Prompts* prompts)
{
    return std::exchange(installedPrompts, prompts);
}

std::optional<QString> BrowseOpenFile(const QString& defaultExtension, const QString& fileName,
                                      const QString& filter, QWidget* parent)
{
    return CurrentPrompts().ChoosePath({FilePrompt::Kind::Open, defaultExtension, fileName, filter, parent});
}

std::optional<QString> BrowseSaveFile(const QString& defaultExtension, const QString& fileName,
                                      const QString& filter, QWidget* parent)
{
    return CurrentPrompts().ChoosePath({FilePrompt::Kind::Save, defaultExtension, fileName, filter, parent});
}

} // namespace kestrane
