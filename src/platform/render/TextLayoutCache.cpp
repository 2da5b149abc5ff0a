#include "platform/render/TextLayoutCache.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace mh {
namespace {

constexpr std::size_t kRoom = 32; // characters of a line
constexpr std::size_t kLines = 4;

std::uint64_t mix(std::uint64_t seed, std::uint64_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

} // namespace

TextLayoutCache::TextLayoutCache() {
    entries_.reserve(kReadyEntries);
    index_.reserve(kReadyEntries);
    spare_.reserve(kReadyEntries);
    // Handed out last-made first, like any forgotten entry.
    for (std::size_t i = 0; i < kReadyEntries; ++i)
        spare_.push_back(make());
}

std::uint32_t TextLayoutCache::make() {
    const auto slot = static_cast<std::uint32_t>(entries_.size());
    Entry& made = entries_.emplace_back();
    // Room for a few lines of text: a clock or a counter that grows a digit lays out in place.
    made.text.reserve(kRoom);
    made.layout.glyphs.reserve(kRoom);
    made.layout.lineWidths.reserve(kLines);
    return slot;
}

const TextLayout& TextLayoutCache::arrange(const FontMetrics& font, std::string_view text,
                                           float fontSize, glm::vec2 boxSize,
                                           TextAlignment alignment, const void* owner) {
    std::uint64_t key;
    if (owner) {
        key = mix(reinterpret_cast<std::uintptr_t>(owner), reinterpret_cast<std::uintptr_t>(&font));
    } else {
        key = std::hash<std::string_view>{}(text);
        key = mix(key, reinterpret_cast<std::uintptr_t>(&font));
        key = mix(key, std::bit_cast<std::uint32_t>(fontSize));
        key = mix(key, std::bit_cast<std::uint32_t>(boxSize.x));
        key = mix(key, std::bit_cast<std::uint32_t>(boxSize.y));
        key = mix(key, static_cast<std::uint64_t>(alignment));
    }
    Entry& e = entry(key);
    e.lastUsed = frame_;
    // A changed text of the same owner, or a different one under the same key (a hash
    // collision), takes the place over, into the room of the old one.
    if (e.font == &font && e.fontSize == fontSize && e.boxSize == boxSize &&
        e.alignment == alignment && e.text == text)
        return e.layout;
    e.text.assign(text);
    e.font = &font;
    e.fontSize = fontSize;
    e.boxSize = boxSize;
    e.alignment = alignment;
    TextLayout::arrangeInto(e.layout, font, text, fontSize, {{0.0f, 0.0f}, boxSize}, alignment);
    ++made_;
    return e.layout;
}

TextLayoutCache::Entry& TextLayoutCache::entry(std::uint64_t key) {
    auto at = std::lower_bound(index_.begin(), index_.end(), key,
                               [](const Slot& s, std::uint64_t k) { return s.key < k; });
    if (at != index_.end() && at->key == key) return entries_[at->entry];
    std::uint32_t slot;
    if (!spare_.empty()) {
        // A forgotten entry's buffers serve the new text.
        slot = spare_.back();
        spare_.pop_back();
        entries_[slot].font = nullptr; // laid out anew
    } else {
        slot = make();
    }
    index_.insert(at, {key, slot});
    return entries_[slot];
}

void TextLayoutCache::endFrame() {
    ++frame_;
    std::erase_if(index_, [this](const Slot& s) {
        if (frame_ - entries_[s.entry].lastUsed <= kKeptFrames) return false;
        spare_.push_back(s.entry);
        return true;
    });
}

} // namespace mh
