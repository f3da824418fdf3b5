/// The plug-in as the host sees it: what it sets up when loaded, and how it hears of drawings, commands,
/// selections, clicks and keys.
#pragma once

#include "host/editor/plugin.h"

#include <memory>

namespace kestrane {

class WindowPrompts;
class XCommandWnd;

class QoEditModule : public drafter::Plugin {
public:
    QoEditModule();
    ~QoEditModule() override;

    void Load(drafter::Editor& editor, const QString& path) override;
    void Unload() override;

    /// Null before `Load` and after `Unload`.
    XCommandWnd* Window() const { return window_.get(); }

private:
    void DrawingLoaded(drafter::Document& document) override;
    void DrawingUnloaded(drafter::Document& document) override;
    void DrawingSaving(drafter::Document& document) override;
    void DocumentActivated(drafter::Document* document) override;
    void Quitting() override;
    void CommandStarted(const QString& name) override;
    void CommandFinished(const QString& name, drafter::CommandOutcome outcome) override;
    void SelectionChanged() override;
    void DoubleClicked(const kestrane::UcPoint& point) override;
    void RightClicked(const kestrane::UcPoint& point) override;
    bool FilterKey(Qt::Key key) override;

    std::unique_ptr<XCommandWnd> window_;
    /// The message boxes and file choosers of the main program's requests, unless prompts were installed
    /// before the plug-in was loaded.
    std::unique_ptr<WindowPrompts> prompts_;
};

} // namespace kestrane
