#include "host/dxf/nesting_check.h"

#include "host/database/database.h"

#include <memory_resource>
#include <unordered_map>

namespace drafter::dxf {
namespace {

constexpr int kDeepestNesting = 64;
/// Entities that one block shows, counted through all levels.
constexpr double kMostShown = 2e7;
/// Pieces of one array of references.
constexpr double kLargestArray = 5e5;

class NestingCheck {
public:
    NestingCheck(Database& database, std::vector<Problem>& warnings)
        : database_(database), warnings_(warnings)
    {
        sizes_.reserve(database.Blocks().size());
    }

    struct Size {
        double shown = 0;
        int levels = 1;
        bool finished = false;
    };

    /// Unfinished for a block that is being visited.
    Size Visit(const Block& block, int depth)
    {
        const auto [found, first] = sizes_.try_emplace(&block);
        if (!first)
            return found->second;
        Size& size = found->second;
        // The visitor holds one reference, which needs no room of its own.
        const Visiting visiting{*this, size, depth};
        database_.ForEachEntity(block.name, [&visiting](ObjectId id) { visiting.check.Check(id, visiting); });
        size.finished = true;
        return size;
    }

private:
    struct Visiting {
        NestingCheck& check;
        Size& size;
        int depth = 0;
    };

    /// Erases the entity, with a warning, where it may not stay in the block being visited.
    void Check(ObjectId id, const Visiting& visiting)
    {
        const Entity& entity = *database_.Find(id);
        if (const QString fault = Count(entity, visiting.depth, visiting.size); !fault.isEmpty()) {
            warnings_.push_back({0, fault.arg(entity.ReferencedBlock())});
            database_.Erase(id);
        }
    }

    /// Null for none; most references in a row name the same block, which is looked up once for them.
    const Block* BlockOf(const QString& name)
    {
        if (name.isEmpty())
            return nullptr;
        if (name != lastName_) {
            lastName_ = name;
            lastBlock_ = database_.Blocks().Find(name);
        }
        return lastBlock_;
    }

    /// Adds the entity to `size`, or says what is wrong with it.
    QString Count(const Entity& entity, int depth, Size& size)
    {
        const auto* insert = entity.As<Insert>();
        const Block* inner = BlockOf(entity.ReferencedBlock());
        size.shown += 1;
        if (!inner)
            return insert ? u"정의가 없는 블록 \"%1\"의 참조를 뺐습니다."_s : QString();
        const QString tooDeep = u"너무 깊이 겹친 블록 \"%1\"의 참조를 뺐습니다."_s;
        if (depth >= kDeepestNesting)
            return tooDeep;
        const Size content = inner->IsLayout() ? Size() : Visit(*inner, depth + 1);
        if (!content.finished)
            return u"자기 자신을 포함하는 블록 \"%1\"의 참조를 뺐습니다."_s;
        if (content.levels >= kDeepestNesting)
            return tooDeep;
        const double copies = insert ? 1.0 * std::max(insert->rows, 1) * std::max(insert->columns, 1) : 1;
        const double each = content.shown + (insert ? insert->attributes.size() : 0);
        if (size.shown + copies * each > kMostShown || (copies > 1 && copies * each > kLargestArray))
            return u"객체가 너무 많아 블록 \"%1\"의 참조를 뺐습니다."_s;
        size.shown += copies * each;
        size.levels = std::max(size.levels, content.levels + 1);
        return {};
    }

    Database& database_;
    std::vector<Problem>& warnings_;
    /// The sizes' nodes share a few large pieces of memory, that a drawing of many blocks does not ask the
    /// heap for each.
    std::pmr::monotonic_buffer_resource pool_;
    std::pmr::unordered_map<const Block*, Size> sizes_{&pool_};
    QString lastName_;
    const Block* lastBlock_ = nullptr;
};

} // namespace

void RemoveUnsoundReferences(Database& database, std::vector<Problem>& warnings)
{
    NestingCheck check(database, warnings);
    for (const Block& block : database.Blocks())
        check.Visit(block, 0);
}

} // namespace drafter::dxf
