/// The saved login of a computer: which server, the login ID and, for the automatic login, a token that
/// the server issued for it (the server keeps only its hash, and a new password revokes it). Never a
/// password. The file is readable by its user alone; one that is damaged, foreign or readable by others is
/// taken as none.
#pragma once

#include <QString>

#include <optional>

namespace kestrane {

struct SavedLogin {
    int serverIndex = 0;
    QString loginId;
    /// Empty without the automatic login.
    QString token;
};

/// "login.dat" in the user's config folder, or "login<n>.dat" for profile n above 0.
QString GetLoginFilePath(int profile, const QString& folder = {});

std::optional<SavedLogin> ReadLoginFile(const QString& path);
/// Written safely, with permissions for its user alone.
bool WriteLoginFile(const QString& path, const SavedLogin& login);

} // namespace kestrane
