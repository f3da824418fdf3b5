/// The window-level Export and Import of a member list page: all member lists of a building in one
/// exchange file, or taken from another building's file.
#pragma once

#include <memory>

class QWidget;

namespace kestrane {

class BuildingObject;

/// Asks for a file, writes the lists, and offers to open its folder. A failure has been told.
bool ExportMemberLists(const BuildingObject& building, QWidget* owner);

/// A building that holds the lists read from an exchange file, or with `otherDatabase` from another
/// building's file; null after a cancel or a failure, which has been told.
std::unique_ptr<BuildingObject> ImportMemberLists(const BuildingObject& current, bool otherDatabase,
                                                  QWidget* owner);

enum class ImportScope { None = 0, AllPages = 1, ThisPage = 2 };
/// Preselects every page for an exchange file, this page for another building.
ImportScope AskImportScope(bool otherDatabase, QWidget* owner);

} // namespace kestrane
