/// The leaving table of a wall window over the drawing.
#pragma once

#include "support/cad/test_cad.h"
#include "support/widgets/driver.h"
#include "support/widgets/leaving_fields.h"

#include <functional>
#include <memory>

namespace kestrane::test {

/// `open` opens the window in `cad`'s host; `value` reads the number that the field edits from what the
/// window edits, which must stay as it was when the window opened.
template <class Dialog>
void ExpectWallFieldRefusedWhenLeft(TestCad& cad, const std::function<std::unique_ptr<Dialog>()>& open,
                                    const std::function<int(Dialog&)>& value, LeftField left)
{
    std::unique_ptr<Dialog> dialog;
    int opened = 0;
    left.open = [&]() -> QWidget* {
        dialog = open();
        if (!dialog)
            return nullptr;
        Show(*dialog);
        opened = value(*dialog);
        return dialog.get();
    };
    left.close = [&] { cad.InCommand([&] { dialog.reset(); }); };
    left.inCommand = [&](const std::function<void()>& step) { cad.InCommand(step); };
    left.unchanged = [&] { return value(*dialog) == opened; };
    ExpectRefusedWhenLeft(left);
}

} // namespace kestrane::test
