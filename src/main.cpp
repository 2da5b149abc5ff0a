#include "app/MudhaulGame.h"
#include "platform/app/App.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Blocks of 128 KB and more (pictures, sounds, the GL driver's copies) each get a mapping of
    // their own, handed back whole when freed. glibc would raise this bound after the first big
    // free and pile later ones into the heap, where freed room stays resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const mh::MudhaulGame game;
    return mh::App::main(argc, argv, game);
}
