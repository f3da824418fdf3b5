/// The title sheet window's own choices, kept in the building's `kSheetWindowSettings` file: the page it
/// opens on and whether the cover is drawn as one group.
#pragma once

#include "drafting/title_sheet_templates.h"

#include <QString>

namespace kestrane {

inline const QString kSheetWindowSettings = QStringLiteral("drawsheet");

struct SheetWindowSettings {
    SheetPage page = SheetPage::Title;
    bool group = false;

    /// False, and the choices as they were, for a missing, foreign or short file; a page that is not the
    /// cover's is the title's.
    bool Read(const QString& path);
    bool Write(const QString& path) const;
};

} // namespace kestrane
