/// The palette as the core knows its command window: it keeps the selectors in step with the open site,
/// building and floor, and gives the palette an endpoint under which the plug-in docks it into the host.
#pragma once

#include "app/command_palette.h"
#include "core/core_windows.h"
#include "platform/messenger.h"

#include <QPointer>
#include <QScrollArea>

#include <memory>
#include <vector>

namespace kestrane {

class BuildingObject;
class CAppCore;

/// The object name of the scroll area in which a window docks in the palette in place of its commands.
inline constexpr char kDockedWindowArea[] = "dockedWindowArea";

class PaletteWindow final : public CommandWindow {
public:
    /// `cadWindow` is the host's main window, None when the program runs alone.
    PaletteWindow(CAppCore& core, EndpointToken cadWindow, QWidget* parent = nullptr);
    ~PaletteWindow() override;

    CAppCommandDlg& Palette() const { return *palette_; }
    EndpointToken Token() const { return endpoint_ ? endpoint_->Token() : EndpointToken::None; }
    /// The window that stands docked in place of the commands, if any.
    QWidget* DockedWindow() const { return embedded_; }

    /// Asks the plug-in for its pane, puts the palette into it and shows it. False without a host.
    bool DockIntoHost();

    // CommandWindow
    QWidget* GetWidget() override;
    void EnableControls(bool enable) override;
    void EmbedDialog(QWidget* dialog) override;
    void ReleaseDialog(QWidget* dialog) override;
    void RefreshBuilding() override;
    void RefreshLists() override;
    void SetFloor(int floor) override;

private:
    void Publish();
    /// What the site list says when it lists none, by who may make one.
    QString NoSiteText() const;
    qint64 OnMessage(const PeerMessage& message);

    CAppCore& core_;
    EndpointToken cadWindow_;
    QPointer<CAppCommandDlg> palette_;
    std::unique_ptr<Endpoint> endpoint_;
    QPointer<QWidget> embedded_;
    QPointer<QScrollArea> dialogArea_;
};

} // namespace kestrane
