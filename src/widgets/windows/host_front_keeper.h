/// Modal windows in front of the drawing host: a message box, file chooser, progress window or dialog that
/// the program shows while it works beside the host stays above the host's window for as long as it is up.
#pragma once

#include <QObject>

class QWidget;

namespace kestrane {

/// Keeps `window`, about to show, in front of the host's window given by its native number, unless it
/// already stands over a window of ours that the host cannot cover, one that is itself kept in front of the
/// host. A box over a window of ours that shows, is framed and stands on its own stays over that window,
/// whatever the stacking is then: while the box is up, the first window of that chain is kept in front of
/// the host, so that it comes over the host with the box, and once the box hides it has its own stacking
/// back. Any other box is tied to the host's window: without that tie a box owned by the palette docked in
/// the host, by a hidden window or by none comes up behind the host, and the user, who sees nothing, finds
/// the host dead while the box waits. False where it was left as it was.
bool KeepModalInFrontOfHost(QWidget& window, qint64 hostWindow);

/// For as long as it lives, every modal window and progress window of the program is kept in front of
/// the host that the installed services name, as it shows.
class HostFrontKeeper final : public QObject {
public:
    HostFrontKeeper();
    ~HostFrontKeeper() override;
    HostFrontKeeper(const HostFrontKeeper&) = delete;
    HostFrontKeeper& operator=(const HostFrontKeeper&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kestrane
