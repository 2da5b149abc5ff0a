// The single definition of stb_image: maps read their 16-bit heights with it, the renderer its
// sprites.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
