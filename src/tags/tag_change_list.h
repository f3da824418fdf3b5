/// The text changes that a schedule sends to its tags in one request: for each tag its record, colour,
/// layer, text and the marks of its bars.
#pragma once

#include "records/ent.h"
#include "rebar/rebar_array.h"

#include <memory>
#include <vector>

namespace kestrane {

class UcCadLink;
class UcTextFile;

/// Tag texts carry line breaks as this character.
inline constexpr QChar kTagLineBreak = u'|';

struct TagChange {
    UcEnt tag;
    UcEntId oldHandle;
    UcEntId newHandle;
    int color = 0;
    QString layer;
    QString text;
    QStringList marks; ///< Each mark of the tag's bars once, in bar order.
};

/// What a changed tag became.
struct TagReplacement {
    UcEntId newHandle;
    UcEntId oldHandle;
};

class TagChangeList {
public:
    /// Both handles start as the tag's own.
    TagChange& Add(const UcEnt& tag, int color, const QString& layer, const QString& text,
                   std::span<const UcRebar> bars);
    void Clear() { changes_.clear(); }
    bool IsEmpty() const { return changes_.empty(); }
    int GetCount() const { return static_cast<int>(changes_.size()); }
    const TagChange& operator[](int index) const { return changes_.at(index); }
    TagChange& operator[](int index) { return changes_.at(index); }

    /// The exchange file of the list: the count, then per change the old handle, colour, layer, text,
    /// marks and the tag's record.
    void Write(UcTextFile& file) const;
    /// Has the host rewrite the tags. With `withArrows` it also colours the leaders. The answer's pairs
    /// are kept in `replacements`.
    bool Send(UcCadLink& link, bool withArrows);
    /// With `pairs`, a count and then the new and the old handle of each tag. False when a value is missing.
    bool ReadAnswer(UcTextFile& file, bool pairs);

    std::vector<TagReplacement> replacements;

private:
    std::vector<TagChange> changes_;
};

} // namespace kestrane
