/// The drawing viewer: an invisible window named by the caller's number that answers the few link
/// requests with which the main program shows drawings when no host is at hand.
#pragma once

#include "launchers/viewer/viewer_view.h"
#include "records/link_page.h"
#include "records/link_request.h"

#include <QWidget>

#include <memory>
#include <vector>

class QFrame;
class QPushButton;

namespace kestrane {

class UcTypedBuffer;
struct UcLinkArgs;

class CQoDrawDlg : public QWidget {
public:
    /// How long the window stays on the screen before it hides.
    static constexpr int kHideDelay = 200;

    explicit CQoDrawDlg(const QString& title);
    ~CQoDrawDlg() override;

    EndpointToken Token() const { return endpoint_->Token(); }
    QoDrawView* Current() const { return current_; }
    const std::vector<std::unique_ptr<QoDrawView>>& Views() const { return views_; }

    /// Shows view number `index`, and hides and disables the others.
    void SelectView(int index);
    /// The dialog's own view, for a look without the main program.
    void ShowOwnView();
    void OpenChosenDrawing();

private:
    qint64 OnMessage(const PeerMessage& message);
    void Answer(LinkRequest code, const UcLinkArgs& args, UcTypedBuffer& answer);

    QFrame* frame_;
    QPushButton* showButton_;
    QPushButton* openButton_;
    std::vector<std::unique_ptr<QoDrawView>> views_;
    QoDrawView* current_ = nullptr;
    LinkPage page_;
    std::unique_ptr<Endpoint> endpoint_;
};

} // namespace kestrane
