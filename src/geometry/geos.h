/// Ownership of GEOS objects, for the adapters of this folder only.
#pragma once

#include <geos_c.h>

#include <memory>

namespace kestrane {

/// This thread's context. GEOS reports failure through it by null results, never by exceptions.
inline GEOSContextHandle_t GeosContext()
{
    thread_local const GEOSContextHandle_t context = GEOS_init_r();
    return context;
}

struct GeosDeleter {
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(GeosContext(), geometry); }
    void operator()(GEOSSTRtree* tree) const { GEOSSTRtree_destroy_r(GeosContext(), tree); }
    void operator()(GEOSMakeValidParams* params) const
    {
        GEOSMakeValidParams_destroy_r(GeosContext(), params);
    }
};

template <class T>
using GeosPtr = std::unique_ptr<T, GeosDeleter>;

} // namespace kestrane
