/// What the title sheet dialog takes from the open project: the site, the building's files and settings.
#pragma once

#include "drafting/title_sheet_templates.h"

#include <QString>

#include <functional>

namespace kestrane {

class StdSettingsDB;

struct SheetDialogContext {
    /// What "Reset" and a missing settings file give as the project's name.
    QString siteName;
    SheetTemplatePlace place;
    /// The building's file of a name, in which a page keeps its fields.
    std::function<QString(const QString&)> cfgPath;
    /// The building's; null without one, and then the tables stay empty.
    const StdSettingsDB* settings = nullptr;
    int currentFloor = 0;
    bool englishHeadings = false;

    /// Of the current site and building.
    static SheetDialogContext FromCore();
};

} // namespace kestrane
