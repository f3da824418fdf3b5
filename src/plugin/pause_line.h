/// The line that a pause of the plug-in leaves in the host's history: ">> Continue: 완료" once in a host
/// command, however many pauses follow one another there without another line between them, as a sheet's
/// drawing and its move do.
#pragma once

#include "host/editor/listener.h"

#include <optional>

namespace drafter {
class Editor;
}

namespace kestrane {

class PauseLine final : private drafter::EditorListener {
public:
    explicit PauseLine(drafter::Editor& editor);
    ~PauseLine() override;
    PauseLine(const PauseLine&) = delete;
    PauseLine& operator=(const PauseLine&) = delete;

    /// Whether the last thing that the history shows is the line of a pause of the running host command.
    bool StandsLast() const { return endedAt_ == printed_; }
    /// A pause has ended and printed its line.
    void NoteEnded() { endedAt_ = printed_; }

private:
    void Printed(const QString& text) override;
    void CommandStarted(const QString& name) override;

    drafter::Editor& editor_;
    long long printed_ = 0;
    std::optional<long long> endedAt_;
};

} // namespace kestrane
