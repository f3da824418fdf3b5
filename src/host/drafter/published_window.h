/// The host's main window as other programs of the user see it: an endpoint titled like the window, which
/// raises the window on request, and its command line, which takes text as typed input.
#pragma once

#include "platform/messenger.h"

#include <QObject>

#include <memory>

class QWidget;

namespace drafter {

class Editor;

inline constexpr QStringView kCommandLineEndpointTitle = u"명령행";

class PublishedWindow : public QObject {
public:
    /// Message numbers that the endpoints answer.
    static constexpr int kCopyDataMessage = 74;

    PublishedWindow(QWidget& window, Editor& editor);
    ~PublishedWindow() override;

private:
    kestrane::EndpointInfo FrameInfo() const;
    qint64 OnFrameMessage(const kestrane::PeerMessage& message);
    qint64 OnCommandLineMessage(const kestrane::PeerMessage& message);

    QWidget& window_;
    Editor& editor_;
    std::unique_ptr<kestrane::Endpoint> frame_;
    std::unique_ptr<kestrane::Endpoint> commandLine_;
};

} // namespace drafter
