/// Draws a schedule into the drawing: placed by the user, or in place of the table it was read from;
/// then brings the tags in line. Runs in the host's command context.
#pragma once

#include "barlist/schedule_tag_update.h"
#include "platform/prompts.h"

#include <memory>

namespace kestrane {

struct ScheduleDrawing {
    /// Editing a drawn table replaces it where it stood.
    bool editing = false;
    bool leaders = false;
    /// For a table redrawn in place; 0 keeps the list's scale.
    double redrawScale = 0;
};

enum class ScheduleDrawResult { Drawn, NothingToDraw, NoHost, Cancelled, RecordFailed };

ScheduleDrawResult DrawSchedule(UcBarList& list, UcBarList* deleted, const ScheduleDrawing& how);

/// The progress of a schedule being drawn, one step a row; a range of -1 is the item count and one.
/// It closes when released.
std::unique_ptr<Progress> ShowScheduleProgress(const UcBarList& list, int range = -1);

/// The warning shown when a table's record could not be stored.
inline const QString kRecordFailedText =
    QStringLiteral("집계표 저장에 실패했습니다. 분리해서 집계를 하십시오.");

} // namespace kestrane
