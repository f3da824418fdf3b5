/*
 * Gives readers a window onto a text that is either held by the caller or read from a device in
 * pieces. With a device, the window lies in `buffer_`: More moves the unread rest to the front and
 * ReadPiece appends to it, while Seek starts with an empty window. A text held whole counts as at
 * its end from the start, so More leaves it alone. Failures are remembered and also set the end,
 * which lets reading loops stop.
 */
#include "host/dxf/text_pieces.h"

#include <algorithm>
#include <cstring>

namespace drafter::dxf {
namespace {

/// Large enough that a read costs little against the work on what it brings, small against a drawing.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;
/// Of a part's last group, read after its end until that group's lines end; a group is seldom longer.
constexpr std::size_t kGroupBytes = 256;
constexpr int kGroupLines = 2;

} // namespace

TextPieces::TextPieces(std::string_view whole)
    : whole_(whole), window_(whole), size_(std::ssize(whole)), atEnd_(true)
{
}

// Offsets stay those of the full text: a part of 300 bytes at offset 1000 has a size of 1300.
TextPieces::TextPieces(std::string_view part, std::int64_t offset, bool failed)
    : whole_(part), wholeOffset_(offset), window_(part), windowOffset_(offset),
      size_(offset + std::ssize(part)), atEnd_(true), failed_(failed)
{
}

TextPieces::TextPieces(QIODevice& device) : device_(&device), size_(device.size())
{
    ReadPiece();
}

void TextPieces::More(const char* keepFrom)
{
    if (atEnd_)
        return;
    const std::size_t kept = window_.data() + window_.size() - keepFrom;
    // Must be worked out before the window changes. With a window at 5000 and `keepFrom` 900 bytes
    // into it, the new offset is 5900.
    windowOffset_ = OffsetOf(keepFrom);
    std::memmove(buffer_.data(), keepFrom, kept);
    window_ = {buffer_.data(), kept};
    ReadPiece();
}

void TextPieces::Seek(std::int64_t offset)
{
    offset = std::clamp<std::int64_t>(offset, wholeOffset_, size_);
    if (!device_) {
        window_ = whole_.substr(offset - wholeOffset_);
        windowOffset_ = offset;
        return;
    }
    // ReadPiece sets this flag but never clears it.
    atEnd_ = false;
    windowOffset_ = offset;
    window_ = {};
    if (!device_->seek(offset)) {
        failed_ = atEnd_ = true;
        return;
    }
    ReadPiece();
}

// `offset` must not exceed `end`. With a device the result views `buffer`, which has to outlive it
// unchanged.
TextPieces TextPieces::Part(std::int64_t offset, std::int64_t end, std::vector<char>& buffer)
{
    if (!device_) {
        const std::int64_t partEnd = GroupEnd(end);
        return {whole_.substr(offset - wholeOffset_, partEnd - offset), offset, false};
    }
    buffer.resize(end - offset);
    const qint64 got = device_->seek(offset) ? device_->read(buffer.data(), std::ssize(buffer)) : -1;
    // A text that has become shorter holds other records, which its reader finds.
    const bool whole = got == std::ssize(buffer);
    bool read = got >= 0;
    buffer.resize(std::max<qint64>(got, 0));
    for (int feeds = 0; read && whole && feeds < kGroupLines;) {
        const std::size_t at = buffer.size();
        buffer.resize(at + kGroupBytes);
        const qint64 got = device_->read(buffer.data() + at, kGroupBytes);
        read = got >= 0;
        buffer.resize(at + std::max<qint64>(got, 0));
        std::size_t kept = at;
        // Stops just past the second line feed: of "  0\nLINE\n  8\n" the first 9 bytes are kept.
        for (; kept < buffer.size() && feeds < kGroupLines; ++kept)
            feeds += buffer[kept] == '\n';
        buffer.resize(kept);
        if (got < static_cast<qint64>(kGroupBytes))
            break;
    }
    return {{buffer.data(), buffer.size()}, offset, !read};
}

std::int64_t TextPieces::GroupEnd(std::int64_t at) const
{
    std::string_view rest = whole_.substr(at - wholeOffset_);
    for (int line = 0; line < kGroupLines; ++line) {
        const std::size_t feed = rest.find('\n');
        if (feed == std::string_view::npos)
            return size_;
        rest.remove_prefix(feed + 1);
    }
    // In "0\nLINE\n8\n" from 0, two of the 9 bytes remain, so the group ends at 7.
    return size_ - std::ssize(rest);
}

void TextPieces::ReadPiece()
{
    const std::size_t kept = window_.size();
    // May move the buffer, which leaves `window_` dangling until it is set again below; the kept
    // bytes move along.
    buffer_.resize(std::max(buffer_.size(), kept + kPieceBytes));
    std::size_t filled = kept;
    // A device may deliver less than was asked for before its end.
    while (filled < kept + kPieceBytes) {
        const qint64 read =
            device_->read(buffer_.data() + filled, static_cast<qint64>(kept + kPieceBytes - filled));
        if (read <= 0) {
            failed_ |= read < 0;
            atEnd_ = true;
            break;
        }
        filled += static_cast<std::size_t>(read);
    }
    window_ = {buffer_.data(), filled};
}

} // namespace drafter::dxf
