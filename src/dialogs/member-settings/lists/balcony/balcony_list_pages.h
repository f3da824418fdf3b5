/// Gives the member information dialog its balcony page.
#pragma once

namespace kestrane {

void RegisterBalconyListPages();

} // namespace kestrane
