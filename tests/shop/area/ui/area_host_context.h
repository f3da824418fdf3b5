/// The program's side of the host for the area dialogs and commands under test: steps that need the drawing
/// run by the real round trip through the host, and modeless windows are kept as the program's registry
/// keeps them, destroyed when closed or at the end.
#pragma once

#include "support/cad/test_cad.h"
#include "widgets/application_services.h"

#include <QPointer>
#include <QWidget>

#include <map>

namespace kestrane::test {

class HostContext : public ApplicationServices {
public:
    explicit HostContext(TestCad& cad) : cad_(cad) { InstallServices(this); }
    ~HostContext() override
    {
        for (auto& [id, window] : opened)
            delete window.data();
        InstallServices(nullptr);
    }
    bool IsInCadContext() override { return cad_.link.inCadCommand; }
    void RequestCadContext(std::function<void()> step) override { cad_.InCommand(step); }
    void OpenModeless(QWidget* window, int id) override { opened[id] = window; }
    void CloseModeless(int id) override { delete opened[id].data(); }

    std::map<int, QPointer<QWidget>> opened;

private:
    TestCad& cad_;
};

} // namespace kestrane::test
