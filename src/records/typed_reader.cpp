/*
 * Steps a cursor through a typed buffer and turns a missing or differently typed item into a zero
 * or empty value. Typed reads pass through `Next`, which keeps `ok_`; lists stored as separate
 * items take their count from `ReadCount` first.
 */
#include "records/typed_reader.h"

namespace kestrane {

template <class T>
T TypedReader::Next(std::optional<T> (UcTypedBuffer::*get)(int) const)
{
    // Once `ok_` is false the getter is not called, so a good item further on cannot set it again.
    std::optional<T> value = ok_ ? (buffer_->*get)(cursor_) : std::nullopt;
    ok_ = value.has_value();
    ++cursor_;
    return std::move(value).value_or(T());
}

template <class T>
UcArrayTemplate<T> TypedReader::ReadAsItems()
{
    std::vector<T> values(ReadCount());
    for (T& value : values)
        Read(value);
    return values;
}

int TypedReader::GetItemsLeft() const
{
    return std::max(buffer_->GetItemCount() - cursor_, 0);
}

int TypedReader::ReadInt()
{
    return Next(&UcTypedBuffer::GetInt);
}

double TypedReader::ReadDouble()
{
    return Next(&UcTypedBuffer::GetDouble);
}

QString TypedReader::ReadString()
{
    return Next(&UcTypedBuffer::GetString);
}

UcPoint TypedReader::ReadPoint()
{
    return Next(&UcTypedBuffer::GetPoint);
}

UcEntId TypedReader::ReadHandle()
{
    return Next(&UcTypedBuffer::GetHandle);
}

int TypedReader::ReadCount(int itemsEach)
{
    const int count = std::max(ReadInt(), 0);
    // With 5 items left, 3 elements of 2 items each need 6 and fail. The product is taken in 64
    // bits so that a huge count cannot wrap.
    if (std::int64_t{count} * itemsEach > GetItemsLeft())
        Fail();
    return ok_ ? count : 0;
}

UcArrayTemplate<int> TypedReader::ReadIntArray(ArrayForm form)
{
    return form == ArrayForm::AsItems ? ReadAsItems<int>() : Next(&UcTypedBuffer::GetIntArray);
}

UcArrayTemplate<double> TypedReader::ReadDoubleArray(ArrayForm form)
{
    return form == ArrayForm::AsItems ? ReadAsItems<double>() : Next(&UcTypedBuffer::GetDoubleArray);
}

UcArrayTemplate<UcPoint> TypedReader::ReadPointArray(ArrayForm form)
{
    return form == ArrayForm::AsItems ? ReadAsItems<UcPoint>() : Next(&UcTypedBuffer::GetPointArray);
}

} // namespace kestrane
