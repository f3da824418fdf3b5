/// Opens drawings for the main program, and remembers the one to go back to.
#pragma once

#include "host/editor/editor.h"

namespace kestrane {

class DocumentSession : private drafter::EditorListener {
public:
    explicit DocumentSession(drafter::Editor& editor);
    ~DocumentSession() override;
    DocumentSession(const DocumentSession&) = delete;
    DocumentSession& operator=(const DocumentSession&) = delete;

    /// The open drawing of that path, which may have backslashes; or null.
    drafter::Document* FindDocument(const QString& path) const;
    bool ActivateDocumentByPath(const QString& path);
    /// The drawing becomes current. A failure is reported on the command line.
    bool OpenDocument(const QString& path);
    /// Null while no drawing is open.
    drafter::Document* NewDocument();
    /// With `close`, the drawing that was current is closed unsaved. False when the other one has gone.
    bool ReturnToPreviousDocument(bool close);
    /// Drops unsaved work. Null stands for the current drawing.
    void CloseDocument(drafter::Document* document = nullptr);

    /// What happens to the current drawing between these two is one step of undo.
    void StartCadTransaction();
    void EndCadTransaction();

private:
    void DrawingUnloaded(drafter::Document& document) override;

    drafter::Editor& editor_;
    drafter::Document* previous_ = nullptr;
    std::vector<drafter::Document*> transactions_;
};

} // namespace kestrane
