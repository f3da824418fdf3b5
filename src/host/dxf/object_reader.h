/// The OBJECTS section: hands out dictionaries and groups by handle, and preserves the rest.
#pragma once

#include "host/database/database.h"
#include "host/database/preserved_content.h"
#include "host/dxf/record_reader.h"

namespace drafter::dxf {

/// Every function here moves the reader on to other records.
class ObjectReader {
public:
    ObjectReader(RecordReader& reader, Database& database, const SectionText* section);

    /// Empty for a handle that is no dictionary, or whose dictionary has been taken.
    Dictionary TakeDictionary(Handle handle);
    /// Reads what needs the entities, and preserves whatever has not been taken.
    void Finish();

private:
    struct Object {
        const RecordText* record = nullptr;
        Handle handle = Handle::Null;
        bool taken = false;
    };
    using Links = std::vector<std::pair<QString, Handle>>;

    /// Opens an object of this type and reads its head; false when there is none to take.
    bool Take(Handle handle, std::string_view type, FileData& file);
    Links TakeLinks(Handle dictionary, FileData& file);
    Dictionary::Entry TakeEntry(const QString& name, Handle handle);
    void ReadRoot();
    void ReadGroup(const QString& name, Handle handle);
    void ReadDrawOrder();

    RecordReader& reader_;
    Database& database_;
    std::vector<Object> objects_;
    std::unordered_map<Handle, std::size_t> byHandle_;
};

/// The record as it stands; the reader must have just opened it.
PreservedRecord PreserveRecord(RecordReader& reader, std::string_view type, int handleCode = kHandle);

} // namespace drafter::dxf
