/// The girder rebar sheet opened from the member manager on the first girder of the floor, one tab at a
/// time, and a description of the bars that the girder generates, to see what an edit changed.
#pragma once

#include "members/girder/ui/girder_detail_page.h"
#include "support/girder/test_girders.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/application_services.h"

#include <QLineEdit>

#include <functional>

namespace kestrane::test {

class TestCad;

/// Runs the steps that need the drawing by the real round trip through the host.
class HostContext : public ApplicationServices {
public:
    explicit HostContext(TestCad& cad);
    ~HostContext() override;
    bool IsInCadContext() override;
    void RequestCadContext(std::function<void()> step) override;

private:
    TestCad& cad_;
};

/// Every run of every bar group with its pieces and how their joints are made, and where the stirrups and
/// cap bars of each span stand.
QStringList DescribeBars(RbGirder& girder);

/// Leaves the edit as the user does when moving on.
void FinishEdit(QWidget& page, const char* name);

/// Types each of `refused` into the input box and presses OK, which must keep the box open; then `taken`.
void EnterAfterRefusals(QWidget& box, const QStringList& refused, const QString& taken);

class GirderTabFixture {
public:
    using Edit = std::function<void(CRbGirderSub1Dlg& host, QWidget& page)>;

    GirderTabFixture();
    ~GirderTabFixture();

    /// Shows the tab on the sheet of the first girder, lets `edit` work on its page, pictures the sheet as
    /// `picture`, and confirms the sheet and the manager, which stores the girder on the floor; answers
    /// that. The dialogs that the edit opens are served by `dialogs`, in turn.
    RbGirder& EditInManager(GirderDetailTab tab, const QString& picture, const Edit& edit,
                            std::deque<ModalScript::Step> dialogs = {});

    TestGirders site;
    ScriptedPrompts prompts;
};

} // namespace kestrane::test
