/// The open drawings, and which of them is current.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace drafter {

class Database;
class Document;
class Editor;

/// Nothing here asks the user. A failure throws `CommandError` and changes nothing.
class Documents {
public:
    explicit Documents(Editor& editor);
    ~Documents();

    /// Null while no drawing is open.
    [[nodiscard]] Document* Current() const { return current_; }
    /// In the order of opening.
    [[nodiscard]] std::vector<Document*> All() const;
    /// The open drawing of that file, or null.
    [[nodiscard]] Document* Find(const QString& path) const;

    Document& New();
    /// Only activates a drawing that is open already.
    Document& Open(const QString& path);
    void Activate(Document& document);
    void Save(Document& document, const QString& path);
    /// Drops unsaved work. The object lasts until the running command has ended.
    void Close(Document& document);

private:
    friend class Editor;

    Document& Add(std::unique_ptr<Document> document);

    Editor& editor_;
    std::vector<std::unique_ptr<Document>> open_;
    std::vector<std::unique_ptr<Document>> closed_;
    Document* current_ = nullptr;
    int untitledCount_ = 0;
};

/// Reads a file into a side database and prints its warnings. Throws `CommandError`.
std::unique_ptr<Database> ReadDrawing(Editor& editor, const QString& path);

/// The path as the name of a drawing file.
QString WithDrawingSuffix(const QString& path);

} // namespace drafter
