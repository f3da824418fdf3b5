#include "host/dxf/text_pieces.h"

#include <algorithm>
#include <cstring>

namespace drafter::dxf {
namespace {

/// Large enough that a read costs little against the work on what it brings, small against a drawing.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

} // namespace

TextPieces::TextPieces(std::string_view whole)
    : whole_(whole), window_(whole), size_(std::ssize(whole)), atEnd_(true)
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
    windowOffset_ = OffsetOf(keepFrom);
    std::memmove(buffer_.data(), keepFrom, kept);
    window_ = {buffer_.data(), kept};
    ReadPiece();
}

void TextPieces::Seek(std::int64_t offset)
{
    offset = std::clamp<std::int64_t>(offset, 0, size_);
    if (!device_) {
        window_ = whole_.substr(offset);
        windowOffset_ = offset;
        return;
    }
    atEnd_ = false;
    windowOffset_ = offset;
    window_ = {};
    if (!device_->seek(offset)) {
        failed_ = atEnd_ = true;
        return;
    }
    ReadPiece();
}

void TextPieces::ReadPiece()
{
    const std::size_t kept = window_.size();
    buffer_.resize(std::max(buffer_.size(), kept + kPieceBytes));
    std::size_t filled = kept;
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
