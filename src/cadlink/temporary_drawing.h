/// What a window draws in the host only while it is open, and erases as it closes: such a window holds a
/// scope for its life, so that a drawing that had no unsaved work before it opened has none after it, as
/// long as nothing else changed it meanwhile.
#pragma once

namespace kestrane {

class UcCadLink;

class TemporaryDrawingScope {
public:
    /// Nothing while the link has no host.
    explicit TemporaryDrawingScope(UcCadLink& link);
    ~TemporaryDrawingScope();
    TemporaryDrawingScope(const TemporaryDrawingScope&) = delete;
    TemporaryDrawingScope& operator=(const TemporaryDrawingScope&) = delete;

private:
    UcCadLink& link_;
    bool begun_ = false;
};

} // namespace kestrane
