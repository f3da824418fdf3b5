/*
 * Draws one closed outline per member window and remembers its handle for erasing and recolouring.
 * A table shared by all outlines maps each window to its object, so that SetPourAreaOutlineColour
 * can reach it from the window alone.
 */
#include "dialogs/object-manager/pour_area_outline.h"

#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "records/link_modes.h"

#include <unordered_map>

namespace kestrane {
namespace {

std::unordered_map<const QWidget*, PourAreaOutline*>& Outlines()
{
    static std::unordered_map<const QWidget*, PourAreaOutline*> outlines;
    return outlines;
}

} // namespace

PourAreaOutline::PourAreaOutline(const QWidget* window) : window_(window)
{
    Outlines()[window_] = this;
}

PourAreaOutline::~PourAreaOutline()
{
    // A later outline for the same window takes over the entry, so an older one may remove it only
    // while it is still its own.
    if (auto found = Outlines().find(window_); found != Outlines().end() && found->second == this)
        Outlines().erase(found);
}

void PourAreaOutline::Show(UcCadLink& link, PointSpan outline, double width)
{
    Erase(link);
    if (outline.size() < 3)
        return;
    // Erase has already emptied the handle, so after a failed draw nothing counts as shown.
    if (const auto drawn = DrawPolyline(link, outline, true, kPourAreaOutlineColour, width, kTemporaryLayer))
        handle_ = *drawn;
}

void PourAreaOutline::Erase(UcCadLink& link)
{
    if (IsShown())
        EraseEnt(link, handle_);
    handle_ = {};
}

void PourAreaOutline::SetColour(UcCadLink& link, int colour)
{
    if (IsShown())
        ChangeEntProps(link, EntSet(handle_), {.color = colour});
}

void SetPourAreaOutlineColour(UcCadLink& link, const QWidget* memberWindow, bool sheetShown)
{
    if (auto found = Outlines().find(memberWindow); found != Outlines().end())
        found->second->SetColour(link, sheetShown ? kPourAreaOutlineColourInSheet : kPourAreaOutlineColour);
}

} // namespace kestrane
