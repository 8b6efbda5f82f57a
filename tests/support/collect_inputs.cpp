/*
 * Copies input texts into a folder under the SHA-256 of their bytes, with the hash computed here,
 * so that equal texts of one decimal mode fall on one file name. A run input is first traced
 * through NAMES.DAT to its data file and then takes the same path as a text handed over directly:
 * folder check, hash, store. The folder name is read from the environment on first use and kept,
 * so a later change of the variable has no effect. A failed write or rename is reported as a test
 * failure, while an absent NAMES.DAT or input is passed over silently.
 */
#include "support/collect_inputs.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace qorel::testing {

namespace {

constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie between 1 and 31, as a shift of a 32-bit word by 32 is undefined; the rotations used
// here run from 2 to 25.
constexpr std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// One 64-byte block into the hash state.
void compress(std::array<std::uint32_t, 8>& h, const unsigned char* block) {
    std::array<std::uint32_t, 64> w{};
    // Words are put together most significant byte first, whatever the byte order of the host: the
    // bytes 61 62 63 80 give 0x61626380.
    for (int i = 0; i < 16; ++i)
        w[i] = (std::uint32_t{block[4 * i]} << 24) | (std::uint32_t{block[4 * i + 1]} << 16) |
               (std::uint32_t{block[4 * i + 2]} << 8) | std::uint32_t{block[4 * i + 3]};
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        // The sums wrap modulo 2^32, which the hash relies on; a wider type would change the
        // result.
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::array<std::uint32_t, 8> v = h;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 = rotr(v[4], 6) ^ rotr(v[4], 11) ^ rotr(v[4], 25);
        const std::uint32_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const std::uint32_t t1 = v[7] + s1 + ch + kRoundConstants[i] + w[i];
        const std::uint32_t s0 = rotr(v[0], 2) ^ rotr(v[0], 13) ^ rotr(v[0], 22);
        const std::uint32_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        const std::uint32_t t2 = s0 + maj;
        // t1 and t2 are taken before this shift because they read the old words. After it v[4]
        // holds the former v[3], to which t1 is then added.
        for (int k = 7; k > 0; --k) v[k] = v[k - 1];
        v[4] += t1;
        v[0] = t1 + t2;
    }
    // Adding to the state the block started from chains the blocks, so they must be passed in text
    // order.
    for (int k = 0; k < 8; ++k) h[k] += v[k];
}

// Writes `text` under `name` in `dir`, unless a file of that name is there:
// written under a name of its own first and then renamed, so that parallel
// test processes collecting the same text never leave a partial file.
void store(const fs::path& dir, const std::string& name, const std::string& text) {
    std::error_code ec;
    const fs::path target = dir / name;
    // The name carries the hash of the text, so a file already there is taken to hold the same
    // bytes without being read.
    if (fs::exists(target, ec)) return;
    fs::create_directories(dir, ec);
    static std::atomic<int> counter{0};
    // The process id keeps parallel processes apart and the counter the calls within one. The part
    // file lies in the target folder, so the rename does not cross file systems.
    const fs::path part = dir / (".part-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    {
        // Binary mode keeps line ends as given; the scope closes the stream before the rename.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            ADD_FAILURE() << "QOREL_COLLECT_INPUTS: cannot write " << part.string();
            return;
        }
    }
    // Two processes may both get past the check above; the later rename then replaces the file
    // with the same bytes.
    fs::rename(part, target, ec);
    if (ec) {
        fs::remove(part, ec);
        ADD_FAILURE() << "QOREL_COLLECT_INPUTS: cannot store " << target.string();
    }
}

}  // namespace

std::string sha256_hex(const std::string& bytes) {
    std::array<std::uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string data = bytes;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    // The padding is a byte 0x80, zeros up to 8 bytes short of a block, then the length in bits,
    // high byte first. A text of 3 bytes fills one block (3 + 1 + 52 + 8 = 64); one of 56 bytes no
    // longer fits and takes two.
    data += static_cast<char>(0x80);
    while (data.size() % 64 != 56) data += '\0';
    for (int k = 7; k >= 0; --k) data += static_cast<char>((bits >> (8 * k)) & 0xff);
    for (std::size_t at = 0; at < data.size(); at += 64)
        compress(h, reinterpret_cast<const unsigned char*>(data.data() + at));
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    // Eight digits a word, high digit first and leading zeros kept, so the name is always 64
    // characters long.
    for (const std::uint32_t word : h)
        for (int shift = 28; shift >= 0; shift -= 4) hex += digits[(word >> shift) & 0xf];
    return hex;
}

const std::string& collect_inputs_dir() {
    static const std::string dir = [] {
        const char* v = std::getenv("QOREL_COLLECT_INPUTS");
        return std::string(v ? v : "");
    }();
    return dir;
}

void collect_input_text_into(const std::string& dir, const std::string& text, int decimal_mode) {
    // Any mode other than 2 gets the plain suffix.
    store(dir, sha256_hex(text) + (decimal_mode == 2 ? ".comma.qin" : ".qin"), text);
}

void collect_input_text(const std::string& text, int decimal_mode) {
    const std::string& dir = collect_inputs_dir();
    if (!dir.empty()) collect_input_text_into(dir, text, decimal_mode);
}

void collect_run_input(const std::string& dir, int decimal_mode) {
    if (collect_inputs_dir().empty()) return;
    std::error_code ec;
    const fs::path names = fs::path(dir) / "NAMES.DAT";
    if (!fs::is_regular_file(names, ec)) return;
    std::string first;
    {
        std::ifstream in(names);
        if (!std::getline(in, first)) return;
    }
    while (!first.empty() && (first.back() == ' ' || first.back() == '\r')) first.pop_back();
    // Blanks and carriage returns at the end are already off, so a line of blanks counts as no
    // name; blanks in front stay part of it.
    if (first.empty()) return;
    fs::path input = first;
    // A relative name counts from the run folder, not from the working directory of the test
    // process.
    if (input.is_relative()) input = fs::path(dir) / input;
    if (!fs::is_regular_file(input, ec)) return;
    std::ifstream in(input, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    collect_input_text(text.str(), decimal_mode);
}

}  // namespace qorel::testing
