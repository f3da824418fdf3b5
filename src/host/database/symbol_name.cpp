#include "host/database/symbol_name.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "base/state_check.h"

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

/// The names in the order they came, in blocks that never move, so that a name is found by its place
/// without a lock while another thread adds one.
class NamePool {
public:
    std::uint32_t Intern(QStringView name)
    {
        // A name keeps its place, so each thread remembers the places that it found, and threads that read
        // a drawing together seldom wait for each other.
        thread_local std::unordered_map<QString, std::uint32_t, ViewHash, ViewEqual> found;
        if (const auto known = found.find(name); known != found.end())
            return known->second;
        const std::uint32_t place = Add(name);
        found.emplace(At(place), place);
        return place;
    }

    const QString& At(std::uint32_t place) const
    {
        return blocks_[place >> kBlockBits].load(std::memory_order_acquire)[place & kPlaceMask];
    }

private:
    std::uint32_t Add(QStringView name)
    {
        const std::scoped_lock lock(mutex_);
        if (const auto found = places_.find(name); found != places_.end())
            return found->second;
        const auto place = static_cast<std::uint32_t>(places_.size() + 1);
        const std::size_t block = place >> kBlockBits;
        kestrane::CheckState(block < kBlocks);
        if (!blocks_[block].load(std::memory_order_relaxed))
            blocks_[block].store(new QString[kBlockSize], std::memory_order_release);
        QString& stored = blocks_[block].load(std::memory_order_relaxed)[place & kPlaceMask];
        stored = name.toString();
        places_.emplace(stored, place);
        return place;
    }

    static constexpr int kBlockBits = 10;
    static constexpr std::uint32_t kBlockSize = 1U << kBlockBits;
    static constexpr std::uint32_t kPlaceMask = kBlockSize - 1;
    /// Room for four million names.
    static constexpr std::size_t kBlocks = 1U << 12;

    std::mutex mutex_;
    std::unordered_map<QString, std::uint32_t, ViewHash, ViewEqual> places_;
    std::array<std::atomic<QString*>, kBlocks> blocks_{};
};

NamePool& Pool()
{
    static auto* pool = new NamePool;
    return *pool;
}

} // namespace

SymbolName::SymbolName(const QString& name) : SymbolName(QStringView(name)) {}

SymbolName::SymbolName(QStringView name) : place_(name.isEmpty() ? 0 : Pool().Intern(name)) {}

const QString& SymbolName::ToString() const
{
    static const QString empty;
    return place_ == 0 ? empty : Pool().At(place_);
}

} // namespace drafter
