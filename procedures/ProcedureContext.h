#pragma once

#include <memory>
#include <optional>
#include <type_traits>

namespace torvex {

class InterBT;
class MainDataManager;

// What a procedure works with: the central object and the adapter interface. Whoever starts a
// worker hands it both; the procedures' operations without a context take the process's own.
struct ProcedureContext {
  MainDataManager& mdm;
  std::shared_ptr<InterBT> link;  // none: no request is answered

  // The process's central object and interface; nothing before the central object exists.
  static std::optional<ProcedureContext> current();
};

// Runs f with the process's context; without a central object nothing runs and the answer is
// the empty value of f's result.
template <class F>
auto withCurrentContext(F&& f) {
  using R = std::invoke_result_t<F, const ProcedureContext&>;
  auto context = ProcedureContext::current();
  if constexpr (std::is_void_v<R>) {
    if (context) f(*context);
  } else {
    return context ? f(*context) : R{};
  }
}

}  // namespace torvex
