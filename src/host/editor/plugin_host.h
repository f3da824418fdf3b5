/// Loads plug-ins and keeps them.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace drafter {

class Editor;
class Plugin;

/// The folder of the user's settings for the host: ROAMABLEROOTPREFIX.
QString HostSettingsFolder();
/// The list of plug-ins to load at every start: a path, or a file beside the program, on each line.
QString AutoloadListPath();

class PluginHost {
public:
    explicit PluginHost(Editor& editor);
    ~PluginHost();

    /// Loads a library, unless one of that file name is loaded. Reports a failure to the editor.
    bool Load(const QString& file);
    /// A plug-in that will not load is mentioned on the command line and passed over.
    void LoadAutoloadList();
    /// Starts a plug-in that is linked in, as tests do.
    void Add(std::unique_ptr<Plugin> plugin, const QString& path);
    /// False when no plug-in has that file name.
    bool Unload(const QString& file);
    void UnloadAll();

private:
    struct Loaded {
        QString name;
        std::unique_ptr<Plugin> plugin;
    };

    /// Gives the reason when the library does not load.
    QString TryLoad(const QString& file);

    Editor& editor_;
    std::vector<Loaded> loaded_;
};

} // namespace drafter
