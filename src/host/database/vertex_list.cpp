/*
 * Keeps the vertices in one allocation behind a single pointer: a header, x and y interleaved,
 * then a run of words for each optional column. A change first settles which columns the vertex
 * needs, reshapes the block if room or a column is missing, and only then stores, since storing
 * skips values that have no column. Columns are added on demand and go only with the block. A list
 * without a block is empty, and code that reads the header directly relies on there being one.
 */
#include "host/database/vertex_list.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace drafter {

/// The header, then x and y of every vertex the block has room for, then each column that it holds.
struct alignas(std::uint64_t) VertexList::Block {
    Header header;

    // The words start right behind the header; the alignment of the struct pads its size so that
    // they are aligned too.
    Slot* Slots() { return reinterpret_cast<Slot*>(this + 1); }
};
static_assert(sizeof(VertexList) == sizeof(void*));

namespace {

constexpr std::size_t kFirstCapacity = 4;

std::uint64_t BitsOf(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

double RealOf(std::uint64_t bits)
{
    return std::bit_cast<double>(bits);
}

} // namespace

void VertexList::Freeing::operator()(Block* block) const
{
    ::operator delete(block);
}

VertexList::VertexList(std::initializer_list<Vertex> vertices)
{
    reserve(vertices.size());
    for (const Vertex& vertex : vertices)
        push_back(vertex);
}

VertexList::VertexList(const std::vector<Vertex>& vertices)
{
    reserve(vertices.size());
    for (const Vertex& vertex : vertices)
        push_back(vertex);
}

VertexList::VertexList(const VertexList& other)
{
    *this = other;
}

VertexList& VertexList::operator=(const VertexList& other)
{
    if (this == &other)
        return *this;
    if (other.empty()) {
        clear();
        return *this;
    }
    const Header& theirs = other.block_->header;
    // Capacity is exactly the size, so the next push_back on the copy reallocates. The old block
    // is released only once the new one has been allocated.
    block_ = MakeBlock(theirs.size, theirs.columns);
    block_->header.size = theirs.size;
    Slot* words = block_->Slots();
    std::copy_n(other.block_->Slots(), 2 * theirs.size, words);
    for (int column = 0; column < kColumnCount; ++column) {
        if (theirs.columns & (1 << column))
            std::copy_n(other.ColumnStart(Column(column)), theirs.size, ColumnStart(Column(column)));
    }
    return *this;
}

std::size_t VertexList::size() const
{
    return block_ ? block_->header.size : 0;
}

const Vertex VertexList::operator[](std::size_t index) const
{
    const Slot* words = block_->Slots();
    Vertex vertex;
    vertex.point.x = RealOf(words[2 * index]);
    vertex.point.y = RealOf(words[2 * index + 1]);
    const Columns columns = block_->header.columns;
    if (columns == 0)
        return vertex;
    const auto value = [&](Column column) {
        // A column the block lacks reads as zero bits, which is 0.0 for the reals and 0 for the
        // flags.
        return columns & (1 << column) ? ColumnStart(column)[index] : 0;
    };
    vertex.point.z = RealOf(value(kHeight));
    vertex.bulge = RealOf(value(kBulge));
    vertex.startWidth = RealOf(value(kStartWidth));
    vertex.endWidth = RealOf(value(kEndWidth));
    vertex.flags = static_cast<int>(static_cast<std::uint32_t>(value(kFlags)));
    return vertex;
}

void VertexList::Set(std::size_t index, const Vertex& vertex)
{
    // Columns are only ever added here: setting a vertex back to plain zeros keeps the column and
    // writes zeros into it. The index must be below the size.
    const Columns wanted = block_->header.columns | ColumnsOf(vertex);
    if (wanted != block_->header.columns)
        Reshape(block_->header.capacity, wanted);
    Store(index, vertex);
}

void VertexList::push_back(const Vertex& vertex)
{
    // Must come first: the block may not exist yet, and growing may replace it.
    Grow(ColumnsOf(vertex));
    Store(block_->header.size++, vertex);
}

void VertexList::insert(Iterator before, const Vertex& vertex)
{
    const std::size_t at = before.Index();
    // The append makes room and adds any missing column before the shift. Inserting X at 1 into A
    // B C gives A B C X, then A B B C, then A X B C.
    push_back(vertex);
    for (std::size_t index = size() - 1; index > at; --index)
        Store(index, (*this)[index - 1]);
    Store(at, vertex);
}

void VertexList::erase(Iterator at)
{
    for (std::size_t index = at.Index(); index + 1 < size(); ++index)
        Store(index, (*this)[index + 1]);
    pop_back();
}

// The list must not be empty. Removing the last vertex frees the block, and with it the reserved
// room and the columns.
void VertexList::pop_back()
{
    if (--block_->header.size == 0)
        block_.reset();
}

void VertexList::resize(std::size_t count)
{
    if (count == 0)
        return clear();
    reserve(count);
    // Slots past the size may hold leftovers or raw memory, so zeros are written to them before
    // the size, set last, takes them in. Shrinking skips the loop and keeps the block.
    for (std::size_t index = size(); index < count; ++index)
        Store(index, {});
    block_->header.size = static_cast<std::uint32_t>(count);
}

void VertexList::clear()
{
    block_.reset();
}

void VertexList::reserve(std::size_t count)
{
    if (count > (block_ ? block_->header.capacity : 0))
        Reshape(count, block_ ? block_->header.columns : 0);
}

std::vector<Vertex> VertexList::ToVector() const
{
    return {begin(), end()};
}

bool VertexList::operator==(const VertexList& other) const
{
    return std::ranges::equal(*this, other);
}

VertexList::Columns VertexList::ColumnsOf(const Vertex& vertex)
{
    // Tests the bits rather than the value, so -0.0 counts as present and gets a column that can
    // preserve it.
    const auto bit = [](bool present, Column column) { return present ? Columns(1 << column) : Columns(0); };
    return bit(BitsOf(vertex.point.z) != 0, kHeight) | bit(BitsOf(vertex.bulge) != 0, kBulge) |
           bit(BitsOf(vertex.startWidth) != 0, kStartWidth) | bit(BitsOf(vertex.endWidth) != 0, kEndWidth) |
           bit(vertex.flags != 0, kFlags);
}

std::unique_ptr<VertexList::Block, VertexList::Freeing> VertexList::MakeBlock(std::size_t capacity,
                                                                              Columns columns)
{
    // With room for 4 vertices and columns for bulge and flags this is 4 * (2 + 2) = 16 words.
    // They are left uninitialized, and the size starts at 0.
    const std::size_t words = capacity * (2 + std::popcount(columns));
    void* memory = ::operator new(sizeof(Block) + words * sizeof(Slot));
    std::unique_ptr<Block, Freeing> block(new (memory) Block{});
    block->header.capacity = static_cast<std::uint32_t>(capacity);
    block->header.columns = columns;
    return block;
}

// The capacity must be at least the current size. A held column absent from `columns` is dropped,
// so callers pass the held ones along with the new.
void VertexList::Reshape(std::size_t capacity, Columns columns)
{
    const std::size_t count = size();
    std::unique_ptr<Block, Freeing> old = std::exchange(block_, MakeBlock(capacity, columns));
    if (!old)
        return;
    // Reading the old block through a list of its own gives every vertex whole.
    VertexList previous;
    previous.block_ = std::move(old);
    block_->header.size = static_cast<std::uint32_t>(count);
    std::copy_n(previous.block_->Slots(), 2 * count, block_->Slots());
    for (int column = 0; column < kColumnCount; ++column) {
        const Column held = Column(column);
        if (!(columns & (1 << column)))
            continue;
        // The place of a column depends on the capacity and on the columns before it, so each is
        // located separately in the old and the new block.
        Slot* into = ColumnStart(held);
        if (previous.block_->header.columns & (1 << column))
            std::copy_n(previous.ColumnStart(held), count, into);
        else
            std::fill_n(into, count, Slot{0});
    }
}

void VertexList::Grow(Columns columns)
{
    const std::size_t count = size();
    const Columns held = block_ ? block_->header.columns : 0;
    const std::size_t capacity = block_ ? block_->header.capacity : 0;
    if (count < capacity && (held | columns) == held)
        return;
    // A missing column alone keeps the capacity; a full block doubles, from nothing to 4, then 8.
    Reshape(count < capacity ? capacity : std::max(kFirstCapacity, 2 * capacity), held | columns);
}

// Leaves the size alone, so it may write to reserved slots beyond it. The caller makes sure of the
// room and the columns.
void VertexList::Store(std::size_t index, const Vertex& vertex)
{
    Slot* words = block_->Slots();
    words[2 * index] = BitsOf(vertex.point.x);
    words[2 * index + 1] = BitsOf(vertex.point.y);
    const Columns columns = block_->header.columns;
    const auto put = [&](Column column, Slot value) {
        if (columns & (1 << column))
            ColumnStart(column)[index] = value;
    };
    put(kHeight, BitsOf(vertex.point.z));
    put(kBulge, BitsOf(vertex.bulge));
    put(kStartWidth, BitsOf(vertex.startWidth));
    put(kEndWidth, BitsOf(vertex.endWidth));
    // Going through 32 unsigned bits keeps a negative value from spreading its sign into the upper
    // half; reading reverses the cast.
    put(kFlags, static_cast<std::uint32_t>(vertex.flags));
}

VertexList::Slot* VertexList::ColumnStart(Column column) const
{
    const Header& header = block_->header;
    // Counts the held columns that precede this one. With bulge and flags held and a capacity of
    // 4, flags have one before them and start at word 4 * (2 + 1) = 12.
    const int before = std::popcount(static_cast<unsigned>(header.columns & ((1U << column) - 1)));
    return block_->Slots() + header.capacity * (2 + static_cast<std::size_t>(before));
}

} // namespace drafter
