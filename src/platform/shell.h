/// What the desktop does on our behalf: opening documents, following shortcuts, raising rights.
#pragma once

#include <QStringList>

#include <functional>
#include <optional>

class QUrl;

namespace kestrane {

enum class ShellVerb { Open, RunAs };

/// Opens a file, a folder or a web address with the program that the desktop has for it.
bool OpenWithShell(const QString& pathOrAddress);

/// What hands a document or an address to the desktop; false when the desktop has no program for it.
using DesktopOpener = std::function<bool(const QUrl& url)>;
/// Puts `opener` in the desktop's place for `OpenWithShell`, as tests do so that no program is started, and
/// returns the one it replaces. An empty opener gives the desktop back.
DesktopOpener ReplaceDesktopOpener(DesktopOpener opener);

/// Starts `file` when it is a program and opens it otherwise. RunAs has the desktop ask for an
/// administrator's consent first.
bool ShellExecuteVerb(const QString& file, const QStringList& parameters, ShellVerb verb);

/// Starts `file` with raised rights on the systems whose installers need them, else plainly.
bool RunElevated(const QString& file, const QStringList& parameters = {});

/// The working folder of a desktop shortcut, or the folder that a link leads to.
std::optional<QString> ResolveShortcutFolder(const QString& shortcut);

} // namespace kestrane
