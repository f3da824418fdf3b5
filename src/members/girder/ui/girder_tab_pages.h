/// The pages of the girder rebar sheet's tabs, given to its detail page.
#pragma once

namespace kestrane {

void RegisterGirderTabPages();

} // namespace kestrane
