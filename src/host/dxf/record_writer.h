/// Writes records as DXF text, weaving their kept groups back in where they stood.
#pragma once

#include <span>
#include <string>

#include "host/database/packed_tags.h"
#include "host/dxf/field_io.h"
#include "host/dxf/output_buffer.h"
#include "host/dxf/text_codec.h"

namespace drafter::dxf {

struct RecordHead {
    Handle handle = Handle::Null;
    Handle owner = Handle::Null;
    std::span<const Handle> reactors = {};
    Handle extension = Handle::Null;
    int handleCode = kHandle;
};

class RecordWriter : public FieldIo {
public:
    RecordWriter(TextCodec& codec, int version) : codec_(codec), version_(version) {}

    OutputBuffer& Output() { return out_; }

    /// After the type. `kept`, in the form of `FileData::tags`, must live until `End`.
    void Begin(const RecordHead& head, const Tags& kept);
    /// Writes what is left of the kept groups, and the extended data.
    void End(const Tags& xdata = {});
    void End(const PackedTags& xdata);
    /// Kept groups of a record without markers go into the next subclass.
    void AdoptUnmarked() { adoptUnmarked_ = true; }

    void Put(int code, std::string_view ascii);
    void Put(int code, const char* ascii) { Put(code, std::string_view(ascii)); }
    void Put(int code, const QString& text);
    void Put(int code, double value);
    void Put(int code, std::int64_t value);
    void Put(int code, int value) { Put(code, std::int64_t{value}); }
    void Put(int code, Handle handle);
    void Put(const Tag& tag);
    void Put(const Tags& tags);
    /// As lines of hexadecimal digits.
    void PutBytes(int code, QByteArrayView bytes);
    /// Values that are too long for a line go in pieces, enclosed by `kJoinedBracket`.
    void PutRecordValues(const Tags& tags);

    bool Reads() const override { return false; }
    int FileVersion() const override { return version_; }
    void Subclass(std::string_view name) override;
    void InSequenceFrom(int) override {}
    int CodeAhead(int) const override { return kAtEnd; }
    int CountAhead(int) const override { return 0; }
    void Field(int code, QString& value) override { Put(code, value); }
    void Field(int code, double& value) override { Put(code, value); }
    void Field(int code, int& value) override { Put(code, value); }
    void Field(int code, Handle& value) override { Put(code, value); }
    void Angle(int code, double& radians) override;
    void LongText(int code, int leadCode, QString& value) override;
    void Repeated(int code, std::vector<double>& values) override;
    void Glance(int, QString&) override {}
    void RequireNormal() override;
    using FieldIo::Field;
    using FieldIo::Repeated;

private:
    struct Run {
        int anchor = kAtEnd;
        std::span<const Tag> tags;
    };
    struct KeptSubclass {
        QString name;
        std::vector<Run> runs;
    };

    void StartGroup(int code);
    /// Writes the kept run that stood before this code, if one did.
    void FlushRunBefore(int code);
    void EnterKept(std::string_view subclass)
    {
        if (!kept_.empty())
            EnterKeptSubclass(subclass);
    }
    void EnterKeptSubclass(std::string_view subclass);
    void FlushRuns()
    {
        if (!runs_.empty())
            FlushKeptRuns();
    }
    void FlushKeptRuns();
    /// The kept runs still to be written, and the subclasses that the record did not enter.
    void FlushKept();

    TextCodec& codec_;
    int version_;
    OutputBuffer out_;
    std::vector<KeptSubclass> kept_;
    /// Those of the current subclass that are still to be written.
    std::vector<Run> runs_;
    bool adoptUnmarked_ = false;
};

} // namespace drafter::dxf
