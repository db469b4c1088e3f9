/*
 * Runs zpkctl on the arguments after the program name and exits with its status.
 */
#include <iostream>

#include "cli/dispatcher.h"

int main(int argc, char** argv) {
  return zpk::cli::RunZpkctl(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
