/*
 * Turns UTF-8 bytes into code points one sequence at a time, replacing what does not decode and
 * carrying on from the next byte.
 */
#include "platform/render/Utf8.h"

namespace mh {

void decodeUtf8(std::string_view text, std::u32string& out) {
    constexpr char32_t kReplacement = 0xFFFD;
    out.clear();
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        // A sequence cut off by the end of the text fails here, before its missing bytes are read.
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits: for C3 A9, 0xC3 & 0x1F gives 3, then 3 << 6 | 0x29
        // gives U+00E9.
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogates are malformed too.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (ok && (c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(kReplacement);
            // Only the lead byte is skipped, so a valid character right behind a broken sequence
            // is still read.
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    decodeUtf8(text, out);
    return out;
}

} // namespace mh
