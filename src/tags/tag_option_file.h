/// The files in which the tag dialog keeps the text options of single-bar ("RebarTag1") and multi-bar
/// ("RebarTag2") tags: a header "REBARTAG:2", the record version and seven ints.
#pragma once

#include "tags/tag_edit_bar.h"

namespace kestrane {

inline const QString kSingleTagOptionFile = QStringLiteral("RebarTag1");
inline const QString kMultiTagOptionFile = QStringLiteral("RebarTag2");

[[nodiscard]] bool SaveTagOptions(const QString& path, const TagTextOptions& options);
/// False for a missing file or another header; the fields read before a failure keep their new values.
bool LoadTagOptions(const QString& path, TagTextOptions& options);

} // namespace kestrane
