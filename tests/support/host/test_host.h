/// The real editor with its commands and one new drawing, without windows.
#pragma once

#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "support/host/scripted_input.h"

namespace drafter::test {

/// The view starts about the origin with one drawing unit to the pixel.
class TestHost : private EditorListener {
public:
    TestHost();
    ~TestHost() override;

    [[nodiscard]] Database& Db() const { return editor.Doc().Db(); }
    ObjectId Add(Shape shape, const QString& layer = kDefaultLayer) const;
    /// Queues the text and runs it.
    void Type(const QString& text);

    ScriptedInput user;
    Editor editor;
    /// All that the command line has shown.
    QString printed;
    QStringList failures;

private:
    void Printed(const QString& text) override { printed += text; }
    void Failed(const QString& message) override { failures.append(message); }
};

} // namespace drafter::test
