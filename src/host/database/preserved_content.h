/// The parts of a drawing file that are only carried from loading to saving.
#pragma once

#include "host/database/dictionary.h"

namespace drafter {

struct PreservedRecord {
    QString type;
    Handle owner = Handle::Null;
    FileData file;
};

struct PreservedTable {
    QString name;
    PreservedRecord head;
    /// The records that the database has no place for.
    std::vector<PreservedRecord> records;
};

struct NamedTags {
    QString name;
    Tags tags;
};

struct PreservedContent {
    /// In file order, without the "$"; `Database::Variable` reads these.
    std::vector<NamedTags> header;
    Tags classes;
    std::vector<PreservedTable> tables;
    std::vector<PreservedRecord> objects;
    std::vector<NamedTags> otherSections;
    /// The entries of the named-objects dictionary that are no dictionaries.
    Dictionary root;
    FileData groupDictionary;
};

} // namespace drafter
