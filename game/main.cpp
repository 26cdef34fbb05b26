#include <cstdio>

int main() {
    std::puts("barnstack " BARNSTACK_VERSION);
    return 0;
}
