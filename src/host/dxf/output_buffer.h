/// The bytes of a file as they are made, written in place with one check of room for each value.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

namespace drafter::dxf {

/// Takes the bytes of a streamed buffer as it fills; false when it could not.
using ByteSink = std::function<bool(std::string_view bytes)>;

class OutputBuffer {
public:
    /// Room that is only taken from the system as it is written.
    void Reserve(std::size_t bytes)
    {
        if (bytes > room_)
            Reallocate(bytes);
    }
    /// From now on the bytes go to `sink` whenever `room` of them are waiting, through the same room, so
    /// that a file of any size takes no more memory than that.
    void StreamTo(ByteSink sink, std::size_t room);
    /// Hands the waiting bytes to the sink. False once the sink has failed: what comes after that is dropped.
    bool Flush();

    /// Room for at least `most` bytes at the end; `Advance` then says how many of them were written.
    char* Room(std::size_t most)
    {
        if (room_ - used_ < most) [[unlikely]]
            MakeRoom(most);
        return bytes_.get() + used_;
    }
    void Advance(const char* end) { used_ = static_cast<std::size_t>(end - bytes_.get()); }

    void Append(std::string_view bytes)
    {
        if (bytes.empty())
            return;
        if (sink_ && bytes.size() > room_) [[unlikely]]
            return PassOn(bytes);
        std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        used_ += bytes.size();
    }
    void Append(char byte) { *Room(1) = byte, ++used_; }

    /// The bytes that have not been handed to a sink: all of them, unless it streams.
    std::string_view View() const { return {bytes_.get(), used_}; }

private:
    static constexpr std::size_t kLeastRoom = 1 << 12;

    void MakeRoom(std::size_t most);
    /// Bytes that do not fit in the room of a streaming buffer go to its sink as they are.
    void PassOn(std::string_view bytes);
    void Reallocate(std::size_t room);

    std::unique_ptr<char[]> bytes_;
    std::size_t room_ = 0;
    std::size_t used_ = 0;
    ByteSink sink_;
    bool failed_ = false;
};

} // namespace drafter::dxf
