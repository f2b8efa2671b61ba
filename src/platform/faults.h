#pragma once
// Test switches: make one chosen step of the platform fail, so tests can reach every
// failure path of the start-up and of the devices. Nothing in the game arms them.
#include <cstdint>

namespace platform {

enum class Fault : int32_t {
    kOpenWindow,
    kCreateDisplay,
    kSetExclusiveMode,
    kSetVideoMode,
    kCreatePrimarySurface,
    kCreateBackBuffer,
    kSurfaceFill,
    kCreateInput,
    kCreateKeyboard,
    kKeyboardCapabilities,
    kKeyboardDetached,
    kKeyboardCooperativeLevel,
    kKeyboardDataFormat,
    kKeyboardBufferSize,
    kKeyboardAcquire,
    kSoundCooperativeLevel,
    kStartThread,
    kCount
};

// The step fails once, after it has succeeded `skip` more times.
void ArmFault(Fault fault, int32_t skip = 0);
// Called by the step: true (and disarmed) when it is to fail now.
bool FaultFires(Fault fault);
// Disarms every switch.
void ClearFaults();

}  // namespace platform
