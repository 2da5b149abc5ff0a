#pragma once

#include <iosfwd>
#include <optional>

namespace mh {

class Game;
struct AppOptions;

/// The program: parses the command line and runs the chosen mode of the game.
class App {
public:
    static int main(int argc, char** argv, const Game& game);
    /// Reads the command line into `options`. Returns the exit status when the run ends here
    /// (help, version, a refused option: printed to `out` / `err`), nothing when it goes on.
    static std::optional<int> parseCommandLine(int argc, const char* const* argv,
                                               AppOptions& options, std::ostream& out,
                                               std::ostream& err);
};

} // namespace mh
