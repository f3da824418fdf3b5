/// A drawing shown whole as a picture, for looking at what a test drew.
#pragma once

#include "host/database/database.h"

#include <QSize>

namespace drafter::test {

/// Writes `name`.png into the folder that KESTRANE_SCREENSHOTS names, and with `withDrawing` `name`.dxf as
/// well; nothing without that folder. False when a file could not be written.
bool SaveDrawingPicture(Database& db, const QString& name, QSize size = {1600, 1000}, double margin = 0.05,
                        bool withDrawing = false);

} // namespace drafter::test
