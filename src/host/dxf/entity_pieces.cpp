#include "host/dxf/entity_pieces.h"

#include <algorithm>
#include <system_error>

#include "host/database/loaded_rests.h"

namespace drafter::dxf {
namespace {

/// Pieces that may be read ahead of the caller beyond one for each thread, that the threads seldom wait for
/// the caller and the pieces read but not yet added stay few.
constexpr std::size_t kPiecesAhead = 2;

} // namespace

struct EntityPieces::Reader {
    explicit Reader(const RecordDecoding& decoding)
        : records(TextCodec(decoding.codePage, decoding.utf8), decoding.version, warnings),
          entities(records, nullptr)
    {
    }

    std::vector<Problem> warnings;
    RecordReader records;
    EntityReader entities;
    /// The text of the piece being read, where the file is read in pieces.
    std::vector<char> buffer;
    /// Shared here rather than by the caller, that the copies go back to the room that this thread took
    /// them from without waiting for it.
    LoadedRests rests;
};

EntityPieces::EntityPieces(TextPieces& text, std::span<const RecordSpan> pieces,
                           const RecordDecoding& decoding, int threads)
    : text_(text), pieces_(pieces), slots_(pieces.size())
{
    const auto count = std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(pieces.size(), 1));
    window_ = count + kPiecesAhead;
    // Made here, that the decoders need not be made on the threads.
    for (std::size_t i = 0; i < count; ++i)
        readers_.push_back(std::make_unique<Reader>(decoding));
    // Without the threads that cannot be had, the caller reads more of the pieces itself.
    try {
        for (std::size_t i = 1; i < count; ++i)
            threads_.emplace_back(
                [this, &reader = *readers_[i]](const std::stop_token& stop) { Work(stop, reader); });
    } catch (const std::system_error&) {
    }
}

EntityPieces::~EntityPieces()
{
    for (std::jthread& thread : threads_)
        thread.request_stop();
    changed_.notify_all();
}

bool EntityPieces::Next(EntityPiece& piece)
{
    std::unique_lock lock(mutex_);
    if (handed_ == pieces_.size())
        return false;
    // The room of the piece before is kept for those to come, as freeing and taking large blocks over and
    // over would leave the memory in holes.
    piece.entities.clear();
    if (piece.entities.capacity() > 0)
        spare_.push_back(std::move(piece.entities));
    Slot& slot = slots_[handed_];
    // Rather than wait for the piece that another thread reads, the caller reads the next that none has
    // begun.
    while (!slot.done) {
        if (claimed_ < std::min(pieces_.size(), handed_ + window_))
            Fill(*readers_.front(), lock);
        else
            changed_.wait(lock, [&] { return slot.done; });
    }
    ++handed_;
    changed_.notify_all();
    if (slot.failure)
        std::rethrow_exception(slot.failure);
    piece = std::move(slot.piece);
    slot.piece = {};
    return true;
}

void EntityPieces::Fill(Reader& reader, std::unique_lock<std::mutex>& lock)
{
    const std::size_t index = claimed_++;
    Slot& slot = slots_[index];
    try {
        // The text is read in the pieces' order, by one thread at a time.
        TextPieces part = text_.Part(pieces_[index].offset, pieces_[index].end, reader.buffer);
        if (!spare_.empty()) {
            slot.piece.entities = std::move(spare_.back());
            spare_.pop_back();
        }
        lock.unlock();
        ReadPiece(reader, pieces_[index], part, slot.piece);
    } catch (...) {
        slot.failure = std::current_exception();
    }
    if (!lock.owns_lock())
        lock.lock();
    slot.done = true;
}

void EntityPieces::Work(const std::stop_token& stop, Reader& reader)
{
    std::unique_lock lock(mutex_);
    while (
        changed_.wait(lock, stop, [&] { return claimed_ < std::min(pieces_.size(), handed_ + window_); })) {
        Fill(reader, lock);
        changed_.notify_all();
    }
}

void EntityPieces::ReadPiece(Reader& reader, const RecordSpan& span, TextPieces& part, EntityPiece& piece)
{
    const std::int64_t opened = reader.entities.Opened();
    RecordStream records(part, span);
    piece.entities.reserve(span.count);
    for (ReadEntity entity; reader.entities.Next(records, entity);) {
        reader.rests.Share(entity.entity);
        piece.entities.push_back(std::move(entity));
    }
    using enum EntityPiece::Status;
    piece.status = part.Failed() ? Unreadable : records.Failed() ? Changed : Whole;
    piece.records = reader.entities.Opened() - opened;
    piece.warnings = std::exchange(reader.warnings, {});
}

} // namespace drafter::dxf
