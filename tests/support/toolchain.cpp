/*
 * Looks for outside programs: Find prefers the environment variable, then turns to FindOnPath, and
 * fills why when both fail.
 */
#include "support/toolchain.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace kaplor::testkit {
namespace {

std::optional<std::string> Find(const char* variable, const std::string& name, std::string& why) {
  // An empty variable counts as unset; a set one is returned as it stands, ahead of PATH.
  if (const char* set = std::getenv(variable); set != nullptr && *set != '\0') {
    return std::string(set);
  }
  if (auto found = FindOnPath(name)) return found;
  why = name + " not found (set " + variable + " to it, or put it on PATH)";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path == nullptr ? "" : path);
  for (std::string folder; std::getline(folders, folder, ':');) {
    // An empty PATH entry means the current directory, as in shells: "/bin::/usr/bin" searches "."
    // second.
    const std::filesystem::path candidate =
        std::filesystem::path(folder.empty() ? "." : folder) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return std::nullopt;
}

std::optional<std::string> FindHarbour(std::string& why) {
  return Find("KAPLOR_HARBOUR", "harbour", why);
}

std::optional<std::string> FindHbmk2(std::string& why) {
  return Find("KAPLOR_HBMK2", "hbmk2", why);
}

}  // namespace kaplor::testkit
