/// The growable, bounds-checked array behind the program's lists.
#pragma once

#include "base/exception.h"

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace kestrane {

/// A checked layer on `std::vector` with `int` indexes. A bad index throws `UcException` and
/// leaves the array as it was. It is a contiguous range, so it converts to `std::span`.
///
/// The capacity is a figure that `Fill`, `Truncate` and `SetCapacity` work with, and rises by the
/// grow step. The storage beneath grows geometrically, so appending takes linear time.
template <class T>
class UcArrayTemplate {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    static constexpr int kDefaultGrowBy = 8;

    UcArrayTemplate() = default;
    /// An empty array with room for `capacity` elements.
    explicit UcArrayTemplate(int capacity, int growBy = kDefaultGrowBy)
        : growBy_(std::max(growBy, kDefaultGrowBy))
    {
        SetCapacity(capacity);
    }
    UcArrayTemplate(std::initializer_list<T> items) : items_(items), capacity_(GetCount()) {}
    UcArrayTemplate(std::vector<T> items) : items_(std::move(items)), capacity_(GetCount()) {}
    explicit UcArrayTemplate(std::span<const T> items) : UcArrayTemplate(items.begin(), items.end()) {}
    template <std::input_iterator Iterator>
    UcArrayTemplate(Iterator first, Iterator last) : items_(first, last), capacity_(GetCount())
    {
    }

    UcArrayTemplate(const UcArrayTemplate&) = default;
    UcArrayTemplate& operator=(const UcArrayTemplate&) = default;
    UcArrayTemplate(UcArrayTemplate&& other) noexcept : growBy_(other.growBy_) { MoveFrom(other); }
    UcArrayTemplate& operator=(UcArrayTemplate&& other) noexcept
    {
        growBy_ = other.growBy_;
        MoveFrom(other);
        return *this;
    }
    ~UcArrayTemplate() = default;

    /// Compares the elements only.
    bool operator==(const UcArrayTemplate& other) const { return items_ == other.items_; }

    int GetCount() const { return static_cast<int>(items_.size()); }
    int GetCapacity() const { return capacity_; }
    bool IsEmpty() const { return items_.empty(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }

    // What the standard library's ranges and inserters ask for.
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    T* data() { return items_.data(); }
    const T* data() const { return items_.data(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void push_back(T value) { Add(std::move(value)); }

    T& operator[](int index) { return items_[Checked(index)]; }
    const T& operator[](int index) const { return items_[Checked(index)]; }
    T& ElementAt(int index) { return (*this)[index]; }
    const T& GetAt(int index) const { return (*this)[index]; }
    T& GetFirst() { return (*this)[0]; }
    const T& GetFirst() const { return (*this)[0]; }
    T& GetLast() { return (*this)[GetCount() - 1]; }
    const T& GetLast() const { return (*this)[GetCount() - 1]; }

    /// For plain and owning pointers: the object at `index` (-1 is the last), or null.
    auto GetPtrAt(int index) const
    {
        if (index == -1)
            index = GetCount() - 1;
        return IsValidIndex(index) ? std::to_address((*this)[index]) : nullptr;
    }

    /// Appends, and returns the new element's index.
    int Add(T value)
    {
        items_.push_back(std::move(value));
        StepCapacity();
        return GetCount() - 1;
    }

    /// Appends unless an equal element is there, and says whether it did.
    bool AddUnique(T value)
    {
        if (Contains(value))
            return false;
        Add(std::move(value));
        return true;
    }

    /// Appends the points that are given, and returns the last index.
    int AddPoints(const T* p1, const T* p2 = nullptr, const T* p3 = nullptr, const T* p4 = nullptr)
    {
        // They may lie in this array, so all are copied before it grows.
        std::vector<T> points;
        for (const T* point : {p1, p2, p3, p4}) {
            if (point)
                points.push_back(*point);
        }
        for (T& point : points)
            Add(std::move(point));
        return GetCount() - 1;
    }

    /// Inserts before `index`; the count appends.
    void InsertAt(int index, T value)
    {
        if (index < 0 || index > GetCount())
            ThrowArrayFault();
        items_.insert(items_.begin() + index, std::move(value));
        StepCapacity();
    }

    /// Replaces the element at `index`; the count appends.
    void SetAtGrow(int index, T value) requires(!std::same_as<T, int>)
    {
        if (index == GetCount())
            Add(std::move(value));
        else
            (*this)[index] = std::move(value);
    }

    /// Int arrays are addressed from 1 here, and are padded with zeros up to `position`.
    void SetAtGrow(int position, int value) requires std::same_as<T, int>
    {
        while (GetCount() < position)
            Add(0);
        (*this)[position - 1] = value;
    }

    /// Appends copies of `other`, which may be this array.
    void Append(std::span<const T> other) { Append(UcArrayTemplate(other)); }
    void Append(UcArrayTemplate&& other)
    {
        capacity_ = GetCount() + other.GetCount();
        std::move(other.begin(), other.end(), std::back_inserter(items_));
        other.RemoveAll();
    }
    void Append(const std::vector<T>& other) { Append(std::span<const T>(other)); }
    void Append(std::initializer_list<T> other) { Append(UcArrayTemplate(other)); }

    void RemoveAt(int index) { items_.erase(items_.begin() + static_cast<int>(Checked(index))); }

    /// Removes the elements that satisfy `predicate`, and returns how many.
    template <class Predicate>
    int RemoveIf(Predicate predicate)
    {
        return static_cast<int>(std::erase_if(items_, predicate));
    }

    T PopLast()
    {
        T last = std::move(GetLast());
        items_.pop_back();
        return last;
    }

    void RemoveAll()
    {
        items_ = std::vector<T>();
        capacity_ = 0;
    }

    /// For owning pointers: destroys the objects from the last to the first, each after it has
    /// left the array. The capacity stays.
    void DeleteItems()
    {
        static_assert(!std::is_pointer_v<T>, "An array owns objects through std::unique_ptr.");
        while (!IsEmpty())
            PopLast();
    }
    void DeleteAll()
    {
        DeleteItems();
        RemoveAll();
    }

    /// Room for `count` elements as they are added, where the storage would otherwise move as it grows; the
    /// count and the capacity stay.
    void Reserve(int count)
    {
        if (count > 0)
            items_.reserve(static_cast<std::size_t>(count));
    }

    /// Elements beyond the new capacity are dropped. A negative one changes nothing.
    void SetCapacity(int capacity)
    {
        if (capacity < 0)
            return;
        capacity_ = capacity;
        if (capacity < GetCount())
            items_.erase(items_.begin() + capacity, items_.end());
    }

    void SetGrowBy(int growBy)
    {
        if (growBy <= 0)
            ThrowArrayFault();
        growBy_ = growBy;
    }

    /// Sets the count, if it is within the capacity. Elements gained are default values.
    void Truncate(int count)
    {
        if (count < 0)
            ThrowArrayFault();
        if (count <= capacity_)
            items_.resize(static_cast<std::size_t>(count));
    }

    /// Fills the whole capacity with `value`.
    void Fill(T value) { items_.assign(static_cast<std::size_t>(capacity_), value); }

    void Reverse() { std::reverse(begin(), end()); }
    void Swap(int first, int second) { std::swap((*this)[first], (*this)[second]); }

    /// The least and the greatest element, as `min` and `max`; nothing for an empty array.
    auto GetRange() const { return IsEmpty() ? std::nullopt : std::optional(std::ranges::minmax(items_)); }

    UcArrayTemplate& CopyTo(UcArrayTemplate& out) const { return out = UcArrayTemplate(items_); }

    /// Takes the elements and capacity of `other`, which is left empty. The grow steps stay.
    void MoveFrom(UcArrayTemplate& other) noexcept
    {
        items_ = std::exchange(other.items_, {});
        capacity_ = std::exchange(other.capacity_, 0);
    }

    /// The index of the first element from `start` on that equals `value`.
    std::optional<int> Find(const T& value, int start = 0) const
    {
        const auto found = std::find(From(start), end(), value);
        return found == end() ? std::nullopt : std::optional(static_cast<int>(found - begin()));
    }
    /// The index of the first element that equals `value`, or -1.
    int IndexOf(const T& value) const { return Find(value).value_or(-1); }
    bool Contains(const T& value) const { return Find(value).has_value(); }
    int CountOf(const T& value, int start = 0) const
    {
        return static_cast<int>(std::count(From(start), end(), value));
    }

private:
    std::size_t Checked(int index) const
    {
        if (!IsValidIndex(index))
            ThrowArrayFault();
        return static_cast<std::size_t>(index);
    }

    const_iterator From(int start) const { return begin() + std::clamp(start, 0, GetCount()); }

    void StepCapacity()
    {
        if (capacity_ < GetCount())
            capacity_ += growBy_;
    }

    std::vector<T> items_;
    int capacity_ = 0;
    int growBy_ = kDefaultGrowBy;
};

} // namespace kestrane
