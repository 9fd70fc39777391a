/*
 * Passes the arguments, without the program name, to the generator command.
 */
#include <iostream>

#include "WorldgenApp.h"

int main(int argc, char** argv) {
  return WorldgenApp::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
