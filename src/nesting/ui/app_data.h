/// What outlives one command in the nesting program, and the commands that replace or store the project.
#pragma once

#include "nesting/bar_size_table.h"
#include "nesting/document_file.h"

class QWidget;

namespace kestrane {

class WovAppData {
public:
    /// Reads the settings and the bar sizes. Questions appear over `owner`.
    explicit WovAppData(QWidget* owner);

    WovProjectData project;
    CBarDB barDb;

    void NewProject();
    /// Offers to save a modified project; false when the user wants to stay with it.
    bool QuerySave();
    bool Save();
    bool SaveAsDialog();
    bool OpenDialog();
    /// A file that cannot be read is reported, and leaves the project as it is.
    bool Open(const QString& path);
    /// Asks first.
    bool DeleteSheet(int index);

    /// Where file choosers start.
    QString GetWorkPath() const { return settings_.workPaths.value(0); }
    /// The newest first.
    QStringList GetRecentFiles() const;
    void RemoveRecentFile(const QString& path);

private:
    bool SaveAs(const QString& path);
    void AddRecentFile(const QString& path);

    QWidget* owner_;
    WovSettingsFile settings_;
};

} // namespace kestrane
