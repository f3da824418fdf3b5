/// The nesting program's files: the project document (".lkn") and the settings of a new project.
#pragma once

#include "nesting/project_data.h"

#include <optional>

namespace kestrane {

/// Writes the project and makes `path` its path. On failure the old file is as it was.
[[nodiscard]] bool SaveProjectAs(WovProjectData& project, const QString& path);

/// The project, rebuilt and ready to show; nothing when the file is missing, foreign or damaged.
std::optional<WovProjectData> OpenProject(const QString& path);

struct WovSettingsFile {
    WovProjectSettings defaults;
    QStringList workPaths;
};

/// The built-in defaults when the file is missing or damaged.
WovSettingsFile ReadSettingsFile(const QString& path);

} // namespace kestrane
