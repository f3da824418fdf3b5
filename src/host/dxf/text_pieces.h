/// The bytes of a drawing as its readers see them: held whole by the caller, or read from a file a piece
/// at a time, so that a large drawing is never held whole while its records are built.
#pragma once

#include <QIODevice>
#include <cstdint>
#include <string_view>
#include <vector>

namespace drafter::dxf {

class TextPieces {
public:
    /// The text stays the caller's, and in view whole.
    explicit TextPieces(std::string_view whole);
    /// Reads from the device's current position, which is the text's start.
    explicit TextPieces(QIODevice& device);

    /// The text in view, from where the last window was kept.
    std::string_view Window() const { return window_; }
    /// Whether the window reaches the end of the text.
    bool AtEnd() const { return atEnd_; }
    /// Of the whole text, counted from its start.
    std::int64_t OffsetOf(const char* at) const { return windowOffset_ + (at - window_.data()); }
    std::int64_t Size() const { return size_; }
    /// Whether a read from the device failed; what was read before is in view.
    bool Failed() const { return failed_; }

    /// Keeps the window from `keepFrom` and reads on; views into the window before `keepFrom`, and into
    /// the window at all when the text is read in pieces, are lost. Does nothing at the end.
    void More(const char* keepFrom);
    /// Views the text from `offset` on.
    void Seek(std::int64_t offset);
    /// The text from `offset` up to `end` and the group that begins there, in view whole, its offsets those
    /// of this text: a view into a text held whole, else read into `buffer` from the device, whose reading
    /// then goes on elsewhere, so that the window must be sought again before more is read.
    TextPieces Part(std::int64_t offset, std::int64_t end, std::vector<char>& buffer);

private:
    TextPieces(std::string_view part, std::int64_t offset, bool failed);
    void ReadPiece();
    /// Where a group of two lines that begins at `at` ends, or `size_`.
    std::int64_t GroupEnd(std::int64_t at) const;

    QIODevice* device_ = nullptr;
    std::string_view whole_;
    /// Of `whole_`, in the text of which it is a part.
    std::int64_t wholeOffset_ = 0;
    std::vector<char> buffer_;
    std::string_view window_;
    std::int64_t windowOffset_ = 0;
    std::int64_t size_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
};

/// Hands `take` the text from `start` in runs that end after a line feed or at the end, never more than
/// a piece and a line; stops when `take` returns false. Returns false when the text could not be read.
template <class Take>
bool ForEachRun(TextPieces& pieces, std::int64_t start, Take take)
{
    pieces.Seek(start);
    while (true) {
        const std::string_view window = pieces.Window();
        const std::size_t lineEnd = pieces.AtEnd() ? window.size() : window.rfind('\n') + 1;
        if (lineEnd > 0 && !take(window.substr(0, lineEnd)))
            return true;
        if (pieces.AtEnd())
            return !pieces.Failed();
        pieces.More(window.data() + lineEnd);
    }
}

} // namespace drafter::dxf
