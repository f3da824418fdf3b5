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
};

/// The workbooks that the steps exported.
struct RoadBooks {
    QString schedule;
    QString totals;
    QString cuttingPlan;
};

class ScheduleRoad : public RoadTest {
protected:
    /// From the bending schedule of every tag in the drawing, whose table is placed at `tablePoint`, to the
    /// cutting plan's workbook; the files are read back by readers of their own.
    RoadReading WalkFromTheTags(const QString& tablePoint, const SchedulePictures& pictures,
                                const ScheduleQuestions& questions = {});
    const RoadBooks& Books() const { return books_; }

private:
    /// The workbook that the button of the window exports, saved as `name` in `folder`, where the save
    /// question starts; empty, with a failure, where none comes.
    QString ExportWorkbook(const QString& window, Spot button, const QString& folder, const QString& name);
    /// Names the workbook in the save question, which keeps the folder it starts in.
    bool AnswerSaveQuestion(const QString& name);
    /// The folder of the drawing open in the host, where the program's workbooks are saved.
    QString DrawingFolder() const;
    void MakeBendingSchedule(const QString& tablePoint, const SchedulePictures& pictures,
                             const ScheduleQuestions& questions);
    void SaveDrawing();
    /// The totals window of the saved drawing, its path typed into the list of the totals' files.
    void TotalSavedDrawing();
    void MakeTotals(const SchedulePictures& pictures);
    void MakeCuttingPlan(const SchedulePictures& pictures);

    RoadBooks books_;
};

/// That the tags, the drawn schedule, its workbook, the quantity file, the totals by size and the cutting
/// plan agree on the bars and, up to each row's rounding, on the kilograms; and that the saved drawing
/// passes the audit.
void ExpectFilesAgree(const RoadReading& read);

/// A row prints its kilograms to the whole kilogram.
inline constexpr double kRowRounding = 0.5 + 1e-6;

} // namespace kestrane::test
