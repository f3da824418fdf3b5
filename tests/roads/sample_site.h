/// The sample site as ./run gives it to a new user: the site and its settings copied into the home, and
/// the framing plan in the drawings folder beside the site.
#pragma once

#include <QString>

namespace kestrane::test {

/// Copies the sample site, its drawings and its settings into the test's home, and gives the plan's path.
QString CopySampleSite();

/// The sample site's folder in the home's work folder.
QString SampleSiteFolder();

} // namespace kestrane::test
