/*
 * Prints a word for each event it hears, so that a test can read the order of events from the
 * output, and adds a command that appends a circle of radius 5. Load has to run before Unload,
 * which uses the editor kept there.
 */
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "host/editor/plugin.h"

#include <iostream>

namespace drafter {
namespace {

/// Writes the events that it hears to the standard output, and offers the command STAMP.
class SamplePlugin : public Plugin {
public:
    void Load(Editor& editor, const QString&) override
    {
        editor_ = &editor;
        editor.Commands().Add({u"STAMP"_s,
                               [](Editor& e) {
                                   e.Doc().Db().Append({Circle{{}, 5}});
                               },
                               u"sample"_s});
        std::cout << "load ";
    }
    void Unload() override
    {
        // The command's function lives in this plug-in, so the editor must not keep it after the
        // plug-in is gone.
        editor_->Commands().RemoveGroup(u"sample"_s);
        std::cout << "unload" << std::flush;
    }
    void DrawingLoaded(Document&) override { std::cout << "drawing "; }
    void DrawingSaved(Document&) override { std::cout << "saved "; }
    void Quitting() override { std::cout << "quit "; }

private:
    Editor* editor_ = nullptr;
};

} // namespace
} // namespace drafter

DRAFTER_PLUGIN(drafter::SamplePlugin)
