/// The import of member lists that every list page offers: from an exchange file of all member lists, or
/// from another building's file, into every page of the window or into the asking page alone.
#pragma once

#include <functional>

class QWidget;

namespace kestrane {

class BuildingObject;

/// Reads into a scratch building and asks how far the import reaches; then every page of the window
/// loads the lists, or `loadThisPage` takes them for the asking page. False after a cancel or a failure,
/// with nothing changed.
bool ImportMemberLists(QWidget* page, const BuildingObject& source, bool otherBuilding,
                       const std::function<void(BuildingObject&)>& loadThisPage);

} // namespace kestrane
