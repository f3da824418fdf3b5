/// The outline of the pour area that a member window has chosen, drawn in the host on "LK_TEMP$" so that
/// the user sees which part of the floor a drawing covers: colour 6 while the window shows it, 5 while a
/// drawing sheet of the window is open.
#pragma once

#include "geometry/point_list.h"
#include "records/ent_id.h"

class QWidget;

namespace kestrane {

class UcCadLink;

inline constexpr int kPourAreaOutlineColour = 6;
inline constexpr int kPourAreaOutlineColourInSheet = 5;

/// Kept by a member window, which it names for `SetPourAreaOutlineColour`.
class PourAreaOutline {
public:
    explicit PourAreaOutline(const QWidget* window);
    ~PourAreaOutline();
    PourAreaOutline(const PourAreaOutline&) = delete;
    PourAreaOutline& operator=(const PourAreaOutline&) = delete;

    /// Draws it in place of the one before, `width` wide; an outline of fewer than three points only erases.
    void Show(UcCadLink& link, PointSpan outline, double width);
    void Erase(UcCadLink& link);
    bool IsShown() const { return !handle_.IsNone(); }
    UcEntId GetHandle() const { return handle_; }
    void SetColour(UcCadLink& link, int colour);

private:
    const QWidget* window_;
    UcEntId handle_;
};

/// Colours the outline of the window's chosen pour area 5 while `sheetShown`, else 6; nothing when the
/// window shows none. Runs in the host's command context.
void SetPourAreaOutlineColour(UcCadLink& link, const QWidget* memberWindow, bool sheetShown);

} // namespace kestrane
