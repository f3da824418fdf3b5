#include "core/command_selection.h"

namespace kestrane {
namespace {

UcEntList& CurrentSelection()
{
    static UcEntList selection;
    return selection;
}

} // namespace

void SetCommandSelection(UcEntList picked)
{
    CurrentSelection() = std::move(picked);
}

UcEntList TakeCommandSelection()
{
    UcEntList taken = std::move(CurrentSelection());
    CurrentSelection().RemoveAll();
    return taken;
}

} // namespace kestrane
