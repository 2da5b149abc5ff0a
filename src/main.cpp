#include "app/MudhaulGame.h"
#include "platform/app/App.h"

int main(int argc, char** argv) {
    const mh::MudhaulGame game;
    return mh::App::main(argc, argv, game);
}
