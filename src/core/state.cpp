#include "core/state.hpp"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace qorel {

namespace {
std::unique_ptr<Model>& instance() {
    static std::unique_ptr<Model> m = std::make_unique<Model>();
    return m;
}
}  // namespace

namespace model_detail {
Model* g_model = nullptr;

Model& build_model() {
    Model& m = *instance();
    g_model = &m;
    return m;
}

// Built when the library is loaded, before any call can ask for it from two
// threads at once.
[[maybe_unused]] const Model& kModelAtLoad = build_model();
}  // namespace model_detail

// Destroyed and built again in the same storage: the model holds several
// megabytes of tables, and a fresh allocation on every reset costs more than
// most of the runs it precedes (fuzzing resets it before every input).
// The storage holds no model between the two steps, so a model that cannot be
// built (no memory for its tables) ends the process rather than leave a
// destroyed model to be destroyed again at exit. Only the test and fuzz
// harnesses reset the model; a run through ZUV never does.
void reset_model() {
    Model* m = instance().get();
    m->~Model();
    try {
        ::new (static_cast<void*>(m)) Model();
    } catch (...) {
        std::fputs("qorel: the model cannot be built again (out of memory)\n", stderr);
        std::abort();
    }
}

}  // namespace qorel
