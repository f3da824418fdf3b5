/// What the tag converter leaves for the tag conversion, one record for each old tag or tag group: the
/// handle of the old drawing, its entities in the current form and, for a shop drawing, the tags that its
/// bars came from, each as an entity list.
#pragma once

#include "records/ent_list.h"

#include <optional>
#include <vector>

namespace kestrane {

class UcTextFile;

/// The rebuilder a record asks for, by the key of its first entity's extended data.
enum class ConvertedKind { WallCrossing, WallVertical, WallHorizontal, AreaBox, Other };

struct ConvertedRecord {
    UcEntId handle;
    UcEntList ents;
    ConvertedKind kind = ConvertedKind::Other;
    /// The converted tags of a shop drawing.
    std::vector<UcEntList> tags;
    /// A shop drawing whose tags could not be read; it converts nothing.
    bool tagsUnreadable = false;
};

ConvertedKind GetConvertedKind(const UcEntList& ents);
/// Whether the kind carries its converted tags after its entities.
bool HasConvertedTags(ConvertedKind kind);

/// The next record; nothing once a read fails or a record holds no entities.
std::optional<ConvertedRecord> ReadConvertedRecord(UcTextFile& file);
/// A count, then that many entity lists; false for anything less.
bool ReadConvertedTagLists(UcTextFile& file, std::vector<UcEntList>& lists);

/// Where the converter writes for the exchange file: its folder, its title and "Out.txt".
QString GetConverterOutputPath(const QString& exchangePath);
/// The converter's one argument: the titles of the exchange and the output file, without extensions.
QString GetConverterArgument(const QString& exchangePath, const QString& outputPath);

} // namespace kestrane
