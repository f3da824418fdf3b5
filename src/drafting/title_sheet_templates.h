/// Where the title sheet command finds the templates of its two pages: shipped in the support folder, or
/// a copy of the site's own in the project's folder.
#pragma once

#include <QString>

#include <optional>

namespace kestrane {

enum class SheetPage : int { Cover = 0, Title = 1 };

/// What to do when the site has no copy of its own yet.
enum class TemplateCopy : int {
    ProjectPath = -1, ///< The project's path all the same.
    Shipped = 0,      ///< The shipped template in its place.
    CopyShipped = 1,  ///< A copy of the shipped one made there.
};

struct SheetTemplatePlace {
    /// Of the project file; empty without a project.
    QString projectFolder;
    /// The current site's number; nothing without a site.
    std::optional<int> siteNumber;
};

QString GetShippedSheetTemplate(SheetPage page);
/// Empty without a site or a project.
QString GetProjectSheetTemplate(SheetPage page, const SheetTemplatePlace& place);
/// The shipped template unless `project` asks for the site's own.
QString GetSheetTemplatePath(SheetPage page, bool project, TemplateCopy copy, const SheetTemplatePlace& place);

} // namespace kestrane
