/// The installation-wide values that the first page of the system settings edits, and what that page needs of
/// the program and of the project server to read and keep them.
#pragma once

#include "server/site_server_data.h"

#include <QString>

#include <optional>

namespace kestrane {

/// Virtual-key codes of the function keys F1 to F12; 0 is no key.
inline constexpr int kFirstFunctionKey = 112;
inline constexpr int kFunctionKeyCount = 12;

struct SystemDefaults {
    QString workFolder;
    int uploadBuildings = 0; ///< 1 on, 0 off, or `kUploadSuspended`, not offered.
    int checkThread = 0;
    int uploadManagerKey = 0;
    int programKey = 0;

    bool operator==(const SystemDefaults&) const = default;
};

/// The logged-in user's record. The password never travels back to the page.
struct UserAccount {
    QString name;
    QString affiliation; ///< For a guest, the text before '^'; for others, the company of the site.
    QString loginId;
    bool guest = false;
};

enum class PasswordChangeResult {
    Changed,
    WrongCurrent, ///< The password given as the current one is not the account's.
    Refused,      ///< The server could not be reached or refused it for another reason.
};

struct PasswordChangeReply {
    PasswordChangeResult result = PasswordChangeResult::Refused;
    QString reason; ///< Why it was refused, in the user's words.
};

class SystemDefaultsHost {
public:
    virtual ~SystemDefaultsHost() = default;

    virtual SystemDefaults GetDefaults() const = 0;
    /// Takes them and writes the program's settings file; false when it could not be written.
    virtual bool SetDefaults(const SystemDefaults& defaults) = 0;
    /// Whether the plug-in hands this function key to the program.
    virtual void WatchFunctionKey(int key, bool watch) = 0;
    /// After the site list changed its mode: the site tree and the palette are built again.
    virtual void RebuildSiteTree() = 0;

    /// "%s ver%d, %d bit" of the drawing host, and the dates of the program's and the plug-in's files.
    virtual QString SystemText() const = 0;
    virtual QString ReleasedText() const = 0;

    // The account half, which only a project server has.
    virtual bool IsServerMode() const = 0;
    /// The sibling product's server, on which name, ID and password are kept elsewhere.
    virtual bool IsSiblingServer() const = 0;
    virtual std::optional<UserAccount> GetAccount() const = 0;
    /// No worker but the logged-in user has this login ID.
    virtual bool IsLoginIdFree(const QString& id) const = 0;
    /// Writes the name, login ID and a guest's affiliation to the server; false when it failed.
    virtual bool WriteAccount(const UserAccount& account) = 0;
    /// Has the server replace the user's password, which it does only when `current` is the one it holds.
    virtual PasswordChangeReply ChangePassword(const QString& current, const QString& password) = 0;
};

} // namespace kestrane
