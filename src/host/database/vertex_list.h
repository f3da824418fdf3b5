/// The vertices of a polyline or of a hatch's loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "geometry/point.h"

namespace drafter {

using kestrane::UcPoint;

/// Bulge and widths belong to the segment that starts here.
struct Vertex {
    /// A corner of the frame of a smoothed polyline, through which the curve does not run.
    static constexpr int kFramePoint = 16;

    UcPoint point;
    double bulge = 0;
    double startWidth = 0;
    double endWidth = 0;
    int flags = 0;
    bool operator==(const Vertex&) const = default;
};

/// Most vertices of a drawing are a point in plan and nothing else: the list holds x and y of each in one
/// block, 16 bytes a vertex, and a column for heights, bulges, widths or flags only once a vertex has one
/// that is not zero. It reads as a vector of vertices, each given by value; `Set` changes one.
class VertexList {
public:
    class Iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::input_iterator_tag;
        using value_type = Vertex;
        using difference_type = std::ptrdiff_t;
        using reference = const Vertex;

        Iterator() = default;
        Iterator(const VertexList* list, std::size_t index) : list_(list), index_(index) {}

        const Vertex operator*() const { return (*list_)[index_]; }
        const Vertex operator[](difference_type offset) const { return (*list_)[index_ + offset]; }
        Iterator& operator++() { return *this += 1; }
        Iterator operator++(int) { return std::exchange(*this, *this + 1); }
        Iterator& operator--() { return *this -= 1; }
        Iterator operator--(int) { return std::exchange(*this, *this - 1); }
        Iterator& operator+=(difference_type offset)
        {
            index_ += offset;
            return *this;
        }
        Iterator& operator-=(difference_type offset) { return *this += -offset; }
        friend Iterator operator+(Iterator at, difference_type offset) { return at += offset; }
        friend Iterator operator+(difference_type offset, Iterator at) { return at += offset; }
        friend Iterator operator-(Iterator at, difference_type offset) { return at -= offset; }
        friend difference_type operator-(const Iterator& a, const Iterator& b)
        {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.index_ <=> b.index_; }

        std::size_t Index() const { return index_; }

    private:
        const VertexList* list_ = nullptr;
        std::size_t index_ = 0;
    };

    VertexList() = default;
    VertexList(std::initializer_list<Vertex> vertices);
    VertexList(const std::vector<Vertex>& vertices);
    VertexList(const VertexList& other);
    VertexList(VertexList&& other) noexcept = default;
    VertexList& operator=(const VertexList& other);
    VertexList& operator=(VertexList&& other) noexcept = default;

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    /// Const, that a change made to the copy does not pass for one made to the list: `Set` makes that.
    const Vertex operator[](std::size_t index) const;
    const Vertex front() const { return (*this)[0]; }
    const Vertex back() const { return (*this)[size() - 1]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    void Set(std::size_t index, const Vertex& vertex);
    void push_back(const Vertex& vertex);
    void insert(Iterator before, const Vertex& vertex);
    void erase(Iterator at);
    void pop_back();
    /// Vertices added are at the origin and have nothing else.
    void resize(std::size_t count);
    void clear();
    void reserve(std::size_t count);
    std::vector<Vertex> ToVector() const;

    bool operator==(const VertexList& other) const;

private:
    /// The columns beyond x and y, in the order they follow one another in the block.
    enum Column : std::uint8_t { kHeight, kBulge, kStartWidth, kEndWidth, kFlags, kColumnCount };
    using Columns = std::uint8_t;
    struct Header {
        std::uint32_t size = 0;
        std::uint32_t capacity = 0;
        Columns columns = 0;
    };
    /// Each value is held as its bits, 8 bytes, so that a negative zero stays one.
    using Slot = std::uint64_t;
    struct Block;
    struct Freeing {
        void operator()(Block* block) const;
    };

    static Columns ColumnsOf(const Vertex& vertex);
    static std::unique_ptr<Block, Freeing> MakeBlock(std::size_t capacity, Columns columns);
    /// Makes room for `capacity` vertices and these columns, keeping what the list holds.
    void Reshape(std::size_t capacity, Columns columns);
    /// Room for one more vertex with these columns.
    void Grow(Columns columns);
    void Store(std::size_t index, const Vertex& vertex);
    Slot* ColumnStart(Column column) const;

    std::unique_ptr<Block, Freeing> block_;
};

} // namespace drafter
