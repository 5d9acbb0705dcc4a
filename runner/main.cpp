#include "Runner.h"

int main(int argc, char** argv) {
    return velviraMain(std::vector<std::string>(argv + 1, argv + argc));
}
