/// The questions that a list page puts: how to copy another building's list, how far an import reaches,
/// how to set the steel grades, and which mark to look for.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kestrane {

enum class CopyChoice { None = 0, Replace = 1, Add = 2 };
/// Replace the list by the building's, or add its types to it.
CopyChoice AskCopyChoice(const QString& buildingName, QWidget* owner);

enum class ImportScope { None = 0, AllPages = 1, ThisPage = 2 };
/// Preselects every page for an exchange file, this page for another building's file.
ImportScope AskImportScope(bool otherBuilding, QWidget* owner);

enum class GradeChoice { None = 0, ByDiameter = 1, Auto = 2 };
/// Take the grades again from the bar diameters, or set them all to Auto.
GradeChoice AskGradeChoice(const QString& caption, QWidget* owner);

/// The input box "Find", whose pick button takes a text from the drawing; the text when confirmed.
std::optional<QString> AskMarkToFind(QWidget* owner);

} // namespace kestrane
