/// The drawings whose quantities are totalled, and the per-building file that remembers where they
/// were sought.
#pragma once

#include <QStringList>

namespace kestrane {

struct TotalFileSettings {
    QString folder;
    bool includeSubfolders = true;
    /// Regeneration also takes schedules whose group was dissolved.
    bool includeUngrouped = false;
    bool byStructure = true;
};

/// Keeps what the file lacks; false when it is missing, foreign or damaged.
bool LoadTotalFileSettings(const QString& path, TotalFileSettings& settings);
[[nodiscard]] bool SaveTotalFileSettings(const QString& path, const TotalFileSettings& settings);

/// A list of drawings, each listed while its sheet file exists.
class TotalFileList {
public:
    const QStringList& GetFiles() const { return files_; }
    void Clear() { files_.clear(); }
    /// Whatever the case of its letters.
    bool HasFile(const QString& path) const;
    /// Appends the drawing of every sheet file in the folder that is not listed yet.
    void SearchFolder(const QString& folder, bool includeSubfolders);
    /// Appends the drawings that have a sheet file, also when listed; answers how many had none.
    int AddFiles(const QStringList& drawings);
    void Append(const QString& drawing) { files_.append(drawing); }
    /// One path a line.
    QString ToText() const { return files_.join(u"\r\n"); }
    /// From the text of the list, as the user may have edited it.
    void ReadText(const QString& text);

private:
    QStringList files_;
};

/// The drawings of a folder, as the regeneration finds them.
QStringList FindDrawings(const QString& folder, bool includeSubfolders);

} // namespace kestrane
