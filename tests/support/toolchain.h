// The xBase toolchain the generated code is for, when this machine has it:
// the compiler alone for compile checks, and hbmk2 to build and run
// programs. Each is found through its variable or on PATH; a test without
// one says why and is skipped, so that a clone without them passes.
#ifndef KAPLOR_TESTS_SUPPORT_TOOLCHAIN_H
#define KAPLOR_TESTS_SUPPORT_TOOLCHAIN_H

#include <filesystem>
#include <optional>
#include <string>

namespace kaplor::testkit {

// KAPLOR_HARBOUR, or harbour on PATH.
std::optional<std::string> FindHarbour(std::string& why);
// KAPLOR_HBMK2, or hbmk2 on PATH.
std::optional<std::string> FindHbmk2(std::string& why);
// A program on PATH.
std::optional<std::string> FindOnPath(const std::string& name);

}  // namespace kaplor::testkit

#endif
