/*
 * Reports failures by throwing InternalError; a bad table index first becomes a message with its
 * bounds and table name.
 */
#include "core/internal_error.hpp"

#include "core/table.hpp"

namespace qorel {

void internal_failure(const std::string& what) { throw InternalError(what); }

void table_index_failure(const char* name, long long index, long long lo, long long hi) {
    internal_failure("index " + std::to_string(index) + " is outside the bounds " + std::to_string(lo) + " to " +
                     std::to_string(hi) + " of table " + name);
}

}  // namespace qorel
