#pragma once

namespace mh {

/// What text layout needs to know of a typeface, in em units (1 em = the font size).
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    /// Height above the baseline (positive).
    virtual float ascent() const = 0;
    /// Depth below the baseline (negative).
    virtual float descent() const = 0;
    virtual float lineGap() const = 0;
    virtual bool hasGlyph(char32_t c) const = 0;
    virtual float advance(char32_t c) const = 0;
    /// Extra advance between two neighbours (usually negative, 0 for most pairs).
    virtual float kerning(char32_t left, char32_t right) const = 0;

    float lineHeight() const { return ascent() - descent() + lineGap(); }
};

} // namespace mh
