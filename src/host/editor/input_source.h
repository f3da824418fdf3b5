/// The one place where the editor waits for its user. The window is one source, a test's script another.
#pragma once

#include "geometry/matrix.h"
#include "host/database/object_id.h"
#include "host/display/temp_vector.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace drafter {

/// What a drag shows for one place of the cursor.
struct DragPicture {
    /// Applied to the dragged entities on the screen only.
    kestrane::UcMatrix transform;
    std::vector<TempVector> vectors;
};

using DragSampler = std::function<DragPicture(const kestrane::UcPoint& cursor)>;

struct Prompt {
    enum class Kind {
        Point,           ///< With snaps; from a base point, with a rubber line and ORTHOMODE.
        Corner,          ///< With snaps and a rubber box from the base point.
        Drag,            ///< With snaps and the sampler's picture; ORTHOMODE when there is a base point.
        Pick,            ///< With the pick box.
        SelectionCorner, ///< A window to the right of the base point, a crossing to its left.
        Word,            ///< Typed; a blank ends it.
        Line,            ///< Typed; it may hold blanks.
        OpenFile,
        SaveFile,
        YesNo, ///< Answered with the text "Y" or "N".
    };

    Kind kind = Kind::Word;
    QString message;
    QStringList keywords = {};
    std::optional<kestrane::UcPoint> base = {};
    ObjectIds dragged = {};
    DragSampler sampler = {};
    /// The path that a file chooser offers first, or the text that the command line holds at first.
    QString suggestion = {};
};

struct InputEvent {
    enum class Kind { Text, Click, Escape };

    Kind kind = Kind::Escape;
    /// Empty for a bare Enter.
    QString text = {};
    /// Where the cursor was, before any snap.
    kestrane::UcPoint point = {};

    [[nodiscard]] bool IsEnter() const { return kind == Kind::Text && text.isEmpty(); }
};

class InputSource {
public:
    virtual ~InputSource() = default;

    /// Blocks until the user acts; gives nothing after `Interrupt`.
    virtual std::optional<InputEvent> Wait(const Prompt& prompt) = 0;
    /// Text has been queued: the innermost `Wait` must return so that the editor can read it.
    virtual void Interrupt() = 0;

    /// Shift, Ctrl and Alt, as they are held now.
    [[nodiscard]] virtual Qt::KeyboardModifiers Modifiers() const = 0;
    /// Where the cursor is in the drawing.
    [[nodiscard]] virtual kestrane::UcPoint Cursor() const = 0;
};

} // namespace drafter
