/// A member list page for one list type: keeps the edited copy of the list and the edit buffer, and does
/// the list's part of `MemberListPage`. A kind's page says which list of a building it edits, how a
/// fresh type looks, and shows and stores its fields.
#pragma once

#include "dialogs/member-settings/lists/member_list_page.h"
#include "dialogs/member-settings/lists/member_list_rules.h"
#include "drafting/schedule_tables/member_table_maker.h"
#include "model/building_object.h"
#include "schedule/member_schedules.h"

namespace kestrane {

/// `List` is an `MbTypeList` of `Type`.
template <class List, class Type>
class TypedListPage : public MemberListPage {
public:
    using MemberListPage::MemberListPage;

    const List& GetList() const { return list_; }
    const Type& GetBuffer() const { return buffer_; }

    bool UseListIn(MemberTableMaker& maker) const override
    {
        if constexpr (requires { maker.UseList(list_); }) {
            maker.UseList(list_);
            return true;
        }
        return false;
    }

protected:
    /// The list of the building that the page edits.
    virtual List& ListOf(MemberSchedules& schedules) const = 0;
    /// A fresh type for New, before its mark is made unique.
    virtual Type MakeDefaultType() const = 0;
    /// A fresh type for Add without a selected type; by default the one for New.
    virtual Type MakeAddedType() const { return MakeDefaultType(); }
    /// A copy of a type for Add.
    virtual Type CopyForAdd(const Type& type) const { return type; }
    /// The mark that New gives when the fresh type's mark is taken.
    virtual QString MakeNewMark(const QString& mark) const { return MakeUniqueMark(list_, mark); }

    List& EditedList() { return list_; }
    Type& TypedBuffer() { return buffer_; }
    /// The edited type while editing, else the selected type, or null.
    const Type* ShownTyped() { return static_cast<const Type*>(ShownType()); }

    int TypeCount() const override { return list_.GetCount(); }
    const MbType& TypeAt(int index) const override { return list_[index]; }
    const MbTypeHeads& Heads() const override { return list_; }
    void CopyList(const BuildingObject& from, bool append) override
    {
        List& source = ListOf(GetSchedules(const_cast<BuildingObject&>(from).settings));
        if (append)
            list_.AddAll(source);
        else
            list_.AssignFrom(source);
    }
    void AppendType(const MbType& type) override { list_.AddCopy(static_cast<const Type&>(type)); }
    void WriteList(BuildingObject& to) const override
    {
        ListOf(GetSchedules(to.settings)).AssignFrom(list_, TypeOrder::ByMarkAndFloor);
    }
    void RemoveTypeAt(int index) override { list_.RemoveAt(index); }
    void RemoveAllTypes() override { list_.Clear(); }

    MbType& Buffer() override { return buffer_; }
    void StartBuffer(std::optional<int> index, BufferStart how) override
    {
        if (how == BufferStart::New) {
            buffer_ = MakeDefaultType();
            buffer_.mark = MakeNewMark(buffer_.mark);
        } else if (!index) {
            buffer_ = MakeAddedType();
        } else {
            buffer_ = how == BufferStart::Edit ? list_[*index] : CopyForAdd(list_[*index]);
        }
    }
    void CommitBuffer(std::optional<int> index) override
    {
        if (index)
            list_[*index] = buffer_;
        else
            list_.AddCopy(buffer_);
    }

private:
    List list_;
    Type buffer_;
};

} // namespace kestrane
