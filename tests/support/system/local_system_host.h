/// The program as the system settings see it when it works without a server and its settings file always
/// writes.
#pragma once

#include "dialogs/system-settings/system_defaults.h"

namespace kestrane::test {

struct LocalSystemHost final : SystemDefaultsHost {
    SystemDefaults defaults;

    SystemDefaults GetDefaults() const override { return defaults; }
    bool SetDefaults(const SystemDefaults& given) override;
    void WatchFunctionKey(int, bool) override {}
    void RebuildSiteTree() override {}
    QString SystemText() const override { return {}; }
    QString ReleasedText() const override { return {}; }
    bool IsServerMode() const override { return false; }
    bool IsSiblingServer() const override { return false; }
    std::optional<UserAccount> GetAccount() const override { return std::nullopt; }
    bool IsLoginIdFree(const QString&) const override { return false; }
    bool WriteAccount(const UserAccount&) override { return false; }
    PasswordChangeReply ChangePassword(const QString&, const QString&) override { return {}; }
};

} // namespace kestrane::test
