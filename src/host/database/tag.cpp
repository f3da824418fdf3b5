/*
 * Reads and edits lists of coded values, and manages the part of an object's file data that copies
 * share. Extended data is handled in runs: a name tag and what follows it, up to the next name
 * tag. The shared part is counted by its users, and a null pointer stands for two empty lists.
 * Changes go through `OwnRest`, which first makes a copy if others use the same part, and
 * `Release` gives a use back.
 */
#include "host/database/tag.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace drafter {
namespace {

bool StartsApplication(const Tag& tag)
{
    return tag.code == kXApplication;
}

/// The application's run of tags, its name included.
std::pair<Tags::const_iterator, Tags::const_iterator> RunOf(const Tags& xdata, const QString& application)
{
    // Application names match without regard to case.
    const auto first = std::ranges::find_if(xdata, [&](const Tag& tag) {
        return StartsApplication(tag) && tag.Text().compare(application, Qt::CaseInsensitive) == 0;
    });
    // Starting at `first + 1` skips the run's own name, which would otherwise end it at once. An
    // unknown application gives an empty run at the end.
    return {first, first == xdata.end() ? first : std::find_if(first + 1, xdata.end(), StartsApplication)};
}

/// The same to the bit, which a real's or a point's comparison is not.
bool Identical(const Tag& a, const Tag& b)
{
    // The types must agree before `std::get` below, which throws on the wrong one.
    if (a.code != b.code || a.value.index() != b.value.index())
        return false;
    // By bits 0.0 and -0.0 differ though == calls them equal, and a NaN matches itself though ==
    // denies it.
    return std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            const T& other = std::get<T>(b.value);
            if constexpr (std::is_same_v<T, double>)
                return std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(other);
            else if constexpr (std::is_same_v<T, UcPoint>)
                return std::memcmp(&value, &other, sizeof(UcPoint)) == 0;
            else
                return value == other;
        },
        a.value);
}

} // namespace

QString Tag::Text() const
{
    const auto* text = std::get_if<QString>(&value);
    return text ? *text : QString();
}

std::int64_t Tag::Integer() const
{
    constexpr double kLargest = 9e18;
    // `llround` has no defined result beyond the 64-bit range, which ends near 9.22e18. A NaN
    // fails the comparison too and gives 0. Halves go away from zero: 2.5 becomes 3.
    if (const auto* real = std::get_if<double>(&value))
        return std::abs(*real) < kLargest ? std::llround(*real) : 0;
    const auto* integer = std::get_if<std::int64_t>(&value);
    return integer ? *integer : 0;
}

double Tag::Real() const
{
    const auto* real = std::get_if<double>(&value);
    // No double is held here, so `Integer` gives the stored integer or 0, without rounding.
    return real ? *real : static_cast<double>(Integer());
}

UcPoint Tag::Point() const
{
    const auto* point = std::get_if<UcPoint>(&value);
    return point ? *point : UcPoint();
}

const Tag* FindTag(const Tags& tags, int code)
{
    const auto found = std::ranges::find(tags, code, &Tag::code);
    // Points into the list, so it holds only until the list is changed.
    return found == tags.end() ? nullptr : &*found;
}

void SetTag(Tags& tags, Tag tag)
{
    const auto found = std::ranges::find(tags, tag.code, &Tag::code);
    if (found == tags.end())
        tags.push_back(std::move(tag));
    else
        *found = std::move(tag);
}

Tags ApplicationData(const Tags& xdata, const QString& application)
{
    const auto [first, last] = RunOf(xdata, application);
    return first == last ? Tags() : Tags(first + 1, last);
}

void SetApplicationData(Tags& xdata, const QString& application, const Tags& data)
{
    const auto [first, last] = RunOf(xdata, application);
    // `erase` returns the place after the removed run, so new data lands where the old stood; a
    // new application goes to the end.
    const auto place = xdata.erase(first, last);
    // The inner `insert` returns the place of the name, and the data follows it. `data` must not
    // be part of `xdata`.
    if (!data.empty())
        xdata.insert(xdata.insert(place, Tag{kXApplication, application}) + 1, data.begin(), data.end());
}

FileData::FileData(const FileData& other) : handle(other.handle), rest_(other.rest_)
{
    // Relaxed order is enough, as `other` holds a use throughout and the count cannot reach zero
    // meanwhile.
    if (rest_)
        rest_->users.fetch_add(1, std::memory_order_relaxed);
}

FileData& FileData::operator=(const FileData& other)
{
    // The temporary holds a use of its own, so assigning an object to itself does not free the
    // rest.
    return *this = FileData(other);
}

FileData& FileData::operator=(FileData&& other) noexcept
{
    // Moving onto itself would release the rest and then read back a null pointer.
    if (this != &other) {
        Release();
        handle = other.handle;
        rest_ = std::exchange(other.rest_, nullptr);
    }
    return *this;
}

const std::vector<Handle>& FileData::Reactors() const
{
    static const std::vector<Handle> kNone;
    return rest_ ? rest_->reactors : kNone;
}

void FileData::AddReactor(Handle reactor)
{
    OwnRest().reactors.push_back(reactor);
}

void FileData::ClearReactors()
{
    if (rest_) {
        // A shared rest is copied before it is cleared, so the other users keep their reactors.
        OwnRest().reactors.clear();
        TrimRest();
    }
}

const Tags& FileData::Kept() const
{
    static const Tags kNone;
    return rest_ ? rest_->kept : kNone;
}

void FileData::SetKept(Tags kept)
{
    if (kept.empty() && !rest_)
        return;
    OwnRest().kept = std::move(kept);
    TrimRest();
}

void FileData::ShareRest(const FileData& other)
{
    if (!rest_ || !other.rest_ || rest_ == other.rest_ || rest_->reactors != other.rest_->reactors ||
        !std::ranges::equal(rest_->kept, other.rest_->kept, Identical))
        return;
    other.rest_->users.fetch_add(1, std::memory_order_relaxed);
    Release();
    rest_ = other.rest_;
}

FileData::Rest& FileData::OwnRest()
{
    // The acquire pairs with the decrement in `Release`: once the count reads 1, earlier users
    // have finished with the lists.
    if (!rest_) {
        rest_ = new Rest;
    } else if (rest_->users.load(std::memory_order_acquire) > 1) {
        // Copied while this object still holds its use; after `Release` another thread could free
        // the source.
        Rest* own = new Rest{1, rest_->reactors, rest_->kept};
        Release();
        rest_ = own;
    }
    return *rest_;
}

void FileData::TrimRest()
{
    if (rest_ && rest_->reactors.empty() && rest_->kept.empty())
        Release();
}

void FileData::Release()
{
    // `fetch_sub` returns the count before the step, so 1 means that this was the last user.
    if (rest_ && rest_->users.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete rest_;
    rest_ = nullptr;
}

} // namespace drafter
