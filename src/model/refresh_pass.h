/// Refreshing every rebar object of a floor at once, as a save or a drawing does: while a pass lives the
/// floor's members stay as they are, so what one object looks up among them serves the others.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>

namespace kestrane {

class FloorObject;

class RefreshPass {
public:
    RefreshPass();
    ~RefreshPass();
    RefreshPass(const RefreshPass&) = delete;
    RefreshPass& operator=(const RefreshPass&) = delete;

    /// The innermost pass of this thread, or none.
    static RefreshPass* Current();

    /// What `make` builds for the floor, once in the pass.
    template <class T>
    const T& Shared(const FloorObject& floor, const std::function<T()>& make)
    {
        std::shared_ptr<void>& kept = shared_[{&floor, std::type_index(typeid(T))}];
        if (!kept)
            kept = std::make_shared<T>(make());
        return *static_cast<const T*>(kept.get());
    }

private:
    std::map<std::pair<const FloorObject*, std::type_index>, std::shared_ptr<void>> shared_;
    RefreshPass* outer_;
};

} // namespace kestrane
