// Placeholder entry point until the application window exists.
#include <cstdio>

int main() {
    std::puts("zelvo v1.0: the window is not built yet");
    return 0;
}
