/// The road's steps from the drawn tags on: the bending schedule of every tag with its workbook and drawn
/// table, the saved drawing with its quantity file, the totals and the cutting plan with their workbooks;
/// and the checks that every file they leave agrees on the bars and kilograms.
#pragma once

#include "roads/road_files.h"
#include "roads/road_user.h"

namespace kestrane::test {

/// The pictures of the steps, by name; an empty name takes none.
struct SchedulePictures {
    QString dialog;
    QString table;
    QString totals;
    QString nesting;
    QString cuttingPlan;
};

/// The questions that the bending schedule asks as it opens, which the user answers No. Identical members
/// side by side in one sheet, such as panels of one slab type between equal bays, read to it as a sheet
/// drawn again.
struct ScheduleQuestions {
    bool redrawnSheet = false;
    /// "부재속성" is left as the dialog proposes it from the tags, in place of the road's choice.
    bool proposedKind = false;
};

/// The member kinds that the road books its bending schedules under, by the codes that their sheets keep:
/// those of "부재속성" in the schedule's options that the sample building's families are booked under.
enum class ScheduleKind { Footing = 1, Slab = 3, Wall = 4, Girder = 5, Column = 6, Stair = 8, Pit = 9 };

/// One bending schedule of the road: the member kind it is booked under, where its table goes, and the tags
/// it takes: those that the window of two typed corners selects (a crossing window from its right-hand
/// corner), or every tag of the drawing where none is given.
struct KindSchedule {
    ScheduleKind kind;
    QString tablePoint;
    QString corner;
    QString otherCorner;
    /// Where a schedule of the same tags is drawn first, under no member kind, for this one to draw over;
    /// empty where none is.
    QString firstTablePoint;
};

class ScheduleRoad : public RoadTest {
protected:
    /// From the bending schedules, one of the tags of each member kind that the road drew, to the cutting
    /// plan's workbook of every drawn schedule; the files are read back by readers of their own. The dialog
    /// and the table are pictured for the first schedule.
    RoadReading WalkFromTheTags(const std::vector<KindSchedule>& schedules, const SchedulePictures& pictures,
                                const ScheduleQuestions& questions = {});
    /// The same with one schedule of every tag in the drawing, booked under `kind`.
    RoadReading WalkFromTheTags(ScheduleKind kind, const QString& tablePoint, const SchedulePictures& pictures,
                                const ScheduleQuestions& questions = {});
    const RoadBooks& Books() const { return books_; }
    /// "집계표" over the schedule's tags, its dialog open and the question of a sheet drawn again answered.
    void OpenSchedule(const KindSchedule& schedule, const ScheduleQuestions& questions);
    /// "도표작성" of the open schedule, its table placed at `point`.
    void PlaceTable(const QString& point);

private:
    /// The workbook that the button of the window exports, saved as `name` in `folder`, where the save
    /// question starts; empty, with a failure, where none comes.
    QString ExportWorkbook(const QString& window, Spot button, const QString& folder, const QString& name);
    /// Names the workbook in the save question, which keeps the folder it starts in.
    bool AnswerSaveQuestion(const QString& name);
    /// The folder of the drawing open in the host, where the program's workbooks are saved.
    QString DrawingFolder() const;
    void MakeBendingSchedule(const KindSchedule& schedule, const SchedulePictures& pictures,
                             const ScheduleQuestions& questions);
    /// The schedule of the tags drawn at its first table point under no member kind, with no workbook.
    void DrawScheduleToDrawOver(const KindSchedule& schedule, const ScheduleQuestions& questions);
    /// "부재속성" of the schedule's options set to the kind, chosen from its list as the detailer does.
    void BookUnder(ScheduleKind kind);
    void SaveDrawing();
    /// The totals window of the saved drawing, its path typed into the list of the totals' files.
    void TotalSavedDrawing();
    void MakeTotals(const SchedulePictures& pictures);
    void MakeCuttingPlan(const SchedulePictures& pictures);

    RoadBooks books_;
};

/// That the tags, the drawn schedules, their workbooks, the quantity file, the totals by member kind and size
/// and the cutting plan agree on the bars and, up to each row's rounding, on the kilograms; that the drawn
/// schedules, their workbooks, the quantity file and the totals book each member kind's steel under the kind
/// that its schedule was booked under, and under no other; and that the saved drawing passes the audit.
void ExpectFilesAgree(const RoadReading& read);

/// A row prints its kilograms to the whole kilogram.
inline constexpr double kRowRounding = 0.5 + 1e-6;

} // namespace kestrane::test
