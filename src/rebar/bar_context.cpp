#include "rebar/bar_context.h"

#include "rebar/shape_catalogue.h"

namespace kestrane {
namespace {

constexpr int kDefaultMillimetres = 16;

/// The living contexts, the current one last. Never destroyed, so that static bars outlive nothing.
std::vector<BarContext*>& GetContexts()
{
    static auto& contexts = *new std::vector<BarContext*>;
    return contexts;
}

} // namespace

BarContext::BarContext(BarStandard standard)
{
    SetStandard(standard);
    GetContexts().push_back(this);
}

BarContext::~BarContext()
{
    std::erase(GetContexts(), this);
}

BarContext& BarContext::Current()
{
    // The default context enters the list like any other, and stays at its bottom.
    return GetContexts().empty() ? *new BarContext : *GetContexts().back();
}

void BarContext::SetStandard(BarStandard standard)
{
    table_.Fill(standard);
    defaultDiameter_ = table_.GetNearestDiameter(kDefaultMillimetres);
}

XShapeCodeDB& BarContext::GetCatalogue()
{
    if (!catalogue_) {
        catalogue_ = std::make_unique<XShapeCodeDB>();
        catalogue_->LoadBtlTable();
        catalogue_->Load();
    }
    return *catalogue_;
}

const UcBarLapDB& GetBarTable()
{
    return BarContext::Current().GetTable();
}

XShapeCodeDB& GetShapeCatalogue()
{
    return BarContext::Current().GetCatalogue();
}

} // namespace kestrane
