/// An open drawing: its database, its file, and how it is being looked at.
#pragma once

#include "host/display/scene.h"

#include <QString>

#include <memory>

namespace drafter {

class Document {
public:
    /// `path` is absolute, or only a name for a drawing that has never been saved.
    Document(std::unique_ptr<Database> database, QString path);

    [[nodiscard]] Database& Db() const { return *database_; }
    [[nodiscard]] const QString& Path() const { return path_; }
    [[nodiscard]] QString FileName() const;
    [[nodiscard]] bool HasFile() const;
    void SetPath(const QString& path) { path_ = path; }

    /// The camera, zooms and temporary vectors.
    [[nodiscard]] Scene& View() { return scene_; }
    [[nodiscard]] const Scene& View() const { return scene_; }

    /// The implied selection: what was picked before any command asked. `Editor::Select` sets it.
    [[nodiscard]] ObjectIds Selection() const;
    /// What the last interactive selection, or command that used the implied one, worked on.
    [[nodiscard]] ObjectIds PreviousSelection() const;
    void SetPreviousSelection(ObjectIds ids) { previous_ = std::move(ids); }

private:
    friend class Editor;

    std::unique_ptr<Database> database_;
    QString path_;
    Scene scene_;
    ObjectIds selection_;
    ObjectIds previous_;
};

} // namespace drafter
