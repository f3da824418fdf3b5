/*
 * Wires an editor to the scripted user and to this object as its listener, with one new drawing
 * open.
 */
#include "support/host/test_host.h"

#include "host/commands/host_commands.h"

namespace drafter::test {

TestHost::TestHost()
{
    AddHostCommands(editor.Commands());
    editor.SetInputSource(&user);
    editor.AddListener(*this);
    Scene& scene = editor.Docs().New().View();
    scene.ZoomBy(scene.Eye().PixelSize());
}

TestHost::~TestHost()
{
    // `printed` and `failures` are destroyed before the editor, so it must stop reporting to them
    // first.
    editor.RemoveListener(*this);
}

ObjectId TestHost::Add(Shape shape, const QString& layer) const
{
    return Db().Append({std::move(shape), {.layer = layer}});
}

void TestHost::Type(const QString& text)
{
    editor.Queue(text);
    editor.RunQueued();
}

} // namespace drafter::test
