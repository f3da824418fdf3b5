/// Settings of projects kept by the older program: their folders, subjects, standard tables, detailing
/// options and floors, read into a building's settings. Lengths are millimetres.
///
/// A project is a folder under "Project" of the legacy root that holds "Fenwold.ini"; its further subjects are
/// the files "Subject.*" beside it. All files are text in sections: "[Cover]" and the records that follow it.
#pragma once

#include "settings/floor_set.h"

#include <QStringList>

#include <vector>

namespace kestrane {

class StdSettingsDB;

struct FenwoldSubject {
    /// Inside the project folder.
    QString fileName;
    QString title;
    int number = 0;
};

/// One floor that a subject lists, with what its floor table gives it.
struct LegacyFloor {
    int floor = 0;
    int storeyHeight = 0;
    int slabThickness = 0;
    int beamDepth = 0;

    bool operator==(const LegacyFloor&) const = default;
};

/// What a legacy import brings into the building.
enum class LegacyImportKind : int { StandardTables = 1, DetailingOptions = 2, MemberLists = 3 };

class FenwoldImporter {
public:
    static constexpr QStringView kMainFile = u"Fenwold.ini";

    /// "Fenwold" in the user's configuration folders, or `root`.
    explicit FenwoldImporter(QString root = {});

    const QString& GetRoot() const { return root_; }
    /// The folders under "Project" that hold a main file, by the name of that folder.
    QStringList FindProjects() const;
    /// Those whose main file reads and is not marked away. False when none is left.
    bool ListProjects();
    const QStringList& GetProjects() const { return projects_; }
    /// The main subject first, then every "Subject.*" whose header reads. Answers their number.
    int ListSubjects(const std::optional<QString>& project);
    const std::vector<FenwoldSubject>& GetSubjects() const { return subjects_; }
    /// Fills title and number from the subject's file; with `flag`, also its fourth line.
    bool ReadSubjectHeader(const QString& project, FenwoldSubject& subject, int* flag = nullptr) const;

    QString GetProjectFilePath(const QString& project, const QString& fileName) const;
    /// "%s/%s%d%s" of the project folder, the stem, the subject's number unless 0, and ".xdb".
    QString GetMemberFilePath(const QString& project, QStringView stem, int subjectNumber) const;

    // These read into `settings` and answer false, with nothing changed, when the file cannot be read.
    /// Fck, steel grades, unit weights and laps of the subject.
    bool ImportSubjectTables(const QString& project, const QString& subjectFile, StdSettingsDB& settings) const;
    /// Covers, scan options and standard bar shapes of the project.
    bool ImportMainSections(const QString& project, StdSettingsDB& settings) const;
    /// The column, girder and wall options of the project.
    bool ImportShopOptions(const QString& project, StdSettingsDB& settings) const;
    /// The foundation, the pit and the floors of the subject, from the lowest, with their heights.
    std::optional<std::vector<LegacyFloor>> ImportFloors(const QString& project, const QString& subjectFile) const;

private:
    QString root_;
    QStringList projects_;
    std::vector<FenwoldSubject> subjects_;
};

/// The lines of a legacy text file, or nothing when it cannot be read.
std::optional<QStringList> ReadLegacyLines(const QString& path);
/// "flag,code,code...": a text of fewer than two parts is none.
std::optional<FloorSet> ParseLegacyFloorSet(const QString& text);

/// The standard tables or the detailing options of a subject, as a building imports them; the member lists
/// come with the schedules. On failure `settings` is as it was.
bool ImportLegacySettings(StdSettingsDB& settings, const FenwoldImporter& importer, const QString& project,
                          const FenwoldSubject& subject, LegacyImportKind kind);

} // namespace kestrane
