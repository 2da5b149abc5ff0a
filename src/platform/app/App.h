#pragma once

namespace mh {

class Game;

/// The program: parses the command line and runs the chosen mode of the game.
class App {
public:
    static int main(int argc, char** argv, const Game& game);
};

} // namespace mh
