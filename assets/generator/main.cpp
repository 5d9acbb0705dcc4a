/*
 * Runs the generator on the arguments after the program name and returns its result as the exit
 * code.
 */
#include "assets/generator/GeneratorCommand.h"

#include <iostream>

int main(int argc, char** argv) {
    return assetgen::runGenerator({argv + 1, argv + argc}, std::cout, std::cerr);
}
