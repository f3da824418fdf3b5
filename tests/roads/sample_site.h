/// The sample site as ./run gives it to a new user: the site and its settings copied into the home, and
/// the framing plan in the drawings folder beside the site.
#pragma once

#include <QString>

#include <memory>

namespace kestrane {
class BuildingObject;
}

namespace kestrane::test {

/// The sample site as the build ships it: its settings, and its work folder with the site and the drawings.
QString ShippedSampleFolder();
/// The first file so named in the shipped work folder, such as "plan.dxf" or "Building.dbf"; empty when none is.
QString FindShippedSampleFile(const QString& name);

/// The building of the first building file under the folder, loaded; null when there is none or it cannot
/// be read.
std::unique_ptr<BuildingObject> LoadFirstBuilding(const QString& folder);

/// Copies the sample site, its drawings and its settings into the test's home, and gives the plan's path.
/// Each test gets a fresh copy: what an earlier test saved is gone.
QString CopySampleSite();

/// The sample site's folder in the home's work folder.
QString SampleSiteFolder();

/// Has the copied settings open the palette on that floor, as a session that ended there left them.
bool SetStartFloor(int floor);

} // namespace kestrane::test
