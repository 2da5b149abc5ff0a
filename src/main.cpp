#include "platform/app/App.h"

int main(int argc, char** argv) { return mh::App::main(argc, argv); }
