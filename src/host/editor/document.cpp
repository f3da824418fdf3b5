/*
 * Holds a drawing's file name and selections, whose ids are checked against the database at each
 * read.
 */
#include "host/editor/document.h"

#include <QFileInfo>

namespace drafter {
namespace {

// Filters a copy, so the stored list keeps an id whose entity is gone for now.
ObjectIds Living(ObjectIds ids, const Database& database)
{
    std::erase_if(ids, [&](ObjectId id) { return database.Find(id) == nullptr; });
    return ids;
}

} // namespace

// The scene refers to the database, which must therefore be declared before it.
Document::Document(std::unique_ptr<Database> database, QString path)
    : database_(std::move(database)), path_(std::move(path)), scene_(*database_)
{
}

QString Document::FileName() const
{
    return QFileInfo(path_).fileName();
}

bool Document::HasFile() const
{
    return QFileInfo(path_).isAbsolute();
}

ObjectIds Document::Selection() const
{
    return Living(selection_, *database_);
}

ObjectIds Document::PreviousSelection() const
{
    return Living(previous_, *database_);
}

} // namespace drafter
