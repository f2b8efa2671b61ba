#include "platform/faults.h"

#include <array>
#include <atomic>

namespace platform {
namespace {

// 0: not armed; n > 0: the step fails on its n-th run from now.
std::array<std::atomic<int32_t>, static_cast<size_t>(Fault::kCount)> armed;

}  // namespace

void ArmFault(Fault fault, int32_t skip) {
    armed[static_cast<size_t>(fault)].store(skip + 1);
}

bool FaultFires(Fault fault) {
    auto& f = armed[static_cast<size_t>(fault)];
    int32_t left = f.load(std::memory_order_relaxed);
    while (left > 0) {
        if (f.compare_exchange_weak(left, left - 1)) {
            return left == 1;
        }
    }
    return false;
}

void ClearFaults() {
    for (auto& f : armed) {
        f.store(0);
    }
}

}  // namespace platform
