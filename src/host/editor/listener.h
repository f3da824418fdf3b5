/// What the editor reports to plug-ins and to its window.
#pragma once

#include "geometry/point.h"

#include <QString>

namespace drafter {

class Document;

enum class CommandOutcome { Ended, Cancelled, Failed };

/// Appended, modified and erased objects are reported by each document's database.
class EditorListener {
public:
    virtual ~EditorListener() = default;

    /// The document is open and current.
    virtual void DrawingLoaded(Document& /*document*/) {}
    /// The document is about to close.
    virtual void DrawingUnloaded(Document& /*document*/) {}
    /// The document has its new path and is about to be written: what is added now is saved.
    virtual void DrawingSaving(Document& /*document*/) {}
    virtual void DrawingSaved(Document& /*document*/) {}
    /// Null when the last document has closed.
    virtual void DocumentActivated(Document* /*document*/) {}
    /// Nothing can stop the host from ending any more; the documents are still open.
    virtual void Quitting() {}

    virtual void CommandStarted(const QString& /*name*/) {}
    virtual void CommandFinished(const QString& /*name*/, CommandOutcome /*outcome*/) {}

    /// The implied selection of the current document.
    virtual void SelectionChanged() {}
    /// Both clicks are reported only while no prompt is open, before the host reacts to them.
    virtual void DoubleClicked(const kestrane::UcPoint& /*point*/) {}
    virtual void RightClicked(const kestrane::UcPoint& /*point*/) {}
    /// Sees each key pressed in the drawing window first; true keeps it from the host.
    virtual bool FilterKey(Qt::Key /*key*/) { return false; }

    /// Text for the command line's history; a line feed starts a new line.
    virtual void Printed(const QString& /*text*/) {}
    /// A refused answer or a failed command. The message has been printed.
    virtual void Failed(const QString& /*message*/) {}
    /// Long work, such as reading or writing a large drawing, has done `share` of what it does, from 0 to 1.
    /// It goes on at once, so a window that shows it paints it now. 1 ends it, also when it failed.
    virtual void WorkProgressed(const QString& /*what*/, double /*share*/) {}
    /// A prompt opened or closed, a variable was set, or the queue ran empty.
    virtual void StateChanged() {}
};

} // namespace drafter
