/*
 * Renders an SVG file into a straight-alpha RGBA image. The picture is loaded by librsvg, its
 * pixel size is scaled and checked, cairo draws it into an ARGB surface, and each pixel is then
 * unpacked and divided by its alpha. Each failure checked on the way logs a warning and returns
 * nothing, while the smart pointers release the library objects.
 */
#include "platform/render/SvgImage.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <librsvg/rsvg.h>
#include <memory>

namespace mh {
namespace {

// The deleters let unique_ptr own the C libraries' objects, so every early return releases what
// was made so far.
struct GObjectFree {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Sprites are small; anything larger is a broken size attribute, not a picture.
constexpr double kMaxSide = 4096.0;

} // namespace

std::optional<RgbaImage> SvgImage::rasterize(const std::filesystem::path& file, float scale) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectFree> handle(
        rsvg_handle_new_from_file(file.c_str(), &error));
    if (!handle) {
        Log::warning("The picture " + file.string() +
                     " cannot be read: " + (error ? error->message : "unknown error") + ".");
        if (error) g_error_free(error);
        return std::nullopt;
    }
    double w = 0.0, h = 0.0;
    // Written as !(w > 0.0) rather than w <= 0.0 so that NaN is refused as well.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h) || !(w > 0.0) ||
        !(h > 0.0)) {
        Log::warning("The picture " + file.string() + " gives no width and height in pixels.");
        return std::nullopt;
    }
    w *= scale;
    h *= scale;
    // The limit applies after scaling, and the negated form again catches NaN. It also keeps the
    // conversion to int below in range.
    if (!(w <= kMaxSide && h <= kMaxSide)) {
        Log::warning("The picture " + file.string() + " is too large to draw as a sprite.");
        return std::nullopt;
    }
    // Rounds to the nearest pixel, halves upward: 25 wide at scale 1.5 is 37.5 and becomes 38. A
    // side that rounds to 0 is raised to 1, so the image is never empty.
    const int width = std::max(1, static_cast<int>(std::lround(w)));
    const int height = std::max(1, static_cast<int>(std::lround(h)));
    // A new image surface starts fully transparent, so whatever the picture leaves uncovered ends
    // with alpha 0.
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    std::unique_ptr<cairo_t, CairoFree> cr(cairo_create(surface.get()));
    // The viewport is the rounded size, so the picture is fitted to the whole surface.
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
        Log::warning("The picture " + file.string() +
                     " cannot be drawn: " + (error ? error->message : "unknown error") + ".");
        if (error) g_error_free(error);
        return std::nullopt;
    }
    // Cairo may hold back drawing; the flush must come before the pixels are read directly.
    cairo_surface_flush(surface.get());

    // Cairo keeps premultiplied native-endian ARGB words; sprites are straight RGBA bytes.
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes and may exceed width * 4, so each row is found from it and not
        // from the width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = row[x];
            const unsigned a = argb >> 24;
            unsigned char* out = &image.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            // Undoes the premultiplying, with a / 2 added to round to nearest: c = 64 at a = 128
            // gives (16320 + 64) / 128 = 128. Alpha 0 has no colour to recover and gives 0, which
            // also avoids dividing by zero; the min keeps the result within a byte.
            auto straight = [a](unsigned c) {
                return static_cast<unsigned char>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0);
            };
            out[0] = straight((argb >> 16) & 0xff);
            out[1] = straight((argb >> 8) & 0xff);
            out[2] = straight(argb & 0xff);
            out[3] = static_cast<unsigned char>(a);
        }
    }
    return image;
}

} // namespace mh
