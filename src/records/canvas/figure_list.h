/// The figures of one kind that a canvas holds, in the order of adding. A reference to a figure stays valid
/// while more are added. Clearing keeps the figures made so far, and a figure added later takes over one of
/// them, emptied, with the room its point lists had: a preview that is drawn again at every change then
/// allocates nothing anew.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>

namespace kestrane {

/// `figure` as a new one, its point and value lists empty but keeping their storage.
template <class Figure>
void EmptyFigure(Figure& figure)
{
    Figure fresh;
    if constexpr (requires { figure.points.Truncate(0); }) {
        std::swap(fresh.points, figure.points);
        fresh.points.Truncate(0);
    }
    if constexpr (requires { figure.values.Truncate(0); }) {
        std::swap(fresh.values, figure.values);
        fresh.values.Truncate(0);
    }
    figure = std::move(fresh);
}

template <class Figure>
class FigureList {
    using Store = std::deque<Figure>;

public:
    using value_type = Figure;
    using iterator = typename Store::iterator;
    using const_iterator = typename Store::const_iterator;

    FigureList() = default;
    /// Copies the figures only, not the room kept for more.
    FigureList(const FigureList& other) : store_(other.begin(), other.end()), count_(other.count_) {}
    FigureList& operator=(const FigureList& other)
    {
        if (this != &other)
            *this = FigureList(other);
        return *this;
    }
    FigureList(FigureList&& other) noexcept
        : store_(std::move(other.store_)), count_(std::exchange(other.count_, 0))
    {
    }
    FigureList& operator=(FigureList&& other) noexcept
    {
        store_ = std::move(other.store_);
        count_ = std::exchange(other.count_, 0);
        return *this;
    }
    ~FigureList() = default;

    /// A new figure at the end, with the defaults of its kind.
    Figure& emplace_back()
    {
        if (count_ == store_.size()) {
            ++count_;
            return store_.emplace_back();
        }
        Figure& figure = store_[count_++];
        EmptyFigure(figure);
        return figure;
    }

    /// Empties the list; its figures stay for the next ones added to take over.
    void clear() { count_ = 0; }
    /// Keeps the first `count` figures; those after them stay as `clear` leaves them.
    void Truncate(std::size_t count) { count_ = std::min(count, count_); }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    iterator begin() { return store_.begin(); }
    iterator end() { return store_.begin() + static_cast<std::ptrdiff_t>(count_); }
    const_iterator begin() const { return store_.begin(); }
    const_iterator end() const { return store_.begin() + static_cast<std::ptrdiff_t>(count_); }

    Figure& operator[](std::size_t index) { return store_[index]; }
    const Figure& operator[](std::size_t index) const { return store_[index]; }
    Figure& front() { return store_.front(); }
    const Figure& front() const { return store_.front(); }
    Figure& back() { return store_[count_ - 1]; }
    const Figure& back() const { return store_[count_ - 1]; }

private:
    Store store_;
    std::size_t count_ = 0;
};

} // namespace kestrane
