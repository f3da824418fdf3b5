/// Writes the OBJECTS section, which grows while tables and entities are written.
#pragma once

#include <string>
#include <vector>

#include "host/dxf/handle_allocator.h"
#include "host/dxf/record_writer.h"

namespace drafter::dxf {

class ObjectWriter {
public:
    /// Starts with the named-objects dictionary and everything that hangs on it.
    ObjectWriter(const Database& database, HandleAllocator& handles, TextCodec& codec, int version);

    /// Returns the dictionary's handle; null when there is nothing to write.
    Handle WriteExtension(const Dictionary& dictionary, Handle owner);
    /// The same for model space, whose dictionary also holds the draw order.
    Handle WriteModelExtension(const Dictionary& dictionary, Handle owner);
    /// The plot style for layers that name none.
    Handle DefaultPlotStyle() const { return plotStyle_; }
    bool HasByteBlocks() const { return hasByteBlocks_; }

    /// Adds the preserved objects whose owners are still there, and returns the section's records in the
    /// pieces that they were kept in.
    const std::vector<std::string>& Finish();

private:
    using Links = std::vector<std::pair<QString, Handle>>;

    void WriteRoot();
    void WriteLinks(const RecordHead& head, const Tags& kept, const Links& links, bool ownsEntries);
    /// Entries that cannot be written get no link.
    Links Link(const Dictionary& dictionary, Handle handle);
    void WriteEntries(const Dictionary& dictionary, const Links& links, Handle owner);
    void WriteDictionary(const Dictionary& dictionary, Handle handle, Handle owner, const Links& extra = {});
    void WriteGroups(Handle dictionary);
    void WritePlotStyles(Handle dictionary);

    const Database& database_;
    HandleAllocator& handles_;
    RecordWriter out_;
    /// What `out_` has handed on. Kept in pieces of one size, the section never moves as it grows.
    std::vector<std::string> pieces_;
    Handle root_ = Handle::Null;
    Handle plotStyle_ = Handle::Null;
    bool hasByteBlocks_ = false;
};

} // namespace drafter::dxf
