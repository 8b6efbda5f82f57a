// Internal failures: an impossible state or a table index outside its bounds.
// They unwind to the run driver, which writes a block naming the failure and
// ends the run through its normal end with status 999.
#pragma once

#include <stdexcept>
#include <string>

namespace qorel {

class InternalError : public std::runtime_error {
public:
    explicit InternalError(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] void internal_failure(const std::string& what);

}  // namespace qorel
