#include "core/state.hpp"

#include <memory>

namespace qorel {

namespace {
std::unique_ptr<Model>& instance() {
    static std::unique_ptr<Model> m = std::make_unique<Model>();
    return m;
}
}  // namespace

Model& model() { return *instance(); }

void reset_model() { instance() = std::make_unique<Model>(); }

}  // namespace qorel
