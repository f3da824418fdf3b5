#include "host/database/tag.h"

#include <algorithm>

namespace drafter {
namespace {

bool StartsApplication(const Tag& tag)
{
    return tag.code == kXApplication;
}

/// The application's run of tags, its name included.
std::pair<Tags::const_iterator, Tags::const_iterator> RunOf(const Tags& xdata, const QString& application)
{
    const auto first = std::ranges::find_if(xdata, [&](const Tag& tag) {
        return StartsApplication(tag) && tag.Text().compare(application, Qt::CaseInsensitive) == 0;
    });
    return {first, first == xdata.end() ? first : std::find_if(first + 1, xdata.end(), StartsApplication)};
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
    if (const auto* real = std::get_if<double>(&value))
        return std::abs(*real) < kLargest ? std::llround(*real) : 0;
    const auto* integer = std::get_if<std::int64_t>(&value);
    return integer ? *integer : 0;
}

double Tag::Real() const
{
    const auto* real = std::get_if<double>(&value);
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
    const auto place = xdata.erase(first, last);
    if (!data.empty())
        xdata.insert(xdata.insert(place, Tag{kXApplication, application}) + 1, data.begin(), data.end());
}

FileData::FileData(const FileData& other)
    : handle(other.handle), rest_(other.rest_ ? std::make_unique<Rest>(*other.rest_) : nullptr)
{
}

FileData& FileData::operator=(const FileData& other)
{
    return *this = FileData(other);
}

const std::vector<Handle>& FileData::Reactors() const
{
    static const std::vector<Handle> kNone;
    return rest_ ? rest_->reactors : kNone;
}

void FileData::AddReactor(Handle reactor)
{
    MadeRest().reactors.push_back(reactor);
}

void FileData::ClearReactors()
{
    if (rest_) {
        rest_->reactors.clear();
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
    MadeRest().kept = std::move(kept);
    TrimRest();
}

FileData::Rest& FileData::MadeRest()
{
    if (!rest_)
        rest_ = std::make_unique<Rest>();
    return *rest_;
}

void FileData::TrimRest()
{
    if (rest_ && rest_->reactors.empty() && rest_->kept.empty())
        rest_.reset();
}

} // namespace drafter
