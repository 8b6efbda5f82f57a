// The collection of the inputs the suite runs: the file names are the SHA-256
// of the bytes, as `sha256sum` gives it to the shell tests, so that a text
// collected by both is kept once; the bytes are kept as they are.
#include "support/collect_inputs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_fixture.hpp"

namespace qorel {
namespace {

namespace fs = std::filesystem;

TEST(CollectInputs, NamesAreTheSha256OfTheBytes) {
    struct Case {
        std::string bytes;
        const char* hex;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length goes into a block of its own
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // 112 bytes: two blocks of text
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) EXPECT_EQ(testing::sha256_hex(c.bytes), c.hex) << c.bytes.substr(0, 60);
}

TEST(CollectInputs, EachTextIsKeptOnceForEachDecimalMode) {
    const std::string dir = testing::temp_dir() + "/collected";
    const std::string text = "QORELP10\r\nTITLE\n\xff\n";
    testing::collect_input_text_into(dir, text, 1);
    testing::collect_input_text_into(dir, text, 1);
    testing::collect_input_text_into(dir, text, 2);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    const std::string hash = testing::sha256_hex(text);
    EXPECT_EQ(names, (std::vector<std::string>{hash + ".comma.qin", hash + ".qin"}));
    EXPECT_EQ(testing::read_file(dir + "/" + hash + ".qin"), text);
}

}  // namespace
}  // namespace qorel
