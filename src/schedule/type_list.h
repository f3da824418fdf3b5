/// The schedule types of one kind of member, in order.
#pragma once

#include "records/typed_reader.h"
#include "schedule/type_heads.h"

#include <memory>

namespace kestrane {

/// Where a type that is added goes.
enum class TypeOrder { Append, ByMark, ByMarkAndFloor };

/// `Type` derives from `MbType` and has `Write` and `Read`. A copy of the list has types of its own,
/// and a type keeps its address for as long as it is listed.
template <class Type>
class MbTypeList : public MbTypeHeads {
    using Owners = UcArrayTemplate<std::unique_ptr<Type>>;

    template <class Element>
    struct Iterator {
        using value_type = Type;
        using difference_type = std::ptrdiff_t;

        Element& operator*() const { return **owner; }
        Element* operator->() const { return owner->get(); }
        Iterator& operator++() { return ++owner, *this; }
        Iterator operator++(int) { return {owner++}; }
        bool operator==(const Iterator&) const = default;

        typename Owners::const_iterator owner;
    };

public:
    MbTypeList() = default;
    MbTypeList(const MbTypeList& other) : MbTypeHeads(other) { AddAll(other); }
    MbTypeList(MbTypeList&&) = default;
    MbTypeList& operator=(const MbTypeList& other) { return *this = MbTypeList(other); }
    MbTypeList& operator=(MbTypeList&&) = default;

    int GetCount() const final { return types_.GetCount(); }
    Type& operator[](int index) { return *types_[index]; }
    const Type& operator[](int index) const { return *types_[index]; }
    Iterator<Type> begin() { return {types_.begin()}; }
    Iterator<Type> end() { return {types_.end()}; }
    Iterator<const Type> begin() const { return {types_.begin()}; }
    Iterator<const Type> end() const { return {types_.end()}; }

    // The types at the indexes that `MbTypeHeads` finds, or null.
    Type* FindMark(QStringView text) { return At(IndexOfMark(text)); }
    const Type* FindMark(QStringView text) const { return At(IndexOfMark(text)); }
    Type* FindExactMark(QStringView text, int floor) { return At(IndexOfExactMark(text, floor)); }
    const Type* FindExactMark(QStringView text, int floor) const { return At(IndexOfExactMark(text, floor)); }
    Type* FindByMarkAndFloor(QStringView text, int floor) { return At(IndexOfMarkAndFloor(text, floor)); }
    const Type* FindByMarkAndFloor(QStringView text, int floor) const
    {
        return At(IndexOfMarkAndFloor(text, floor));
    }
    Type* FindForFloor(QStringView text, int floor) { return At(IndexForFloor(text, floor)); }
    const Type* FindForFloor(QStringView text, int floor) const { return At(IndexForFloor(text, floor)); }

    Type& InsertAt(int index, Type type)
    {
        types_.InsertAt(index, std::make_unique<Type>(std::move(type)));
        return *types_[index];
    }
    Type& AddCopy(Type type, TypeOrder order = TypeOrder::Append)
    {
        const int index = order == TypeOrder::Append
                              ? GetCount()
                              : GetSortedPlace(type, order == TypeOrder::ByMarkAndFloor);
        return InsertAt(index, std::move(type));
    }
    Type& InsertSorted(Type type) { return AddCopy(std::move(type), TypeOrder::ByMarkAndFloor); }
    Type& InsertByMark(Type type) { return AddCopy(std::move(type), TypeOrder::ByMark); }
    /// `other` is another list.
    void AddAll(const MbTypeList& other, TypeOrder order = TypeOrder::Append)
    {
        for (const Type& type : other)
            AddCopy(type, order);
    }
    void AssignFrom(const MbTypeList& other, TypeOrder order = TypeOrder::Append)
    {
        MbTypeList copy;
        copy.AddAll(other, order);
        *this = std::move(copy);
    }
    void RemoveAt(int index) { types_.RemoveAt(index); }
    void Clear() { types_.DeleteAll(); }

    /// A type for the floors 1,3~5 becomes one for floor 1 and, after it, one for 3~5.
    void SplitFloorLists()
    {
        for (int i = GetCount() - 1; i >= 0; --i) {
            const UcArrayTemplate<FloorSet> parts = SplitMixedFloors(types_[i]->floors);
            for (int k = 0; k < parts.GetCount(); ++k)
                (k == 0 ? *types_[i] : InsertAt(i + k, *types_[i])).floors = parts[k];
        }
    }

    void Write(UcTypedBuffer& out) const
    {
        out.WriteInt(GetCount());
        for (const Type& type : *this)
            type.Write(out);
    }
    /// Replaces the types, but only when all can be read.
    bool Read(TypedReader& in, TypeOrder order = TypeOrder::Append)
    {
        MbTypeList stored;
        for (int left = in.ReadCount(); left > 0 && in.IsOk(); --left) {
            Type type;
            type.Read(in);
            stored.AddCopy(std::move(type), order);
        }
        if (in.IsOk())
            *this = std::move(stored);
        return in.IsOk();
    }

private:
    MbType& HeadAt(int index) const final { return *types_[index]; }
    Type* At(std::optional<int> index) const { return index ? types_[*index].get() : nullptr; }

    Owners types_;
};

} // namespace kestrane
