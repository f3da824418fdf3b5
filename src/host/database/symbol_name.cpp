#include "host/database/symbol_name.h"

#include <mutex>
#include <unordered_set>

namespace drafter {
namespace {

struct ViewHash {
    using is_transparent = void;
    std::size_t operator()(QStringView name) const { return qHash(name); }
};

struct ViewEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return a == b; }
};

/// Its nodes stay where they are, so the names that point into it stay valid.
class NamePool {
public:
    const QString* Intern(QStringView name)
    {
        const std::scoped_lock lock(mutex_);
        auto found = names_.find(name);
        if (found == names_.end())
            found = names_.insert(name.toString()).first;
        return &*found;
    }

private:
    std::mutex mutex_;
    std::unordered_set<QString, ViewHash, ViewEqual> names_;
};

NamePool& Pool()
{
    static auto* pool = new NamePool;
    return *pool;
}

} // namespace

SymbolName::SymbolName(const QString& name) : SymbolName(QStringView(name)) {}

SymbolName::SymbolName(QStringView name) : name_(name.isEmpty() ? nullptr : Pool().Intern(name)) {}

const QString& SymbolName::Empty()
{
    static const QString empty;
    return empty;
}

} // namespace drafter
