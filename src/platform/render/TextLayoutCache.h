#pragma once

#include "platform/render/TextLayout.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

/// Laid-out texts kept from frame to frame, so a text is decoded and broken into lines only
/// when it, its size, its box's size or its alignment changes, not every frame. Layouts are
/// made in a box whose lower left corner is the origin: add the box's corner to each pen.
class TextLayoutCache {
public:
    /// Frames a layout is kept without being asked for (a panel shown again soon finds it).
    static constexpr std::uint64_t kKeptFrames = 120;
    /// Entries made with the cache: a screen's texts shown for the first time mid-drive (a
    /// race's countdown, its results) lay out into this room instead of growing the cache.
    static constexpr std::size_t kReadyEntries = 96;

    TextLayoutCache();

    /// `owner` is the element the text belongs to: its one entry is laid out again in place when
    /// the text changes, so a clock ticking every frame makes no new entries. Without an owner
    /// the entry is found by the text itself.
    const TextLayout& arrange(const FontMetrics& font, std::string_view text, float fontSize,
                              glm::vec2 boxSize, TextAlignment alignment,
                              const void* owner = nullptr);
    /// Ends a frame: forgets the layouts that have not been asked for in a while.
    void endFrame();

    std::size_t size() const { return index_.size(); }
    /// Layouts made so far (each change of a text makes one).
    std::uint64_t layoutsMade() const { return made_; }

private:
    struct Entry {
        std::string text;
        const FontMetrics* font = nullptr;
        float fontSize = 0.0f;
        glm::vec2 boxSize{0.0f};
        TextAlignment alignment = TextAlignment::MiddleCenter;
        TextLayout layout;
        std::uint64_t lastUsed = 0;
    };

    struct Slot {
        std::uint64_t key;
        std::uint32_t entry;
    };
    Entry& entry(std::uint64_t key);
    /// Makes an entry with room for a few lines of text; its index.
    std::uint32_t make();

    /// Every entry made, kept with its buffers; forgotten ones wait in spare_ for new texts, so
    /// a text shown for the first time mid-drive lays out into old room.
    std::vector<Entry> entries_;
    /// The entries in use, sorted by key.
    std::vector<Slot> index_;
    std::vector<std::uint32_t> spare_;
    std::uint64_t frame_ = 0;
    std::uint64_t made_ = 0;
};

} // namespace mh
