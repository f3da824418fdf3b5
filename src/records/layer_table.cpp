#include "records/layer_table.h"

#include "platform/strings.h"

namespace kestrane {
namespace {

/// Up to this many names are searched in order; past it the table keeps a hash.
constexpr int kSearchedInOrder = 16;

/// True when upper case leaves the name as it is, found without making the upper-case copy.
bool IsPlainUpper(QStringView name)
{
    constexpr char16_t kLastAscii = 0x7f;
    return std::ranges::none_of(name, [](QChar c) {
        return c.unicode() > kLastAscii || (c >= u'a' && c <= u'z');
    });
}

QString ToUpper(const QString& name)
{
    return IsPlainUpper(name) ? name : name.toUpper();
}

} // namespace

std::optional<int> LayerTable::Find(const QString& name) const
{
    return FindUpper(ToUpper(name));
}

std::optional<int> LayerTable::FindUpper(const QString& upper) const
{
    if (!byName_.isEmpty()) {
        const auto found = byName_.constFind(upper);
        return found == byName_.cend() ? std::nullopt : std::optional(*found);
    }
    const auto found = std::ranges::find(names_, upper);
    return found == names_.cend() ? std::nullopt : std::optional(static_cast<int>(found - names_.cbegin()));
}

int LayerTable::Intern(const QString& name)
{
    const QString upper = ToUpper(name);
    if (const std::optional<int> known = FindUpper(upper))
        return *known;
    const int index = GetCount();
    names_.append(upper);
    if (!byName_.isEmpty()) {
        byName_.insert(upper, index);
    } else if (GetCount() > kSearchedInOrder) {
        for (int i = 0; i < GetCount(); ++i)
            byName_.insert(names_[i], i);
    }
    return index;
}

QString LayerTable::GetName(int index) const
{
    return names_.value(index, u"0"_s);
}

} // namespace kestrane
