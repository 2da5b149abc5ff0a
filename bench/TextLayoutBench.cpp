// Cost of setting text with the game's reading face: a fresh layout (a text that changed) and
// the cached one a frame takes for a text that did not.
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextLayoutCache.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mh;

// Times one arrangement in two ways for three texts of growing length: laid out anew on each pass,
// or asked of a TextLayoutCache with the same text, size and box. The benchmark's argument is the
// index of the text. The font is loaded before the timed loop, and a font that fails to load skips
// the case with an error.
const char* const kTexts[] = {"01:27", "Collect the coins before the time runs out!",
                              "Drive through every checkpoint in order. The arrow points to the "
                              "next one; mud slows you down, and water deeper than your wheels "
                              "stops the engine."};

void BM_TextLayout(benchmark::State& state) {
    const auto font = Font::load(RendererConfig{}.font);
    if (!font) {
        state.SkipWithError("the reading face cannot be read");
        return;
    }
    const char* text = kTexts[state.range(0)];
    const UiRect box{{0, 0}, {900, 300}};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TextLayout::arrange(*font, text, 36, box, TextAlignment::MiddleCenter).glyphs.data());
}

void BM_TextLayoutCached(benchmark::State& state) {
    const auto font = Font::load(RendererConfig{}.font);
    if (!font) {
        state.SkipWithError("the reading face cannot be read");
        return;
    }
    const char* text = kTexts[state.range(0)];
    TextLayoutCache cache;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            cache.arrange(*font, text, 36, {900, 300}, TextAlignment::MiddleCenter).glyphs.data());
        // Inside the loop, so the time covers one request plus the cache's end of frame.
        cache.endFrame();
    }
}

// DenseRange includes both ends, so this runs 0, 1 and 2. The upper end must stay below the number
// of texts, as the index is not checked.
BENCHMARK(BM_TextLayout)->DenseRange(0, 2);
BENCHMARK(BM_TextLayoutCached)->DenseRange(0, 2);

} // namespace

BENCHMARK_MAIN();
