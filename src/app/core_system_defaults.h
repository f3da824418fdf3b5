/// The system default page's view of the running program: the core's settings, its link to the drawing host,
/// and, with a project server, the logged-in user's record.
#pragma once

#include "dialogs/system-settings/system_defaults.h"

#include <functional>

namespace kestrane {

class CAppCore;

class CoreSystemDefaults final : public SystemDefaultsHost {
public:
    CoreSystemDefaults(CAppCore& core, std::function<void()> rebuildSiteTree);

    SystemDefaults GetDefaults() const override;
    bool SetDefaults(const SystemDefaults& defaults) override;
    void WatchFunctionKey(int key, bool watch) override;
    void RebuildSiteTree() override;
    QString SystemText() const override;
    QString ReleasedText() const override;

    // The account half: the logged-in user's WORKER row on the current server.
    bool IsServerMode() const override;
    bool IsSiblingServer() const override;
    std::optional<UserAccount> GetAccount() const override;
    bool IsLoginIdFree(const QString& id) const override;
    bool WriteAccount(const UserAccount& account) override;
    PasswordChangeReply ChangePassword(const QString& current, const QString& password) override;

private:
    CAppCore& core_;
    std::function<void()> rebuildSiteTree_;
};

} // namespace kestrane
