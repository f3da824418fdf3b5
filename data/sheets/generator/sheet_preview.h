/// A picture of a drawing as the host's window shows it, for the dialogs that offer the drawing.
#pragma once

class QString;

namespace drafter {
class Database;
}

namespace kestrane {

/// The whole drawing on the host's background; false when the picture could not be written.
bool WriteSheetPreview(drafter::Database& db, const QString& path);

} // namespace kestrane
