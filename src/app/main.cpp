/*
 * Program entry: hands the arguments to RunApplication and returns its exit code.
 */
#include "app/application.h"

int main(int argc, char** argv) {
  return zpk::app::RunApplication(argc, argv);
}
