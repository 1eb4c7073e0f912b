/*
 * Ties Cairo objects to unique_ptr, with a deleter that finds the matching destroy function by
 * overload.
 */
#pragma once

#include <memory>

#include <cairo.h>

namespace vuxhost {

// Each destroy call drops one reference, so wrap only a pointer that brings its own, as from a
// create call, not one borrowed through cairo_get_target.
struct CairoRelease {
    void operator()(cairo_t* iContext) const { cairo_destroy(iContext); }
    void operator()(cairo_surface_t* iSurface) const { cairo_surface_destroy(iSurface); }
    void operator()(cairo_pattern_t* iPattern) const { cairo_pattern_destroy(iPattern); }
    void operator()(cairo_font_face_t* iFace) const { cairo_font_face_destroy(iFace); }
    void operator()(cairo_scaled_font_t* iFont) const { cairo_scaled_font_destroy(iFont); }
    void operator()(cairo_font_options_t* iOptions) const { cairo_font_options_destroy(iOptions); }
};

/// Owns one reference on a Cairo object.
template <class T>
using CairoPtr = std::unique_ptr<T, CairoRelease>;

}  // namespace vuxhost
