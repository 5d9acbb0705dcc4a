#include <cstdio>

int main() {
    std::puts("Velvira: the desktop runner arrives in a later step.");
    return 0;
}
