/// A set of entity numbers, as a block keeps the references that show it.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace drafter {

/// An open table of the numbers themselves: four bytes a place, at most three numbers in four places and
/// at least one in eight, where a node of a hashed set takes some forty bytes a number. A set that was never
/// given a number holds no table. Its order is that of the table, which adding and erasing change.
class NumberSet {
public:
    using Number = std::uint32_t;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Number;
        using difference_type = std::ptrdiff_t;
        using reference = Number;
        using pointer = const Number*;

        Iterator() = default;
        Iterator(const Number* place, const Number* end) : place_(place), end_(end) { SkipEmpty(); }
        Number operator*() const { return *place_; }
        Iterator& operator++()
        {
            ++place_;
            SkipEmpty();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return place_ == other.place_; }

    private:
        void SkipEmpty()
        {
            while (place_ != end_ && *place_ == kEmpty)
                ++place_;
        }

        const Number* place_ = nullptr;
        const Number* end_ = nullptr;
    };

    /// Whether the number was not in the set before. It may not be `kEmpty`.
    bool insert(Number number)
    {
        if (4 * (count_ + 1) > 3 * places_.size())
            Resize(std::max(kFirstSize, 2 * places_.size()));
        std::size_t place = Home(number);
        for (; places_[place] != kEmpty; place = Next(place)) {
            if (places_[place] == number)
                return false;
        }
        places_[place] = number;
        ++count_;
        return true;
    }

    /// Whether the number was in the set.
    bool erase(Number number)
    {
        if (places_.empty())
            return false;
        std::size_t place = Home(number);
        for (; places_[place] != number; place = Next(place)) {
            if (places_[place] == kEmpty)
                return false;
        }
        CloseGap(place);
        --count_;
        if (places_.size() > kFirstSize && 8 * count_ < places_.size())
            Resize(places_.size() / 2);
        return true;
    }

    bool contains(Number number) const
    {
        if (places_.empty())
            return false;
        for (std::size_t place = Home(number); places_[place] != kEmpty; place = Next(place)) {
            if (places_[place] == number)
                return true;
        }
        return false;
    }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Iterator begin() const { return {places_.data(), places_.data() + places_.size()}; }
    Iterator end() const { return {places_.data() + places_.size(), places_.data() + places_.size()}; }

    static constexpr Number kEmpty = UINT32_MAX;

private:
    static constexpr std::size_t kFirstSize = 4;
    /// Spreads numbers that follow one another over the whole table.
    static constexpr std::uint32_t kGoldenRatio = 0x9E3779B9;

    std::size_t Home(Number number) const
    {
        const int bits = std::countr_zero(places_.size());
        return bits == 0 ? 0 : static_cast<std::uint32_t>(number * kGoldenRatio) >> (32 - bits);
    }
    std::size_t Next(std::size_t place) const { return (place + 1) & (places_.size() - 1); }
    /// Whether a number at `place`, whose home is `home`, may move back to `gap`.
    bool MayMoveTo(std::size_t gap, std::size_t home, std::size_t place) const
    {
        // The number may go to the gap unless its home lies after the gap on its way to its place.
        return gap <= place ? home <= gap || home > place : home <= gap && home > place;
    }

    /// Empties the place, and moves back the numbers after it that would no longer be found.
    void CloseGap(std::size_t gap)
    {
        for (std::size_t place = Next(gap); places_[place] != kEmpty; place = Next(place)) {
            if (MayMoveTo(gap, Home(places_[place]), place)) {
                places_[gap] = places_[place];
                gap = place;
            }
        }
        places_[gap] = kEmpty;
    }

    void Resize(std::size_t size)
    {
        std::vector<Number> old = std::exchange(places_, std::vector<Number>(size, kEmpty));
        for (const Number number : old) {
            if (number == kEmpty)
                continue;
            std::size_t place = Home(number);
            while (places_[place] != kEmpty)
                place = Next(place);
            places_[place] = number;
        }
    }

    std::vector<Number> places_;
    std::size_t count_ = 0;
};

} // namespace drafter
