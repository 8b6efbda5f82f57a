#include "core/state.hpp"

#include <memory>
#include <new>

namespace qorel {

namespace {
std::unique_ptr<Model>& instance() {
    static std::unique_ptr<Model> m = std::make_unique<Model>();
    return m;
}
}  // namespace

Model& model() { return *instance(); }

// Destroyed and built again in the same storage: the model holds several
// megabytes of tables, and a fresh allocation on every reset costs more than
// most of the runs it precedes (fuzzing resets it before every input).
void reset_model() {
    Model* m = instance().get();
    m->~Model();
    ::new (static_cast<void*>(m)) Model();
}

}  // namespace qorel
