/// What the wall schedule boxes keep in the building's "walldbbox" file: their scale, colour and whether
/// the mark is boxed above them.
#pragma once

#include <QString>

namespace kestrane {

inline const QString kWallBoxFile = QStringLiteral("walldbbox");

struct WallBoxSettings {
    int scale = 100;
    int color = 4;
    bool showName = true;

    /// False, and the settings as they were, for a missing, foreign or truncated file.
    bool Read(const QString& path);
    bool Write(const QString& path) const;
};

} // namespace kestrane
