/// Reads the pieces of a section of entities on several threads, each piece into entities of its own, and
/// hands them over in the file's order: adding them one after another gives the drawing that reading the
/// section from its start to its end gives. The threads touch no drawing; the caller adds what they read.
#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "host/dxf/entity_reader.h"

namespace drafter::dxf {

struct EntityPiece {
    enum class Status { Whole, Changed, Unreadable };

    std::vector<ReadEntity> entities;
    /// Of the reading of its records, in their order.
    std::vector<Problem> warnings;
    /// Records read, with those passed over.
    std::int64_t records = 0;
    /// Whether the text still held the records that its scan found, and could be read.
    Status status = Status::Whole;
};

/// What the records' text needs to be read.
struct RecordDecoding {
    QString codePage;
    bool utf8 = false;
    int version = 0;
};

class EntityPieces {
public:
    /// `threads` counts the caller's own, which, while the piece it wants is being read, reads the next that
    /// no thread has begun; with one, the caller reads them all in turn. `text` must not be read otherwise
    /// meanwhile.
    EntityPieces(TextPieces& text, std::span<const RecordSpan> pieces, const RecordDecoding& decoding,
                 int threads);
    ~EntityPieces();

    /// The next piece in the file's order in place of `piece`, once it has been read; false after the last.
    bool Next(EntityPiece& piece);

private:
    struct Reader;
    struct Slot {
        bool done = false;
        EntityPiece piece;
        std::exception_ptr failure;
    };

    void Work(const std::stop_token& stop, Reader& reader);
    /// Reads the next piece that no thread has begun into its slot; the lock is held before and after.
    void Fill(Reader& reader, std::unique_lock<std::mutex>& lock);
    /// Into `piece`, whose entities are empty.
    static void ReadPiece(Reader& reader, const RecordSpan& span, TextPieces& part, EntityPiece& piece);

    TextPieces& text_;
    std::span<const RecordSpan> pieces_;
    /// How far ahead of the caller the threads may read.
    std::size_t window_;
    std::vector<std::unique_ptr<Reader>> readers_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<Slot> slots_;
    /// The room of pieces that have been handed over.
    std::vector<std::vector<ReadEntity>> spare_;
    std::size_t claimed_ = 0;
    std::size_t handed_ = 0;
    /// Last, that they end before what they use.
    std::vector<std::jthread> threads_;
};

} // namespace drafter::dxf
