/// The one edit bar through which many drawn tags are edited at once: collecting their bars into it,
/// with the common options, and applying it back to a group tag.
#pragma once

#include "tags/rebar_tag.h"

namespace kestrane {

/// The tag dialog's option block: the text options and the edit's own fields.
struct TagEditOptions : TagTextOptions {
    int addCount = 0;
    int addPlaces = 0;
    int groupMode = 0;
    int memberNameChoice = 0;
    int lockPlaces = 0;
    int lockCount = 0;
    int lockGradeSize = 0;
    int initialRow = -1;
};

/// What one tag gave: its kind, or `None` when it was skipped, and the head version it was read with.
struct CollectedTag {
    TagKind kind = TagKind::None;
    int headVersion = 0;
};

/// Folds the bars of `tag` that have the shape `shapeFilter` (every bar for 0 or less) into `merged`.
CollectedTag CollectTagBar(const UcEnt& tag, int shapeFilter, UcRebar& merged, TagEditOptions& options, bool first,
                           bool acceptAll);
/// For every tag in order; false when none contributed.
bool CollectTagBars(const UcEntPtrArray& tags, int shapeFilter, UcRebar& merged, TagEditOptions& options,
                    bool acceptAll);
/// Applies the set fields of `edit` and the options to the bars of the shape `shapeFilter`.
void ApplyEditBar(UcMRebarTag& tag, int shapeFilter, const UcRebar& edit, const TagEditOptions& options);

} // namespace kestrane
