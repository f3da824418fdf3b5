/// The real host, the real plug-in and the real link in one process, with a scripted user.
#pragma once

#include "cadlink/cad_link.h"
#include "platform/messenger.h"
#include "records/link_args.h"
#include "records/link_request.h"
#include "records/typed_buffer.h"
#include "support/host/test_host.h"

#include <functional>
#include <memory>
#include <vector>

namespace drafter {
class MainWindow;
}

namespace kestrane {
class ScriptedPrompts;
class XCommandWnd;
}

namespace kestrane::test {

enum class HostWindows { None, Shown };

/// It starts with one empty drawing, seen about the origin at one unit to the pixel, and a bound link,
/// which is also `GetCadLink()`. Script the user before the request: `cad.user.Click({0, 0}).Enter()`.
class TestCad : public drafter::test::TestHost {
public:
    explicit TestCad(HostWindows windows = HostWindows::None);
    ~TestCad() override;

    UcCadLink link;
    /// Everything that the plug-in has sent or posted to the program, call-backs included.
    std::vector<PeerMessage> received;
    /// Answers those that are no call-back; without it they are answered with 0.
    std::function<qint64(const PeerMessage&)> onMessage;

    /// Runs `step` in the host's command context, by the real round trip, and waits for it. Throws what
    /// the step throws, or when the host does not call back.
    void InCommand(const std::function<void()>& step);
    /// The same for a step with a result.
    template <class Step>
    auto FromCommand(Step step)
    {
        std::optional<decltype(step())> result;
        InCommand([&] { result.emplace(step()); });
        return std::move(*result);
    }

    /// The same, but the host takes no drawn list while `step` runs, nor in the round trips that the step
    /// starts: every draw of a list is refused, while reading and erasing work as before.
    void InCommandRefusingDraws(const std::function<void()>& step);
    /// From now until it is called with false, the host refuses every drawn list, in whatever command it
    /// comes: it draws nothing of it and answers that it failed.
    void RefuseDraws(bool refuse);

    /// A request by its bare keys. `AskItems` is for answers that are read by position.
    UcLinkArgs Ask(LinkRequest request, UcTypedBuffer items = {});
    UcTypedBuffer AskItems(LinkRequest request, UcTypedBuffer items = {});
    /// Reports a login, after which the plug-in watches the tags.
    void LogIn();
    /// Delivers posted messages and runs queued commands.
    void Settle();
    int CountNotices(LinkNotice notice) const;
    /// The entities of the drawing on `layer`, its name read regardless of case as the host reads it.
    int CountOnLayer(const QString& layer) const;

    /// Saves the drawing, closes it and opens it again. Entities have new ids afterwards.
    void SaveAndReopen();
    /// Saves the drawing as it stands into `path`, and goes on with it.
    void SaveCopy(const QString& path);
    /// Closes the drawing, unsaved, and opens `path` in its place.
    void OpenInstead(const QString& path);

    /// As when the main program has ended.
    void CloseProgramWindow() { program_.reset(); }

    XCommandWnd& Plugin() const { return *plugin_; }
    EndpointToken ProgramWindow() const { return program_->Token(); }

private:
    qint64 Receive(const PeerMessage& message);
    /// Runs the host's event loop until `done` holds, or ten seconds have passed, stretched for a slower build.
    bool PumpUntil(const std::function<bool()>& done);

    class DrawRefusal;

    std::unique_ptr<drafter::MainWindow> window_;
    QString savedPath_;
    XCommandWnd* plugin_ = nullptr;
    std::unique_ptr<Endpoint> program_;
    /// Declines what the plug-in would ask in a window, for tests that script no prompts of their own.
    std::unique_ptr<ScriptedPrompts> declined_;
    std::unique_ptr<DrawRefusal> refusal_;
};

} // namespace kestrane::test
