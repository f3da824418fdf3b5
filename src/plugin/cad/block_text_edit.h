/// Rewrites the texts of tags and marks, each of which gets an anonymous block of its own.
#pragma once

#include "plugin/cad/ids.h"
#include "records/ent_list.h"

namespace kestrane {

struct UcBlockTextEdit {
    static constexpr int kKeepColor = -999;

    UcEnt record;   ///< Carries the data for the new reference.
    UcEntId handle; ///< The reference to edit, and afterwards the new one.
    UcEntId oldHandle;
    int color = kKeepColor;
    QString layer;         ///< Set only together with a colour.
    QString text;          ///< For the first two texts: one for both, or two parted by "|".
    QStringList markTexts; ///< For the texts that follow a circle.
};

struct UcBlockTextEditList {
    std::vector<UcBlockTextEdit> edits;

    /// On failure the list is as it was.
    [[nodiscard]] bool Read(UcTextFile& file);
    /// With `colorPolylines`, a new colour also goes to the long polylines of the reference's group.
    void Apply(Database& db, bool colorPolylines);
    /// The count, then the new and the old handle of each edit.
    void WriteHandlePairs(UcTextFile& file) const;
};

} // namespace kestrane
