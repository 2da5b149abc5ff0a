#pragma once

namespace mh {

/// The mudhaul program: parses the command line and runs the chosen mode.
class App {
public:
    static int main(int argc, char** argv);
};

} // namespace mh
