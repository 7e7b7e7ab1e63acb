// Times a fuzzer's harness alone, without the fuzzer's own bookkeeping: every
// input file is read into memory once, then each is run `repeats` times.
//   time_saved_game REPEATS FILE...
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void runAll(const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s REPEATS FILE...\n", argv[0]);
        return 2;
    }
    const int repeats = std::max(1, std::atoi(argv[1]));
    std::vector<std::string> inputs;
    for (int i = 2; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    runAll(inputs); // the first run of a kind of board cuts it
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < repeats; ++r)
        runAll(inputs);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double runs = double(repeats) * double(inputs.size());
    std::printf("%.0f inputs, %.1f us each, %.0f a second\n", runs, seconds / runs * 1e6,
                runs / seconds);
    return 0;
}
