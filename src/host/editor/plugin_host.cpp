/*
 * Finds plug-in libraries, starts them and ends them in a fixed order. Both ways of loading
 * resolve the library's entry point and hand the new object to `Add`, which keeps it, calls its
 * `Load`, connects it to the editor's events and tells it of the open drawings. Unloading goes the
 * other way: the events stop first, then the plug-in cleans up and is destroyed. Names in
 * capitals, without folder or extension, identify what is loaded.
 */
#include "host/editor/plugin_host.h"

#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "host/editor/plugin.h"
#include "host/editor/typed_file.h"
#include "platform/strings.h"
#include "platform/user_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace drafter {
namespace {

// `lib/Tools.2.dll` gives `TOOLS`, as `baseName` stops at the first dot. Libraries that differ
// only in folder, case or what follows that dot count as the same one.
QString PluginName(const QString& file)
{
    return QFileInfo(file).baseName().toUpper();
}

} // namespace

QString HostSettingsFolder()
{
    return kestrane::GetConfigFolder() + u"/Drafter"_s;
}

QString AutoloadListPath()
{
    return HostSettingsFolder() + u"/Support/gcad.rx"_s;
}

PluginHost::PluginHost(Editor& editor) : editor_(editor) {}

PluginHost::~PluginHost() = default;

bool PluginHost::Load(const QString& file)
{
    const QString problem = TryLoad(file);
    if (!problem.isEmpty()) {
        editor_.Fail(problem);
    }
    return problem.isEmpty();
}

void PluginHost::LoadAutoloadList()
{
    // A list that cannot be read counts as empty. Trimming also takes off the carriage return of a
    // Windows line end.
    for (const QString& line : ReadTypedFile(AutoloadListPath()).value_or(QString()).split(u'\n')) {
        const QString problem = line.trimmed().isEmpty() ? QString() : TryLoad(line.trimmed());
        if (!problem.isEmpty()) {
            editor_.Print(u'\n' + problem);
        }
    }
}

QString PluginHost::TryLoad(const QString& file)
{
    // A library that is loaded already counts as success, so that listing it twice does no harm.
    if (std::ranges::count(loaded_, PluginName(file), &Loaded::name) != 0) {
        return {};
    }
    // Never the working folder: a library that came with a drawing must not run by itself.
    // The library stays mapped after unloading, since Qt may still hold its deferred calls.
    QLibrary library(QDir(kestrane::GetModuleFolder()).absoluteFilePath(file));
    // `resolve` loads the library when needed. Null means either that it did not load or that it
    // lacks the function which `DRAFTER_PLUGIN` exports under this name.
    const auto create = reinterpret_cast<Plugin* (*)()>(library.resolve("CreateDrafterPlugin"));
    if (create == nullptr) {
        return u"플러그인을 불러올 수 없습니다: %1 (%2)"_s.arg(file, library.errorString());
    }
    Add(std::unique_ptr<Plugin>(create()), library.fileName());
    return {};
}

void PluginHost::Add(std::unique_ptr<Plugin> plugin, const QString& path)
{
    // Taken before the move empties `plugin`. The reference stays good when the vector grows,
    // since the object itself does not move.
    Plugin& added = *plugin;
    loaded_.push_back({PluginName(path), std::move(plugin)});
    added.Load(editor_, path);
    editor_.AddListener(added);
    Document* const current = editor_.Docs().Current();
    for (Document* document : editor_.Docs().All()) {
        // `DrawingLoaded` promises that its document is current, so each is activated in turn, and
        // the one that was current is brought back afterwards.
        editor_.Docs().Activate(*document);
        added.DrawingLoaded(*document);
    }
    if (current != nullptr) {
        editor_.Docs().Activate(*current);
    }
}

bool PluginHost::Unload(const QString& file)
{
    const auto found = std::ranges::find(loaded_, PluginName(file), &Loaded::name);
    if (found == loaded_.end()) {
        return false;
    }
    // Taken out of the list before its `Unload` runs, so `loaded_` no longer holds it if that call
    // comes back here. The object lives until this method returns.
    const std::unique_ptr<Plugin> plugin = std::move(found->plugin);
    loaded_.erase(found);
    editor_.RemoveListener(*plugin);
    plugin->Unload();
    return true;
}

void PluginHost::UnloadAll()
{
    // Goes from the newest to the oldest. A stored name has no folder or dot, so `PluginName`
    // leaves it as it is.
    while (!loaded_.empty()) {
        Unload(loaded_.back().name);
    }
}

} // namespace drafter
