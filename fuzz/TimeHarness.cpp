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
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void runAll(const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// The whole file, or nothing when it cannot be opened or read: a missing
// input timed as an empty one would look like a fast harness.
std::optional<std::string> readWhole(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return std::nullopt;
    return bytes;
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
        std::optional<std::string> input = readWhole(argv[i]);
        if (!input) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[i]);
            return 1;
        }
        inputs.push_back(std::move(*input));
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
