#include "core/input_file.hpp"

#include <filesystem>
#include <istream>

#include "core/state_run.hpp"

namespace qorel {

bool read_text_line(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > static_cast<std::size_t>(kMaxNameLength)) line.resize(kMaxNameLength);
    return true;
}

bool InputFile::open(const std::string& path) {
    close();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    auto f = std::make_unique<std::ifstream>(path, std::ios::in | std::ios::binary);
    if (!*f) return false;
    const auto n = std::filesystem::file_size(path, ec);
    size_ = ec ? 0 : static_cast<long long>(n);
    file_ = std::move(f);
    line_number_ = 0;
    last_.clear();
    return true;
}

void InputFile::close() {
    file_.reset();
    line_number_ = 0;
}

bool InputFile::read_line(std::string& line) {
    if (!file_) return false;
    if (!read_text_line(*file_, line)) return false;
    ++line_number_;
    last_ = line;
    return true;
}

}  // namespace qorel
