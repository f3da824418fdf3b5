/// What a shared library implements in order to run inside the host.
#pragma once

#include "host/editor/listener.h"

#include <QtGlobal>

namespace drafter {

class Editor;

/// Between `Load` and `Unload` a plug-in hears all the editor's events. For the drawings that were
/// open already, `DrawingLoaded` follows `Load` at once.
class Plugin : public EditorListener {
public:
    /// `path` is the library's own file.
    virtual void Load(Editor& editor, const QString& path) = 0;
    /// Takes back the commands, functions and windows that it added.
    virtual void Unload() = 0;
};

} // namespace drafter

/// Written once in a plug-in's library, outside any namespace.
#define DRAFTER_PLUGIN(Type)                                                                                 \
    extern "C" Q_DECL_EXPORT drafter::Plugin* CreateDrafterPlugin()                                          \
    {                                                                                                        \
        return new Type;                                                                                     \
    }
